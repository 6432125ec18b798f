// The viewer "Podgląd schowków": tab "Schowek:" shows the system clipboard, tabs "S0:" to "S9:"
// the ten slots, all in one editor. Edits reach a slot when the tab changes, on Ctrl+digit and
// when the window closes; the system clipboard is written only after its page was edited.
#pragma once

#include <QDialog>

class QClipboard;
class QTabBar;
class TSynEdit;

namespace shell {
class Schowki;
}

class TSchowek : public QDialog {
    Q_OBJECT
public:
    TSchowek(shell::Schowki &schowki, QClipboard *schowekSystemowy, QWidget *parent = nullptr);

    QTabBar *Page = nullptr;
    TSynEdit *Edytor = nullptr;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void PageChange();
    void zabierzStrone();  // the shown page's text back into its slot or the clipboard
    void pokazStrone();  // the active tab's content into the editor
    void klawisz(int &key, Qt::KeyboardModifiers modifiers);

    shell::Schowki &m_schowki;
    QClipboard *m_schowekSystemowy;
    int m_pokazana = -1;  // the page whose content the editor holds
};

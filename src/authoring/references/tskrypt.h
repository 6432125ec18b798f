// "Skrypty": the ready-made snippets below "Scripts\" in the program folder, listed by their
// first lines; a double click inserts the rest of the chosen file and closes the window.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/references/snippet_scan.h"

#include <QDialog>

class QLineEdit;
class QTimer;
class QToolButton;
class QTreeWidget;

namespace authoring {

class TSkrypt : public QDialog {
    Q_OBJECT
public:
    explicit TSkrypt(const KontekstWstawiania &kontekst, QWidget *parent = nullptr);

    QTreeWidget *Tree = nullptr;
    QLineEdit *Edit1 = nullptr;  // "Wczytywanie..." until the scan is done
    QToolButton *SpeedButton1 = nullptr;  // "OK": closes
    QTimer *Timer1 = nullptr;  // scans on its second tick
    ListaSkryptow Skrypty;  // the snippet paths; a leaf's number in it is its data

    void Timer1Timer();
    void TreeDblClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;  // FormKeyPress
    bool eventFilter(QObject *watched, QEvent *event) override;  // the tree's Esc

private:
    void FormShow();

    KontekstWstawiania m_kontekst;
    int m_tyk = 0;
};

}  // namespace authoring

// "Funkcje PHP": the reference list of PHP functions (Tag 0), HTML tags with their attributes
// (Tag 1) or JavaScript objects and members (Tag 2). A double click inserts the entry into the
// current document, its pop-up menu opens the entry's help. One window at a time, on top.
#pragma once

#include "authoring/references/reference_lists.h"

#include <QByteArray>
#include <QWidget>
#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
struct TEdytor;

namespace authoring {

struct KontekstReferencji {
    std::function<TEdytor *()> dokument;  // the current document, or nullptr
    std::function<QByteArray(const QByteArray &)> kodZnacznik;  // KodZnacznik
    std::function<bool(TEdytor *, const QByteArray &)> wstaw;  // WstawTresc into that document
    std::function<void()> ustawFocus;  // the caret back in the document after an insert
    bool plaskie = false;  // Konf_PlaskieIkony
};

class TFunkcjePHP : public QWidget {
    Q_OBJECT
public:
    explicit TFunkcjePHP(const KontekstReferencji &kontekst, QWidget *parent = nullptr);

    QTreeWidget *Tree = nullptr;
    QLineEdit *Edit1 = nullptr;  // "Wczytywanie..." while the list loads
    QTimer *Timer1 = nullptr;  // builds the list on its first tick
    QToolButton *SpeedButton1 = nullptr;  // "OK": closes
    QMenu *PopupMenu1 = nullptr;
    QAction *PomocTAG2 = nullptr;  // "Pomoc"

    int tryb() const;  // the Tag: 0 PHP, 1 HTML, 2 JavaScript
    void Timer1Timer();
    void TreeDblClick();
    void PopupMenu1Popup();
    void PomocTAG2Click();

    static RodzajReferencji rodzaj(const QTreeWidgetItem *wezel);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;  // FormKeyPress: Esc closes

private:
    void FormShow();
    void podpis();  // the caption by mode

    KontekstReferencji m_kontekst;
};

}  // namespace authoring

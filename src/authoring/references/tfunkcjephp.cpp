/*
 * Shows one of three reference lists in a tree and inserts the entry that is double-clicked. The
 * widget's tag chooses the mode; a timer tick tries to read that mode's list, and dodajWezly
 * stores each entry's kind in its tree item. The double click, the pop-up menu and the help
 * command read the kind back through rodzaj() and leave its meaning to the reference_insertion
 * functions. The document is reached through the callbacks in m_kontekst, each tested before use.
 */
#include "authoring/references/tfunkcjephp.h"

#include "authoring/references/loading_tree.h"
#include "authoring/references/reference_insertion.h"
#include "platform/editor/synedit.h"
#include "platform/system/program_folder.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/help/help_window.h"
#include "shell/language/language_loader.h"
#include "shell/main_window/tag.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace authoring {

namespace {

constexpr int kRola = Qt::UserRole + 1;  // a node's RodzajReferencji

bool grupa(RodzajReferencji r) { return r == RodzajReferencji::GrupaPHP || r == RodzajReferencji::GrupaJS; }

// Recursive: tree is used only when rodzic is null, for the top-level items. A tag gets the group
// image too, as it can hold attributes, though unlike a group it can be inserted.
void dodajWezly(QTreeWidgetItem *rodzic, QTreeWidget *tree, const QList<WezelReferencji> &wezly)
{
    for (const WezelReferencji &w : wezly) {
        auto *item = rodzic ? new QTreeWidgetItem(rodzic) : new QTreeWidgetItem(tree);
        item->setText(0, w.tekst);
        item->setData(0, kRola, int(w.rodzaj));
        const bool galaz = grupa(w.rodzaj) || w.rodzaj == RodzajReferencji::Znacznik;
        item->setIcon(0, galaz ? obrazekGrupy() : obrazekWpisu());
        dodajWezly(item, tree, w.dzieci);
    }
}

}  // namespace

TFunkcjePHP::TFunkcjePHP(const KontekstReferencji &kontekst, QWidget *parent)
        : QWidget(parent,
                  Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
          m_kontekst(kontekst)
{
    shell::nazwany(this, "FunkcjePHP");
    setWindowTitle(QStringLiteral("Funkcje PHP"));
    resize(320, 480);
    const shell::Formularz f(this, m_kontekst.plaskie);  // FormCreate: flat buttons
    auto *uklad = new QVBoxLayout(this);
    const DrzewoWczytywania drzewo = drzewoWczytywania(f, uklad);
    Edit1 = drzewo.Edit1;
    Tree = drzewo.Tree;
    Tree->setContextMenuPolicy(Qt::CustomContextMenu);
    SpeedButton1 = f.narzedzie("SpeedButton1", QStringLiteral("OK"));
    auto *dol = new QHBoxLayout;
    dol->addStretch();
    dol->addWidget(SpeedButton1);
    uklad->addLayout(dol);
    PopupMenu1 = f.nowy<QMenu>("PopupMenu1");
    PomocTAG2 = shell::pozycjaMenu(PopupMenu1, "PomocTAG2", QStringLiteral("Pomoc"));
    Timer1 = f.nowy<QTimer>("Timer1");
    Timer1->setInterval(100);

    connect(Timer1, &QTimer::timeout, this, &TFunkcjePHP::Timer1Timer);
    connect(Tree, &QTreeWidget::itemDoubleClicked, this, &TFunkcjePHP::TreeDblClick);
    // The menu acts on the current item, so a right click first selects the entry under it; on
    // bare space the former one stays. PopupMenu1Popup runs before popup() so that the help item's
    // state fits the entry.
    connect(Tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        if (QTreeWidgetItem *item = Tree->itemAt(p))
            Tree->setCurrentItem(item);
        PopupMenu1Popup();
        PopupMenu1->popup(Tree->viewport()->mapToGlobal(p));
    });
    connect(PomocTAG2, &QAction::triggered, this, &TFunkcjePHP::PomocTAG2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &QWidget::close);
}

int TFunkcjePHP::tryb() const { return shell::tag(this); }

RodzajReferencji TFunkcjePHP::rodzaj(const QTreeWidgetItem *wezel)
{
    return RodzajReferencji(wezel->data(0, kRola).toInt());
}

void TFunkcjePHP::podpis()
{
    static const char *const kPodpisy[] = {"PHP", "HTML", "JavaScript"};
    // Clamped so that a tag outside 0 to 2 cannot read past the array: 7 gives "JavaScript".
    setWindowTitle(QLatin1String(kPodpisy[std::clamp(tryb(), 0, 2)]));
}

void TFunkcjePHP::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimized window is restored;
    // they must not run FormShow again.
    if (!event->spontaneous())
        FormShow();
}

void TFunkcjePHP::FormShow()
{
    podpis();
    ZaladujJezyk(this);
}

void TFunkcjePHP::Timer1Timer()
{
    // Cleared at each tick, so a refill does not add to the old entries.
    Tree->clear();
    podpis();  // a reopened window may have changed its mode
    const std::optional<QList<WezelReferencji>> lista = listaReferencji(tryb());
    if (!lista)
        return;  // stays "Wczytywanie...", and tries again on the next tick
    // An empty list counts as loaded and stops the timer; only a missing file keeps it ticking.
    Timer1->stop();
    Tree->setUpdatesEnabled(false);
    dodajWezly(nullptr, Tree, *lista);
    Tree->setUpdatesEnabled(true);
    Edit1->hide();
}

void TFunkcjePHP::TreeDblClick()
{
    TEdytor *dokument = m_kontekst.dokument ? m_kontekst.dokument() : nullptr;
    QTreeWidgetItem *wezel = Tree->currentItem();
    if (!dokument || dokument->TylkoDoOdczytu || !dokument->Edytor || !wezel)
        return;
    TSynEdit *edytor = dokument->Edytor;
    const RodzajReferencji r = rodzaj(wezel);
    const QString rodzic = wezel->parent() ? wezel->parent()->text(0) : QString();
    // The +1 turns the byte index into the 1-based column that wewnatrzZnacznika takes. For other
    // kinds the scan is skipped.
    const bool wZnaczniku = r == RodzajReferencji::Atrybut
                            && wewnatrzZnacznika(edytor->lineText(), edytor->byteIndexOf(edytor->caretXY()) + 1);
    const WstawienieReferencji w = wstawienieReferencji(r, wezel->text(0), rodzic, wZnaczniku);
    QByteArray tekst = w.tekst;
    if (w.wielkoscZnacznikow && m_kontekst.kodZnacznik)
        tekst = m_kontekst.kodZnacznik(tekst);
    // The caret moves only after a successful insertion and never before column 1. From column 14
    // with cofnij 2 it goes to 12.
    if (!tekst.isEmpty() && m_kontekst.wstaw && m_kontekst.wstaw(dokument, tekst) && w.cofnij > 0)
        edytor->setCaretX(std::max(1, edytor->caretX() - w.cofnij));
    // Also runs when the entry inserted nothing, as for a group.
    if (m_kontekst.ustawFocus)
        m_kontekst.ustawFocus();
}

void TFunkcjePHP::PopupMenu1Popup()
{
    // Disabled first, so the early return leaves it so. Groups and JavaScript members name no page
    // and stay disabled too.
    PomocTAG2->setEnabled(false);
    const QTreeWidgetItem *wezel = Tree->currentItem();
    if (!wezel)
        return;
    const QString strona = stronaReferencji(rodzaj(wezel), wezel->text(0));
    PomocTAG2->setEnabled(!strona.isEmpty() && platform::programFileExists(strona));
}

void TFunkcjePHP::PomocTAG2Click()
{
    const QTreeWidgetItem *wezel = Tree->currentItem();
    if (!wezel)
        return;
    const QString temat = tematReferencji(rodzaj(wezel), wezel->text(0));
    if (!temat.isEmpty())
        shell::pokazPomoc(temat);
}

void TFunkcjePHP::keyPressEvent(QKeyEvent *event)
{
    // A plain QWidget window does not close on Esc by itself.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace authoring

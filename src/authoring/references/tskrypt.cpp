/*
 * Shows a tree of text snippets and puts the chosen one into the document. Each time the window is
 * shown, FormShow takes the design page's changes back into the code and starts a 100 ms timer,
 * whose second tick scans the two folders and fills the tree. A leaf stores only a number into
 * Skrypty.sciezki, so tree and list must come from the same scan. TreeDblClick turns that number
 * back into a path, inserts the content and closes the window.
 */
#include "authoring/references/tskrypt.h"

#include "authoring/insertion/design_page.h"
#include "authoring/insertion/text_insertion.h"
#include "authoring/references/loading_tree.h"
#include "platform/system/program_folder.h"
#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace authoring {

namespace {

constexpr int kPlik = Qt::UserRole + 1;  // a leaf's number in the path list

// Walks the scan result depth first: a null rodzic makes top-level items of the tree, and each
// deeper call hangs its nodes below the item just made. The items belong to the tree, which
// deletes them.
void dodajWezlySkryptu(QTreeWidgetItem *rodzic, QTreeWidget *tree, const QList<WezelSkryptu> &wezly)
{
    for (const WezelSkryptu &w : wezly) {
        auto *item = rodzic ? new QTreeWidgetItem(rodzic) : new QTreeWidgetItem(tree);
        item->setText(0, w.tytul);
        item->setData(0, kPlik, w.plik);
        item->setIcon(0, w.plik < 0 ? obrazekGrupy() : obrazekWpisu());
        dodajWezlySkryptu(item, tree, w.dzieci);
    }
}

}  // namespace

TSkrypt::TSkrypt(const KontekstWstawiania &kontekst, QWidget *parent) : QDialog(parent), m_kontekst(kontekst)
{
    shell::nazwany(this, "Skrypty");
    setWindowTitle(QStringLiteral("Skrypty"));
    resize(360, 440);
    const shell::Formularz f(this, m_kontekst.plaskie);  // FormCreate: flat buttons
    auto *uklad = new QVBoxLayout(this);
    const DrzewoWczytywania drzewo = drzewoWczytywania(f, uklad);
    Edit1 = drzewo.Edit1;
    Tree = drzewo.Tree;
    Tree->installEventFilter(this);
    SpeedButton1 = f.narzedzie("SpeedButton1", QStringLiteral("OK"));
    auto *dol = new QHBoxLayout;
    dol->addStretch();
    dol->addWidget(SpeedButton1);
    uklad->addLayout(dol);
    Timer1 = f.nowy<QTimer>("Timer1");
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TSkrypt::Timer1Timer);
    connect(Tree, &QTreeWidget::itemDoubleClicked, this, &TSkrypt::TreeDblClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &QDialog::accept);
}

void TSkrypt::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance after minimising, and must
    // not start another scan.
    if (!event->spontaneous())
        FormShow();
}

void TSkrypt::FormShow()
{
    ZaladujJezyk(this);
    // The snippet goes into the code: changes made on the design page come back first.
    if (StronaProjektu *strona = m_kontekst.projekt; strona && strona->widoczna())
        strona->oddajKod();
    m_tyk = 0;
    Timer1->start();
}

void TSkrypt::Timer1Timer()
{
    // The first tick only counts, so the scan, which runs inside this slot and holds up the
    // window, starts about 200 ms after showing.
    if (++m_tyk < 2)
        return;
    Timer1->stop();
    Tree->clear();
    Skrypty = ScanScriptFolder({platform::userFolder(), platform::shippedFolder()});
    dodajWezlySkryptu(nullptr, Tree, Skrypty.drzewo);
    Edit1->hide();
}

void TSkrypt::TreeDblClick()
{
    const QTreeWidgetItem *wezel = Tree->currentItem();
    const int plik = wezel ? wezel->data(0, kPlik).toInt() : -1;
    if (plik < 0 || plik >= Skrypty.sciezki.size())
        return;  // a folder
    QByteArray tresc;
    // A file that cannot be read or is empty inserts nothing, yet the window closes all the same.
    if (trescSkryptu(Skrypty.sciezki[plik], &tresc) && !tresc.isEmpty())
        wstawTresc(m_kontekst.dokument, tresc);
    accept();
}

void TSkrypt::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TSkrypt::eventFilter(QObject *watched, QEvent *event)
{
    // Esc is taken before the tree handles it, and returning true ends its delivery there.
    if (watched == Tree && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace authoring

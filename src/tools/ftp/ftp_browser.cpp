/*
 * Shows a remote FTP folder as a tree and a list, and turns clicks, buttons and dropped files into
 * requests to one client object. Results come back as signals: logging in or changing folder asks
 * for a listing, a listing fills both models, and a change on the server forces a fresh listing.
 * Opening a remote file is a mode of its own: the file is fetched to a local copy, and when the
 * client is ready again the copy is handed to the host and the mode ends. A timer keeps the
 * buttons in step with the connection, the selection and that mode.
 */
#include "tools/ftp/ftp_browser.h"
#include "tools/ftp/forced_listing.h"

#include "platform/ftp/ftp_paths.h"
#include "platform/services/dialogs.h"
#include "shell/documents/document_state.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/component_roles.h"
#include "shell/language/language_loader.h"
#include "shell/language/message_slots.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/main_window_core.h"
#include "shell/services/file_name_part.h"
#include "shell/settings/settings_record.h"
#include "tools/ftp/ftp_connect_dialog.h"
#include "tools/ftp/ftp_host.h"
#include "tools/ftp/ftp_messages.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

namespace tools {

namespace {

constexpr int RolaFolderu = Qt::UserRole + 1;  // list: true for a folder
constexpr int RolaSciezki = Qt::UserRole + 2;  // tree: the absolute folder
constexpr int KolumnaNazwy = 0;  // the list's columns: name, size, modified, attributes

// The row of one entry: its name item, then what the listing told of it.
QList<QStandardItem *> wierszListy(QStandardItem *nazwa, const FtpEntry &e)
{
    // The size stays blank for a folder and for a negative size.
    auto *rozmiar = new QStandardItem(e.folder || e.size < 0 ? QString() : QLocale().toString(e.size));
    rozmiar->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *zmieniony = new QStandardItem(e.modified.isValid() ? e.modified.toString(QStringLiteral("yyyy-MM-dd hh:mm"))
                                                             : QString());
    auto *atrybuty = new QStandardItem(e.attributes);
    return {nazwa, rozmiar, zmieniony, atrybuty};
}

}  // namespace

// Builds the controls, then connects them and the client's signals. FormCreate() comes last,
// because it disables buttons and starts the timer made ready here.
TOtwieranieFTP::TOtwieranieFTP(shell::OknoGlowne &o, FtpHost &host, QWidget *parent)
        : QDialog(parent), okno(o), m_host(host)
{
    setObjectName(QStringLiteral("OtwieranieFTP"));
    setWindowTitle(QStringLiteral("Otwieranie FTP"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The window destroys itself once closed, so it has to be created with new and not kept by
    // pointer after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    shell::nazwany(&MFtp1, "MFtp1");
    MFtp1.setRetries(0);

    const shell::Formularz f(this);
    auto *uklad = new QVBoxLayout(this);
    ToolButton1 = f.przyciskPaska("ToolButton1", QStringLiteral("Łączenie..."));
    ToolButton2 = f.przyciskPaska("ToolButton2", QStringLiteral("Rozłaczenie"));
    ToolButton4 = f.przyciskPaska("ToolButton4", QStringLiteral("Ściąganie..."));
    ToolButton5 = f.przyciskPaska("ToolButton5", QStringLiteral("Wysyłanie..."));
    ToolButton11 = f.przyciskPaska("ToolButton11", QStringLiteral("Utwórz katalog"));
    ToolButton6 = f.przyciskPaska("ToolButton6", QStringLiteral("Usuń"));
    ToolButton8 = f.przyciskPaska("ToolButton8", QStringLiteral("Do góry"));
    ToolButton13 = f.przyciskPaska("ToolButton13", QStringLiteral("Odśwież"));
    ToolButton10 = f.przyciskPaska("ToolButton10", QStringLiteral("Stop"));
    for (QToolButton *b : {ToolButton1, ToolButton2, ToolButton4, ToolButton5, ToolButton11, ToolButton6, ToolButton8,
                           ToolButton13, ToolButton10})
        b->setToolTip(b->text());
    uklad->addLayout(shell::wiersz({ToolButton1, ToolButton2, ToolButton4, ToolButton5, ToolButton11, ToolButton6,
                                    ToolButton8, ToolButton13, ToolButton10}));

    auto *podzial = f.nowy<QSplitter>("");
    const shell::Formularz lewa = f.w(podzial);
    modelDrzewa = new QStandardItemModel(this);
    MFtpTreeView1 = lewa.nowy<QTreeView>("MFtpTreeView1");
    MFtpTreeView1->setModel(modelDrzewa);
    MFtpTreeView1->setHeaderHidden(true);
    MFtpTreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    modelListy = new QStandardItemModel(this);
    modelListy->setSortRole(Qt::DisplayRole);
    m_miejsceListy = lewa.nowy<QStackedWidget>("");
    const shell::Formularz widoki = f.w(m_miejsceListy);
    MFtpListView1 = widoki.nowy<QListView>("MFtpListView1");
    m_miejsceListy->addWidget(MFtpListView1);
    MFtpListView1->setModel(modelListy);
    MFtpListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    MFtpListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MFtpListView1->setAcceptDrops(true);
    MFtpListView1->viewport()->setAcceptDrops(true);
    // Drag and drop events of an item view arrive at its viewport, so the filter is installed
    // there and not on the view.
    MFtpListView1->viewport()->installEventFilter(this);
    MFtpListView1Szczegoly = widoki.nowy<QTreeView>("MFtpListView1Szczegoly");
    m_miejsceListy->addWidget(MFtpListView1Szczegoly);
    MFtpListView1Szczegoly->setModel(modelListy);
    // Both views share one model and one selection, so switching views keeps the selection and the
    // selection helpers need to ask only the first view. This has to follow setModel(), which
    // gives a view a new selection model.
    MFtpListView1Szczegoly->setSelectionModel(MFtpListView1->selectionModel());
    MFtpListView1Szczegoly->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Whole rows are selected here, so a selected entry yields one index for each column; the
    // helpers keep only the name column.
    MFtpListView1Szczegoly->setSelectionBehavior(QAbstractItemView::SelectRows);
    MFtpListView1Szczegoly->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MFtpListView1Szczegoly->setRootIsDecorated(false);
    MFtpListView1Szczegoly->setItemsExpandable(false);
    MFtpListView1Szczegoly->setUniformRowHeights(true);
    MFtpListView1Szczegoly->setAcceptDrops(true);
    MFtpListView1Szczegoly->viewport()->setAcceptDrops(true);
    MFtpListView1Szczegoly->viewport()->installEventFilter(this);
    naglowkiListy();
    podzial->setStretchFactor(1, 2);
    uklad->addWidget(podzial, 1);

    ProgressBar1 = f.nowy<QProgressBar>("ProgressBar1");
    ProgressBar1->hide();
    uklad->addWidget(ProgressBar1);
    auto *dol = new QHBoxLayout;
    dol->addStretch();
    SpeedButton1 = f.przyciskDialogu("SpeedButton1", QStringLiteral("&OK"));
    SpeedButton2 = f.przyciskDialogu("SpeedButton2", QStringLiteral("&Anuluj"));
    shell::ustawKodKlasy(SpeedButton1, 'S');
    shell::ustawKodKlasy(SpeedButton2, 'S');
    dol->addWidget(SpeedButton1);
    dol->addWidget(SpeedButton2);
    uklad->addLayout(dol);

    MenuListy = f.nowy<QMenu>("MenuListy");
    Openfile1 = shell::pozycjaMenu(MenuListy, "Openfile1", QStringLiteral("Open file"));
    MenuListy->addSeparator();
    auto *grupaWidokow = new QActionGroup(this);
    LargeIcons1 = shell::pozycjaMenu(MenuListy, "LargeIcons1", QStringLiteral("Lar&ge Icons"));
    SmallIcons1 = shell::pozycjaMenu(MenuListy, "SmallIcons1", QStringLiteral("S&mall Icons"));
    List1 = shell::pozycjaMenu(MenuListy, "List1", QStringLiteral("&List"));
    Details1 = shell::pozycjaMenu(MenuListy, "Details1", QStringLiteral("&Details"));
    int tag = 0;
    for (QAction *a : {LargeIcons1, SmallIcons1, List1, Details1}) {
        a->setCheckable(true);
        // The numbers 0 to 3 follow the order of the list above, and LargeIcons1Click() picks the
        // view by them. Reordering the actions changes their meaning.
        a->setData(tag++);
        grupaWidokow->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { LargeIcons1Click(a); });
    }
    // Checking from code does not fire triggered, so the view code does not run here; the plain
    // list, added to the stack first, is what shows.
    List1->setChecked(true);
    MenuListy->addSeparator();
    CopyLocation1 = shell::pozycjaMenu(MenuListy, "CopyLocation1", QStringLiteral("&Copy location"));
    for (QAbstractItemView *widok : widokiListy()) {
        widok->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widok, &QWidget::customContextMenuRequested, this,
                [this, widok](const QPoint &p) { MenuListy->popup(widok->viewport()->mapToGlobal(p)); });
        connect(widok, &QAbstractItemView::clicked, this, &TOtwieranieFTP::MFtpListView1Click);
    }

    connect(ToolButton1, &QToolButton::clicked, this, &TOtwieranieFTP::Polacz);
    connect(ToolButton2, &QToolButton::clicked, this, &TOtwieranieFTP::Rozlacz);
    connect(ToolButton4, &QToolButton::clicked, this, &TOtwieranieFTP::Download);
    connect(ToolButton5, &QToolButton::clicked, this, &TOtwieranieFTP::Upload);
    connect(ToolButton11, &QToolButton::clicked, this, &TOtwieranieFTP::Katalog);
    connect(ToolButton6, &QToolButton::clicked, this, &TOtwieranieFTP::Usun);
    connect(ToolButton8, &QToolButton::clicked, this, &TOtwieranieFTP::DoGory);
    connect(ToolButton13, &QToolButton::clicked, this, &TOtwieranieFTP::Odswiez);
    connect(ToolButton10, &QToolButton::clicked, this, &TOtwieranieFTP::Abort);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { Openfile1Click(SpeedButton1); });
    connect(Openfile1, &QAction::triggered, this, [this] { Openfile1Click(Openfile1); });
    connect(SpeedButton2, &QPushButton::clicked, this, &TOtwieranieFTP::SpeedButton2Click);
    connect(CopyLocation1, &QAction::triggered, this, &TOtwieranieFTP::CopyLocation1Click);
    // Each tree item carries its absolute folder, so a click changes there directly from wherever
    // the client is.
    connect(MFtpTreeView1, &QTreeView::clicked, this, [this](const QModelIndex &i) {
        const QString folder = i.data(RolaSciezki).toString();
        if (MFtp1.connected() && !folder.isEmpty())
            MFtp1.changeFolder(folder);
    });

    connect(&MFtp1, &TMFtp::ftpBusy, this, &TOtwieranieFTP::MFtp1FtpBusy);
    connect(&MFtp1, &TMFtp::ftpReady, this, &TOtwieranieFTP::MFtp1FtpReady);
    connect(&MFtp1, &TMFtp::ftpError, this, &TOtwieranieFTP::MFtp1FtpError);
    connect(&MFtp1, &TMFtp::ftpInfo, this, &TOtwieranieFTP::MFtp1FtpInfo);
    connect(&MFtp1, &TMFtp::ftpNeedInfo, this, &TOtwieranieFTP::MFtp1FtpNeedInfo);
    connect(&MFtp1, &TMFtp::ftpQuit, this, &TOtwieranieFTP::MFtp1FtpQuit);
    // These two use the ordinary listing; the changes below go through Odswiez(), which turns the
    // cache off for one listing so that the new state is seen.
    connect(&MFtp1, &TMFtp::loggedIn, this, &TOtwieranieFTP::listowanie);
    connect(&MFtp1, &TMFtp::directoryChanged, this, &TOtwieranieFTP::listowanie);
    connect(&MFtp1, &TMFtp::aborted, this, &TOtwieranieFTP::Odswiez);
    for (auto sygnal : {&TMFtp::directoryCreated, &TMFtp::directoryDeleted, &TMFtp::fileDeleted, &TMFtp::fileStored})
        connect(&MFtp1, sygnal, this, &TOtwieranieFTP::Odswiez);
    connect(&MFtp1, &TMFtp::fileRenamed, this, &TOtwieranieFTP::Odswiez);
    connect(&MFtp1, &TMFtp::directoryListed, this, &TOtwieranieFTP::pokazListe);
    // Compares the local path, so the end of some other transfer is not taken for the arrival of
    // the file being opened.
    connect(&MFtp1, &TMFtp::fileTransferred, this, [this](const QString &, const QString &local) {
        if (TrybOtwierania != 0 && local == m_kopia)
            m_pobrany = true;
    });

    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, &TOtwieranieFTP::Timer1Timer);
    resize(640, 420);
    FormCreate();
}

TOtwieranieFTP::~TOtwieranieFTP() = default;

void TOtwieranieFTP::FormCreate()
{
    // Starts with nothing connected and no file being opened. The timer's handler is called once
    // directly, so the buttons are right before the first tick 100 ms later.
    const bool plaskie = okno.ustawienia().Konf_PlaskieIkony;
    SpeedButton1->setFlat(plaskie);
    SpeedButton2->setFlat(plaskie);
    MFtp1.purge(7);
    TrybOtwierania = 0;
    for (QToolButton *b :
         {ToolButton2, ToolButton4, ToolButton5, ToolButton11, ToolButton6, ToolButton8, ToolButton13, ToolButton10})
        b->setEnabled(false);
    Timer1Timer();
    Timer1.start();
}

void TOtwieranieFTP::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window can be shown many times; the language is loaded only on the first.
    if (!m_pokazany) {
        m_pokazany = true;
        FormShow();
    }
}

void TOtwieranieFTP::FormShow() { ::ZaladujJezyk(this); }

void TOtwieranieFTP::closeEvent(QCloseEvent *event)
{
    // The timer stops before the connection is dropped, so no tick works on a window that is going
    // away.
    Timer1.stop();
    MFtp1.disconnectFromServer();
    QDialog::closeEvent(event);
}

// ---- The list

std::array<QAbstractItemView *, 2> TOtwieranieFTP::widokiListy() const
{
    return {MFtpListView1, MFtpListView1Szczegoly};
}

void TOtwieranieFTP::naglowkiListy()
{
    // Clearing the model drops its header labels and columns, so pokazListe() calls this again
    // after each fill. The labels come first because they create any missing columns, and a resize
    // mode can be set only for a section that exists.
    modelListy->setHorizontalHeaderLabels(
        {QStringLiteral("Nazwa"), QStringLiteral("Rozmiar"), QStringLiteral("Zmieniony"), QStringLiteral("Atrybuty")});
    if (QHeaderView *naglowek = MFtpListView1Szczegoly->header()) {
        naglowek->setSectionResizeMode(KolumnaNazwy, QHeaderView::Stretch);
        naglowek->setStretchLastSection(false);
        for (int k = KolumnaNazwy + 1; k < modelListy->columnCount(); ++k)
            naglowek->setSectionResizeMode(k, QHeaderView::ResizeToContents);
    }
}

// The names of the selected files from top to bottom. Callers that handle one file take the first,
// so the sort makes that the topmost row, whatever order the selection was made in.
QStringList TOtwieranieFTP::zaznaczonePliki() const
{
    QStringList wynik;
    QModelIndexList wybrane = MFtpListView1->selectionModel()->selectedIndexes();
    std::sort(wybrane.begin(), wybrane.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    for (const QModelIndex &i : std::as_const(wybrane))
        if (i.column() == KolumnaNazwy && !i.data(RolaFolderu).toBool())
            wynik << i.data(Qt::DisplayRole).toString();
    return wynik;
}

// The counterpart for folders, with the same top-to-bottom order.
QStringList TOtwieranieFTP::zaznaczoneFoldery() const
{
    QStringList wynik;
    QModelIndexList wybrane = MFtpListView1->selectionModel()->selectedIndexes();
    std::sort(wybrane.begin(), wybrane.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    for (const QModelIndex &i : std::as_const(wybrane))
        if (i.column() == KolumnaNazwy && i.data(RolaFolderu).toBool())
            wynik << i.data(Qt::DisplayRole).toString();
    return wynik;
}

// Finds the tree node of a folder and creates the missing ones on the way. For "/pub/img" it goes
// from "/" to "/pub/" and then "/pub/img/", comparing full paths. Empty parts are skipped, so a
// slash at the end makes no difference.
QStandardItem *TOtwieranieFTP::wezelDrzewa(const QString &folder)
{
    QStandardItem *wezel = modelDrzewa->invisibleRootItem();
    // The model is empty at first and again after a disconnection, so the root node is made on
    // demand.
    if (wezel->rowCount() == 0) {
        auto *korzen = new QStandardItem(QStringLiteral("/"));
        korzen->setData(QStringLiteral("/"), RolaSciezki);
        wezel->appendRow(korzen);
    }
    wezel = wezel->child(0);
    QString sciezka = QStringLiteral("/");
    for (const QString &czesc : folder.split('/', Qt::SkipEmptyParts)) {
        sciezka += czesc + "/";
        QStandardItem *dziecko = nullptr;
        for (int i = 0; i < wezel->rowCount() && !dziecko; ++i)
            if (wezel->child(i)->data(RolaSciezki).toString() == sciezka)
                dziecko = wezel->child(i);
        if (!dziecko) {
            dziecko = new QStandardItem(czesc);
            dziecko->setData(sciezka, RolaSciezki);
            wezel->appendRow(dziecko);
        }
        wezel = dziecko;
    }
    return wezel;
}

// Refills the list from a listing and brings the folder's tree node in line with it. Nodes of
// subfolders that still exist are kept, together with whatever was loaded below them.
void TOtwieranieFTP::pokazListe(const QString &folder, const FtpEntries &entries)
{
    modelListy->clear();
    QStandardItem *wezel = wezelDrzewa(folder);
    QStringList podfoldery;
    for (const FtpEntry &e : entries) {
        // The entries for the folder itself and its parent are not shown; DoGory() covers the way
        // up.
        if (e.name == "." || e.name == "..")
            continue;
        auto *item = new QStandardItem(e.name);
        item->setData(e.folder, RolaFolderu);
        item->setIcon(style()->standardIcon(e.folder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
        modelListy->appendRow(wierszListy(item, e));
        if (e.folder)
            podfoldery << e.name;
    }
    // Sorting is by name alone, so folders and files are mixed.
    modelListy->sort(KolumnaNazwy);
    naglowkiListy();
    // The tree's node of the folder keeps exactly its subfolders.
    for (int i = wezel->rowCount() - 1; i >= 0; --i)
        if (!podfoldery.contains(wezel->child(i)->text()))
            wezel->removeRow(i);
    // A subfolder that already has a node is only found again; nothing is added twice.
    for (const QString &nazwa : std::as_const(podfoldery))
        wezelDrzewa(platform::ftp::resolveFolder(folder, nazwa));
    wezel->sortChildren(0);
    MFtpTreeView1->expand(wezel->index());
    // Setting the current item from code does not emit clicked, so this does not send another
    // folder change to the server.
    MFtpTreeView1->setCurrentIndex(wezel->index());
}

void TOtwieranieFTP::listowanie()
{
    // The signals that lead here can be followed by a lost connection, so it is tested again.
    if (MFtp1.connected())
        MFtp1.list();
}

// ---- Commands

void TOtwieranieFTP::Polacz()
{
    // The button stays enabled while connected, so this test is what prevents a second login.
    if (MFtp1.connected())
        return;
    TFTPPolaczZ dialog(MFtp1, okno.ustawienia().Konf_HasloAnonymous, this);
    connect(&dialog, &TFTPPolaczZ::hasloNiezapisane, this, [this] {
        // Once a run: the user knows after the first time.
        static bool powiedziano = false;
        // The exchange sets the flag before the message opens, so a repeated signal cannot show it
        // twice.
        if (std::exchange(powiedziano, true))
            return;
        platform::dialogs().show(this, okno.komunikat(shell::SlotUwaga), okno.komunikat(shell::SlotHasloNiezapisane),
                                 platform::MessageKind::Warning);
    });
    dialog.exec();
}

void TOtwieranieFTP::Rozlacz() { MFtp1.disconnectFromServer(); }

// To be called once a transfer has been accepted. MFtp1FtpInfo() moves the bar only while it is
// visible, and the handlers for ready, error and quit hide it again.
void TOtwieranieFTP::pokazPostep()
{
    ProgressBar1->setValue(0);
    ProgressBar1->show();
}

void TOtwieranieFTP::Download()
{
    // Only the topmost selected file is fetched, even when several are selected.
    const QStringList pliki = zaznaczonePliki();
    if (pliki.isEmpty())
        return;
    platform::FileDialogRequest prosba;
    prosba.caption = QStringLiteral("Download");
    prosba.filter = QStringLiteral("All Files (*)");
    // The remote name goes through safeLocalName() before it is proposed as a local file name.
    prosba.fileName = platform::ftp::safeLocalName(pliki.first());
    const QString cel = platform::dialogs().saveFile(this, prosba);
    if (cel.isEmpty())
        return;
    // The bar appears only if the client took the request.
    if (MFtp1.get(pliki.first(), cel))
        pokazPostep();
}

void TOtwieranieFTP::Upload()
{
    platform::FileDialogRequest prosba;
    prosba.caption = QStringLiteral("Upload");
    prosba.filter = QStringLiteral("All Files (*)");
    const QStringList wybrane = platform::dialogs().openFiles(this, prosba);
    if (wybrane.isEmpty())
        return;
    // The replacement works on a copy, so the path given as the local file keeps its own slashes.
    // Only the first chosen file is sent.
    if (MFtp1.put(wybrane.first(), shell::NazwaZaUkosnikiem(QString(wybrane.first()).replace('/', '\\'))))
        pokazPostep();
}

void TOtwieranieFTP::Katalog()
{
    bool ok = false;
    const QString nazwa = platform::dialogs().input(this, QStringLiteral("FTP Panel"),
                                                    okno.komunikat(shell::SlotNazwaKatalogu), QString(), &ok);
    // A cancelled dialog and an empty name both do nothing. The list is refreshed later, when the
    // client reports the new folder.
    if (ok && !nazwa.isEmpty())
        MFtp1.makeFolder(nazwa);
}

void TOtwieranieFTP::Usun()
{
    // Both selections are read before the first request, so a listing that arrives in between
    // cannot change what the second one removes. At most one file and one folder are taken in a
    // call.
    const QStringList pliki = zaznaczonePliki();
    const QStringList foldery = zaznaczoneFoldery();
    if (!pliki.isEmpty())
        MFtp1.deleteFile(pliki.first());
    if (!foldery.isEmpty())
        MFtp1.removeFolder(foldery.first());
}

void TOtwieranieFTP::DoGory() { MFtp1.up(); }
void TOtwieranieFTP::Odswiez() { wymuszoneListowanie(MFtp1); }
void TOtwieranieFTP::Abort() { MFtp1.abort(); }
void TOtwieranieFTP::SpeedButton2Click() { close(); }

// Applies one of four view styles. Only style 3 uses the details view; the others set up the same
// plain list. Style 0 gives icon mode with 32-pixel icons, while style 2 gives 16-pixel icons
// running from top to bottom and wrapping into further columns.
void TOtwieranieFTP::LargeIcons1Click(QObject *sender)
{
    auto *a = qobject_cast<QAction *>(sender);
    if (!a)
        return;
    const int styl = a->data().toInt();
    a->setChecked(true);
    QAbstractItemView *widok = styl == 3 ? static_cast<QAbstractItemView *>(MFtpListView1Szczegoly) : MFtpListView1;
    // Asked before the switch, because the view that gets hidden loses the focus.
    const bool fokus = m_miejsceListy->currentWidget()->hasFocus();
    m_miejsceListy->setCurrentWidget(widok);
    if (fokus)
        widok->setFocus();
    MFtpListView1->setViewMode(styl == 0 ? QListView::IconMode : QListView::ListMode);
    MFtpListView1->setIconSize(styl == 0 ? QSize(32, 32) : QSize(16, 16));
    MFtpListView1->setFlow(styl == 2 ? QListView::TopToBottom : QListView::LeftToRight);
    MFtpListView1->setWrapping(styl == 0 || styl == 2);
    MFtpListView1->setProperty("ViewStyle", styl);
}

void TOtwieranieFTP::CopyLocation1Click()
{
    // A single folder with no file selected is copied with a slash at the end. Otherwise the first
    // file is taken, and several folders without a file copy nothing.
    const QStringList foldery = zaznaczoneFoldery();
    const QStringList pliki = zaznaczonePliki();
    if (foldery.size() == 1 && pliki.isEmpty())
        QApplication::clipboard()->setText(MFtp1.location() + foldery.first() + "/");
    else if (!pliki.isEmpty())
        QApplication::clipboard()->setText(MFtp1.location() + pliki.first());
}

// Sets the buttons from the current state, so nothing else has to track every change of selection
// or connection. It is also called directly when the opening mode changes, to avoid waiting for
// the next tick.
void TOtwieranieFTP::Timer1Timer()
{
    const bool otwieranie = !zaznaczonePliki().isEmpty() && TrybOtwierania == 0;
    SpeedButton1->setEnabled(otwieranie);
    Openfile1->setEnabled(otwieranie);
    const bool polaczony = MFtp1.connected();
    // While a file is being opened these are disabled even with a connection, so no other command
    // from the toolbar mixes with that transfer.
    for (QToolButton *b :
         {ToolButton2, ToolButton4, ToolButton5, ToolButton11, ToolButton6, ToolButton8, ToolButton13, ToolButton10})
        b->setEnabled(polaczony && TrybOtwierania == 0);
    ToolButton1->setEnabled(TrybOtwierania == 0);
}

void TOtwieranieFTP::MFtpListView1Click()
{
    // Goes by the selection and not by the clicked row: a click with only files selected does
    // nothing, and with several folders selected the topmost is entered.
    const QStringList foldery = zaznaczoneFoldery();
    if (!foldery.isEmpty() && MFtp1.connected())
        MFtp1.changeFolder(foldery.first());
}

void TOtwieranieFTP::MFtpListView1FileDropped(const QStringList &paths)
{
    QStringList lokalne;
    QStringList zdalne;
    for (const QString &p : paths) {
        // Backslashes become slashes first, so "C:\a\b.txt" is passed on as "C:/a/b.txt".
        const QString nazwa = platform::ftp::safeLocalName(QString(p).replace('\\', '/'));
        // Skipping here leaves out both halves of the pair; the two lists must stay equally long,
        // since each local path belongs to the remote name at the same place.
        if (nazwa.isEmpty())
            continue;
        lokalne << p;
        zdalne << nazwa;
    }
    if (!lokalne.isEmpty() && MFtp1.putList(lokalne, zdalne))
        pokazPostep();
}

bool TOtwieranieFTP::eventFilter(QObject *watched, QEvent *event)
{
    // The first view's drop setting serves as the switch for both, since the busy and ready
    // handlers set the two together. While the client is busy, drags fall through to the default
    // handling.
    if ((watched == MFtpListView1->viewport() || watched == MFtpListView1Szczegoly->viewport())
        && MFtpListView1->acceptDrops()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // Drag-enter and drag-move events derive from the drop event, so one cast serves both.
            // Returning true keeps the view from handling, and perhaps refusing, the drag itself.
            auto *e = static_cast<QDropEvent *>(event);
            if (e->mimeData()->hasUrls()) {
                e->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto *e = static_cast<QDropEvent *>(event);
            QStringList sciezki;
            // Links that do not point to local files are left out.
            for (const QUrl &u : e->mimeData()->urls())
                if (u.isLocalFile())
                    sciezki << u.toLocalFile();
            e->acceptProposedAction();
            MFtpListView1FileDropped(sciezki);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Opening a remote file

void TOtwieranieFTP::Openfile1Click(QObject *sender)
{
    // Starts the opening mode. A second request is ignored until the first has ended, because the
    // name, the copy's path and the arrival flag exist only once.
    const QStringList pliki = zaznaczonePliki();
    if (pliki.isEmpty() || TrybOtwierania != 0)
        return;
    // The local path is made from the server location and the file name; an empty one means the
    // name cannot be used locally, and nothing is requested.
    m_kopia = platform::ftp::localCopyPath(MFtp1.location(), pliki.first());
    if (m_kopia.isEmpty()) {
        platform::dialogs().show(this, okno.komunikat(shell::SlotBlad), okno.komunikat(shell::SlotFtpZlaNazwaZdalna),
                                 platform::MessageKind::Error);
        return;
    }
    // An earlier copy must never open in place of what the server holds now.
    QFile::remove(m_kopia);
    // Mode 2, from the OK button, closes the window at the end; mode 1, from the menu, keeps it
    // open. The mode, the name and the flag are set before the request, because the client's
    // handlers rely on them.
    TrybOtwierania = sender == SpeedButton1 ? 2 : 1;
    NazwaPliku = pliki.first();
    m_pobrany = false;
    // With a refused request no end of transfer can be waited for, so the mode is ended here.
    if (!MFtp1.get(NazwaPliku, m_kopia)) {
        koniecOtwierania();
        return;
    }
    pokazPostep();
    // The timer does not touch the cancel button, so koniecOtwierania() has to enable it again.
    for (QWidget *w :
         {static_cast<QWidget *>(ToolButton1), static_cast<QWidget *>(ToolButton2), static_cast<QWidget *>(ToolButton6),
          static_cast<QWidget *>(SpeedButton1), static_cast<QWidget *>(SpeedButton2)})
        w->setEnabled(false);
    Timer1Timer();
}

void TOtwieranieFTP::koniecOtwierania()
{
    // The mode is saved before it is reset, because it decides about closing. close() comes last,
    // since the window is destroyed after it.
    const int tryb = TrybOtwierania;
    TrybOtwierania = 0;
    SpeedButton2->setEnabled(true);
    Timer1Timer();
    if (tryb == 2)
        close();
}

// Ends an opening whether it succeeded or not. The copy is opened only if its transfer was
// reported and the file exists; in the other cases just the mode is reset.
void TOtwieranieFTP::otworzPobrany()
{
    const QString nazwa = NazwaPliku.left(250);
    TEdytor *dokument = m_pobrany && QFile::exists(m_kopia) ? m_host.otworzKopie(nazwa, m_kopia) : nullptr;
    if (dokument) {
        shell::oznaczZapisany(*dokument);
        // The connection data is copied before koniecOtwierania(), which in mode 2 closes the
        // window and with it the connection.
        dokument->FTPSerwer = MFtp1.server();
        dokument->FTPUzytkownik = MFtp1.username();
        dokument->FTPHaslo = MFtp1.password();
        dokument->FTPKonto = MFtp1.account();
        dokument->FTPSciezka = MFtp1.location();
        m_host.AktualizujElementy();
    }
    koniecOtwierania();
}

// ---- Client events

void TOtwieranieFTP::MFtp1FtpBusy()
{
    unsetCursor();
    // Switches off the drop handling in eventFilter() until the client is ready again.
    for (QAbstractItemView *widok : widokiListy())
        widok->setAcceptDrops(false);
}

void TOtwieranieFTP::MFtp1FtpReady(TMFtp::Operation operation)
{
    unsetCursor();
    ProgressBar1->hide();
    for (QAbstractItemView *widok : widokiListy())
        widok->setAcceptDrops(true);
    // The client also reports ready after listings and other operations; only the end of a fetch
    // completes an opening.
    if (TrybOtwierania != 0 && operation == TMFtp::Operation::Get)
        otworzPobrany();
}

void TOtwieranieFTP::MFtp1FtpError(TMFtp::Error error, const QString &text)
{
    ProgressBar1->hide();
    // The opening mode is not ended here; that happens when ready or quit follows. The flag is
    // cleared and the partial copy removed before the message, which runs its own event loop.
    if (TrybOtwierania != 0) {
        m_pobrany = false;
        QFile::remove(m_kopia);
    }
    platform::dialogs().show(this, okno.komunikat(shell::SlotBlad), opisBleduFtp(okno, error, text),
                             platform::MessageKind::Error);
}

void TOtwieranieFTP::MFtp1FtpInfo(TMFtp::Info info, const QString &text)
{
    // The numbers come as text and are cut to the range of int: a file of 3000000000 bytes gives a
    // maximum of 2147483647, and the bar stays full from there on.
    if (info == TMFtp::ftpFileSize)
        ProgressBar1->setMaximum(int(qBound<qint64>(0, text.toLongLong(), qint64(INT_MAX))));
    else if (info == TMFtp::ftpDataTrace && ProgressBar1->isVisible())
        ProgressBar1->setValue(int(qBound<qint64>(0, text.toLongLong(), qint64(ProgressBar1->maximum()))));
}

void TOtwieranieFTP::MFtp1FtpNeedInfo(TMFtp::NeedInfo need, QString &value)
{
    // The answer goes back through value; for other questions it is left as the client set it.
    if (need != TMFtp::niOverwrite)
        return;
    // The target is the local copy made for this opening, so it is replaced without asking.
    if (TrybOtwierania != 0) {
        value = QStringLiteral("Overwrite");
        return;
    }
    const QString tekst = QLatin1Char('"') + MFtp1.transferName() + QStringLiteral("\" ")
                          + okno.komunikat(shell::SlotNadpisac);
    const platform::Answer odp = platform::dialogs().ask(
        this, okno.komunikat(shell::SlotUwaga), tekst, platform::Buttons::YesNoCancel, platform::MessageKind::Warning);
    // No means continuing the existing file and not skipping it; Cancel is what gives the transfer
    // up.
    value = odp == platform::Answer::Yes  ? QStringLiteral("Overwrite")
            : odp == platform::Answer::No ? QStringLiteral("Resume")
                                          : QStringLiteral("Cancel");
}

void TOtwieranieFTP::MFtp1FtpQuit()
{
    // The lists describe a server that is no longer connected, so both are emptied.
    modelListy->clear();
    modelDrzewa->clear();
    ProgressBar1->hide();
    // No ready signal may follow a lost connection, so a pending opening is ended here. With the
    // flag cleared nothing is opened, and the mode and buttons are reset.
    if (TrybOtwierania != 0) {
        m_pobrany = false;
        otworzPobrany();
    }
}

}  // namespace tools

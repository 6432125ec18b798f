/*
 * Builds the main window and carries it from start-up to shutdown. The constructor creates menus,
 * layout, tray icon, timers and the document controller, then runs FormCreate(), which sets
 * defaults, restores the window state, opens files and loads the private clipboards. Each close
 * request passes through closeEvent(), where FormCloseQuery() may refuse and FormClose() saves the
 * state. Two shared values tie the parts together: KodOperacji, logged with each exception to tell
 * where it arose, and the Tag of Koniec1, which helps decide whether a close ends the program or
 * hides the window.
 */
#include "shell/main_window/tmglowny.h"

#include "authoring/tokenizer/html_parser.h"
#include "platform/services/clock.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/services/launcher.h"
#include "platform/system/program_folder.h"
#include "platform/widgets/status_bar.h"
#include "platform/editor/synautocomplete.h"
#include "authoring/insertion/ascii_table.h"
#include "authoring/insertion/insertion_menus.h"
#include "shell/main_window/close_policy.h"
#include "shell/clipboard_slots/slot_files.h"
#include "shell/language/qt_translations.h"
#include "shell/documents/documents.h"
#include "shell/main_window/error_log.h"
#include "shell/entry/hand_over.h"
#include "shell/main_window/main_window_items.h"
#include "shell/main_window/named_action.h"
#include "shell/documents/open_files_list.h"
#include "shell/entry/program_entry.h"
#include "shell/settings/settings_key.h"
#include "shell/main_window/tag.h"
#include "shell/main_window/window_state.h"
#include "tools/analyser/analyser_host.h"
#include "tools/analyser/document_analyser.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScreen>
#include <QSessionManager>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TMGlowny *MGlowny = nullptr;

namespace {

const QString kTytul = QStringLiteral("Vornik v5.0");

using shell::nazwanaAkcja;

}  // namespace

// Hands out a reference to one static function object, so a test can set it before the window is
// constructed. While it is empty, the steps of FormCreate() report nothing.
std::function<void(int)> &TMGlowny::KrokStartuTest()
{
    static std::function<void(int)> probe;
    return probe;
}

// The order of the calls matters. The toolbar of zbudujUklad() takes actions made by zbudujMenu(),
// zbudujTray() reuses Koniec1, and the document controller needs Page and MDokument. FormCreate()
// comes last because it works with the timers, the hand-over server and the widgets made before
// it.
TMGlowny::TMGlowny(const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent), Argumenty(arguments)
{
    MGlowny = this;
    setObjectName(QStringLiteral("MGlowny"));
    // The hook captures this window, so the destructor has to clear it before the object goes
    // away.
    platform::setErrorHook([this](const QString &message) { LogException(message); });
    zbudujMenu();
    zbudujUklad();
    zbudujTray();
    zbudujSchowki();
    zbudujMenuUstawien();
    connect(Jzyk1, &QMenu::triggered, this, [this](QAction *item) { ZmienJezyk(item); });
    m_dokumenty = new shell::Documents(*this, Page, MDokument, this);
    RozneCzas = new QTimer(this);
    RozneCzas->setObjectName(QStringLiteral("RozneCzas"));
    RozneCzas->setInterval(shell::kRozneCzasIntervalMs);
    connect(RozneCzas, &QTimer::timeout, this, &TMGlowny::RozneCzasTimer);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Uchwyt = new shell::HandOverServer(this);
    zbudujAnalizator();
    // At the end of the desktop session the window is closed for good. Where no questions are
    // allowed the outcome of the close is ignored; otherwise release() gives up the right to
    // interact once the questions are over, and a refused close cancels the logout.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        if (!manager.allowsInteraction()) {
            WMQueryEndSession();
            return;
        }
        const bool mayEnd = WMQueryEndSession();
        manager.release();
        if (!mayEnd)
            manager.cancel();
    });
    FormCreate();
}

TMGlowny::~TMGlowny()
{
    platform::setErrorHook(nullptr);
    // Deleted by hand so that it goes while the window's members and child widgets still exist;
    // those are destroyed after this body has run.
    delete Analizator;
    if (MGlowny == this)
        MGlowny = nullptr;
}

// Creates the parser on first use. FormCreate() calls it early and ignores the result, so later
// callers find it ready.
authoring::THTMLParser &TMGlowny::parserHTML()
{
    if (!ParserHTML)
        ParserHTML = std::make_unique<authoring::THTMLParser>();
    return *ParserHTML;
}

// ---- Layout

void TMGlowny::zbudujMenu()
{
    MPlik = menuBar()->addMenu(QStringLiteral("&Plik"));
    MPlik->setObjectName(QStringLiteral("Plik1"));
    OpcNowy = nazwanaAkcja(this, "OpcNowy", "Nowy", QKeySequence(Qt::CTRL | Qt::Key_N));
    OpcOtworz = nazwanaAkcja(this, "OpcOtworz", "Otwórz", QKeySequence(Qt::Key_F3));
    OpcZamknij = nazwanaAkcja(this, "OpcZamknij", "&Zamknij");
    // nazwanaAkcja() takes a single shortcut, so the pair is set here.
    OpcZamknij->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_W)});
    OpcZamknijWszystkie = nazwanaAkcja(this, "OpcZamknijWszystkie", "Zamknij wszystkie");
    Uruchomkopie1 = nazwanaAkcja(this, "Uruchomkopie1", "Uruchom kopie");
    MinimalizujdoTraya1 = nazwanaAkcja(this, "MinimalizujdoTraya1", "Minimalizuj do Traya");
    Koniec1 = nazwanaAkcja(this, "Koniec1", "Koniec", QKeySequence(Qt::ALT | Qt::Key_X));
    // Tag 0 marks an ordinary close, for which the Konf_Zamykanie setting counts; Koniec3 and the
    // end of the session put kFinalCloseMark here instead.
    shell::setTag(Koniec1, 0);
    MPlik->addActions({OpcNowy, OpcOtworz, OpcZamknij, OpcZamknijWszystkie});
    MPlik->addSeparator();
    MPlik->addActions({Uruchomkopie1, MinimalizujdoTraya1});
    MPlik->addSeparator();
    MPlik->addAction(Koniec1);
    connect(OpcNowy, &QAction::triggered, this, [this] { OpcNowyExecute(OpcNowy); });
    connect(OpcOtworz, &QAction::triggered, this, &TMGlowny::OpcOtworzExecute);
    connect(OpcZamknij, &QAction::triggered, this, &TMGlowny::OpcZamknijExecute);
    connect(OpcZamknijWszystkie, &QAction::triggered, this, [this] { OpcZamknijWszystkieExecute(OpcZamknijWszystkie); });
    connect(Uruchomkopie1, &QAction::triggered, this, &TMGlowny::Uruchomkopie1Click);
    connect(MinimalizujdoTraya1, &QAction::triggered, this, &TMGlowny::MinimalizujdoTraya1Click);
    connect(Koniec1, &QAction::triggered, this, &TMGlowny::Koniec1Click);

    zbudujMenuEdycji();
    menuBar()->addMenu(MEdycja);

    MWidok = menuBar()->addMenu(QStringLiteral("Widok"));
    MWidok->setObjectName(QStringLiteral("Widok1"));
    QMenu *panel = MWidok->addMenu(QStringLiteral("Pokaż panel"));
    panel->setObjectName(QStringLiteral("Pokazpanel1"));
    G01 = nazwanaAkcja(this, "G01", "Pokaż panel");
    G01->setCheckable(true);
    // Checked before toggled is connected, because the slot uses Prawy_Pasek, which zbudujUklad()
    // creates only later.
    G01->setChecked(true);
    panel->addAction(G01);
    connect(G01, &QAction::toggled, this, [this](bool on) { Prawy_Pasek->setVisible(on); });

    zbudujMenuDokumentu();
    menuBar()->addMenu(MDokument);
    zbudujMenuEkranu();
    authoring::zbudujMenuWstawiania(*this);

    MNarzedzia = menuBar()->addMenu(QStringLiteral("Narzędzi&a"));
    MNarzedzia->setObjectName(QStringLiteral("Narzedzia1"));
    MPomoc = menuBar()->addMenu(QStringLiteral("&Pomoc"));
    MPomoc->setObjectName(QStringLiteral("MPomoc"));
    for (const shell::HelpItem &item : shell::helpItems()) {
        QAction *action = nazwanaAkcja(this, item.name, item.caption, QKeySequence(item.shortcut));
        MPomoc->addAction(action);
        // Opens the page directly until the help viewer takes the items over.
        connect(action, &QAction::triggered, this, [item] {
            // Looked up at the click rather than when the menu is built, so a page removed
            // meanwhile simply opens nothing.
            const QString file = shell::existingHelpFile(item);
            if (!file.isEmpty())
                platform::launcher().open(file);
        });
    }
    for (const shell::CompanionProgram &program : shell::companionPrograms()) {
        QAction *action = nazwanaAkcja(this, program.name, program.caption, QKeySequence(program.shortcut));
        shell::setTag(action, program.tag);
        // Programs in the Tools menu start disabled and are enabled in FormCreate() when their
        // file is found. The one in the Help menu is enabled from the start, whether or not its
        // file exists.
        action->setEnabled(program.inHelpMenu);
        (program.inHelpMenu ? MPomoc : MNarzedzia)->addAction(action);
        // One slot serves all the programs and tells them apart by the Tag of the sending action.
        connect(action, &QAction::triggered, this, &TMGlowny::MorlikClick);
    }
    // The edit actions' enabled state is brought up to date before a menu shows.
    for (QMenu *menu : findChildren<QMenu *>())
        connect(menu, &QMenu::aboutToShow, this, &TMGlowny::OpcEdycjaUpdate);
}

void TMGlowny::zbudujUklad()
{
    PasekNarzedzi_Glowny = addToolBar(QStringLiteral("Główny"));
    PasekNarzedzi_Glowny->setObjectName(QStringLiteral("PasekNarzedzi_Glowny"));
    PasekNarzedzi_Glowny->addActions({OpcNowy, OpcOtworz});
    PasekNarzedzi_Glowny->addSeparator();
    PasekNarzedzi_Glowny->addActions({OpcCofnij, OpcPowtorz, OpcWytnij, OpcKopiuj, OpcWklej});
    authoring::zbudujPaskiWstawiania(*this);

    Suwak = new QSplitter(Qt::Horizontal, this);
    Suwak->setObjectName(QStringLiteral("Suwak"));
    ObszarEdycji = new QSplitter(Qt::Vertical, Suwak);
    ObszarEdycji->setObjectName(QStringLiteral("ObszarEdycji"));
    auto *documents = new QStackedWidget(ObszarEdycji);
    documents->setObjectName(QStringLiteral("ObszarDokumentow"));
    Panel1 = new QLabel(documents);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Page = new QTabWidget(documents);
    Page->setObjectName(QStringLiteral("Page"));
    documents->addWidget(Panel1);
    documents->addWidget(Page);
    Panel2 = new QWidget(ObszarEdycji);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->hide();
    ObszarEdycji->addWidget(documents);
    ObszarEdycji->addWidget(Panel2);
    // Handle 1 lies between the documents and Panel2, so both must have been added by now. Handle
    // 0 belongs to the first widget and is hidden by Qt.
    ObszarEdycji->handle(1)->setObjectName(QStringLiteral("Odstep"));

    Prawy_Pasek = new QWidget(Suwak);
    Prawy_Pasek->setObjectName(QStringLiteral("Prawy_Pasek"));
    auto *side = new QVBoxLayout(Prawy_Pasek);
    side->setContentsMargins(0, 0, 0, 0);
    PageControl2 = new QTabWidget(Prawy_Pasek);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    side->addWidget(PageControl2);
    auto *inspector = new QWidget;
    inspector->setObjectName(QStringLiteral("ZakladkaTagi"));
    PageControl2->addTab(inspector, QStringLiteral("Inspektor tagów"));
    ZakladkaAnal = new QWidget;
    ZakladkaAnal->setObjectName(QStringLiteral("ZakladkaAnal"));
    auto *analysis = new QVBoxLayout(ZakladkaAnal);
    AnalizaOn = new QToolButton(ZakladkaAnal);
    AnalizaOn->setObjectName(QStringLiteral("AnalizaOn"));
    // The Tag holds the button's state: stanOknaStart() restores it from the settings and
    // FormClose() saves it.
    shell::setTag(AnalizaOn, 0);
    analysis->addWidget(AnalizaOn);
    analysis->addStretch();
    PageControl2->addTab(ZakladkaAnal, QStringLiteral("Analizator HTML/PHP/JS"));
    Tree3 = new QTreeWidget;
    Tree3->setObjectName(QStringLiteral("Tree3"));
    Tree3->setHeaderHidden(true);
    Tree3->setRootIsDecorated(false);
    PageControl2->addTab(Tree3, QStringLiteral("Tabele ASCII"));
    authoring::podlaczTabeleAscii(*this);
    auto *folders = new QWidget;
    folders->setObjectName(QStringLiteral("ZakladkaKatalog"));
    PageControl2->addTab(folders, QStringLiteral("Katalog"));
    // Extra width goes to the editing area when the window grows, and the side panel keeps its
    // own.
    Suwak->setStretchFactor(0, 1);
    Suwak->setStretchFactor(1, 0);
    connect(Suwak, &QSplitter::splitterMoved, this, [this] {
        // The width is noted only while the panel is visible, so the last width the user gave it
        // is what gets saved.
        if (Prawy_Pasek->isVisible())
            SzerokoscPaska = Prawy_Pasek->width();
    });
    setCentralWidget(Suwak);

    // Eight panels, counted from 0. The texts below go to those 50, 35 and 40 wide, at 4, 5 and 6.
    Status = new platform::TStatusBar({80, 60, 100, 100, 50, 35, 40, 0}, this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setPanelText(4, QStringLiteral("SCROLL"));
    Status->setPanelText(5, QStringLiteral("NUM"));
    Status->setPanelText(6, QStringLiteral("CAPS"));
    setStatusBar(Status);
}

void TMGlowny::zbudujTray()
{
    Tray = new QSystemTrayIcon(this);
    Tray->setObjectName(QStringLiteral("Tray"));
    Tray->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Tray->setToolTip(kTytul);
    MenuTry = new QMenu(this);
    MenuTry->setObjectName(QStringLiteral("MenuTry"));
    Maksymalizuj2 = nazwanaAkcja(this, "Maksymalizuj2", "Maksymalizuj");
    Koniec3 = nazwanaAkcja(this, "Koniec3", "Koniec");
    MenuTry->addActions({Maksymalizuj2, Koniec3});
    connect(Maksymalizuj2, &QAction::triggered, this, &TMGlowny::Maksymalizuj2Click);
    connect(Koniec3, &QAction::triggered, this, &TMGlowny::Koniec3Click);
    Tray->setContextMenu(MenuTry);
    connect(Tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            Maksymalizuj2Click();
    });
    PopupTray = new QMenu(this);
    PopupTray->setObjectName(QStringLiteral("PopupTray"));
    // This is the action of the File menu itself, so it closes with Tag 0, while Koniec3 in
    // MenuTry asks for the final close.
    PopupTray->addAction(Koniec1);
}

// ---- Start-up

void TMGlowny::FormCreate()
{
    const auto krok = [](int step) {
        if (KrokStartuTest())
            KrokStartuTest()(step);
    };
    KodOperacji = 87890;
    // An exception in any step skips all the later ones and is logged with the KodOperacji set
    // last. The timer, the tray icon and the document report after the catch block still get their
    // turn, so a failed start leaves a window that runs.
    try {
        krok(2);  // the splash's progress label ("Settings...") comes with the splash window
        krok(3);
        PaskiWczytane = false;
        AnalizaTrwa = true;
        SprawdzanieWersji = true;
        Status->hide();
        krok(4);
        KatalogProgramu = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        AktualnyJezyk = Polski1;
        krok(5);
        parserHTML();
        SchowekSystemowy = QGuiApplication::clipboard();
        Muzyka.clear();
        krok(6);
        IDProgramu = static_cast<int>(QRandomGenerator::global()->bounded(9999999));
        krok(7);
        KodOperacji = 10015;  // the document count starts at 0 with the controller
        krok(8);
        // value(0) gives an empty string when there are no arguments, so no length check is
        // needed.
        const QString first = Argumenty.value(0).toLower();
        StartMinimalizowany = shell::isMinimiseSwitch(first);
        // Has to be known before the first registry access below, since every settings key is
        // opened under this root.
        KluczGlowny = shell::settingsRoot(Argumenty);
        krok(9);
        KodOperacji = 878902;
        DomyslneKomunikaty();
        krok(10);
        KodOperacji = 878905;  // the script plug-ins' menu comes with the plug-ins
        StartMaksymalizowany = true;
        krok(11);
        // Defaults go in before anything is read, so Napraw() has a full set to save and the
        // values read later simply replace them.
        Domyslne_Ustawienia();
        krok(12);
        // A missing settings key marks the first start. The test must come before stanOknaStart(),
        // which writes "Handle" under the same key and would make it exist.
        if (!platform::Registry(KluczGlowny).keyExists(shell::settingsKey()))
            Napraw();
        krok(13);
        stanOknaStart();
        krok(14);
        if (!Muzyka.isEmpty())
            TestujPlik(Muzyka);
        krok(15);
        KodOperacji = 878909;  // the list starts empty
        SchowkiPrywatne->oproznij();
        krok(16);
        Autouzupelnianie = new TSynAutoComplete(this);
        Autouzupelnianie->setObjectName(QStringLiteral("Autouzupelnianie"));
        krok(17);
        connect(Uchwyt, &shell::HandOverServer::messageReceived, this, &TMGlowny::AppMessage,
                Qt::UniqueConnection);
        setAcceptDrops(true);
        krok(18);
        setWindowTitle(kTytul);
        Panel1->setText(kTytul);
        krok(19);
        for (const shell::CompanionProgram &program : shell::companionPrograms()) {
            // Decides by the file for the Tools menu programs alone: with no Morlik.exe in the
            // program folder, Morlik stays grey.
            if (!program.inHelpMenu)
                findChild<QAction *>(program.name)->setEnabled(platform::programFileExists(program.program));
        }
        krok(20);
        ZnakiKodowan = shell::codepages::ZnakiKodowan();
        krok(21);
        Wczytaj_Ustawienia();
        krok(22);  // the DLL plug-ins load here once they exist
        WczytajTAGI();
        krok(23);
        krok(24);
        KodOperacji = 878925;
        UstawEnabled(-1, false);
        krok(25);
        otworzZapamietane();
        krok(26);
        // Runs after the remembered files, so the file named at the start is the last one opened.
        otworzZLiniiPolecen();
        krok(27);
        // The flag was true by default and has since been replaced by the stored State, if there
        // was one. Setting it here leaves the normal geometry from stanOknaStart() in place
        // beneath a maximised window.
        setWindowState(StartMaksymalizowany ? Qt::WindowMaximized : Qt::WindowNoState);
        krok(28);
        shell::fillAsciiTable(Tree3);
        krok(29);
        KodOperacji = 878923;
        // Set explicitly because toggled is emitted only on a change: a G01 that was checked and
        // stays checked sends nothing.
        Prawy_Pasek->setVisible(G01->isChecked());
        krok(30);
        ustawPomocIProgramy();
        krok(31);
        // Slots count from 1 to Ilosc inclusive. The text goes back through wczytany(), and on
        // closing FormClose() writes only slots that zmieniony() reports.
        for (int k = 1; k <= shell::Schowki::Ilosc; ++k) {
            QByteArray text = SchowkiPrywatne->tekst(k);
            XWczytaj(text, shell::plikSchowka(k));
            SchowkiPrywatne->wczytany(k, text);
        }
        StanSchowkow();
    } catch (...) {
        LogException(platform::exceptionMessage(std::current_exception()));
    }
    RozneCzas->start();
    if (TrayDostepny())
        Tray->show();
    ZglosZmianeDokumentow();
}

void TMGlowny::stanOknaStart()
{
    // "Handle" first, at every start: a later start finds this instance even before any
    // window state has been written.
    try {
        platform::Registry registry(KluczGlowny);
        if (Uchwyt->listen() && registry.openKey(shell::settingsKey(), true))
            registry.writeString(QStringLiteral("Handle"), Uchwyt->name());
    } catch (const std::exception &) {
    }

    // Filled with the current values first, so whatever the reading leaves alone comes back
    // unchanged, also when the key cannot be opened.
    shell::WindowState state;
    state.Muzyka = Muzyka;
    state.Uruchomien = Uruchomien;
    state.AnalizaOn = shell::tag(AnalizaOn);
    state.State = StartMaksymalizowany;
    state.PrawyPasek = G01->isChecked();
    state.KonfSzczegoly = KonfSzczegoly;
    state.PodgladDyn = PodgladDyn;
    state.Suwak = SzerokoscPaska;
    state.Suwak2 = Suwak2;
    state.PageControl2 = PageControl2->currentIndex();
    int read = 0;
    platform::Registry registry(KluczGlowny);
    if (registry.openKeyReadOnly(shell::settingsKey()))
        read = shell::readStartState(registry, state);
    Muzyka = state.Muzyka;
    Uruchomien = state.Uruchomien;
    shell::setTag(AnalizaOn, state.AnalizaOn);
    StartMaksymalizowany = state.State;
    // A stored index with no tab behind it is dropped and the current tab stays.
    if (state.PageControl2 >= 0 && state.PageControl2 < PageControl2->count())
        PageControl2->setCurrentIndex(state.PageControl2);
    G01->setChecked(state.PrawyPasek);
    KonfSzczegoly = state.KonfSzczegoly;
    PodgladDyn = state.PodgladDyn;
    SzerokoscPaska = state.Suwak;
    Suwak2 = state.Suwak2;
    // The stored place is used only when the full number of start values was read, centring is off
    // and both sizes are positive. One missing value is enough to centre the window instead.
    if (read == shell::kStartValueCount && !state.NaSrodku && state.Width > 0 && state.Height > 0)
        setGeometry(state.Left, state.Top, state.Width, state.Height);
    else
        wysrodkuj();
    // In a window 1000 wide with a stored 250 the parts get 750 and 250. A stored width above the
    // window's would make the first part negative, so it is held at 1 or more.
    if (SzerokoscPaska > 0)
        Suwak->setSizes({qMax(1, width() - SzerokoscPaska), SzerokoscPaska});
}

void TMGlowny::wysrodkuj()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Shrinks the window to the free screen area before centring. For an area of 1920 by 1040 at
    // the origin and a window of 1000 by 800, the centre is (959, 519) and the corner lands at
    // (459, 119).
    const QSize size = this->size().boundedTo(area.size());
    resize(size);
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void TMGlowny::otworzZapamietane()
{
    if (!Konf_Otwieranie)
        return;
    // A failure here ends the reopening but not the start: the remaining remembered files are
    // skipped and FormCreate() goes on.
    try {
        for (const QString &path : shell::existingOpenFiles(shell::readOpenFiles()))
            PrzejdzDoDokumentu(path, true);
    } catch (const std::exception &) {
    }
}

void TMGlowny::otworzZLiniiPolecen()
{
    if (Argumenty.isEmpty() || StartMinimalizowany || shell::isLocalSwitch(Argumenty.value(0).toLower()))
        return;
    // Joins all the arguments, so a path with blanks passed without quotes is whole again: "C:\My"
    // and "Files\a.html" become "C:\My Files\a.html". The result counts as one path, so several
    // files cannot be named this way.
    QString path = Argumenty.join(QLatin1Char(' '));
    if (QDir::isRelativePath(path))
        path = QDir::current().absoluteFilePath(path);
    if (OtworzDokument(path))
        AktualizujElementy();
}

bool TMGlowny::OtworzDokument(const QString &path)
{
    // A true result means the file is not to be opened; false goes back to the caller, which then
    // leaves its elements and the window as they are.
    if (TestujPlik(path))
        return false;
    // Mode and name are handed over through shared references, so both must be set before
    // OpcNowyExecute(), which is called without arguments. The text is loaded into the new
    // document afterwards.
    TrybNowego() = shell::TrybNowyZPytaniem;
    NazwaNowego() = path;
    OpcNowyExecute();
    Wczytaj_plik(path);
    return true;
}

void TMGlowny::ustawPomocIProgramy()
{
    // Each action is found by its object name, so it must have been created from the same table in
    // zbudujMenu() first.
    for (const shell::HelpItem &item : shell::helpItems())
        findChild<QAction *>(item.name)->setVisible(!shell::existingHelpFile(item).isEmpty());
}

void TMGlowny::Napraw()
{
    platform::OperationCode code(KodOperacji, 10012);
    RozneCzas->stop();
    KatalogProgramu = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // The first-run wizard is shown here once it exists; until then the first start saves the
    // defaults, so every later start finds them.
    Zapisz_Ustawienia();
    RozneCzas->start();
}

void TMGlowny::FormShow()
{
    platform::OperationCode code(KodOperacji, 10094);
    ZaladujJezyk(this);
    shell::ustawTlumaczenieQt(NazwaJezyka);
    UaktualnijMENU();
    UstawTipsy();
}

void TMGlowny::FormActivate()
{
    platform::OperationCode code(KodOperacji, 77601);
    // Activation happens many times in a run; the flag lets the part below it run once.
    if (PaskiWczytane)
        return;
    // The toolbar layout ("Data\paski.dat") is loaded here once it exists.
    PaskiWczytane = true;
}

// ---- Errors

void TMGlowny::LogException(const QString &message)
{
    // A log that cannot be written must not raise a second exception from the error handler, nor
    // keep the message from the user.
    try {
        shell::appendErrorLog(message, KodOperacji);
    } catch (...) {
    }
    platform::dialogs().show(this, QStringLiteral("Vornik"), message, platform::MessageKind::Information);
}

void TMGlowny::AppMessage(int message, const QString &text)
{
    platform::OperationCode code(KodOperacji, 10006);
    if (message != shell::kHandOverMessage)
        return;
    // Flashes for every hand-over, including one with no text or with a file that does not open;
    // the window comes forward only after a file has opened.
    StanCzasu.startFlash();
    // The text comes with the message ("HKom" holds the same), so two quick second starts
    // cannot overwrite each other's file.
    if (text.isEmpty() || !OtworzDokument(text))
        return;
    AktualizujElementy();
    if (WTrayu()) {
        Maksymalizuj2Click();
    } else {
        // Removes just the minimised bit, so a window that was maximised before returns maximised.
        if (isMinimized())
            setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        raise();
        activateWindow();
    }
}

// ---- Shutdown

void TMGlowny::zapiszOtwartePliki()
{
    try {
        // With reopening switched off, or with a project open, an empty list is written, so files
        // from an earlier run do not come back at the next start.
        shell::writeOpenFiles(Konf_Otwieranie && !ProjektOtwarty() ? OtwarteDokumenty() : QStringList());
    } catch (const std::exception &) {
    }
}

bool TMGlowny::FormCloseQuery()
{
    platform::OperationCode code(KodOperacji, 10059);
    if (shell::decideClose(shell::tag(Koniec1), Konf_Zamykanie) == shell::CloseOutcome::EndProgram) {
        // Saved before the documents close, because afterwards the list of open ones would be
        // empty.
        zapiszOtwartePliki();
        // TrybNowego() doubles as the answer of the closing: it is set to idle here, and any other
        // value afterwards means that the closing was called off, so the window stays open. The
        // analyser is stopped only past that point.
        TrybNowego() = shell::TrybBezczynny;
        OpcZamknijWszystkieExecute(this);
        if (TrybNowego() != shell::TrybBezczynny)
            return false;
        Analizator->Zatrzymaj();
        return true;
    }
    // The other outcome closes the documents and puts the window away. Returning false makes
    // closeEvent() ignore the event, so the program runs on.
    OpcZamknijWszystkieExecute(this);
    MinimalizujdoTraya1Click();
    return false;
}

void TMGlowny::FormClose()
{
    platform::OperationCode code(KodOperacji, 10058);
    // A registry that fails is passed over, so the clipboard slots below are still written.
    try {
        platform::Registry registry(KluczGlowny);
        if (registry.openKey(shell::settingsKey(), true)) {
            // A maximised or minimised window does not have its usual place in geometry(), so the
            // normal one is saved, and the next start can return to it when no longer maximised.
            const bool whole = isMaximized() || isMinimized();
            const QRect place = whole ? normalGeometry() : geometry();
            shell::WindowState state;
            state.State = isMaximized();
            state.AnalizaOn = shell::tag(AnalizaOn);
            state.Left = place.x();
            state.Top = place.y();
            state.Width = place.width();
            state.Height = place.height();
            state.Muzyka = Muzyka;
            state.Wyrownanie = Konf_Wyrownanie;
            state.Path = KatalogProgramu;
            state.PathOkno = SciezkaOkna;
            state.KonfSzczegoly = KonfSzczegoly;
            state.PodgladDyn = PodgladDyn;
            state.PageControl2 = PageControl2->currentIndex();
            state.Data = QLocale::system().toString(platform::clock().now().date(), QLocale::ShortFormat);
            state.Suwak = SzerokoscPaska;
            state.Suwak2 = Suwak2;
            state.XHTMLEnabled = XHTMLEnabled;
            state.PrawyPasek = G01->isChecked();
            // Counts the runs that closed properly: a start that read 4 writes 5.
            state.Uruchomien = Uruchomien + 1;
            shell::writeCloseState(registry, state);
        }
        setAcceptDrops(false);
        // Drops the pointer only; the clipboard belongs to the Qt application.
        SchowekSystemowy = nullptr;
    } catch (const std::exception &) {
    }
    // Only slots changed in this run are written: a run whose start failed leaves the files.
    for (int k = 1; k <= shell::Schowki::Ilosc; ++k)
        if (SchowkiPrywatne->zmieniony(k))
            XZapisz(SchowkiPrywatne->tekst(k), shell::plikSchowka(k));
    // The project and the toolbar layout are saved here, and the FTP client disconnected, once
    // they exist.
    Uchwyt->close();
}

void TMGlowny::closeEvent(QCloseEvent *event)
{
    // A close event after the final one is ignored at once, so nothing is asked, saved or
    // announced twice. The flag is tested first to keep FormCloseQuery() from running again.
    if (m_zamkniete || !FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    m_zamkniete = true;
    RozneCzas->stop();
    Tray->hide();
    event->accept();
    // Emitted last, when the state is saved, the timer stopped and the icon gone.
    emit programEnds();
}

bool TMGlowny::WMQueryEndSession()
{
    shell::setTag(Koniec1, shell::kFinalCloseMark);
    // close() reports whether the event was accepted. A window already closed counts as agreeing,
    // since another close event would be ignored and look like a refusal.
    return m_zamkniete || close();
}

void TMGlowny::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Spontaneous events come from the window system, as when a minimised window is restored, and
    // need no new texts. A show() after hide(), as on the way back from the tray, loads the
    // language again.
    if (!event->spontaneous())
        FormShow();
}

void TMGlowny::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The event also comes when the window loses activation, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        FormActivate();
    } else if (event->type() == QEvent::WindowStateChange && isMinimized() && Konf_Minimize
               && TrayDostepny()) {
        // Deferred to the event loop, so the window is hidden after the change of state has been
        // handled, not in the middle of it.
        QTimer::singleShot(0, this, &TMGlowny::MinimalizujdoTraya1Click);
    }
}

// ---- Tray and menu commands

bool TMGlowny::TrayDostepny() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

// Judged by the icon, not by the window: Maksymalizuj2Click() hides the icon when it brings the
// window back.
bool TMGlowny::WTrayu() const { return TrayDostepny() && Tray->isVisible(); }

void TMGlowny::Koniec1Click()
{
    // Clears a final mark that a refused Koniec3 or session end may have left, so the setting
    // counts again.
    shell::setTag(Koniec1, 0);
    close();
}

void TMGlowny::Koniec3Click()
{
    shell::setTag(Koniec1, shell::kFinalCloseMark);
    close();
}

void TMGlowny::Maksymalizuj2Click()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    Tray->hide();
}

void TMGlowny::MinimalizujdoTraya1Click()
{
    // Without a tray a hidden window could not be brought back, so it is minimised instead.
    if (shell::hideTarget(TrayDostepny()) == shell::HideTarget::Tray) {
        hide();
        Tray->show();
    } else {
        showMinimized();
    }
}

void TMGlowny::Uruchomkopie1Click()
{
    platform::launcher().start(QCoreApplication::applicationFilePath(), {}, QString());
}

void TMGlowny::MorlikClick()
{
    // Outside a signal sender() is null, which gives Tag 0; no program carries that, so nothing
    // starts.
    const shell::CompanionProgram *program = shell::companionByTag(shell::tag(sender()));
    if (program)
        platform::launcher().start(platform::readPath(program->program), {}, QString());
}

// ---- Test report

void TMGlowny::ZglosZmianeDokumentow()
{
    const QString path = qEnvironmentVariable("VORNIK_TEST_REPORT");
    if (path.isEmpty())
        return;
    // QSaveFile replaces the target only at commit(), so a test reading the report finds either
    // the old list or the complete new one, with one name to a line.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (const QString &name : OtwarteDokumenty())
        file.write(name.toUtf8() + '\n');
    file.commit();
}

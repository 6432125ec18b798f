/*
 * Builds the main window, carries it through its start-up and ends it. The constructor creates the
 * controllers in a fixed order, then FormCreate reads the settings and reopens the documents. A
 * close passes through FormCloseQuery, and only with its consent through FormClose and zakoncz; a
 * termination signal or a session end without questions saves through KoniecSesjiBezPytan instead.
 * These paths share the session flags in m_k, which decide when the stored list of open files may
 * be replaced. KodOperacji names the running step for the error log.
 */
#include "app/main_window/tmglowny.h"
#include "app/main_window/startup_probe.h"
#include "app/main_window/window_parts.h"

#include "app/entry/program_entry.h"
#include "app/window_commands/registered_windows.h"
#include "authoring/hint_list/hint_list_controller.h"
#include "authoring/hints/hints_controller.h"
#include "authoring/insertion/ascii_table.h"
#include "authoring/insertion/insertion_controller.h"
#include "authoring/inspector/inspector_controller.h"
#include "authoring/tag_database/tag_database_controller.h"
#include "authoring/tokenizer/html_parser.h"
#include "platform/editor/synautocomplete.h"
#include "platform/editor/synedit.h"
#include "platform/services/clock.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "platform/system/termination_signal.h"
#include "platform/widgets/status_bar.h"
#include "shell/clipboard_slots/clipboard_slots_controller.h"
#include "shell/code_pages/code_pages_controller.h"
#include "shell/documents/backup_copies.h"
#include "shell/documents/backup_offer.h"
#include "shell/documents/document_host.h"
#include "shell/documents/document_list.h"
#include "shell/documents/documents.h"
#include "shell/documents/open_files_list.h"
#include "shell/documents/tedytor.h"
#include "shell/editing/edit_controller.h"
#include "shell/entry/hand_over.h"
#include "shell/forms/form_builder.h"
#include "shell/language/language_controller.h"
#include "shell/language/language_loader.h"
#include "shell/language/operation_codes.h"
#include "shell/language/own_messages.h"
#include "shell/language/qt_translations.h"
#include "shell/main_window/close_policy.h"
#include "shell/main_window/error_log.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/tag.h"
#include "shell/main_window/tray.h"
#include "shell/main_window/window_layout.h"
#include "shell/main_window/window_state.h"
#include "shell/saving/preview_copy_list.h"
#include "shell/saving/saving_controller.h"
#include "shell/settings/settings_key.h"
#include "shell/timer/timer_controller.h"
#include "shell/toolbars/toolbars_controller.h"
#include "tools/analyser/analyser_controller.h"
#include "tools/analyser/document_analyser.h"
#include "tools/design/design_controller.h"
#include "tools/ftp/ftp_controller.h"
#include "tools/plugins/plugins_controller.h"
#include "tools/projects/projects_controller.h"
#include "tools/splash/twizytowka.h"
#include "tools/version_check/version_check_controller.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QSessionManager>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <utility>

// Set at the start of the constructor, before any part is built, and cleared by the destructor
// only if it still points at that window.
TMGlowny *MGlowny = nullptr;

namespace {

const QString kTytul = QStringLiteral("Vornik v5.0");

void stanOknaStart(TMGlowny &w);  // below, beside the screen areas

// Reopens the files of the last session, provided Konf_Otwieranie is on. An exception ends the
// loop but not the start.
void otworzZapamietane(TMGlowny &w)
{
    if (!w.ustawienia().Konf_Otwieranie)
        return;
    try {
        for (const QString &path : shell::existingOpenFiles(shell::readOpenFiles())) {
            // An unchanged count alone does not prove a refusal, since a path that is already open
            // adds nothing either. The loop stops only if the list was at MaksDokumentow, the
            // count stayed the same and the path is not among the open ones.
            const int przed = w.IloscDokumentow();
            w.PrzejdzDoDokumentu(path, true);
            // The list is full: the refusal was told once, the rest of the entries wait.
            if (przed >= shell::DocumentList::MaksDokumentow && w.IloscDokumentow() == przed
                && !w.OtwarteDokumenty().contains(path))
                break;
        }
    } catch (const std::exception &) {
        // A list that cannot be followed further leaves the documents opened so far.
    }
}

void otworzZLiniiPolecen(TMGlowny &w)
{
    // A start that goes to the tray opens no files from the command line, and neither does one
    // whose first argument is a switch of the program's own.
    if (w.Argumenty.isEmpty() || w.StartMinimalizowany || shell::isLocalSwitch(w.Argumenty.value(0).toLower()))
        return;
    for (const QString &path : shell::commandLineFiles(w.Argumenty, QDir::currentPath()))
        if (w.OtworzDokument(path) == TMGlowny::Otwarcie::Otwarty)
            w.AktualizujElementy();
}

// An open project or a switched-off Konf_Otwieranie gives an empty list, and that empty list is
// what gets stored as the session.
QStringList listaSesji(TMGlowny &w)
{
    return w.ustawienia().Konf_Otwieranie && !w.ProjektOtwarty() ? w.OtwarteDokumenty() : QStringList();
}

// A run whose start did not get as far as reopening the last session leaves its list alone.
// A failed write is told once a run (only logged at an end without questions); the next change
// of the documents tries again.
void zapiszOtwartePliki(TMGlowny &w, CzesciOkna &k, bool bezKomunikatu = false)
{
    if (!k.sesjaOtwarta)
        return;
    const QStringList sesja = listaSesji(w);
    // Stays false both when the write returns false and when it throws, so the two failures share
    // the path below.
    bool zapisana = false;
    try {
        zapisana = shell::writeOpenFiles(sesja);
    } catch (const std::exception &) {
        platform::logIgnoredException();
    }
    // Recording the failure matters: while sesjaZapisana is false, UtrzymajSesje does not skip the
    // write even if the list is the same as before.
    k.sesjaZapisana = zapisana;
    if (zapisana) {
        k.zapisanaSesja = sesja;
        return;
    }
    const QString tekst =
        w.Komunikat(shell::SlotPlikNieZapisany).arg(platform::writePath(shell::openFilesRelativePath()));
    // In the other branch std::exchange sets sesjaNiezapisana and returns its old value, so once
    // it is true later failures show nothing.
    if (bezKomunikatu)
        platform::logFailure(tekst);
    else if (!std::exchange(k.sesjaNiezapisana, true))
        platform::reportError(tekst);
}

// What the backup offer needs: the document of a file, and a new untitled one.
shell::OtwieranieKopii otwieranieKopii(TMGlowny &w)
{
    // Both functions keep a reference to the window, so the result must not outlive it. This one
    // gives nullptr when the file did not open or is not found in the document list afterwards.
    return {[&w](const QString &plik) -> TEdytor * {
                if (w.OtworzDokument(plik) != TMGlowny::Otwarcie::Otwarty)
                    return nullptr;
                w.AktualizujElementy();
                const int indeks = w.dokumenty().lista().znajdz(plik);
                return indeks >= 0 ? w.Dokumenty(indeks) : nullptr;
            },
            [&w]() -> TEdytor * {
                shell::DocumentList &lista = w.dokumenty().lista();
                // The mode and the cleared name are left in the document list before
                // OpcNowyExecute runs, so that the new document needs no question.
                lista.TrybNowego = shell::TrybNowyBezPytania;
                lista.NazwaNowego.clear();
                return w.dokumenty().OpcNowyExecute(false) ? w.AktualnyDokument() : nullptr;
            }};
}

// Stops listening; "Handle" is cleared when it names this instance.
void zwolnijUchwyt(TMGlowny &w)
{
    // The name is taken before the server closes, because it is needed for the comparison with the
    // registry below.
    const QString name = w.Uchwyt->name();
    w.Uchwyt->close();
    if (name.isEmpty())
        return;
    try {
        platform::Registry registry(w.KluczGlowny);
        QString handle;
        // The value is deleted only if it still equals this instance's name. If a later instance
        // has written its own name there, that one must stay, or further starts could not find it.
        if (registry.openKey(shell::settingsKey(), false)
            && registry.tryReadString(QStringLiteral("Handle"), handle) == platform::RegRead::Ok && handle == name)
            registry.deleteValue(QStringLiteral("Handle"));
    } catch (const std::exception &) {
        // A registry that cannot be read or written keeps a stale name: the next start replaces it.
    }
}

}  // namespace

std::function<void(int)> &KrokStartuTest()
{
    // A static inside the function exists from the first call, so a test can assign the probe
    // through the returned reference before any window is made.
    static std::function<void(int)> probe;
    return probe;
}

TMGlowny::TMGlowny(const QStringList &arguments, QWidget *parent)
        : QMainWindow(parent), m_k(std::make_unique<CzesciOkna>())
{
    Argumenty = arguments;
    MGlowny = this;
    qRegisterMetaType<TEdytor *>();  // dokumentWczytany's argument, for queued connections and spies
    oknaZarejestrowane();
    zbudujJezyk();
    zbudujKodowania();
    zbudujTypyPlikow();
    shell::ustawZaladowanieJezyka([this](QWidget *okno) { ZaladujJezyk(okno); });
    setObjectName(QStringLiteral("MGlowny"));
    // Messages are held back before the error hook is set, so errors raised while the parts are
    // being built wait until there is a window to show them over.
    m_k->komunikatyStartu.wstrzymaj();
    platform::setErrorHook([this](const QString &message) { LogException(message); });
    for (const QString &message : platform::takeUnreportedErrors())
        m_k->komunikatyStartu.pokaz(this, message);  // the settings read before the window, for one
    // KodOperacji is read when a message arrives, not now, so each log entry carries the step that
    // was running at that moment.
    platform::setLogHook([this](const QString &message) { shell::appendErrorLog(message, KodOperacji); });
    zbudujCzas();
    zbudujPoleceniaOkien();
    zbudujAutokorekte();
    // The menus come before the layout because the main toolbar takes their actions, and after the
    // code pages and file types because two menus are filled by those controllers. zbudujMenu
    // connects OpcEdycjaUpdate only to menus that exist when it ends; a menu built by a later step
    // is not covered by it.
    zbudujMenu();
    zbudujUklad();
    zbudujPozycjePolecen();
    zbudujOtwieranie();
    zbudujSzablony();
    // Needs Koniec1, which zbudujMenu has made by now.
    zbudujTray();
    zbudujSchowki();
    zbudujMenuUstawien();
    zbudujProfile();
    zbudujOknoUstawien();
    zbudujBlokiTekstu();
    zbudujPaski();
    zbudujPisanie();
    zbudujAnalizeLinii();
    zbudujKlawisze();
    zbudujDokumenty();
    Timer1 = shell::Formularz(this).zegar("Timer1", 1000);
    Uchwyt = new shell::HandOverServer(this);
    zbudujAnalizator();
    zbudujPodglad();
    zbudujUruchamianie();
    zbudujWtyczki();
    zbudujPanelNarzedzi();
    zbudujProjekty();
    zbudujFtp();
    zbudujWersje();
    zbudujPomoc();
    zbudujMuzyke();
    zbudujProgramy();
    zbudujIkony();
    connect(new platform::TerminationSignal(this), &platform::TerminationSignal::requested, this,
            &TMGlowny::ZakonczNaSygnal);
    // From here each change of the documents offers the session for saving, but UtrzymajSesje
    // ignores it until FormCreate has set sesjaOtwarta.
    connect(this, &TMGlowny::dokumentyZmienione, this, &TMGlowny::UtrzymajSesje);
    // If the session manager allows questions, the normal close runs with its dialogs; release()
    // then gives the right to ask back, and cancel() stops the logout if the user refused. Without
    // that right the work is saved silently.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        if (!manager.allowsInteraction()) {
            KoniecSesjiBezPytan();
            return;
        }
        const bool mayEnd = WMQueryEndSession();
        manager.release();
        if (!mayEnd)
            manager.cancel();
    });
    // Runs last because it uses nearly every controller built above.
    FormCreate();
    m_k->komunikatyStartu.koniecStartu();
}

TMGlowny::~TMGlowny()
{
    // The child widgets go in QWidget's destructor, when this is no longer a TMGlowny: their
    // signals (focus leaving the inspector's rows, for one) must not reach it then.
    for (QObject *child : findChildren<QObject *>()) {
        child->disconnect(this);
        child->disconnect(m_k->dokumenty);  // its host goes with this window's members
    }
    // Both hooks captured this window, so they are removed before its parts start to disappear.
    platform::setErrorHook(nullptr);
    platform::setLogHook(nullptr);
    delete analizator().Analizator;  // the analysis thread stops before the widgets go
    analizator().Analizator = nullptr;
    // The readers go before what they read: the hints' host looks into the hint list, the
    // inspector and the tag database, and the inspector's host into the latter. Each pointer is
    // cleared once its controller is gone.
    delete m_k->podpowiedzi;
    m_k->podpowiedzi = nullptr;
    delete m_k->listaPodpowiedzi;
    m_k->listaPodpowiedzi = nullptr;
    delete m_k->inspektor;
    m_k->inspektor = nullptr;
    delete m_k->bazaZnacznikow;
    m_k->bazaZnacznikow = nullptr;
    delete m_k->wstawianie;  // its event filter and slots must not outlive the window's members
    m_k->wstawianie = nullptr;
    if (MGlowny == this) {
        MGlowny = nullptr;
        shell::ustawZaladowanieJezyka(nullptr);
    }
}

authoring::THTMLParser &TMGlowny::parserHTML()
{
    // Made at the first use and then shared by all hosts; FormCreate asks for it once so that a
    // failure shows during the start.
    if (!ParserHTML)
        ParserHTML = std::make_unique<authoring::THTMLParser>();
    return *ParserHTML;
}

// ---- Layout: the units build, the window wires their items to its commands

void TMGlowny::zbudujMenu()
{
    const shell::MenuPlik plik = shell::zbudujMenuPliku(menuBar(), this);
    MPlik = plik.menu;
    OpcNowy = plik.OpcNowy;
    OpcOtworz = plik.OpcOtworz;
    OpcZamknij = plik.OpcZamknij;
    OpcZamknijWszystkie = plik.OpcZamknijWszystkie;
    Uruchomkopie1 = plik.Uruchomkopie1;
    MinimalizujdoTraya1 = plik.MinimalizujdoTraya1;
    Koniec1 = plik.Koniec1;
    connect(OpcNowy, &QAction::triggered, this, [this] { OpcNowyExecute(OpcNowy); });
    connect(OpcOtworz, &QAction::triggered, this, &TMGlowny::OpcOtworzExecute);
    connect(OpcZamknij, &QAction::triggered, this, &TMGlowny::OpcZamknijExecute);
    connect(OpcZamknijWszystkie, &QAction::triggered, this,
            [this] { OpcZamknijWszystkieExecute(OpcZamknijWszystkie); });
    connect(Uruchomkopie1, &QAction::triggered, this, &TMGlowny::Uruchomkopie1Click);
    connect(MinimalizujdoTraya1, &QAction::triggered, this, &TMGlowny::MinimalizujdoTraya1Click);
    connect(Koniec1, &QAction::triggered, this, &TMGlowny::Koniec1Click);

    // The order of the calls is the order on the menu bar: Edit is added, the view menu builder
    // then gets the bar, and the document menu follows.
    zbudujMenuEdycji();
    menuBar()->addMenu(MEdycja);
    const shell::MenuWidoku widok = shell::zbudujMenuWidoku(menuBar(), this);
    MWidok = widok.menu;
    G01 = widok.G01;
    Pokazpanel1 = widok.Pokazpanel1;
    // The lambda reads Prawy_Pasek when the item is toggled. That member is set only in
    // zbudujUklad, so G01 must not change state before then.
    connect(G01, &QAction::toggled, this, [this](bool on) { Prawy_Pasek->setVisible(on); });
    zbudujMenuDokumentu();
    menuBar()->addMenu(MDokument);
    zbudujMenuEkranu();
    zbudujZapisywanie();
    zbudujDrukowanie();
    zbudujWstawianie();
    zbudujPalete();
    const shell::MenuNarzedziIPomocy pomoc = shell::zbudujMenuNarzedziIPomocy(menuBar(), this);
    MNarzedzia = pomoc.MNarzedzia;
    MPomoc = pomoc.MPomoc;
    for (QAction *program : pomoc.programy)
        connect(program, &QAction::triggered, this, &TMGlowny::MorlikClick);
    for (QAction *a : pomoc.pomoc)
        connect(a, &QAction::triggered, this, [this, a] { PokazMenu(a); });
    for (QAction *a : pomoc.linki)
        connect(a, &QAction::triggered, this, [this, a] { StronaVornika1Click(a); });
    Oprogramie1 = pomoc.Oprogramie1;
    // The edit actions' enabled state is brought up to date before a menu shows.
    for (QMenu *menu : findChildren<QMenu *>())
        connect(menu, &QMenu::aboutToShow, this, &TMGlowny::OpcEdycjaUpdate);
}

void TMGlowny::zbudujUklad()
{
    // Takes actions that belong to the saving and editing controllers, so both have to exist when
    // the layout is built.
    m_k->uklad = shell::zbudujUkladOkna(*this, {OpcNowy, OpcOtworz, zapisywanie().OpcZapisz, nullptr,
                                                edycja().OpcCofnij, edycja().OpcPowtorz, edycja().OpcWytnij,
                                                edycja().OpcKopiuj, edycja().OpcWklej});
    PasekNarzedzi_Glowny = m_k->uklad.PasekNarzedzi_Glowny;
    Suwak = m_k->uklad.Suwak;
    ObszarEdycji = m_k->uklad.ObszarEdycji;
    Panel1 = m_k->uklad.Panel1;
    Page = m_k->uklad.Page;
    Panel2 = m_k->uklad.Panel2;
    Prawy_Pasek = m_k->uklad.Prawy_Pasek;
    PageControl2 = m_k->uklad.PageControl2;
    ZakladkaAnal = m_k->uklad.ZakladkaAnal;
    AnalizaOn = m_k->uklad.AnalizaOn;
    Status = m_k->uklad.Status;
    wstawianie().zbudujPaski(*this);
    wstawianie().podlaczTabeleAscii(m_k->uklad.Tree3);
    // The tag database precedes the inspector, whose host reads the tags from it.
    zbudujBazeZnacznikow();
    zbudujInspektor();
    connect(Suwak, &QSplitter::splitterMoved, this, [this] {
        // A hidden panel's width is not recorded, because SzerokoscPaska is the width that is
        // stored at the close and restored at the next start.
        if (Prawy_Pasek->isVisible())
            SzerokoscPaska = Prawy_Pasek->width();
    });
}

void TMGlowny::zbudujTray()
{
    TrayIkona = new shell::TrayIcon(this, kTytul, Koniec1);
    Tray = TrayIkona->Tray;
    MenuTry = TrayIkona->MenuTry;
    Maksymalizuj2 = TrayIkona->Maksymalizuj2;
    Koniec3 = TrayIkona->Koniec3;
    PopupTray = TrayIkona->PopupTray;
    connect(Maksymalizuj2, &QAction::triggered, this, &TMGlowny::Maksymalizuj2Click);
    connect(Koniec3, &QAction::triggered, this, &TMGlowny::Koniec3Click);
    connect(TrayIkona, &shell::TrayIcon::podwojneKlikniecie, this, &TMGlowny::Maksymalizuj2Click);
}

// ---- Start-up

void TMGlowny::FormCreate()
{
    // Reports a checkpoint to the test's probe and does nothing when none is set.
    const auto krok = [](int step) {
        if (KrokStartuTest())
            KrokStartuTest()(step);
    };
    KodOperacji = shell::KodStartParser;
    try {
        tools::postepStartu(QStringLiteral("Settings..."));
        krok(2);
        krok(3);
        // Cleared so that the first activation of the window restores the toolbar layout.
        PaskiWczytane = false;
        AnalizaTrwa = true;
        SprawdzanieWersji = true;
        Status->hide();
        krok(4);
        KatalogProgramu = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        jezyk().AktualnyJezyk = jezyk().Polski1;
        krok(5);
        parserHTML();
        SchowekSystemowy = QGuiApplication::clipboard();
        Muzyka.clear();
        krok(6);
        ustawienia().IDProgramu = static_cast<int>(QRandomGenerator::global()->bounded(9999999));
        krok(7);
        KodOperacji = shell::KodStartDokumenty;  // the document count starts at 0 with the controller
        krok(8);
        // value(0) yields an empty string when there are no arguments, so no check of the list's
        // length is needed.
        const QString first = Argumenty.value(0).toLower();
        StartMinimalizowany = shell::isMinimiseSwitch(first);
        // Settles the registry root. Each registry access below uses it, so it has to come before
        // them.
        KluczGlowny = shell::settingsRoot(Argumenty);
        krok(9);
        KodOperacji = shell::KodStartKomunikaty;
        // The default messages are loaded early because later steps may already have to report
        // something in words.
        DomyslneKomunikaty();
        krok(10);
        KodOperacji = shell::KodStartWtyczki;
        m_k->wtyczki->Zaladuj_Plugins_1();
        StartMaksymalizowany = true;
        krok(11);
        // The defaults go in before the stored state and settings are read.
        Domyslne_Ustawienia();
        krok(12);
        // A missing settings key means a first start and leads to Napraw. With the key present,
        // only an unfinished first start is made good.
        if (!platform::Registry(KluczGlowny).keyExists(shell::settingsKey()))
            Napraw();
        else
            ZapiszNiezapisane();  // "Jezyk" alone: a wizard killed before its end
        krok(13);
        // Starts the hand-over server and reads the stored window state, so it needs KluczGlowny
        // and the defaults from above.
        stanOknaStart(*this);
        krok(14);
        if (!Muzyka.isEmpty())
            TestujPlik(Muzyka);
        krok(15);
        KodOperacji = shell::KodStartSchowki;  // the list starts empty
        schowki().SchowkiPrywatne->oproznij();
        krok(16);
        Autouzupelnianie = shell::Formularz(this).nowy<TSynAutoComplete>("Autouzupelnianie");
        krok(17);
        connect(Uchwyt, &shell::HandOverServer::messageReceived, this, &TMGlowny::AppMessage, Qt::UniqueConnection);
        setAcceptDrops(true);
        krok(18);
        setWindowTitle(kTytul);
        Panel1->setText(kTytul);
        krok(19);
        shell::ustawProgramyTowarzyszace(this);
        krok(20);
        kodowania().ZnakiKodowan = shell::codepages::ZnakiKodowan();
        krok(21);
        Wczytaj_Ustawienia();
        krok(22);
        m_k->wtyczki->zaladujWtyczki();
        WczytajTAGI();
        krok(23);
        tools::postepStartu(QStringLiteral("Finalize..."));
        krok(24);
        KodOperacji = shell::KodStartPrzyciski;
        UstawEnabled(-1, false);
        shell::usunPozostawioneKopie();
        krok(25);
        otworzZapamietane(*this);
        krok(26);
        otworzZLiniiPolecen(*this);
        shell::zaproponujKopieZapasowe(dokumenty(), this, platform::clock().now(), otwieranieKopii(*this));
        // Set only once both the old session and the command line have been opened. Changes
        // signalled while the files were opening wrote nothing, and an exception before this point
        // leaves the flag down, so a half-opened session never replaces the stored list.
        m_k->sesjaOtwarta = true;
        UtrzymajSesje();
        krok(27);
        setWindowState(StartMaksymalizowany ? Qt::WindowMaximized : Qt::WindowNoState);
        krok(28);
        shell::fillAsciiTable(wstawianie().Tree3);
        krok(29);
        KodOperacji = shell::KodStartPanel;
        // Set outright, since restoring G01 emits toggled only if its check mark really changed;
        // otherwise the panel could disagree with the menu.
        Prawy_Pasek->setVisible(G01->isChecked());
        krok(30);
        shell::ustawPozycjePomocy(this);
        krok(31);
        schowki().wczytajSchowki();
    } catch (...) {
        // A failing step skips the rest of the block, but the timers and the tray icon below still
        // start. The log gets the KodOperacji of the step that failed.
        LogException(platform::exceptionMessage(std::current_exception()));
    }
    czas().RozneCzas->start();
    wersje().Automat->start();
    TrayIkona->pokaz();
}

namespace {

// The window state read at start; "Handle" is written first.
void stanOknaStart(TMGlowny &w)
{
    // "Handle" first, at every start: a later start finds this instance even before any
    // window state has been written.
    try {
        platform::Registry registry(w.KluczGlowny);
        // Listening comes first in the condition: if it fails, there is no name worth storing and
        // the key is not even opened.
        if (w.Uchwyt->listen() && registry.openKey(shell::settingsKey(), true))
            registry.writeString(QStringLiteral("Handle"), w.Uchwyt->name());
    } catch (const std::exception &) {
        // Without the name a second start opens its own window instead of handing over.
    }

    // Filled with the window's current values first, so that without a settings key they are
    // simply written back unchanged.
    shell::WindowState state;
    state.Muzyka = w.Muzyka;
    state.Uruchomien = w.Uruchomien;
    state.AnalizaOn = shell::tag(w.AnalizaOn);
    state.State = w.StartMaksymalizowany;
    state.PrawyPasek = w.G01->isChecked();
    state.KonfSzczegoly = w.KonfSzczegoly;
    state.PodgladDyn = w.PodgladDyn;
    state.Suwak = w.SzerokoscPaska;
    state.Suwak2 = w.Suwak2;
    state.PageControl2 = w.PageControl2->currentIndex();
    int read = 0;
    platform::Registry registry(w.KluczGlowny);
    if (registry.openKeyReadOnly(shell::settingsKey()))
        read = shell::readStartState(registry, state);
    w.Muzyka = state.Muzyka;
    w.Uruchomien = state.Uruchomien;
    shell::setTag(w.AnalizaOn, state.AnalizaOn);
    // A stored page index is used only if such a page exists: with 4 pages, 0 to 3 are taken and 4
    // or -1 leaves the current one.
    if (state.PageControl2 >= 0 && state.PageControl2 < w.PageControl2->count())
        w.PageControl2->setCurrentIndex(state.PageControl2);
    w.G01->setChecked(state.PrawyPasek);
    w.KonfSzczegoly = state.KonfSzczegoly;
    w.PodgladDyn = state.PodgladDyn;
    w.SzerokoscPaska = state.Suwak;
    w.Suwak2 = state.Suwak2;
    // The second argument is true only when all kStartValueCount values were read; a single
    // missing one makes it false.
    const shell::StartPlace place = shell::startPlace(state, read == shell::kStartValueCount, w.size(),
                                                      w.menuBar()->sizeHint().width(), shell::availableScreenAreas());
    w.StartMaksymalizowany = place.maximised;
    w.setGeometry(place.normal);
    // Uses the width just set by setGeometry. A window of 1000 with a panel of 300 gives 700 and
    // 300; qMax keeps the editor's share at 1 or more when the panel is as wide as the window or
    // wider.
    if (w.SzerokoscPaska > 0)
        w.Suwak->setSizes({qMax(1, w.width() - w.SzerokoscPaska), w.SzerokoscPaska});
}

}  // namespace

// Runs at every show the program itself makes, including the return from the tray, not just at the
// first one.
void TMGlowny::FormShow()
{
    platform::OperationCode code(KodOperacji, shell::KodFormShow);
    ZaladujJezyk(this);
    shell::ustawTlumaczenieQt(jezyk().NazwaJezyka);
    UaktualnijMENU();
    AktualizujMySQL();
    UstawTipsy();
    // Deferred to the next turn of the event loop, so that held messages appear after the show
    // event has finished.
    QTimer::singleShot(0, this, [this] { m_k->komunikatyStartu.oknoPokazane(this); });
}

void TMGlowny::FormActivate()
{
    platform::OperationCode code(KodOperacji, shell::KodFormActivate);
    // Activation comes each time the window gains the focus, but the layout is restored only the
    // first time after the start.
    if (PaskiWczytane)
        return;
    PaskiWczytane = true;  // a bad layout file is logged once, not read again
    paski().przywrocUklad();
}

// ---- Errors

void TMGlowny::LogException(const QString &message)
{
    try {
        shell::appendErrorLog(message, KodOperacji);
    } catch (...) {
        // A failure while logging is ignored; the message is still shown.
    }
    m_k->komunikatyStartu.pokaz(this, message);
}

// Receives the files of a second start. They join a queue rather than being opened directly,
// because the window may be busy; whatever otworzOczekujace cannot take now stays in the queue for
// a later call.
void TMGlowny::AppMessage(int message, const QString &text)
{
    platform::OperationCode code(KodOperacji, shell::KodAppMessage);
    if (message != shell::kHandOverMessage)
        return;
    czas().StanCzasu.startFlash();
    // The text comes with the message ("HKom" holds the same), so two quick second starts
    // cannot overwrite each other's file.
    m_k->oczekujace << shell::handOverFiles(text);
    otworzOczekujace();
}

void TMGlowny::otworzOczekujace()
{
    // Inside a dialog or a close the "current document" is not to change under the command.
    while (!m_k->oczekujace.isEmpty() && !zajete() && !m_k->zamkniete && !QApplication::activeModalWidget()) {
        platform::OperationCode code(KodOperacji, shell::KodAppMessage);
        // The path leaves the queue before it is opened, so a file that fails is not tried again
        // and a nested call cannot take it twice. The loop's conditions are checked anew for each
        // file, as opening one may itself bring up a dialog.
        if (OtworzDokument(m_k->oczekujace.takeFirst()) != Otwarcie::Otwarty)
            continue;
        AktualizujElementy();
        // From the tray the whole restoring command is needed, since it also hides the tray icon.
        if (WTrayu()) {
            Maksymalizuj2Click();
        } else {
            // Clears just the minimised bit, so a maximised window comes back maximised.
            if (isMinimized())
                setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            raise();
            activateWindow();
        }
    }
}

// ---- Shutdown

bool TMGlowny::FormCloseQuery()
{
    platform::OperationCode code(KodOperacji, shell::KodFormCloseQuery);
    // Marks the window busy during the close, so files handed over meanwhile wait in the queue.
    // The guard lowers the counter on each way out, exceptions included.
    zajecie(+1);
    const auto wolne = qScopeGuard([this] { zajecie(-1); });
    if (shell::decideClose(shell::tag(Koniec1), ustawienia().Konf_Zamykanie) == shell::CloseOutcome::EndProgram) {
        // The list keeps the documents open now while the close empties the window.
        zapiszOtwartePliki(*this, *m_k);
        // Each closed document would otherwise make UtrzymajSesje store a shorter list, ending
        // with an empty one. After a consent the flag stays up, because the program is ending.
        m_k->sesjaWstrzymana = true;
        // Used as a signal: the mode is set to idle, and if closing the documents leaves it at
        // something else, the close was called off. Then the session is saved again with the
        // documents that remain.
        TrybNowego() = shell::TrybBezczynny;
        OpcZamknijWszystkieExecute(this);
        if (TrybNowego() != shell::TrybBezczynny) {
            m_k->sesjaWstrzymana = false;
            UtrzymajSesje();
            return false;
        }
        analizator().Analizator->Zatrzymaj();
        return true;
    }
    // Hiding into the tray ends no session: the list keeps the documents open when the close
    // began, until the documents change again.
    m_k->sesjaWstrzymana = true;
    OpcZamknijWszystkieExecute(this);
    m_k->sesjaWstrzymana = false;
    // Takes the list as it is after the closing for the saved one. With three files stored and all
    // now closed, listaSesji is empty and equals zapisanaSesja, so UtrzymajSesje writes nothing
    // and the three stay stored.
    m_k->zapisanaSesja = listaSesji(*this);
    m_k->sesjaZapisana = true;
    MinimalizujdoTraya1Click();
    // False although nothing failed: closeEvent then ignores the event, and the window stays alive
    // in the tray.
    return false;
}

void TMGlowny::FormClose()
{
    platform::OperationCode code(KodOperacji, shell::KodFormClose);
    try {
        zapiszStanOkna();
        setAcceptDrops(false);
        SchowekSystemowy = nullptr;
    } catch (const std::exception &) {
        // The window state is a convenience: the close goes on without it.
    }
    // Only slots changed in this run are written: a run whose start failed leaves the files.
    schowki().zapiszSchowki();
    projekty().koniecProgramu();
    // The FTP and version parts are checked for null here, unlike those reached through the
    // accessors.
    if (m_k->ftp)
        m_k->ftp->FormClose();
    if (m_k->wersje) {
        m_k->wersje->Automat->stop();
        m_k->wersje->zatrzymaj();  // a running version check ends unapplied
    }
    paski().zapiszUklad();
    // Done near the end of the close, so that "Handle" stops naming an instance that no longer
    // listens.
    zwolnijUchwyt(*this);
}

void TMGlowny::zapiszStanOkna()
{
    platform::Registry registry(KluczGlowny);
    if (!registry.openKey(shell::settingsKey(), true))
        return;
    // A maximised or minimised window has no useful geometry() to store, so its normal rectangle
    // is saved and the maximised state goes separately into State.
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
    state.Wyrownanie = ustawienia().Konf_Wyrownanie;
    state.Path = KatalogProgramu;
    state.PathOkno = SciezkaOkna;
    state.KonfSzczegoly = KonfSzczegoly;
    state.PodgladDyn = PodgladDyn;
    state.PageControl2 = PageControl2->currentIndex();
    state.Data = QLocale::system().toString(platform::clock().now().date(), QLocale::ShortFormat);
    state.Suwak = SzerokoscPaska;
    state.Suwak2 = Suwak2;
    state.XHTMLEnabled = ustawienia().XHTMLEnabled;
    state.PrawyPasek = G01->isChecked();
    // The member itself is not raised: with 7 read at the start, every write in this run stores 8,
    // and the next start reads 8.
    state.Uruchomien = Uruchomien + 1;  // the same however often the state is written
    shell::writeCloseState(registry, state);
}

void TMGlowny::closeEvent(QCloseEvent *event)
{
    // Once zakoncz has run, a further close event is accepted at once, without questions and
    // without saving twice.
    if (m_k->zamkniete) {
        event->accept();  // gone for good already
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    zakoncz();
}

void TMGlowny::zakoncz()
{
    // Set before the signal goes out, so that whatever reacts to programEnds already sees the
    // window as closed.
    m_k->zamkniete = true;
    czas().RozneCzas->stop();
    TrayIkona->ukryj();
    emit programEnds();
}

bool TMGlowny::Zakonczony() const { return m_k->zamkniete; }

// Saves all that a normal close would ask about, but changes no document and does not set
// zamkniete, so the window can go on working if the session does not end after all.
void TMGlowny::KoniecSesjiBezPytan()
{
    if (m_k->projekt)
        m_k->projekt->oddajZmiany();  // the design page's edits go into the copies too
    const QStringList open = OtwarteDokumenty();
    shell::BackupCopies &kopie = dokumenty().kopie();
    kopie.porzadkuj(dokumenty().lista());
    // No question at this end: a copy that cannot be written goes to the error log.
    for (int i = 0; i < IloscDokumentow(); ++i) {
        const TEdytor *dokument = Dokumenty(i);
        QString plik;
        // Copies are made only of modified documents that have an editor. zapisz fills plik with
        // the name that the log message then shows.
        if (dokument->Modyfikowany && dokument->Edytor && !kopie.zapisz(*dokument, nullptr, QString(), open, &plik))
            platform::logFailure(Komunikat(shell::SlotPlikNieZapisany).arg(plik));
    }
    // The last argument sends a failed write to the log, as no dialog may open here.
    zapiszOtwartePliki(*this, *m_k, true);
    projekty().koniecProgramu();
    try {
        zapiszStanOkna();
    } catch (const std::exception &) {
        // The window state is a convenience: the session ends without it.
    }
    paski().zapiszUklad();
}

void TMGlowny::UtrzymajSesje()
{
    // Another instance that holds the lock keeps the list: this one writes it at its end.
    if (!m_k->sesjaOtwarta || m_k->sesjaWstrzymana || m_k->zamkniete || !shell::holdsInstanceLock())
        return;
    // Skips the write when the same list was already stored successfully.
    if (m_k->sesjaZapisana && listaSesji(*this) == m_k->zapisanaSesja)
        return;
    zapiszOtwartePliki(*this, *m_k);
}

void TMGlowny::ZakonczNaSygnal()
{
    if (m_k->zamkniete)
        return;
    // The work is saved first, while the documents are still listed; only then are the temporary
    // files removed, the server stopped and the end announced.
    KoniecSesjiBezPytan();
    for (int i = 0; i < IloscDokumentow(); ++i)
        UsunTemp(Dokumenty(i));  // as a normal close does
    zwolnijUchwyt(*this);
    zakoncz();
    // A first start's wizard holds the start-up in its own loop: it closes as if cancelled.
    if (m_k->kreator)
        m_k->kreator->reject();
}

bool TMGlowny::WMQueryEndSession()
{
    // The mark is what FormCloseQuery passes to decideClose, so that the end of the session closes
    // the program instead of hiding it in the tray.
    shell::setTag(Koniec1, shell::kFinalCloseMark);
    // close() returns false when the event was ignored, which the caller turns into a cancelled
    // logout.
    return m_k->zamkniete || close();
}

void TMGlowny::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and need no new set-up.
    if (!event->spontaneous())
        FormShow();
}

void TMGlowny::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        FormActivate();
    } else if (event->type() == QEvent::WindowStateChange && isMinimized() && ustawienia().Konf_Minimize
               && TrayDostepny()) {
        // Postponed until the state change has been handled, because hiding the window inside that
        // event would interfere with it.
        QTimer::singleShot(0, this, &TMGlowny::MinimalizujdoTraya1Click);
    }
}

// ---- Tray and menu commands

bool TMGlowny::TrayDostepny() const { return TrayIkona->dostepny(); }

bool TMGlowny::WTrayu() const { return TrayIkona->widoczny(); }

void TMGlowny::Koniec1Click()
{
    // Clears a final mark left by an earlier end that was refused, so that Konf_Zamykanie again
    // decides between ending and hiding.
    shell::setTag(Koniec1, 0);
    close();
}

void TMGlowny::Koniec3Click()
{
    // The tray menu's end is always meant as final, whatever the closing option says.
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
    TrayIkona->ukryj();
}

void TMGlowny::MinimalizujdoTraya1Click()
{
    if (shell::hideTarget(TrayDostepny()) == shell::HideTarget::Tray) {
        hide();
        TrayIkona->pokaz();
    } else {
        // Without a tray the window is only minimised. The state change this causes does not lead
        // back here, because changeEvent also asks for TrayDostepny.
        showMinimized();
    }
}

void TMGlowny::Uruchomkopie1Click() { shell::uruchomKopie(); }

// The program is chosen by the tag of the action that sent the signal, so this slot works only
// when called through a connection.
void TMGlowny::MorlikClick() { shell::uruchomProgramTowarzyszacy(shell::tag(sender())); }

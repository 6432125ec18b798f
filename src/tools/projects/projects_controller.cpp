/*
 * Carries out the project commands: making, opening, closing and saving a project, adding files to
 * it and generating its HTML. They share Projekt, the record in memory; PlikProjektu, its file;
 * BladOdczytu, set when that file did not read whole; and MProjekt, the properties window. A
 * command that replaces the project saves the old one and closes its window before it changes
 * Projekt, then refreshes the menus through AktualizujMySQL. Writing goes through zapiszPlik,
 * reading through WczytajProjekt.
 */
#include "tools/projects/projects_controller.h"

#include "platform/services/clock.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "platform/widgets/status_bar.h"
#include "platform/widgets/window_placement.h"
#include "shell/documents/document_list.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/main_window_core.h"
#include "shell/services/dialog_filter.h"
#include "shell/settings/settings_record.h"
#include "tools/projects/html_generation.h"
#include "tools/projects/new_project_folders.h"
#include "tools/projects/project_file.h"
#include "tools/projects/projects_host.h"
#include "tools/projects/tmprojekt.h"
#include "tools/projects/tnowyprojekt.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>

namespace tools {

namespace {

const QString kTytul = QStringLiteral("Vornik v5.0");
constexpr int PanelStanuProjektow = 7;

}  // namespace

ProjectsController::ProjectsController(shell::OknoGlowne &okno, std::unique_ptr<ProjectsHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

ProjectsController::~ProjectsController() = default;

void ProjectsController::zbuduj(const MiejscaProjektow &m)
{
    const shell::Formularz f(m_okno.okno());
    PR1 = f.nowy<QAction>("PR1", QStringLiteral("Nowy projekt"));
    PR5 = f.nowy<QAction>("PR5", QStringLiteral("Otwórz projekt"));
    ZAMPRJ2 = f.nowy<QAction>("ZAMPRJ2", QStringLiteral("Zamknij projekt"));
    PR2 = f.nowy<QAction>("PR2", QStringLiteral("Dodaj plik do projektu"));
    PR6 = f.nowy<QAction>("PR6", QStringLiteral("Generuj HTML"));
    PR3 = f.nowy<QAction>("PR3", QStringLiteral("Właściwości"));
    Nowyprojekt1 = f.nowy<QAction>("Nowyprojekt1", QStringLiteral("Nowy projekt"));
    ZAMPRJ = f.nowy<QAction>("ZAMPRJ", QStringLiteral("Zamknij projekt"));
    PR22 = f.nowy<QAction>("PR22", QStringLiteral("Dodaj do projektu"));
    // Each place may be null; the actions exist all the same and are only left out of that menu.
    if (m.pasek) {
        Projekty = f.w(m.pasek).nowy<QMenu>("Projekty1", QStringLiteral("Projekty"));
        Projekty->addActions({PR1, PR5, ZAMPRJ2});
        Projekty->addSeparator();
        Projekty->addActions({PR2, PR6});
        Projekty->addSeparator();
        Projekty->addAction(PR3);
        m.pasek->insertMenu(m.przed, Projekty);
    }
    if (m.nowyDokument) {
        m.nowyDokument->addSeparator();
        m.nowyDokument->addAction(Nowyprojekt1);
    }
    // ZAMPRJ and ZAMPRJ2 are one command in two menus: without a project the first is hidden, the
    // second only greyed.
    if (m.plik)
        m.plik->insertAction(m.zamknijPrzed, ZAMPRJ);
    if (m.ekran)
        m.ekran->addAction(PR22);
    // Hidden until pokazPR22 finds a document that can be added.
    PR22->setVisible(false);
    for (QAction *a : {PR1, Nowyprojekt1})
        connect(a, &QAction::triggered, this, &ProjectsController::PR1Click);
    for (QAction *a : {ZAMPRJ2, ZAMPRJ})
        connect(a, &QAction::triggered, this, &ProjectsController::ZAMPRJClick);
    for (QAction *a : {PR2, PR22})
        connect(a, &QAction::triggered, this, &ProjectsController::PR2Click);
    connect(PR5, &QAction::triggered, this, &ProjectsController::PR5Click);
    connect(PR3, &QAction::triggered, this, &ProjectsController::PR3Click);
    connect(PR6, &QAction::triggered, this, &ProjectsController::GenerujHTML);
    AktualizujMySQL();
}

// To be called after a change of Projekt's name or type, on which the state of the commands
// depends. An action that is null is passed over.
void ProjectsController::AktualizujMySQL()
{
    const bool jest = ProjektOtwarty();
    for (QAction *a : {PR2, PR3, ZAMPRJ2})
        if (a)
            a->setEnabled(jest);
    if (ZAMPRJ) {
        ZAMPRJ->setEnabled(jest);
        ZAMPRJ->setVisible(jest);
    }
    // Only a template site has sources to generate from; GenerujHTML makes the same test.
    if (PR6)
        PR6->setEnabled(jest && Projekt.Typ == SerwisSzablonow);
}

void ProjectsController::ustawTytul()
{
    m_okno.okno()->setWindowTitle(ProjektOtwarty() ? kTytul + QLatin1String(" [") + Projekt.Nazwa + u']' : kTytul);
}

void ProjectsController::zamknijOkno()
{
    if (MProjekt)
        MProjekt->close();  // its notes are saved as it closes; it goes on its own
    MProjekt = nullptr;
}

// The pages folder, or the project folder where none is set; empty without a project.
QString ProjectsController::katalogStartowy() const
{
    if (!ProjektOtwarty())
        return {};
    return Projekt.KatalogStron.isEmpty() ? Projekt.Katalog : Projekt.KatalogStron;
}

// ---- The ".prj" file

void ProjectsController::ZapiszProjekt()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodProjekty);
    zapiszPlik(nullptr);  // a failure leaves the project in memory
}

// True also when there was nothing to write, so it does not prove that a file exists; false means
// that the write failed, with the reason in opis.
bool ProjectsController::zapiszPlik(QString *opis)
{
    // A file that did not read whole keeps its list: the part read is not written over it.
    if (!ProjektOtwarty() || BladOdczytu)
        return true;
    // A project fresh from PR1Click has no path yet. It is derived once and then kept, even if
    // Nazwa changes later: "/p/shop" and "My shop" give "/p/shop/My_shop.prj".
    if (PlikProjektu.isEmpty())
        PlikProjektu = sciezkaPlikuProjektu(Projekt);
    return zapiszPlikProjektu(Projekt, PlikProjektu, opis);
}

void ProjectsController::koniecProgramu()
{
    zamknijOkno();
    ZapiszProjekt();
}

// Replaces the open project with the one in sciezka. One read only in part is still taken over and
// its flagged files opened, but it is not registered with the host, and BladOdczytu keeps
// zapiszPlik from writing it back.
void ProjectsController::WczytajProjekt(const QString &sciezka)
{
    ZapiszProjekt();  // the project it replaces
    zamknijOkno();
    // Read after the save above: if sciezka is the project already open, the state just saved
    // comes back.
    OdczytProjektu odczyt = czytajPlikProjektu(sciezka);
    Projekt = std::move(odczyt.projekt);
    PlikProjektu = sciezka;
    BladOdczytu = !odczyt.kompletny;
    if (odczyt.kompletny) {
        m_host->rejestruj(sciezka);
        if (ProjektOtwarty())
            ustawTytul();
    }
    AktualizujMySQL();
    if (!odczyt.kompletny)
        platform::showError(m_okno.okno(), m_okno.komunikat(shell::SlotProjektNiepelny).arg(sciezka));
    else if (!Projekt.PlikiPonadLimit.isEmpty())
        platform::showWarning(m_okno.okno(), m_okno.komunikat(shell::SlotProjektPonadLimit)
                                                 .arg(sciezka)
                                                 .arg(Projekt.IloscPlikow() + Projekt.PlikiPonadLimit.size()));
    // Each flagged file in turn; the list is copied, as opening may ask about the project.
    const TProjekt projekt = Projekt;
    // The copy also fixes the folder that relative entries lead from, even if Projekt changes
    // while a file opens.
    for (const TPNazwaPliku &plik : projekt.Pliki)
        if (plik.Otwarty)
            m_okno.dokumenty().PrzejdzDoDokumentu(sciezkaNaDysku(projekt, plik.Sciezka), true);
}

// ---- Commands

namespace {

// The chosen folder as an absolute path: a relative answer leads from where the dialog started.
QString folderProjektu(const QString &wybrany, const QString &start)
{
    // With start "/home/a/Projects", "shop" gives "/home/a/Projects/shop" and "../shop" gives
    // "/home/a/shop".
    return QDir::cleanPath(QDir::isAbsolutePath(wybrany) ? wybrany : start + u'/' + wybrany);
}

}  // namespace

// Asks for the kind of site and the folder, makes the folders, then asks for name, author and
// e-mail. Until the folders are made, each way out leaves the project that was open in place;
// after that it is replaced, and an empty name leaves no project open and no project file written.
void ProjectsController::PR1Click()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodProjekty);
    ZapiszProjekt();
    int tag = 0;
    {
        TMNowyProjekt okno(m_okno.ustawienia().Konf_PlaskieIkony, m_okno.okno());
        okno.exec();
        tag = okno.Tag;
    }
    if (tag < 0)
        return;
    QWidget *w = m_okno.okno();
    const QString start = platform::writePath(QStringLiteral("Projects"));
    QDir().mkpath(start);
    const QString wybrany = platform::dialogs().folder(w, QStringLiteral("Nowy projekt"), start);
    if (wybrany.isEmpty())
        return;
    const QString katalog = folderProjektu(wybrany, start);
    if (QDir(katalog).isRoot()) {
        platform::showError(w, m_okno.komunikat(shell::SlotProjektWKataloguGlownym));
        return;
    }
    TProjekt p;
    p.Typ = tag == SerwisSzablonow ? SerwisSzablonow : SerwisProsty;
    // The value czytajPlikProjektu will set, since the project file goes into this same folder:
    // relative entries lead the same way before and after reopening.
    p.KatalogPliku = katalog;
    if (const BladKatalogu blad = utworzKatalogiProjektu(p, katalog); !blad.folder.isEmpty()) {
        platform::showError(w,
                            m_okno.komunikat(shell::SlotProjektKatalogNieUtworzony).arg(blad.folder, blad.przyczyna));
        return;
    }
    // Before Projekt changes, so that the window's notes are saved while the old project is still
    // in place.
    zamknijOkno();
    Projekt = p;
    // The empty path makes zapiszPlik derive one from the name asked for below; a BladOdczytu left
    // from the old project would keep it from writing.
    PlikProjektu.clear();
    BladOdczytu = false;

    platform::DialogService &d = platform::dialogs();
    bool ok = false;
    Projekt.Nazwa = d.input(w, m_okno.komunikat(shell::SlotNazwaProjektu), m_okno.komunikat(shell::SlotPodajNazwe),
                            QDir(katalog).dirName(), &ok);
    Projekt.Autor = d.input(w, m_okno.komunikat(shell::SlotAutorProjektu),
                            m_okno.komunikat(shell::SlotAutorProjektu) + u':', QString(), &ok);
    Projekt.Email = d.input(w, m_okno.komunikat(shell::SlotEMail), m_okno.komunikat(shell::SlotPodajEMail) + u':',
                            QString(), &ok);
    Projekt.DataUtworzenia = QLocale::system().toString(platform::clock().now(), QLocale::ShortFormat);
    AktualizujMySQL();
    if (d.ask(w, m_okno.komunikat(shell::SlotUwaga), m_okno.komunikat(shell::SlotKreatorHTML), platform::Buttons::YesNo,
              platform::MessageKind::Warning)
        == platform::Answer::Yes)
        m_host->kreatorDokumentu();
    if (ProjektOtwarty()) {
        ustawTytul();
        // The project's file is there from the start, or the user hears why not.
        QString opis;
        if (zapiszPlik(&opis))
            platform::showInfo(w, m_okno.komunikat(shell::SlotProjektUtworzony));
        else
            platform::showError(w, m_okno.komunikat(shell::SlotProjektNieZapisany).arg(PlikProjektu, opis));
    }
    m_host->aktualizujMySQL();
}

// Without a project it still resets the state, the menus and the title, so PR5Click can call it
// without a test.
void ProjectsController::ZAMPRJClick()
{
    if (ProjektOtwarty())
        ZapiszProjekt();
    zamknijOkno();
    // Only after the window is closed: the path of the project's notes is built from Katalog and
    // Nazwa, which this empties.
    Projekt = TProjekt();
    PlikProjektu.clear();
    BladOdczytu = false;
    AktualizujMySQL();
    ustawTytul();
}

void ProjectsController::PR5Click()
{
    // Closed before the dialog opens, so cancelling the dialog leaves no project open.
    ZAMPRJClick();
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.filter = shell::filtrQt(m_okno.komunikat(shell::SlotPlikiProjektu) + QLatin1String("|*.prj"));
    request.multiple = false;
    const QStringList pliki = platform::dialogs().openFiles(m_okno.okno(), request);
    if (!pliki.isEmpty())
        m_host->wczytajPlik(pliki.first());
}

void ProjectsController::PR2Click()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodProjekty);
    TEdytor *dokument = m_okno.aktualnyDokument();
    if (!ProjektOtwarty() || !dokument)
        return;
    shell::Documents &dokumenty = m_okno.dokumenty();
    const QString bezNazwy = m_okno.komunikat(shell::SlotBezNazwy);
    // An unnamed document has no path to list. If it is still unnamed after zapiszBiezacy, the
    // question comes again until the answer is something other than Yes.
    while (shell::bezNazwy(dokument->NazwaPliku, bezNazwy)) {
        if (platform::dialogs().ask(m_okno.okno(), m_okno.komunikat(shell::SlotUwaga),
                                    m_okno.komunikat(shell::SlotZapiszDlaProjektu), platform::Buttons::YesNo,
                                    platform::MessageKind::Warning)
            != platform::Answer::Yes)
            return;
        // The pointer is only looked up in the list, not followed, as the document may be gone. It
        // must also be the current one still, because zapiszBiezacy takes no document.
        if (dokumenty.lista().indeks(dokument) < 0 || m_okno.aktualnyDokument() != dokument)
            return;  // the document went, or another one took its place, while the question ran
        m_host->zapiszBiezacy();
        // Tested again before the loop's condition reads the name through dokument, as the
        // document may have gone during the save.
        if (dokumenty.lista().indeks(dokument) < 0)
            return;
    }
    dodajPlik(dokument->NazwaPliku);
}

// A file already listed or a full list leaves Projekt unchanged; an open properties window is
// refreshed either way. The new entry is not written to the project file here but by a later save.
void ProjectsController::dodajPlik(const QString &sciezka)
{
    if (!ProjektOtwarty())
        return;
    dolaczPlik(Projekt, sciezka);
    if (MProjekt)
        MProjekt->ODswiez();
}

void ProjectsController::PR3Click()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodProjekty);
    if (!ProjektOtwarty())
        return;
    // Only a new window is connected and centred. One already there just comes to the front, so it
    // keeps its place and GenerujHTML is not connected twice.
    if (!MProjekt) {
        MProjekt = new TMProjekt(*this, m_okno, m_okno.okno());
        connect(MProjekt, &TMProjekt::generujHTML, this, &ProjectsController::GenerujHTML);
        platform::wysrodkujNadRodzicem(MProjekt);
    }
    MProjekt->show();
    MProjekt->raise();
    MProjekt->activateWindow();
}

namespace {

// The generation's reports: the status bar's file, plain messages, the message table.
class ZdarzeniaOkna : public ZdarzeniaGenerowania {
public:
    explicit ZdarzeniaOkna(shell::OknoGlowne &okno) : m_okno(okno) {}
    void postep(const QString &nazwa) override
    {
        if (platform::TStatusBar *status = m_okno.pasekStatusu()) {
            status->setPanelText(PanelStanuProjektow,
                                 m_okno.komunikat(shell::SlotKopiowanieTytul) + QStringLiteral("...") + nazwa);
            // Painted at once: the generation goes from file to file without returning to the
            // event loop, so an ordinary update would have to wait.
            status->repaint();
        }
    }
    void komunikat(const QString &tekst) override { platform::showInfo(m_okno.okno(), tekst); }
    QString tekst(int slot) const override { return m_okno.komunikat(slot); }

private:
    shell::OknoGlowne &m_okno;
};

}  // namespace

// Copies the pictures, converts the pages and ends with one message. Uncopied pictures do not stop
// the pages and are listed in that message; a page that fails brings the generator's own error
// instead.
void ProjectsController::GenerujHTML()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodProjekty);
    if (!ProjektOtwarty() || Projekt.Typ != SerwisSzablonow)
        return;
    // The generator reads the pages from disk, so the current document is saved first.
    m_host->zapiszBiezacy();
    DaneGenerowania dane;
    dane.projekt = Projekt;
    // One moment for the whole run, so the pages all carry the same #TIMENOW#.
    dane.teraz = platform::clock().now();
    dane.locale = Locale;
    dane.koniecLinii = m_okno.ustawienia().Konf_ZapiszDOSLinux ? QByteArray("\r\n") : QByteArray("\n");
    dane.kodowanieNowych = m_okno.ustawienia().Konf_Kodowanie;
    // Declared before the generator, which keeps a reference to it.
    ZdarzeniaOkna zdarzenia(m_okno);
    GeneratorHTML generator(dane, zdarzenia);
    const QStringList nieskopiowane = generator.KopiujPliki(Projekt.KatalogObrazkow, Projekt.KatalogObrazkowWWW);
    const bool dobrze = generator.KonwertujPliki(Projekt.KatalogStron, Projekt.KatalogWWW);
    // Cleared before the outcome is looked at, so the last file name goes after a failure as well.
    if (platform::TStatusBar *status = m_okno.pasekStatusu())
        status->setPanelText(PanelStanuProjektow, QString());
    if (!dobrze) {
        platform::reportError(generator.blad());
        return;
    }
    // What was written, or why nothing was.
    QString tekst = generator.strony() == 0
                        ? m_okno.komunikat(shell::SlotBrakStronDoGenerowania).arg(Projekt.KatalogStron)
                        : m_okno.komunikat(shell::SlotHTMLWygenerowane) + u'.' + u'\n'
                              + m_okno.komunikat(shell::SlotStronyZapisane)
                                    .arg(generator.zapisane().size())
                                    .arg(Projekt.KatalogWWW);
    // Added to either text, as pictures can fail even where there was no page to write.
    if (!nieskopiowane.isEmpty())
        tekst += u'\n' + m_okno.komunikat(shell::SlotKopieNieudane).arg(nieskopiowane.join(QStringLiteral(", ")));
    platform::showInfo(m_okno.okno(), tekst);
}

// Offers PR22 only with a project open and for a named document not yet listed. The lookup ignores
// case, so "Index.htm" is not offered where "index.htm" of the same folder is listed.
void ProjectsController::pokazPR22(const TEdytor &dokument)
{
    if (!PR22)
        return;
    PR22->setVisible(ProjektOtwarty() && !shell::bezNazwy(dokument.NazwaPliku, m_okno.komunikat(shell::SlotBezNazwy))
                     && indeksPliku(Projekt, dokument.NazwaPliku) < 0);
}

}  // namespace tools

/*
 * Builds the menus for outside programs and the local servers, and keeps the server items in step
 * with the process list. A click on a server item picks start or stop from the image number the
 * item carries, so that number is the state shared by the refresh and the clicks. Each start or
 * stop command is followed by a refresh, which reads the processes again and rewrites captions,
 * images and the client item. zbuduj must run before the server click handlers, because it makes
 * the actions they read.
 */
#include "tools/programs/programs_controller.h"

#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/services/launcher.h"
#include "platform/system/process_list.h"
#include "platform/system/program_search.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/tag.h"
#include "shell/settings/settings_record.h"
#include "tools/programs/programs_host.h"
#include "tools/programs/server_state.h"
#include "tools/programs/user_programs.h"

#include <QMenu>
#include <QMenuBar>

namespace tools {

namespace {

// Image numbers of the server items, stopped and running.
constexpr int ObrazekApache = 60;
constexpr int ObrazekApacheDziala = 145;
constexpr int ObrazekMySQL = 58;
constexpr int ObrazekMySQLDziala = 144;
constexpr int ObrazekKlienta = 147;

const QString kTerminal = QStringLiteral("x-terminal-emulator");

// An action without the property gives 0, which equals neither "running" number.
int obrazek(const QAction *a) { return a->property("ImageIndex").toInt(); }

void ustawObrazek(QAction *a, int numer) { a->setProperty("ImageIndex", numer); }

}  // namespace

// The process list is a replaceable function, so another source of names can be put in after
// construction. `host` must not be null: AktualizujMySQL calls it unchecked.
ProgramsController::ProgramsController(shell::OknoGlowne &okno, std::unique_ptr<ProgramsHost> host, QObject *parent)
        : QObject(parent), ListaProcesow([] { return platform::runningProcessNames(); }), m_okno(okno),
          m_host(std::move(host))
{
}

// Defined here, where ProgramsHost is a complete type, which the unique_ptr member needs to delete
// it.
ProgramsController::~ProgramsController() = default;

void ProgramsController::zbuduj(const MiejscaProgramow &m)
{
    QWidget *w = m_okno.okno();
    const shell::Formularz f(w);
    MDodatki = f.nowy<QMenu>("MDodatki", QStringLiteral("Dodatk&i"));
    for (const PozycjaDodatkow &p : pozycjeDodatkow()) {
        QAction *a = shell::nazwanaAkcja(w, QString::fromLatin1(p.nazwa), QString::fromUtf8(p.podpis));
        a->setVisible(false);  // the settings show the programs they name
        MDodatki->addAction(a);
        // Tag 0 marks a separator. It is left without a stored Tag and without a connection, so
        // UruchomProgram is never reached from it.
        if (p.tag == 0) {
            a->setSeparator(true);
            continue;
        }
        shell::setTag(a, p.tag);
        // The action passes itself as the sender, because UruchomProgram finds the path through
        // the sender's Tag.
        connect(a, &QAction::triggered, this, [this, a] { UruchomProgram(a); });
    }

    MN_APACHE = shell::nazwanaAkcja(w, QStringLiteral("MN_APACHE"), m_okno.komunikat(shell::SlotUruchomApache));
    ustawObrazek(MN_APACHE, ObrazekApache);
    MN_MYSQL = shell::nazwanaAkcja(w, QStringLiteral("MN_MYSQL"), m_okno.komunikat(shell::SlotUruchomMySQL));
    ustawObrazek(MN_MYSQL, ObrazekMySQL);
    MN_MYSQLK = shell::nazwanaAkcja(w, QStringLiteral("MN_MYSQLK"), QStringLiteral("Uruchom klienta MYSQL"));
    ustawObrazek(MN_MYSQLK, ObrazekKlienta);
    // Off until a refresh finds the database server running and a client command in the settings.
    MN_MYSQLK->setEnabled(false);
    connect(MN_APACHE, &QAction::triggered, this, &ProgramsController::MN_APACHEClick);
    connect(MN_MYSQL, &QAction::triggered, this, &ProgramsController::MN_MYSQLClick);
    connect(MN_MYSQLK, &QAction::triggered, this, &ProgramsController::MN_MYSQLKClick);

    MMySQL = f.nowy<QMenu>("MMySQL", QStringLiteral("MyS&QL"));
    MMySQL->addActions({MN_MYSQL, MN_MYSQLK});
    if (m.narzedzia) {
        m.narzedzia->addSeparator();
        m.narzedzia->addAction(MN_APACHE);
    }
    if (m.pasek) {
        // Both menus go directly before the same action, so the second lands behind the first:
        // MMySQL, MDodatki, then `przed`.
        m.pasek->insertMenu(m.przed, MMySQL);
        m.pasek->insertMenu(m.przed, MDodatki);
    }
}

void ProgramsController::UruchomProgram(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodUruchomProgram);
    uruchomProgramUzytkownika(sciezkaProgramu(m_okno.ustawienia(), shell::tag(sender)));
}

void ProgramsController::MN_APACHEClick()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodMN_APACHEClick);
    // Image 145 means the last refresh saw the server running, so the click stops it; with 60 the
    // click starts it. The process list is not read again before this choice.
    polecenie(obrazek(MN_APACHE) == ObrazekApacheDziala ? shell::PolecenieSerwera::ApacheStop
                                                        : shell::PolecenieSerwera::ApacheStart);
}

void ProgramsController::MN_MYSQLClick()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodMN_MYSQLClick);
    polecenie(obrazek(MN_MYSQL) == ObrazekMySQLDziala ? shell::PolecenieSerwera::MySQLStop
                                                      : shell::PolecenieSerwera::MySQLStart);
}

void ProgramsController::polecenie(shell::PolecenieSerwera ktore)
{
    const shell::PolecenieProgramu p = shell::polecenieSerwera(m_okno.ustawienia(), ktore);
    // Failures of a start are not reported: the next refresh shows what runs.
    if (!p.program.isEmpty())
        platform::launcher().startWatched(p.program, p.argumenty, QString(), this, [this] { AktualizujMySQL(); });
    // Runs even when the settings give no command and nothing was started.
    AktualizujMySQL();
}

void ProgramsController::MN_MYSQLKClick()
{
    const shell::PolecenieProgramu p = shell::polecenieSerwera(m_okno.ustawienia(),
                                                               shell::PolecenieSerwera::KlientMySQL);
    if (p.program.isEmpty())
        return;
    const QString terminal = platform::findProgram(QString(), kTerminal);
    if (terminal.isEmpty()) {
        platform::showError(m_okno.okno(), m_okno.komunikat(shell::SlotBrakTerminala));
        return;
    }
    // The terminal takes what follows "-e" as the command to run, so the client program comes
    // directly behind it and the client's arguments last.
    platform::launcher().start(terminal, QStringList{QStringLiteral("-e"), p.program} + p.argumenty, QString());
}

void ProgramsController::AktualizujMySQL()
{
    m_host->statusPaskow();
    // With ListaProcesow unset the list is empty, and both servers show as stopped.
    const StanSerwerow stan = stanSerwerow(ListaProcesow ? ListaProcesow() : QStringList());
    // The actions are null until zbuduj has run; a refresh before that skips them but still
    // updates the host's items and the help items.
    if (MN_APACHE) {
        // The caption offers the opposite of the present state, while the image records the state
        // itself. Both must follow the same flag, or the next click would do something other than
        // the caption says.
        MN_APACHE->setText(m_okno.komunikat(stan.apache ? shell::SlotZamknijApache : shell::SlotUruchomApache));
        ustawObrazek(MN_APACHE, stan.apache ? ObrazekApacheDziala : ObrazekApache);
    }
    if (MN_MYSQL) {
        MN_MYSQL->setText(m_okno.komunikat(stan.mysql ? shell::SlotZamknijMySQL : shell::SlotUruchomMySQL));
        ustawObrazek(MN_MYSQL, stan.mysql ? ObrazekMySQLDziala : ObrazekMySQL);
    }
    if (MN_MYSQLK)
        MN_MYSQLK->setEnabled(
            stan.mysql
            && !shell::polecenieSerwera(m_okno.ustawienia(), shell::PolecenieSerwera::KlientMySQL).program.isEmpty());
    m_host->pozycjeProjektu();
    shell::odswiezPozycjePomocy(m_okno.okno());
}

}  // namespace tools

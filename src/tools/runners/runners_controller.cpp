/*
 * Runs the current document as a script and spreads the outcome over the window. Interpretuj
 * chooses by file type between uruchomSkrypt, for PHP and Perl, and a template run. uruchomSkrypt
 * takes a preview copy from the host, runs the interpreter inside wTrakcie, has rozbierzWynik
 * split the output, then feeds the cookies window, the red bar and the preview. m_grupa marks a
 * run under way and m_stop asks it to end; wTrakcie looks after both. The result page on disk
 * belongs to this object, which deletes it on destruction at the latest. zbuduj must come before a
 * run.
 */
#include "tools/runners/runners_controller.h"

#include "shell/language/language_loader.h"
#include "tools/runners/cookies_window.h"

#include "platform/console/line_collector.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/services/launcher.h"
#include "platform/system/program_folder.h"
#include "platform/system/program_search.h"
#include "platform/system/whole_save.h"
#include "platform/text/text_lines.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/tedytor.h"
#include "shell/file_types/file_type_names.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/main_window_core.h"
#include "shell/saving/preview_copy_list.h"
#include "shell/settings/settings_record.h"
#include "tools/runners/php_error_text.h"
#include "tools/runners/report_page.h"
#include "tools/runners/runners_host.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace tools {

namespace {

constexpr int PanelStanuUruchamiania = 7;

bool typPhp(int typ) { return typ == 1 || typ == 2 || typ == 6; }

enum class Utworzenie { Utworzony, Zajety, Blad };

// Creates the file exclusively and writes it whole; Zajety when the name is taken (a file or a
// link of the user's), Blad (przyczyna saying why) when it cannot be written.
Utworzenie utworzNowy(const QString &sciezka, const QByteArray &bajty, QString &przyczyna)
{
    QFile plik(sciezka);
    // NewOnly makes the test for the name and the creation one step, so an existing file is not
    // overwritten. Unbuffered, because the bytes go through the raw handle, past QFile.
    if (!plik.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        // exists follows links and is false for a dangling one, hence the second test.
        if (QFileInfo::exists(sciezka) || QFileInfo(sciezka).isSymLink())
            return Utworzenie::Zajety;
        przyczyna = plik.errorString();
        return Utworzenie::Blad;
    }
    const bool dobrze = platform::writeWhole(plik.handle(), bajty, &przyczyna);
    plik.close();
    if (dobrze)
        return Utworzenie::Utworzony;
    // The file was created just above, so removing the half-written one touches nothing of the
    // user's.
    QFile::remove(sciezka);
    return Utworzenie::Blad;
}

QStringList linie(const QByteArray &bajty)
{
    QStringList wynik;
    platform::LineCollector zbieracz(&wynik, {});
    zbieracz.feed(bajty);
    zbieracz.FlushOutputLine();
    if (!wynik.isEmpty() && wynik.last().isEmpty())
        wynik.removeLast();
    return wynik;
}

}  // namespace

RunnersController::RunnersController(shell::OknoGlowne &okno, std::unique_ptr<RunnersHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

RunnersController::~RunnersController() { usunStroneWyniku(); }

void RunnersController::zbuduj(const MiejscaUruchamiania &miejsca)
{
    QWidget *okno = m_okno.okno();
    GMN38 = shell::nazwanaAkcja(okno, QStringLiteral("GMN38"), QStringLiteral("Interpretuj PHP"),
                                QKeySequence(Qt::CTRL | Qt::Key_F9));
    okno->addAction(GMN38);
    miejsca.menu->addAction(GMN38);
    connect(GMN38, &QAction::triggered, this, &RunnersController::Interpretuj);
    GMNT7 = shell::Formularz(miejsca.pasek).nowy<QToolButton>("GMNT7");
    GMNT7->setText(QStringLiteral("PHP"));
    GMNT7->setToolTip(QStringLiteral("Interpretacja PHP/PERL"));
    miejsca.pasek->addWidget(GMNT7);
    connect(GMNT7, &QToolButton::clicked, this, &RunnersController::Interpretuj);
    InfoBlad = shell::Formularz(miejsca.nadEdytorem).nowy<QLabel>("InfoBlad");
    InfoBlad->setStyleSheet(QStringLiteral("QLabel { background: red; color: white; }"));
    InfoBlad->hide();
}

void RunnersController::ukryjInfoBlad()
{
    // May be called before zbuduj has made the bar.
    if (InfoBlad)
        InfoBlad->hide();
}

bool RunnersController::ZabijProc()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodZabijProc);
    // 0 means no run; 1 is what uruchomiony stores when the launcher gives no positive id, so it
    // is not a group to signal.
    if (m_grupa <= 1)
        return false;
    m_stop = true;
    return platform::endProcessGroup(m_grupa);
}

bool RunnersController::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // While a run is on, Esc stops it and the rest of the input waits its end.
    switch (zdarzenie->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(zdarzenie)->key() == Qt::Key_Escape)
            m_stop = true;
        // True discards the key, and it is not delivered after the run; this also keeps Ctrl+F9
        // from starting a second one.
        return true;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return QObject::eventFilter(obiekt, zdarzenie);
    }
}

void RunnersController::Interpretuj()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodInterpretuj);
    TEdytor *dokument = m_okno.aktualnyDokument();
    // trwa guards against a second run, since events are handled while the first one goes on.
    if (!dokument || trwa())
        return;
    const int typ = dokument->TypPliku;
    if (typPhp(typ) || typ == 7) {
        uruchomSkrypt(*dokument, typPhp(typ));
        return;
    }
    BuforWatek.clear();
    m_okno.pasekStatusu()->setPanelText(PanelStanuUruchamiania,
                                        m_okno.komunikat(shell::SlotAnaliza) + u' '
                                            + shell::NazwaTypuPliku(typ, m_okno.ustawienia().XHTMLEnabled)
                                            + QStringLiteral("..."));
    // Type 5 looks for "Comp\5.bat"; without such a file nothing is run.
    const QString szablon = QStringLiteral("Comp\\%1.bat").arg(typ);
    if (platform::programFileExists(szablon))
        uruchomSzablon(*dokument, szablon, false);
}

void RunnersController::uruchomSkrypt(TEdytor &dokument, bool php)
{
    const shell::Ustawienia &u = m_okno.ustawienia();
    const QString nazwa = php ? QStringLiteral("php-cgi") : QStringLiteral("perl");
    const QString program = platform::findProgram(php ? u.Konf_PathPHP : u.Konf_PathPERL, nazwa);
    if (program.isEmpty()) {
        platform::dialogs().show(m_okno.okno(), m_okno.komunikat(shell::SlotBlad),
                                 m_okno.komunikat(shell::SlotNieZnalezionoPliku) + u' ' + nazwa + u'.',
                                 platform::MessageKind::Error);
        return;
    }
    BuforWatek.clear();
    const QString kopia = m_host->kopiaPodgladu(dokument);
    if (kopia.isEmpty())
        return;
    platform::TStatusBar *status = m_okno.pasekStatusu();
    status->setPanelText(PanelStanuUruchamiania, m_okno.komunikat(shell::SlotAnaliza)
                                                     + (php ? QStringLiteral(" PHP...") : QStringLiteral(" PERL...")));
    status->repaint();

    QStringList argumenty;
    // The error search looks for PHP's HTML form, such as "<b>Warning</b>:", so errors must be
    // printed and carry markup whatever php.ini says.
    if (php)
        argumenty << QStringLiteral("-d") << QStringLiteral("display_errors=1") << QStringLiteral("-d")
                  << QStringLiteral("html_errors=1");
    argumenty << kopia;
    platform::RunOptions opcje;
    // Kept apart, so that Perl's messages can make the report page and stay out of the page the
    // script printed.
    opcje.mergeErrors = false;
    // Seconds to milliseconds, with at least one second: 30 gives 30000, 0 gives 1000.
    opcje.timeoutMs = qMax<qint64>(1, u.Konf_CzasPrzerwij) * 1000;
    opcje.keepResponsive = true;
    opcje.keepLimit = MaksWynikuSkryptu;
    opcje.endGroupAtEnd = true;
    opcje.onStarted = [this](qint64 grupa) { uruchomiony(grupa); };
    opcje.shouldStop = [this] { return m_stop; };
    platform::RunResult wynik;
    wTrakcie([&] { wynik = platform::launcher().run(program, argumenty, QFileInfo(kopia).absolutePath(), opcje); });
    // A run reported as stopped ends quietly; another unfinished run gets a dialog. ostatniWynik
    // keeps the earlier result either way.
    if (!wynik.finished) {
        if (!wynik.stopped)
            platform::dialogs().show(m_okno.okno(), m_okno.komunikat(shell::SlotBlad),
                                     m_okno.komunikat(shell::SlotSkryptZatrzymany), platform::MessageKind::Error);
        status->setPanelText(PanelStanuUruchamiania, QString());
        return;
    }
    ostatniWynik = rozbierzWynik(linie(wynik.output), php);
    if (php)
        pokazCiasteczka();
    if (!ostatniWynik.liniaBledu.isEmpty())
        pokazBlad(dokument, ostatniWynik.liniaBledu);
    else
        status->setPanelText(PanelStanuUruchamiania, m_okno.komunikat(shell::SlotSkryptPomyslnie));
    QApplication::beep();

    // Perl's error output makes the report page instead.
    BuforWatek = linie(wynik.errors);
    // Two bytes or fewer, such as a lone line break, do not count as an error message.
    if (!php && wynik.errors.size() > 2) {
        pokazRaport();
        if (wynik.cut)
            powiedzOObcieciu();
        return;
    }
    const QString strona = zapiszStroneWyniku(QFileInfo(kopia).absolutePath(), ostatniWynik.strona);
    if (!strona.isEmpty()) {
        // Set after the page is written, because zapiszStroneWyniku first calls usunStroneWyniku,
        // which clears it.
        m_dokumentWyniku = &dokument;
        m_stronaNaZewnatrz = u.Konf_PoAnalizeIE;
        if (u.Konf_PoAnalizeIE)
            platform::launcher().open(strona);
        if (u.Konf_PoAnalizieWew)
            m_host->pokazStrone(strona);
    }
    if (wynik.cut)
        powiedzOObcieciu();
}

void RunnersController::powiedzOObcieciu()
{
    platform::showWarning(m_okno.okno(),
                          m_okno.komunikat(shell::SlotWynikObciety).arg(MaksWynikuSkryptu / (1024 * 1024)));
}

void RunnersController::wTrakcie(const std::function<void()> &praca)
{
    shell::ZajeteOkno zajete(m_okno);
    // A stop asked for during an earlier run must not end this one at its start.
    m_stop = false;
    qApp->installEventFilter(this);
    try {
        praca();
    } catch (...) {
        // Without this the filter would go on swallowing keys and clicks, and trwa would stay true
        // and block later runs.
        qApp->removeEventFilter(this);
        m_grupa = 0;
        throw;
    }
    qApp->removeEventFilter(this);
    m_grupa = 0;
}

// Shows the lines in BuforWatek, so the caller fills it first; a failed write leaves by an
// exception.
void RunnersController::pokazRaport()
{
    const QString raport = platform::writePath(QStringLiteral("Temp\\raport.htm"));
    if (!platform::writeBytes(raport, stronaRaportu(BuforWatek).toUtf8()))
        throw platform::Error(QStringLiteral("Could not write %1").arg(raport));
    m_host->pokazStrone(raport);
}

void RunnersController::pokazCiasteczka()
{
    // An open window is refreshed even when the run sent no cookies, so it does not show old ones.
    // A new one is made only for cookies and with the setting on.
    if (Ciasteczka)
        Ciasteczka->pokazWynik(ostatniWynik);
    if (ostatniWynik.ciasteczka.isEmpty() || !m_okno.ustawienia().Konf_PoAnalizieCookie)
        return;
    // Null before the first use and again once the window was closed, as closing deletes it.
    if (!Ciasteczka) {
        Ciasteczka = new TCiasteczka(m_okno.okno());
        Ciasteczka->pokazWynik(ostatniWynik);
    }
    Ciasteczka->ustawPlaskie(m_okno.ustawienia().Konf_PlaskieIkony);
    ZaladujJezyk(Ciasteczka);
    Ciasteczka->show();
    Ciasteczka->raise();
}

void RunnersController::pokazBlad(TEdytor &dokument, const QString &liniaBledu)
{
    const BladSkryptu blad = tekstBledu(liniaBledu, m_host->nazwaJezyka() == u"polski");
    const QString tekst = m_okno.komunikat(shell::SlotBlad) + u' ' + blad.tekst;
    InfoBlad->setText(tekst);
    // The width is an estimate, 6 pixels a character and 5 over: 40 characters give 245.
    InfoBlad->setGeometry(0, 0, int(tekst.size()) * 6 + 5, InfoBlad->sizeHint().height());
    InfoBlad->show();
    InfoBlad->raise();
    if (blad.linia > 0 && dokument.Edytor) {
        // The old and the new marked line are both redrawn: going from 12 to 30 invalidates 12,
        // then 30. When the message names no line, the bar is shown alone.
        const int stara = dokument.ZaznaczonaLinia;
        dokument.ZaznaczonaLinia = blad.linia;
        if (stara > 0)
            dokument.Edytor->invalidateLine(stara);
        dokument.Edytor->invalidateLine(blad.linia);
        dokument.Edytor->setCaretXY({blad.linia, 1});
        dokument.Edytor->setFocus();
    }
}

void RunnersController::stronaZakryta(const QString &sciezka)
{
    if (sciezka == m_stronaWyniku && !m_stronaNaZewnatrz)
        usunStroneWyniku();
}

void RunnersController::dokumentZamykany(const TEdytor &dokument)
{
    // Only the address is compared; it is cleared below so that a later document placed there is
    // not taken for this one.
    if (&dokument != m_dokumentWyniku)
        return;
    m_dokumentWyniku = nullptr;
    if (!m_stronaNaZewnatrz)
        usunStroneWyniku();
}

// Does not look at m_stronaNaZewnatrz, so the next run and the destructor delete even a page given
// to an outside browser.
void RunnersController::usunStroneWyniku()
{
    m_dokumentWyniku = nullptr;
    if (m_stronaWyniku.isEmpty())
        return;
    QFile::remove(m_stronaWyniku);
    shell::zapomnijKopie(m_stronaWyniku);
    m_stronaWyniku.clear();
}

QString RunnersController::zapiszStroneWyniku(const QString &folder, const QStringList &linie)
{
    // Only a page this program made is replaced; a user's file of that name stays. The page is
    // listed with the preview copies, so one left by an instance that was killed goes at the
    // next start.
    usunStroneWyniku();
    const QByteArray bajty = linie.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    // Stands as the reason if all 64 names are taken, as utworzNowy leaves it unchanged for
    // Zajety.
    QString przyczyna = m_okno.komunikat(shell::SlotNazwyStronWynikuZajete);
    for (int n = 0; n < 64; ++n) {
        const QString sciezka = folder
                                + (n == 0 ? QStringLiteral("/TEMP-TKW.HTM")
                                          : QStringLiteral("/TEMP-TKW-%1.HTM").arg(n));
        const Utworzenie wynik = utworzNowy(sciezka, bajty, przyczyna);
        if (wynik == Utworzenie::Zajety)
            continue;
        // A write error ends the search, as another name in the same folder is not tried.
        if (wynik == Utworzenie::Blad)
            break;
        m_stronaWyniku = sciezka;
        shell::zapamietajKopie(sciezka);
        return sciezka;
    }
    // Both texts go in with one arg call, so a "%2" in the folder's name is not replaced.
    platform::showError(m_okno.okno(), m_okno.komunikat(shell::SlotStronaWynikuNiezapisana).arg(folder, przyczyna));
    return {};
}

}  // namespace tools

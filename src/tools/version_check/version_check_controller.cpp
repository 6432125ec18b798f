/*
 * Runs the repeated version check and acts on the server's answer. Ticks of Automat show the tips
 * and, at a fixed count, ask the connection probe; its OnTrue leads to one request, during which
 * the timer stands still. koniecZapytania applies the reply, clears the host's busy flag and
 * starts the timer again. A notice address is only remembered until PokazReklame is called.
 */
#include "tools/version_check/version_check_controller.h"

#include "platform/services/launcher.h"
#include "platform/system/program_folder.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/document_list.h"
#include "shell/documents/documents.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_slots.h"
#include "shell/language/tips.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/main_window_core.h"
#include "shell/settings/settings_record.h"
#include "tools/version_check/tisconnect.h"
#include "tools/version_check/tnowawersje.h"
#include "tools/version_check/treklamavis.h"
#include "tools/version_check/version_check_host.h"
#include "tools/version_check/version_query.h"
#include "tools/version_check/version_reply.h"

#include <QTimer>
#include <QUrl>

namespace tools {

namespace {

constexpr int kTagAktualizacji = 4;  // the companion program "VornUpdate.exe"

}  // namespace

VersionCheckController::VersionCheckController(shell::OknoGlowne &okno, std::unique_ptr<VersionCheckHost> host,
                                               QObject *parent)
        : QObject(parent), limitCzasu(TNowaWersje::kLimitCzasu), m_okno(okno), m_host(std::move(host))
{
    // The timer is only set up here, not started.
    Automat = shell::nazwany(new QTimer(this), "Automat");
    Automat->setInterval(2000);
    connect(Automat, &QTimer::timeout, this, &VersionCheckController::AutomatTimer);
    Polaczenie = shell::nazwany(new TIsConnect(this), "IsConnect");
    connect(Polaczenie, &TIsConnect::OnTrue, this, &VersionCheckController::IsConnectTrue);
    connect(Polaczenie, &TIsConnect::OnFalse, this, &VersionCheckController::IsConnectFalse);
}

VersionCheckController::~VersionCheckController() { zatrzymaj(); }

TNowaWersje *VersionCheckController::zapytanie() const { return m_zapytanie; }

TReklamaVis *VersionCheckController::reklama() const { return m_reklama; }

void VersionCheckController::AutomatTimer()
{
    ++AutomatTag;
    shell::TJvTipOfDay &tipsy = m_host->tipsy();
    // Counting from 0, the third tick comes about six seconds after the timer starts. With fewer
    // than three tips Tag stays 0, and later ticks try again.
    if (AutomatTag >= 3 && tipsy.Tag == 0 && tipsy.Tips.size() > 2) {
        if (!m_host->tipsyWylaczone())
            m_host->pokazTipsy();
        tipsy.Tag = 1;  // once a run, whatever the window did
    }
    // A check missed because no document is open is not made up on the next tick; it waits for the
    // next multiple of kOkresSprawdzania.
    if (AutomatTag % kOkresSprawdzania == 0 && !m_host->sprawdzanieWersji()
        && m_okno.dokumenty().lista().IloscDokumentow() > 0)
        Polaczenie->Check();
}

void VersionCheckController::IsConnectTrue()
{
    // Keeps to one request at a time, whoever asked the probe.
    if (m_host->sprawdzanieWersji() || m_zapytanie)
        return;
    const shell::Ustawienia &u = m_okno.ustawienia();
    const QUrl adres = adresZapytania(u.Konf_SerwerAktualizacji, u.IDProgramu, m_host->uruchomien(),
                                      m_host->nazwaJezyka());
    if (adres.isEmpty())
        return;  // no update server is set: nothing is sent
    if (platform::TStatusBar *status = m_okno.pasekStatusu())
        status->setPanelText(7, m_okno.komunikat(shell::SlotLaczenieZSerwerem));
    // The host returns a reference, so this sets its own flag, the one AutomatTimer tests.
    m_host->sprawdzanieWersji() = true;
    Automat->stop();
    // The constructor already sends the request; connecting afterwards is in time because the
    // reply arrives through the event loop.
    m_zapytanie = new TNowaWersje(adres, limitCzasu, this);
    connect(m_zapytanie, &TNowaWersje::zakonczone, this, &VersionCheckController::koniecZapytania);
}

void VersionCheckController::koniecZapytania(bool ok, const QByteArray &odpowiedz)
{
    // This slot runs inside the request's own signal, so the request must not be deleted on the
    // spot.
    if (m_zapytanie)
        m_zapytanie->deleteLater();
    m_zapytanie = nullptr;
    if (ok)
        zastosuj(czytajOdpowiedz(odpowiedz, m_okno.ustawienia().Update, OtwartoStrone));
    else
        m_okno.ustawienia().Konf_NoweWersje = false;  // in memory only: no updater this run
    m_host->sprawdzanieWersji() = false;
    Automat->start();
    // Comes last, so listeners find the flag cleared and the timer running.
    emit sprawdzonoWersje();
}

void VersionCheckController::zastosuj(const WynikWersji &wynik)
{
    // The page opens at once, while the notice waits. Both set OtwartoStrone, which is passed on
    // when a later reply is read.
    if (!wynik.adresStrony.isEmpty()) {
        OtwartoStrone = true;
        platform::launcher().open(wynik.adresStrony);
    }
    if (!wynik.adresReklamy.isEmpty()) {
        OtwartoStrone = true;
        AdresReklamy = wynik.adresReklamy;
    }
    // The updater runs from the program folder by its full path, never from the current folder.
    if (wynik.nowszaWersja && m_okno.ustawienia().Konf_NoweWersje && !UruchomionoAktualizacje
        && platform::programFileExists(QStringLiteral("VornUPdate.exe"))) {
        // Set before the launch, so a later reply in this run does not start the updater again.
        UruchomionoAktualizacje = true;
        shell::uruchomProgramTowarzyszacy(kTagAktualizacji);
    }
}

void VersionCheckController::PokazReklame()
{
    if (AdresReklamy.isEmpty())
        return;
    if (!m_reklama)
        m_reklama = new TReklamaVis(m_okno.okno());
    const QUrl adres(AdresReklamy);
    // adres already holds the address; clearing the text makes another call do nothing until a
    // reply brings a new one.
    AdresReklamy.clear();
    m_reklama->pokaz(adres);
}

void VersionCheckController::zatrzymaj()
{
    if (m_zapytanie) {
        // Disconnected first, so koniecZapytania cannot be called on a controller being destroyed;
        // deleting the request then aborts its reply.
        m_zapytanie->disconnect(this);
        delete m_zapytanie;
    }
}

}  // namespace tools

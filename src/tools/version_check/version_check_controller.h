// The 2 s timer `Automat` (the tips window once, and every six minutes with a document open
// the version check), the connection probe, the request to the update server and what its
// reply asks for: a page opened, a notice shown by the 1 s timer, the updater started.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QTimer;
class TIsConnect;
class TNowaWersje;
class TReklamaVis;

namespace shell {
class OknoGlowne;
}

namespace tools {

class VersionCheckHost;
struct WynikWersji;

class VersionCheckController : public QObject {
    Q_OBJECT
public:
    static constexpr int kOkresSprawdzania = 180;  // Automat ticks: six minutes

    VersionCheckController(shell::OknoGlowne &okno, std::unique_ptr<VersionCheckHost> host, QObject *parent);
    ~VersionCheckController() override;

    QTimer *Automat = nullptr;  // 2 s; its tick count is AutomatTag
    int AutomatTag = 0;
    TIsConnect *Polaczenie = nullptr;
    bool OtwartoStrone = false;  // a "#R" or "#K" line was acted on in this run
    bool UruchomionoAktualizacje = false;  // the updater was started in this run
    QString AdresReklamy;  // left for the 1 s timer's notice window; empty when none
    int limitCzasu;  // of one request, ms

    void AutomatTimer();
    void IsConnectTrue();
    void IsConnectFalse() {}
    // The 1 s timer's notice step: the notice window for an address that was left.
    void PokazReklame();
    // The program ends: a running request is dropped unapplied.
    void zatrzymaj();

    TNowaWersje *zapytanie() const;  // the running request, nullptr when none runs
    TReklamaVis *reklama() const;  // the notice window while it is open

signals:
    void sprawdzonoWersje();  // a request ended and its reply, if any, was applied

private:
    void zastosuj(const WynikWersji &wynik);
    void koniecZapytania(bool ok, const QByteArray &odpowiedz);

    shell::OknoGlowne &m_okno;
    std::unique_ptr<VersionCheckHost> m_host;
    QPointer<TNowaWersje> m_zapytanie;
    QPointer<TReklamaVis> m_reklama;
};

}  // namespace tools

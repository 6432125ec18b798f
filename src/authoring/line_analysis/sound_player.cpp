#include "authoring/line_analysis/sound_player.h"

#include "authoring/line_analysis/sound_thread.h"

#include <QAudioDevice>
#include <QDeadlineTimer>
#include <QList>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>
#include <utility>

namespace authoring {

namespace {

// How long an opening may take before its thread counts as locked inside the player, and how
// many openings of one file are tried.
constexpr int kCzasOtwarcia = 5000;
constexpr int kProbyOtwarcia = 3;
// How long the end waits for the sounds' threads to let their players go.
constexpr int kCzasKonca = 2000;

// Each opened file gets a player of its own on a thread of its own (WatekDzwieku), and a player
// that has played to its end is never used again: playing once more opens the file anew. An
// opening that does not return in time is given up, its thread left locked, and tried again.
class OdtwarzaczQt : public OdtwarzaczDzwieku {
public:
    OdtwarzaczQt()
    {
        m_straz.setSingleShot(true);
        m_straz.setInterval(kCzasOtwarcia);
        QObject::connect(&m_straz, &QTimer::timeout, &m_straz, [this] { otwarcieUtknelo(); });
    }
    ~OdtwarzaczQt() override
    {
        zamknij();
        // The players are let go before the program goes on to its end. This may run inside a
        // notice of one of them: their objects go from the event loop.
        QDeadlineTimer termin(kCzasKonca);
        for (const QPointer<WatekDzwieku> &utwor : std::as_const(m_konczace))
            if (utwor)
                utwor->wait(termin);
    }

    void otworz(const QString &sciezka) override
    {
        zamknij();
        m_sciezka = sciezka;
        m_proby = 0;
        m_zaladowanieZgloszone = false;
        m_gra = false;
        nowyUtwor();
    }
    void graj() override
    {
        if (!m_utwor)
            return;
        m_gra = true;
        if (m_skonczony) {
            puscUtwor();
            m_proby = 0;
            nowyUtwor();
        }
        m_utwor->polecenie(WatekDzwieku::Polecenie::Graj);
    }
    void pauza() override
    {
        m_gra = false;
        if (m_utwor && !m_skonczony)
            m_utwor->polecenie(WatekDzwieku::Polecenie::Pauza);
    }
    // A sound at its end is at its start for the next play.
    void stop() override
    {
        m_gra = false;
        if (m_utwor && !m_skonczony)
            m_utwor->polecenie(WatekDzwieku::Polecenie::Stop);
    }
    void zamknij() override
    {
        m_gra = false;
        if (m_utwor)
            puscUtwor();
    }
    bool mozeGrac() const override { return !QMediaDevices::audioOutputs().isEmpty(); }

private:
    void nowyUtwor()
    {
        m_skonczony = false;
        // Asked here, on the window's thread, where Qt Multimedia keeps its devices.
        const QAudioDevice wyjscie = QMediaDevices::defaultAudioOutput();
        const quint64 pokolenie = ++m_pokolenie;
        m_utwor = new WatekDzwieku(m_sciezka, wyjscie, [this, pokolenie](WatekDzwieku::Wiesc wiesc) {
            if (pokolenie == m_pokolenie)
                odebrano(wiesc);
        });
        m_utwor->start();
        m_straz.start();
    }
    void puscUtwor()
    {
        m_straz.stop();
        m_utwor->zakoncz();
        m_konczace.removeIf([](const QPointer<WatekDzwieku> &u) { return u.isNull(); });
        m_konczace.append(m_utwor);
        m_utwor = nullptr;
    }
    void odebrano(WatekDzwieku::Wiesc wiesc)
    {
        switch (wiesc) {
        case WatekDzwieku::Wiesc::Otwarty:
            m_straz.stop();
            return;
        case WatekDzwieku::Wiesc::Zaladowany:
            // Once an opening: not again when a sound at its end opens anew to play.
            if (!std::exchange(m_zaladowanieZgloszone, true))
                zglosZaladowanie();
            return;
        case WatekDzwieku::Wiesc::Koniec:
            m_skonczony = true;
            m_gra = false;
            zglosKoniec();
            return;
        case WatekDzwieku::Wiesc::Blad:
            zglosBlad();
            return;
        }
    }
    // The thread is locked inside the player: it is left to itself (never waited for), and the
    // file opens on a new one, played if it was playing.
    void otwarcieUtknelo()
    {
        m_utwor->zakoncz();
        m_utwor = nullptr;
        if (++m_proby >= kProbyOtwarcia) {
            m_gra = false;
            zglosBlad();
            return;
        }
        const bool gra = m_gra;
        nowyUtwor();
        if (gra)
            m_utwor->polecenie(WatekDzwieku::Polecenie::Graj);
    }

    QString m_sciezka;
    QPointer<WatekDzwieku> m_utwor;
    QList<QPointer<WatekDzwieku>> m_konczace;  // let go, their players still going
    QTimer m_straz;  // the opening's time
    quint64 m_pokolenie = 0;
    int m_proby = 0;
    bool m_skonczony = false;  // the player has played to its end
    bool m_gra = false;  // play was asked and not stopped since
    bool m_zaladowanieZgloszone = false;
};

}  // namespace

std::unique_ptr<OdtwarzaczDzwieku> odtwarzaczMultimediow() { return std::make_unique<OdtwarzaczQt>(); }

std::function<std::unique_ptr<OdtwarzaczDzwieku>()> &fabrykaOdtwarzacza()
{
    static std::function<std::unique_ptr<OdtwarzaczDzwieku>()> fabryka = odtwarzaczMultimediow;
    return fabryka;
}

}  // namespace authoring

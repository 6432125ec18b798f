#include "authoring/line_analysis/sound_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace authoring {

namespace {

class OdtwarzaczQt : public OdtwarzaczDzwieku {
public:
    // Each file gets a player of its own: a new source given to a player whose decoder threads
    // are still busy with the last one can lock the main thread for good.
    void otworz(const QString &sciezka) override
    {
        zamknij();
        const quint64 pokolenie = ++m_pokolenie;
        if (!m_wyjscie)
            m_wyjscie = std::make_unique<QAudioOutput>();
        m_gracz = std::make_unique<QMediaPlayer>();
        m_gracz->setAudioOutput(m_wyjscie.get());
        QMediaPlayer *gracz = m_gracz.get();
        QObject::connect(gracz, &QMediaPlayer::errorOccurred, gracz, [this, pokolenie](QMediaPlayer::Error blad) {
            if (blad != QMediaPlayer::NoError)
                pozniej(pokolenie, &OdtwarzaczQt::zglosBlad);
        });
        QObject::connect(gracz, &QMediaPlayer::mediaStatusChanged, gracz,
                         [this, pokolenie](QMediaPlayer::MediaStatus s) {
                             if (s == QMediaPlayer::InvalidMedia)
                                 pozniej(pokolenie, &OdtwarzaczQt::zglosBlad);
                             else if (s == QMediaPlayer::LoadedMedia)
                                 pozniej(pokolenie, &OdtwarzaczQt::zglosZaladowanie);
                             else if (s == QMediaPlayer::EndOfMedia)
                                 pozniej(pokolenie, &OdtwarzaczQt::zglosKoniec);
                         });
        gracz->setSource(QUrl::fromLocalFile(sciezka));
    }
    void graj() override
    {
        if (m_gracz)
            m_gracz->play();
    }
    void pauza() override
    {
        if (m_gracz)
            m_gracz->pause();
    }
    void stop() override
    {
        if (m_gracz)
            m_gracz->stop();
    }
    void zamknij() override
    {
        if (!m_gracz)
            return;
        m_gracz->disconnect();
        m_gracz->stop();
        m_gracz.reset();
    }
    bool mozeGrac() const override { return !QMediaDevices::audioOutputs().isEmpty(); }

private:
    // The notice goes out from the event loop, and only while the file it is about is still
    // the one open. The reaction may close that player: the call belongs to m_kontekst.
    void pozniej(quint64 pokolenie, void (OdtwarzaczQt::*zglos)())
    {
        QMetaObject::invokeMethod(
            &m_kontekst,
            [this, pokolenie, zglos] {
                if (m_gracz && pokolenie == m_pokolenie)
                    (this->*zglos)();
            },
            Qt::QueuedConnection);
    }

    QObject m_kontekst;
    quint64 m_pokolenie = 0;
    std::unique_ptr<QAudioOutput> m_wyjscie;
    std::unique_ptr<QMediaPlayer> m_gracz;  // goes first
};

}  // namespace

std::unique_ptr<OdtwarzaczDzwieku> odtwarzaczMultimediow() { return std::make_unique<OdtwarzaczQt>(); }

std::function<std::unique_ptr<OdtwarzaczDzwieku>()> &fabrykaOdtwarzacza()
{
    static std::function<std::unique_ptr<OdtwarzaczDzwieku>()> fabryka = odtwarzaczMultimediow;
    return fabryka;
}

}  // namespace authoring

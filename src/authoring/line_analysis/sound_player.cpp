#include "authoring/line_analysis/sound_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace authoring {

namespace {

class OdtwarzaczQt : public OdtwarzaczDzwieku {
public:
    void otworz(const QString &sciezka) override
    {
        if (!m_gracz) {
            m_gracz = std::make_unique<QMediaPlayer>();
            m_wyjscie = std::make_unique<QAudioOutput>();
            m_gracz->setAudioOutput(m_wyjscie.get());
            QObject::connect(m_gracz.get(), &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error blad) {
                if (blad != QMediaPlayer::NoError)
                    zglosBlad();
            });
            QObject::connect(m_gracz.get(), &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus s) {
                if (s == QMediaPlayer::InvalidMedia)
                    zglosBlad();
                else if (s == QMediaPlayer::LoadedMedia)
                    zglosZaladowanie();
                else if (s == QMediaPlayer::EndOfMedia)
                    zglosKoniec();
            });
        }
        m_gracz->setSource(QUrl::fromLocalFile(sciezka));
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
        m_gracz->stop();
        m_gracz->setSource(QUrl());
    }

private:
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

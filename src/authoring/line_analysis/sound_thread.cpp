/*
 * Runs a media player inside a thread's own event loop and passes messages both ways through
 * queued calls. Commands go to m_odbiorca, which lives on the sound's thread; notices go to the
 * thread object itself, which lives with its maker. No lock is needed, since each side touches its
 * own fields. zakoncz queues the loop's exit, after which run() destroys the player and the
 * finished thread deletes this object.
 */
#include "authoring/line_analysis/sound_thread.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace authoring {

WatekDzwieku::WatekDzwieku(const QString &sciezka, const QAudioDevice &wyjscie, std::function<void(Wiesc)> wiesci)
        : m_sciezka(sciezka), m_wyjscie(wyjscie), m_wiesci(std::move(wiesci)), m_odbiorca(new QObject)
{
    // The receiver has no parent, as Qt cannot move a child object to another thread. Commands
    // queued before exec() starts wait there and run in order.
    m_odbiorca->moveToThread(this);
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

// Only once the thread has ended (or never ran): run() has let the receiver go then.
WatekDzwieku::~WatekDzwieku() { delete m_odbiorca; }

void WatekDzwieku::polecenie(Polecenie polecenie)
{
    if (m_konczy)
        return;
    QMetaObject::invokeMethod(
        m_odbiorca,
        [this, polecenie] {
            if (!m_gracz)
                return;
            switch (polecenie) {
            case Polecenie::Graj:
                m_gracz->play();
                return;
            case Polecenie::Pauza:
                m_gracz->pause();
                return;
            case Polecenie::Stop:
                m_gracz->stop();
                return;
            }
        },
        Qt::QueuedConnection);
}

void WatekDzwieku::zakoncz()
{
    if (std::exchange(m_konczy, true))
        return;
    // The notices already queued find no reaction when they arrive, so the owner may be gone by
    // then.
    m_wiesci = nullptr;
    // After the commands already queued; the player goes when run() leaves its loop.
    QMetaObject::invokeMethod(
        m_odbiorca, [this] { exit(); }, Qt::QueuedConnection);
}

void WatekDzwieku::wiesc(Wiesc wiesc)
{
    // The reaction may end this sound and open another: it holds a copy of itself.
    QMetaObject::invokeMethod(
        this,
        [this, wiesc] {
            if (const std::function<void(Wiesc)> reakcja = m_wiesci)
                reakcja(wiesc);
        },
        Qt::QueuedConnection);
}

void WatekDzwieku::run()
{
    {
        QAudioOutput wyjscie(m_wyjscie);
        QMediaPlayer gracz;  // goes first
        gracz.setAudioOutput(&wyjscie);
        // The player is the context object, so the handler runs on this thread; with this as
        // context it would be queued to the maker's thread.
        connect(&gracz, &QMediaPlayer::errorOccurred, &gracz, [this](QMediaPlayer::Error blad) {
            if (blad != QMediaPlayer::NoError)
                wiesc(Wiesc::Blad);
        });
        connect(&gracz, &QMediaPlayer::mediaStatusChanged, &gracz, [this](QMediaPlayer::MediaStatus stan) {
            if (stan == QMediaPlayer::InvalidMedia)
                wiesc(Wiesc::Blad);
            else if (stan == QMediaPlayer::LoadedMedia)
                wiesc(Wiesc::Zaladowany);
            else if (stan == QMediaPlayer::EndOfMedia)
                wiesc(Wiesc::Koniec);
        });
        m_gracz = &gracz;
        gracz.setSource(QUrl::fromLocalFile(m_sciezka));
        wiesc(Wiesc::Otwarty);
        exec();
        m_gracz = nullptr;
        // Keeps the player's destruction from sending further notices.
        gracz.disconnect();
    }
    // Deleted here, on the thread it lives on; the null pointer makes the destructor's delete do
    // nothing.
    delete m_odbiorca;
    m_odbiorca = nullptr;
}

}  // namespace authoring

// One opened sound on a thread of its own. Qt Multimedia's player and its audio output are made,
// driven and deleted on that thread, never on the window's: Qt 6.4's GStreamer player can lock
// for good while it opens a file (the opening's seek waits for the decoder's lock, held by the
// decoder's streaming thread, which waits in the player's own pad handling for a lock the
// seek holds). Such a lock then holds this thread only; the window goes on.
#pragma once

#include <QAudioDevice>
#include <QString>
#include <QThread>
#include <functional>

class QMediaPlayer;

namespace authoring {

class WatekDzwieku : public QThread {
public:
    enum class Wiesc { Otwarty, Zaladowany, Koniec, Blad };
    enum class Polecenie { Graj, Pauza, Stop };

    // The file opens once the thread runs (start()). The notices come to wiesci on this object's
    // thread (the one that made it) from its event loop: Otwarty when the opening returned,
    // then Zaladowany, Koniec or Blad as the player tells them.
    WatekDzwieku(const QString &sciezka, const QAudioDevice &wyjscie, std::function<void(Wiesc)> wiesci);
    ~WatekDzwieku() override;

    // Queued to the sound's thread, in order.
    void polecenie(Polecenie polecenie);
    // No notice comes any more and no command is taken; the player goes on the sound's thread,
    // which then ends, and this object is deleted from the event loop. A thread locked inside the
    // player is left where it is.
    void zakoncz();

protected:
    void run() override;

private:
    void wiesc(Wiesc wiesc);  // from the sound's thread

    const QString m_sciezka;
    const QAudioDevice m_wyjscie;
    std::function<void(Wiesc)> m_wiesci;  // the owner's thread only
    bool m_konczy = false;  // the owner's thread only
    QObject *m_odbiorca;  // lives on the sound's thread: the commands are queued to it
    QMediaPlayer *m_gracz = nullptr;  // the sound's thread only
};

}  // namespace authoring

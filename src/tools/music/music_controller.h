// The music playlist's player "MediaPlayer" on the side panel's analysis page: play, stop,
// next, previous and eject over the playlist the opening filled. A playlist started by play
// goes on from track to track until stopped; a track that cannot play is named in the status
// bar and stops the player, and so does a system without sound output.
#pragma once

#include <QObject>
#include <memory>

class QToolButton;
class QWidget;

namespace authoring {
class OdtwarzaczDzwieku;
}

namespace tools {

class MusicHost;

class MusicController : public QObject {
    Q_OBJECT
public:
    enum class Przycisk { Play, Stop, Next, Prev, Eject };

    // zakladka: the page that gets the player bar (hidden until a track plays).
    MusicController(QWidget *zakladka, std::unique_ptr<MusicHost> host, QObject *parent);
    ~MusicController() override;

    QWidget *MediaPlayer = nullptr;
    QToolButton *Play = nullptr;
    QToolButton *Stop = nullptr;
    QToolButton *Prev = nullptr;
    QToolButton *Next = nullptr;
    QToolButton *Eject = nullptr;
    int Tag = 0;  // 1: the next track follows when this one ends

    void GrajMP3();
    // The player's notice: the track ended (koniec) or could not be played.
    void MediaPlayerNotify(bool koniec);
    // After the player's own action for a button.
    void MediaPlayerPostClick(Przycisk przycisk);

private:
    authoring::OdtwarzaczDzwieku &odtwarzacz();
    void przyciski(bool play, bool stop, bool eject);
    void nieGra();

    std::unique_ptr<MusicHost> m_host;
    std::unique_ptr<authoring::OdtwarzaczDzwieku> m_odtwarzacz;
    bool m_otwarty = false;
    bool m_grajPoZaladowaniu = false;
};

}  // namespace tools

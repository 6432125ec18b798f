// A sound player that records its calls instead of playing (tests need no audio device), and
// refuses the files it is told to; the others are loaded at once.
#pragma once

#include "authoring/line_analysis/sound_player.h"

#include <QFileInfo>
#include <QStringList>
#include <functional>
#include <memory>

namespace vtest {

struct RecordingPlayer : authoring::OdtwarzaczDzwieku {
    QStringList *calls;
    QStringList refused;  // file names whose opening reports an error
    bool device = true;  // the system has a sound output
    explicit RecordingPlayer(QStringList *c, QStringList r = {}, bool d = true)
            : calls(c), refused(std::move(r)), device(d)
    {
    }
    bool mozeGrac() const override { return device; }
    void otworz(const QString &path) override
    {
        const QString name = QFileInfo(path).fileName();
        calls->append("open " + name);
        if (refused.contains(name))
            zglosBlad();
        else
            zglosZaladowanie();
    }
    void end() { zglosKoniec(); }  // the sound played to its end
    void graj() override { calls->append("play"); }
    void pauza() override { calls->append("pause"); }
    void stop() override { calls->append("stop"); }
    void zamknij() override { calls->append("close"); }
};

// Every player the program makes is a recording one for the life of a scope; last() is the
// one made last.
class PlayerScope {
public:
    explicit PlayerScope(QStringList *calls, QStringList refused = {}, bool device = true)
            : m_before(authoring::fabrykaOdtwarzacza())
    {
        authoring::fabrykaOdtwarzacza() = [calls, refused, device] {
            auto p = std::make_unique<RecordingPlayer>(calls, refused, device);
            last() = p.get();
            return p;
        };
    }
    ~PlayerScope() { authoring::fabrykaOdtwarzacza() = m_before; }
    PlayerScope(const PlayerScope &) = delete;
    PlayerScope &operator=(const PlayerScope &) = delete;
    static RecordingPlayer *&last()
    {
        static RecordingPlayer *p = nullptr;
        return p;
    }

private:
    std::function<std::unique_ptr<authoring::OdtwarzaczDzwieku>()> m_before;
};

}  // namespace vtest

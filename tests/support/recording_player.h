// A sound player that records its calls instead of playing (tests need no audio device), and
// refuses the files it is told to.
#pragma once

#include "authoring/line_analysis/sound_player.h"

#include <QFileInfo>
#include <QStringList>

namespace vtest {

struct RecordingPlayer : authoring::OdtwarzaczDzwieku {
    QStringList *calls;
    QStringList refused;  // file names whose opening reports an error
    explicit RecordingPlayer(QStringList *c, QStringList r = {}) : calls(c), refused(std::move(r)) {}
    void otworz(const QString &path) override
    {
        const QString name = QFileInfo(path).fileName();
        calls->append("open " + name);
        if (refused.contains(name))
            zglosBlad();
    }
    void graj() override { calls->append("play"); }
    void pauza() override { calls->append("pause"); }
    void stop() override { calls->append("stop"); }
    void zamknij() override { calls->append("close"); }
};

}  // namespace vtest

/*
 * Answers the primary screen's width, asking first a replaceable function kept in a function-local
 * static, whenever one is set.
 */
#include "shell/settings/screen_width.h"

#include <QGuiApplication>
#include <QScreen>

namespace shell {

std::function<int()> &szerokoscEkranuTest()
{
    static std::function<int()> seam;
    return seam;
}

int szerokoscEkranu()
{
    if (szerokoscEkranuTest())
        return szerokoscEkranuTest()();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

}  // namespace shell

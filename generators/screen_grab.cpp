// screen_grab FILE.png [X Y WIDTH HEIGHT]: the screen of $DISPLAY, or that part of it, written as
// a PNG (scripts/make-screenshot).
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QScreen *screen = QGuiApplication::primaryScreen();
    if ((args.size() != 2 && args.size() != 6) || !screen) {
        std::fprintf(stderr, "usage: screen_grab FILE.png [X Y WIDTH HEIGHT] (with a display)\n");
        return 2;
    }
    int part[4] = {0, 0, -1, -1};
    for (int i = 0; i < 4 && args.size() == 6; ++i)
        part[i] = args[2 + i].toInt();
    const QPixmap shot = screen->grabWindow(0, part[0], part[1], part[2], part[3]);
    if (shot.isNull() || !shot.save(args[1], "PNG")) {
        std::fprintf(stderr, "screen_grab: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}

// Prints what platform::readLockKeys() reports as "known caps num scroll" (0/1 each).
// With the argument "caps" it first locks Caps Lock on the X server it runs on.
#include "platform/system/lock_keys.h"

#include <QGuiApplication>
#include <cstdio>

#ifdef VORNIK_HAVE_X11
#include <X11/XKBlib.h>
#endif

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
#ifdef VORNIK_HAVE_X11
    if (argc > 1 && QByteArray(argv[1]) == "caps") {
        if (auto *x11 = app.nativeInterface<QNativeInterface::QX11Application>()) {
            XkbLockModifiers(x11->display(), XkbUseCoreKbd, LockMask, LockMask);
            XSync(x11->display(), False);
        }
    }
#endif
    const platform::LockKeys keys = platform::readLockKeys();
    std::printf("%d %d %d %d\n", keys.known, keys.caps, keys.num, keys.scroll);
    return 0;
}

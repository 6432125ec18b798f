/*
 * Reads the lock keys from the X server through Xkb: the display comes from Qt, the indicator
 * state arrives as one bit mask, and each key is tested with a bit looked up by indicator name.
 * Without VORNIK_HAVE_X11, or when the display or the state cannot be had, the default LockKeys
 * goes back with known false.
 */
#include "platform/system/lock_keys.h"

#include <QGuiApplication>

#ifdef VORNIK_HAVE_X11
#include <X11/XKBlib.h>
#undef Bool
#undef None
#undef Status
#undef KeyPress
#undef KeyRelease
#endif

namespace platform {

#ifdef VORNIK_HAVE_X11
namespace {

// The indicator's bit in the state mask, found by its name; standard position when unnamed.
unsigned indicatorBit(Display *display, const char *name, int standardIndex)
{
    int index = standardIndex;
    // True asks for an existing atom and creates none. The result is compared with 0 because None
    // is undefined above.
    const Atom atom = XInternAtom(display, name, True);
    if (atom != 0) {
        int found = -1;
        if (XkbGetNamedIndicator(display, atom, &found, nullptr, nullptr, nullptr) && found >= 0)
            index = found;
    }
    // Index 1 gives the mask 2, the second bit of the state.
    return 1u << index;
}

struct IndicatorBits {
    Display *display = nullptr;
    unsigned caps = 0, num = 0, scroll = 0;
};

// Looked up once per display: the names do not move while the program runs.
const IndicatorBits &indicatorBits(Display *display)
{
    static IndicatorBits bits;
    // Each lookup asks the server, so the results are kept until another display pointer comes in.
    if (bits.display != display) {
        bits.display = display;
        bits.caps = indicatorBit(display, "Caps Lock", 0);
        bits.num = indicatorBit(display, "Num Lock", 1);
        bits.scroll = indicatorBit(display, "Scroll Lock", 2);
    }
    return bits;
}

Display *x11Display()
{
    // Under another platform plugin, such as Wayland, there is no X display to ask for.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

}  // namespace
#endif

LockKeys readLockKeys()
{
    LockKeys keys;
#ifdef VORNIK_HAVE_X11
    Display *display = x11Display();
    if (!display)
        return keys;
    unsigned state = 0;
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != 0)  // 0 is Success
        return keys;
    const IndicatorBits &bits = indicatorBits(display);
    // Set only once the state has been read, so false flags with known true mean keys that are
    // really off.
    keys.known = true;
    keys.caps = state & bits.caps;
    keys.num = state & bits.num;
    keys.scroll = state & bits.scroll;
#endif
    return keys;
}

}  // namespace platform

// The state of the Caps, Num and Scroll Lock keys, where the window system tells it.
#pragma once

namespace platform {

struct LockKeys {
    bool known = false;  // false: the window system does not tell; leave the panels as they are
    bool caps = false;
    bool num = false;
    bool scroll = false;

    bool operator==(const LockKeys &) const = default;
};

// Read from the X server's keyboard indicators when the application runs under xcb;
// unknown elsewhere.
LockKeys readLockKeys();

}  // namespace platform

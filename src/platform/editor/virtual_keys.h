// Windows virtual-key codes of the keys the program's shortcuts name by place: the digit row and
// the punctuation keys, found from where the key sits on the keyboard, whatever the layout.
#pragma once

class QKeyEvent;

namespace platform {

enum VirtualKey : int {
    VK_0 = 0x30,  // VK_1 .. VK_9 follow
    VK_OEM_1 = 0xBA,  // ";:" on a US layout
    VK_OEM_PLUS = 0xBB,
    VK_OEM_COMMA = 0xBC,
    VK_OEM_MINUS = 0xBD,
    VK_OEM_PERIOD = 0xBE,
    VK_OEM_2 = 0xBF,  // "/?"
    VK_OEM_3 = 0xC0,  // "`~"
    VK_OEM_4 = 0xDB,  // "[{"
    VK_OEM_5 = 0xDC,  // "\|"
    VK_OEM_6 = 0xDD,  // "]}"
    VK_OEM_7 = 0xDE,  // "'\""
};

// The key's code: from its XKB key code (what every Linux platform gives as the native scan
// code) when there is one, else from its Qt key as a US layout produces it (shifted digits
// included). 0 for keys outside the digit row and the punctuation keys.
int virtualKey(const QKeyEvent &event);
// The same from the parts of an event: the native scan code (0: none) and the Qt key.
int virtualKey(unsigned scanCode, int qtKey);

}  // namespace platform

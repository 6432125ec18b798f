/*
 * Finds a key's Windows code from one of two tables. virtualKey splits an event into its native
 * scan code and Qt key, turning keypad keys away with 0. It then asks zKodu, which works by the
 * key's place, or zKlawisza, which works by the character a US layout gives. Nothing here keeps
 * state between calls.
 */
#include "platform/editor/virtual_keys.h"

#include <QKeyEvent>

namespace platform {

namespace {

// XKB key codes are evdev codes + 8.
constexpr unsigned kXkb = 8;

// A code below 8 wraps round in the unsigned subtraction to a huge number, matches no case and
// gives 0.
int zKodu(unsigned kod)
{
    // Code 10 (evdev 2) gives VK_0 + 1 and code 18 gives VK_0 + 9. Zero comes after 9, at evdev
    // 11, so the switch handles it.
    if (kod >= kXkb + 2 && kod <= kXkb + 10)  // evdev KEY_1 .. KEY_9
        return VK_0 + int(kod - kXkb - 1);
    switch (kod - kXkb) {
    case 11:
        return VK_0;
    case 12:
        return VK_OEM_MINUS;
    case 13:
        return VK_OEM_PLUS;
    case 26:
        return VK_OEM_4;
    case 27:
        return VK_OEM_6;
    case 39:
        return VK_OEM_1;
    case 40:
        return VK_OEM_7;
    case 41:
        return VK_OEM_3;
    case 43:
        return VK_OEM_5;
    case 51:
        return VK_OEM_COMMA;
    case 52:
        return VK_OEM_PERIOD;
    case 53:
        return VK_OEM_2;
    default:
        return 0;
    }
}

// Shift changes the Qt key but not the result: Key_Semicolon and Key_Colon both give VK_OEM_1,
// Key_3 and Key_NumberSign both give VK_0 + 3.
int zKlawisza(int klawisz)
{
    if (klawisz >= Qt::Key_0 && klawisz <= Qt::Key_9)
        return VK_0 + (klawisz - Qt::Key_0);
    switch (klawisz) {
    case Qt::Key_ParenRight:
        return VK_0;
    case Qt::Key_Exclam:
        return VK_0 + 1;
    case Qt::Key_At:
        return VK_0 + 2;
    case Qt::Key_NumberSign:
        return VK_0 + 3;
    case Qt::Key_Dollar:
        return VK_0 + 4;
    case Qt::Key_Percent:
        return VK_0 + 5;
    case Qt::Key_AsciiCircum:
        return VK_0 + 6;
    case Qt::Key_Ampersand:
        return VK_0 + 7;
    case Qt::Key_Asterisk:
        return VK_0 + 8;
    case Qt::Key_ParenLeft:
        return VK_0 + 9;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return VK_OEM_1;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return VK_OEM_PLUS;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return VK_OEM_COMMA;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return VK_OEM_MINUS;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return VK_OEM_PERIOD;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return VK_OEM_2;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return VK_OEM_3;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return VK_OEM_4;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return VK_OEM_5;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return VK_OEM_6;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return VK_OEM_7;
    default:
        return 0;
    }
}

}  // namespace

int virtualKey(unsigned scanCode, int qtKey)
{
    // A nonzero scan code decides alone: when its table gives 0, the Qt key is not tried.
    if (scanCode != 0)
        return zKodu(scanCode);
    return zKlawisza(qtKey);
}

int virtualKey(const QKeyEvent &event)
{
    // The keypad's digits are keys of their own.
    if (event.modifiers() & Qt::KeypadModifier)
        return 0;
    return virtualKey(event.nativeScanCode(), event.key());
}

}  // namespace platform

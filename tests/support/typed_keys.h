// Typing into a widget as a user does: the widget gets the keyboard focus first and each key goes
// where keys go at the time (the widget with the focus, or a popup that opened meanwhile), key by
// key (letters outside Latin-1 included, "\r" as Return), or as an input method's commit with no
// key event.
#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace vtest {

// Gives widget the keyboard focus as a click into it would, its window made the active one;
// false (and the test failed) when the focus goes elsewhere.
bool focusOn(QWidget *widget);
void typeKeys(QWidget *widget, const QString &text);
// The press and the release each go where keys go at the time: a key may move the focus.
void pressKey(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key pressed in window, made the active one: it goes to the widget with the focus there, or
// to the window when none has it (a window's shortcut).
void pressInWindow(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void commitText(QWidget *widget, const QString &text);
// A key pressed where keys go now (an open menu, the focus widget), its release where they go
// once the press is handled.
void pressWhereKeysGo(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace vtest

// Where a tool window of its own (not a dialog, which Qt places itself) first opens.
#pragma once

class QWidget;

namespace platform {

// Centres the window over its parent's window (over the screen when it has none shown), kept
// within the screen's free area: it never opens at 0,0 over the main window's menus.
void wysrodkujNadRodzicem(QWidget *okno);

}  // namespace platform

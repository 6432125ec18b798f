// The main window's icons: its menu items and toolbar buttons from the window's image list.
#include "app/main_window/tmglowny.h"

#include "shell/icons/image_list.h"
#include "shell/icons/window_icons.h"

void TMGlowny::zbudujIkony() { (new shell::IkonyOkna(*this, shell::obrazyOkna()))->nadaj(); }

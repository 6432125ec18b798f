// The insertion menus and toolbars of the main window: every snippet, list and slot command
// as a menu item or tool button carrying its command Tag, all calling the dispatcher; and the
// ASCII table's double click, context menu and focus.
#pragma once

class TMGlowny;

namespace authoring {

void zbudujMenuWstawiania(TMGlowny &okno);
void zbudujPaskiWstawiania(TMGlowny &okno);
void podlaczTabeleAscii(TMGlowny &okno);

}  // namespace authoring

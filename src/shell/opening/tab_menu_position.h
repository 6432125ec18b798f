// Where the editor's context menu pops up for a right click on the documents' tabs: at fixed
// offsets from the window's corner, past a side panel on the left and a top toolbar area.
#pragma once

#include <QPoint>

namespace shell {

struct OknoDlaMenuZakladek {
    QPoint lewyGorny;  // the window's outer top-left corner on the screen
    int panelPoLewej = 0;  // the side panel's width when it sits on the left, else 0
    int gornyPasek = 0;  // the top toolbar area's height when it is shown, else 0
};

// klik: the click, relative to the tabs.
QPoint PozycjaMenuZakladek(QPoint klik, const OknoDlaMenuZakladek &okno);

}  // namespace shell

/*
 * Adds up a click and the window's offsets: click (5, 8) and corner (100, 50) without panels give
 * (115, 118).
 */
#include "shell/opening/tab_menu_position.h"

namespace shell {

QPoint PozycjaMenuZakladek(QPoint klik, const OknoDlaMenuZakladek &okno)
{
    return {klik.x() + okno.lewyGorny.x() + 10 + okno.panelPoLewej,
            klik.y() + okno.lewyGorny.y() + 60 + okno.gornyPasek};
}

}  // namespace shell

/*
 * Centres a window, frame included, over its parent's top-level window or else over the screen,
 * then pushes it back inside the available area.
 */
#include "platform/widgets/window_placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// The lower bound wins when the range is reversed: a window larger than the area gets its left or
// top edge at od.
int wZakresie(int wartosc, int od, int doWlacznie) { return std::max(od, std::min(wartosc, doWlacznie)); }

}  // namespace

void wysrodkujNadRodzicem(QWidget *okno)
{
    const QWidget *rodzic = okno->parentWidget() ? okno->parentWidget()->window() : nullptr;
    if (rodzic && !rodzic->isVisible())
        rodzic = nullptr;
    QScreen *ekran = rodzic ? rodzic->screen() : okno->screen();
    const QRect obszar = ekran ? ekran->availableGeometry() : QRect();
    QRect miejsce(QPoint(), okno->frameGeometry().size());
    miejsce.moveCenter(rodzic ? rodzic->frameGeometry().center() : obszar.center());
    if (obszar.isValid()) {
        // QRect::right() is the last column inside, hence the + 1: in an area of columns 0 to 1919
        // a window 400 wide starts at 1520 at most.
        miejsce.moveLeft(wZakresie(miejsce.left(), obszar.left(), obszar.right() + 1 - miejsce.width()));
        miejsce.moveTop(wZakresie(miejsce.top(), obszar.top(), obszar.bottom() + 1 - miejsce.height()));
    }
    okno->move(miejsce.topLeft());
}

}  // namespace platform

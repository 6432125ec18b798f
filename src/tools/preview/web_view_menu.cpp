#include "tools/preview/web_view_menu.h"

#include <QContextMenuEvent>

namespace tools {

void WidokZMenu::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    // The engine asks from within its own message dispatch, which answers no script until it
    // has returned: the menu, and what it asks the page, come once it has.
    const QPoint globalna = event->globalPos();
    QMetaObject::invokeMethod(
        this,
        [this, globalna] {
            emit menuKontekstowe(globalna);
            // The press that asked for the menu has no release here: nothing may keep the mouse.
            if (QWidget *chwyta = QWidget::mouseGrabber(); chwyta && (chwyta == this || isAncestorOf(chwyta)))
                chwyta->releaseMouse();
        },
        Qt::QueuedConnection);
}

}  // namespace tools

/*
 * Puts one toolbar into a Qt::Tool window by making it a child, and hands it back to the window's
 * parent when it is to be docked. An event filter on the toolbar carries its title, hiding and
 * showing over to the window, and closing the window hides the toolbar, so the two stay in step
 * from both sides.
 */
#include "shell/toolbars/floating_toolbar_window.h"

#include <QCloseEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace shell {

OknoPaska::OknoPaska(QToolBar *pasek, QWidget *wlasciciel) : QWidget(wlasciciel, Qt::Tool), m_pasek(pasek)
{
    setObjectName(pasek->objectName() + QStringLiteral("_Okno"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSizeConstraint(QLayout::SetMinimumSize);
    pasek->setParent(this, Qt::Widget);  // no longer a window of its own, if Qt had floated it
    pasek->setMovable(false);  // its handle drags within a main window only
    pasek->setOrientation(Qt::Horizontal);
    uklad->addWidget(pasek);
    setWindowTitle(pasek->windowTitle());
    pasek->installEventFilter(this);
}

QToolBar *OknoPaska::oddajPasek()
{
    QToolBar *pasek = m_pasek;
    // The filter goes first, so that events raised by the reparenting below no longer reach this
    // window.
    pasek->removeEventFilter(this);
    layout()->removeWidget(pasek);
    pasek->setParent(parentWidget());
    pasek->setMovable(true);
    // With m_pasek null, a later closeEvent neither hides the toolbar nor emits zamkniete.
    m_pasek = nullptr;
    hide();
    deleteLater();
    return pasek;
}

void OknoPaska::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_pasek) {
        m_pasek->hide();
        emit zamkniete(m_pasek);
    }
}

bool OknoPaska::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pasek) {
        switch (event->type()) {
        case QEvent::WindowTitleChange:
            setWindowTitle(m_pasek->windowTitle());
            break;
        // Sent when the toolbar itself is explicitly hidden, not when its window is, so hiding the
        // window here does not come back as another event.
        case QEvent::HideToParent:
            hide();
            break;
        case QEvent::ShowToParent:
            show();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace shell

#include "tools/plugins/script_stop.h"

#include "platform/system/termination_signal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tools {

ScriptStop::ScriptStop(QWidget *przycisk) : m_przycisk(przycisk) { qApp->installEventFilter(this); }

ScriptStop::~ScriptStop() { qApp->removeEventFilter(this); }

bool ScriptStop::poll()
{
    if (!m_zatrzymaj && !platform::TerminationSignal::arrived()) {
        // A run started from a queued call would not see the calls queued with it: the event
        // loop takes them up only after a new one comes.
        QCoreApplication::sendPostedEvents();
        // Timers stay out: their handlers are not to run in the middle of a script.
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    }
    return m_zatrzymaj || platform::TerminationSignal::arrived();
}

bool ScriptStop::doPrzycisku(QObject *obj) const
{
    auto *widget = qobject_cast<QWidget *>(obj);
    return m_przycisk && widget && (widget == m_przycisk || m_przycisk->isAncestorOf(widget))
           && m_przycisk->isEnabled();
}

bool ScriptStop::eventFilter(QObject *obj, QEvent *event)
{
    // A box the script opened takes its input as usual.
    if (QApplication::activeModalWidget())
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
            m_zatrzymaj = true;
        event->accept();  // no shortcut runs a command in the middle of a script
        return true;
    }
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return !doPrzycisku(obj);
    case QEvent::Close:
        // The window manager's close waits for the run to end.
        if (event->spontaneous()) {
            event->ignore();
            return true;
        }
        return false;
    default:
        return false;
    }
}

}  // namespace tools

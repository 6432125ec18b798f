/*
 * Checks simulated input against what a real keyboard or mouse could reach. checkUserInput runs
 * before a delivery and notes the event in a list, then compares a key's receiver with keyTarget()
 * or puts a click through clickFault(); inputDelivered takes the event off again. The two calls
 * must come in pairs around each delivery, as the list is how an event passed on by its receiver
 * is recognised. A mismatch fails the running test but does not hold the event back.
 */
#include "support/user_input_check.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest>

namespace vtest {

namespace {

// Names a widget for a message, for example: QLineEdit "name" in QGroupBox of QDialog. A parent
// that is the window itself is left out of the middle part, as the last part names it.
QString described(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("no widget");
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        text += QStringLiteral(" \"") + widget->objectName() + u'"';
    if (widget->parentWidget() && widget->parentWidget() != widget->window())
        text += QStringLiteral(" in ") + QString::fromLatin1(widget->parentWidget()->metaObject()->className());
    if (widget->window() != widget)
        text += QStringLiteral(" of ") + QString::fromLatin1(widget->window()->metaObject()->className());
    return text;
}

// Whether inner is outer or lies inside it (events travel from a child up to its parents).
bool inside(const QWidget *inner, const QWidget *outer)
{
    for (const QWidget *w = inner; w; w = w->parentWidget())
        if (w == outer)
            return true;
    return false;
}

// An application-modal dialog blocks the windows outside it; a window-modal one blocks only the
// windows it descends from. A window that is a child of the dialog stays open to input.
bool blockedByModal(const QWidget *window)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal || inside(window, modal))
        return false;
    if (modal->windowModality() == Qt::ApplicationModal)
        return true;
    for (const QWidget *w = modal->parentWidget(); w; w = w->parentWidget())
        if (w->window() == window)
            return true;
    return false;
}

// Why a press at global on receiver would not reach it from a user's mouse; empty when it would.
QString clickFault(QWidget *receiver, QPoint global)
{
    // Comes before the other checks because a grabber receives the mouse wherever the pointer is,
    // even over a popup or another window.
    if (QWidget *grabber = QWidget::mouseGrabber())
        return grabber == receiver ? QString() : QStringLiteral("the mouse is grabbed by ") + described(grabber);
    if (!receiver->isVisible())
        return QStringLiteral("it is not shown");
    QWidget *window = receiver->window();
    if (const QWidget *popup = QApplication::activePopupWidget(); popup && popup != window)
        return QStringLiteral("a popup is open: ") + described(popup);
    if (blockedByModal(window))
        return QStringLiteral("a modal dialog is open: ") + described(QApplication::activeModalWidget());
    const QPoint local = window->mapFromGlobal(global);
    if (!window->rect().contains(local))
        return QStringLiteral("the point lies outside its window");
    // childAt gives null where the window has no child, and the window itself is then what lies
    // under the pointer.
    QWidget *under = window->childAt(local);
    if (!under)
        under = window;
    // A child of the receiver under the point is no fault, since a press it ignores travels up to
    // the receiver.
    if (!inside(under, receiver))
        return QStringLiteral("it is covered by ") + described(under);
    return {};
}

void report(const QString &what, QObject *receiver, const QString &why)
{
    // The cast holds because checkUserInput lets only widgets through.
    const QString message = QStringLiteral("%1 sent to %2 would not arrive there from a user: %3")
                                .arg(what, described(static_cast<QWidget *>(receiver)), why);
    // Between test functions there is no test to fail, so the message is only logged.
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    else
        qWarning("%s", qPrintable(message));
}

// The keys and clicks in delivery, the innermost last.
QList<const QEvent *> &inDelivery()
{
    static QList<const QEvent *> events;
    return events;
}

}  // namespace

QWidget *keyTarget()
{
    // The order is that of precedence: a keyboard grab beats an open popup, and a popup beats the
    // focus widget, which keeps its focus while the popup is open. The result is null when no
    // window is active.
    if (QWidget *grabber = QWidget::keyboardGrabber())
        return grabber;
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

void checkUserInput(QObject *receiver, QEvent *event)
{
    // Read once per process, so a later change of the variable has no effect. Unset reads as an
    // empty string, which differs from "0" and leaves the check on.
    static const bool checked = qEnvironmentVariable("VORNIK_CHECK_INPUT") != QLatin1String("0");
    if (!checked)
        return;
    const QEvent::Type type = event->type();
    const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride
                     || type == QEvent::InputMethod;
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (!(key || press) || !receiver->isWidgetType())
        return;
    // Asked before the append, or each event would find itself. A repeated event is still
    // appended, because its own inputDelivered call will remove one entry.
    const bool passedOn = inDelivery().contains(event);
    inDelivery().append(event);
    if (passedOn)
        return;
    if (key) {
        // Shortcut overrides and an input method's text are sent, not posted: any source counts.
        const bool sent = type == QEvent::ShortcutOverride || type == QEvent::InputMethod;
        // QTest marks its keys and clicks as spontaneous, like those of the window system. Events
        // that a widget sends on its own lack the mark and are left alone.
        if (!sent && !event->spontaneous())
            return;
        QWidget *target = keyTarget();
        if (target != receiver) {
            const QString what = type == QEvent::InputMethod
                                     ? QStringLiteral("Typed text")
                                     : QStringLiteral("Key ")
                                           + QKeySequence(static_cast<QKeyEvent *>(event)->key()).toString();
            report(what, receiver, QStringLiteral("keys go to ") + described(target));
        }
        return;
    }
    if (!event->spontaneous())
        return;
    const QString why = clickFault(static_cast<QWidget *>(receiver),
                                   static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
    if (!why.isEmpty())
        report(QStringLiteral("A click"), receiver, why);
}

void inputDelivered(QEvent *event)
{
    // Deliveries nest, so the innermost ends first and is last in the list. Events that were not
    // noted, such as paints, do not match and leave the list as it is.
    if (!inDelivery().isEmpty() && inDelivery().last() == event)
        inDelivery().removeLast();
}

}  // namespace vtest

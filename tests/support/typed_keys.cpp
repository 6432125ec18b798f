/*
 * Each helper settles which widget will receive the keys before it sends them. Typing, single keys
 * and committed text begin with focusOn and send nothing when it fails, while pressInWindow only
 * activates the window and takes the focus it finds there. Key events go through QTest; a commit
 * is an input method event sent directly. The receiver is looked up again before a release, since
 * handling the press may have changed it.
 */
#include "support/typed_keys.h"

#include "support/user_input_check.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QWidget>
#include <QtTest>

namespace vtest {

namespace {

// Follows focus proxies to the end of the chain: Qt hands the focus to the proxy, so waiting for
// the outer widget to hold it would time out.
QWidget *focusTarget(QWidget *widget)
{
    while (widget->focusProxy())
        widget = widget->focusProxy();
    return widget;
}

}  // namespace

bool focusOn(QWidget *widget)
{
    QWidget *target = focusTarget(widget);
    if (QApplication::focusWidget() == target)
        return true;
    widget->window()->activateWindow();
    widget->setFocus(Qt::MouseFocusReason);
    if (!QTest::qWaitFor([target] { return QApplication::focusWidget() == target; }, 5000)) {
        QTest::qFail(qPrintable(QStringLiteral("%1 took no focus").arg(widget->metaObject()->className())), __FILE__,
                     __LINE__);
        return false;
    }
    return true;
}

void typeKeys(QWidget *widget, const QString &text)
{
    if (!focusOn(widget))
        return;
    for (const QChar ch : text) {
        // The key code is the upper-case character: 'a' (0x61) gives 0x41, Qt::Key_A. The case
        // typed survives in the event's text.
        const auto key = ch == u'\r' ? Qt::Key_Return : Qt::Key(ch.toUpper().unicode());
        // A completion list that opens meanwhile takes the next keys, as it does a user's.
        QTest::sendKeyEvent(QTest::Press, keyTarget(), key, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, keyTarget(), key, QString(ch), Qt::NoModifier);
    }
}

void pressKey(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (!focusOn(widget))
        return;
    // The press may move the focus or open a menu: the release goes where keys go then.
    pressWhereKeysGo(key, modifiers);
}

void pressInWindow(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        QTest::qFail("the window did not become the active one", __FILE__, __LINE__);
        return;
    }
    QWidget *focus = QApplication::focusWidget();
    // Focus held in another window is not used: the key then goes to window itself.
    QTest::keyPress(focus && focus->window() == window ? focus : window, key, modifiers);
    if (QWidget *target = keyTarget())
        QTest::keyRelease(target, key, modifiers);
}

void pressWhereKeysGo(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = keyTarget();
    if (!target) {
        QTest::qFail("no window takes keys", __FILE__, __LINE__);
        return;
    }
    QTest::keyPress(target, key, modifiers);
    if ((target = keyTarget()))
        QTest::keyRelease(target, key, modifiers);
}

void commitText(QWidget *widget, const QString &text)
{
    if (!focusOn(widget))
        return;
    QInputMethodEvent event;
    event.setCommitString(text);
    // Sent to the holder of the focus, which is the proxy when widget has one.
    QApplication::sendEvent(QApplication::focusWidget(), &event);
}

}  // namespace vtest

// Makes a shown window the active one, as a window manager does when a window shows (the
// offscreen platform leaves a new dialog inactive); true once it is.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace vtest {

inline bool activate(QWidget *window)
{
    // QWidget::activateWindow() asks nothing while the transient parent has the focus.
    if (QWindow *handle = window->windowHandle())
        handle->requestActivate();
    // A window that closes itself meanwhile is never active.
    const QPointer<QWidget> shown = window;
    return QTest::qWaitFor([shown] { return shown && shown->isActiveWindow() && QApplication::focusWidget(); });
}

}  // namespace vtest

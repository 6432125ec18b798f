// Works the next modal dialog of a type once it shows, made the active window as a window
// manager makes a new dialog, as a user works it after it opens. A command chosen from a menu
// opens its dialog only after the menus close: a 0 ms timer would come too early.
#pragma once

#include "support/active_window.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace vtest {

template <class T>
class OnDialog {
public:
    explicit OnDialog(std::function<void(T *)> work) : m_work(std::move(work))
    {
        m_watch.setInterval(5);
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            m_watch.stop();
            m_shown = true;
            if (activate(dialog))
                m_work(dialog);
            // A failed check leaves the dialog open: it is closed, so the test goes on.
            if (auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget()); open == dialog)
                open->reject();
        });
        m_watch.start();
    }
    OnDialog(const OnDialog &) = delete;
    OnDialog &operator=(const OnDialog &) = delete;

    bool shown() const { return m_shown; }

private:
    std::function<void(T *)> m_work;
    QTimer m_watch;
    bool m_shown = false;
};

}  // namespace vtest

// Chooses a main-window item that opens a modal insertion dialog through the menus, as a user
// does: w works the dialog, which is then confirmed with OK (or the button potwierdz names)
// unless w closed it (also after a failed check). The window must be shown.
#pragma once

#include "app/main_window/tmglowny.h"
#include "authoring/dialogs/insertion_dialog.h"
#include "support/active_window.h"
#include "support/user_choice.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace vtest {

template <class Okno>
QWidget *przyciskOK(Okno *okno)
{
    return okno->PrzyciskOK;
}

template <class Okno>
void wOknie(TMGlowny &window, const char *pozycja, const std::function<void(Okno *)> &w,
            QWidget *(*potwierdz)(Okno *) = &przyciskOK<Okno>)
{
    // The menus open before the dialog does: the watch waits for the dialog's own loop.
    bool otwarte = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&watch, &otwarte, w, potwierdz] {
        auto *okno = qobject_cast<Okno *>(QApplication::activeModalWidget());
        if (!okno)
            return;
        watch.stop();
        otwarte = true;
        const auto zamknij = qScopeGuard([okno] {
            if (okno->isVisible())
                okno->reject();
        });
        activate(okno);
        w(okno);
        if (okno->isVisible())
            click(potwierdz(okno));
    });
    watch.start();
    auto *akcja = window.findChild<QAction *>(QLatin1String(pozycja));
    QVERIFY2(akcja, pozycja);
    if (!choose(akcja))
        return;
    QVERIFY2(otwarte, "the item opened no such dialog");
}

}  // namespace vtest

// Chooses a main-window item that opens a modal insertion dialog through the menus, as a user
// does: w works the dialog, which is then confirmed with OK (or the button potwierdz names)
// unless w closed it (also after a failed check). The window must be shown.
#pragma once

#include "app/main_window/tmglowny.h"
#include "authoring/dialogs/insertion_dialog.h"
#include "support/modal_dialog.h"
#include "support/user_choice.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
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
    const OnDialog<Okno> dialog([w, potwierdz](Okno *okno) {
        w(okno);
        if (okno->isVisible())
            click(potwierdz(okno));
    });
    auto *akcja = window.findChild<QAction *>(QLatin1String(pozycja));
    QVERIFY2(akcja, pozycja);
    if (!choose(akcja))
        return;
    QVERIFY2(dialog.shown(), "the item opened no such dialog");
}

}  // namespace vtest

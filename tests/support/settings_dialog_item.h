// Chooses a main-window item that opens the settings dialog, through the menus of the shown
// window (the tray menu for the tray's item): w works the open dialog, which is closed with
// Cancel afterwards unless w closed it.
#pragma once

#include "app/main_window/tmglowny.h"
#include "shell/settings_dialog/tmustawienia.h"
#include "support/active_window.h"
#include "support/tray_menu.h"
#include "support/user_choice.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace vtest {

inline bool wUstawieniach(TMGlowny &window, const char *pozycja, const std::function<void(shell::TMUstawienia *)> &w)
{
    // The menus open before the dialog does: the watch waits for the dialog's own loop.
    bool otwarte = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, &window, [&watch, &otwarte, w] {
        auto *okno = qobject_cast<shell::TMUstawienia *>(QApplication::activeModalWidget());
        if (!okno)
            return;
        watch.stop();
        otwarte = true;
        const QPointer<shell::TMUstawienia> zywe(okno);  // w may free it
        const auto zamknij = qScopeGuard([zywe] {
            if (zywe && zywe->isVisible())
                zywe->reject();
        });
        activate(okno);
        w(okno);
    });
    auto *akcja = window.findChild<QAction *>(QLatin1String(pozycja));
    if (!akcja)
        return false;
    watch.start();
    const bool wybrane = window.MenuTry->actions().contains(akcja) ? chooseFromTray(window, akcja) : choose(akcja);
    return wybrane && otwarte;
}

template <class T>
T *kontrolka(QWidget *okno, const char *nazwa)
{
    T *k = okno->findChild<T *>(QLatin1String(nazwa));
    if (!k)
        qWarning("no control %s", nazwa);
    return k;
}

}  // namespace vtest

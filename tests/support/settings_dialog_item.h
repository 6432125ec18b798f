// Presses a main-window item that opens the settings dialog: w works the open dialog, which is
// closed with Cancel afterwards unless w closed it.
#pragma once

#include "app/main_window/tmglowny.h"
#include "shell/settings_dialog/tmustawienia.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace vtest {

inline bool wUstawieniach(TMGlowny &window, const char *pozycja, const std::function<void(shell::TMUstawienia *)> &w)
{
    auto otwarte = std::make_shared<bool>(false);
    QTimer::singleShot(0, &window, [w, otwarte] {
        auto *okno = qobject_cast<shell::TMUstawienia *>(QApplication::activeModalWidget());
        if (!okno)
            return;
        *otwarte = true;
        const QPointer<shell::TMUstawienia> zywe(okno);  // w may free it
        const auto zamknij = qScopeGuard([zywe] {
            if (zywe && zywe->isVisible())
                zywe->reject();
        });
        w(okno);
    });
    auto *akcja = window.findChild<QAction *>(QLatin1String(pozycja));
    if (!akcja || !akcja->isEnabled())
        return false;
    akcja->trigger();
    return *otwarte;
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

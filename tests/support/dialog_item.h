// Presses a main-window item that opens a modal insertion dialog: w works the dialog, which
// is then confirmed with OK (or the button potwierdz names) unless w closed it (also after a
// failed check).
#pragma once

#include "app/main_window/tmglowny.h"
#include "authoring/dialogs/insertion_dialog.h"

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
    QTimer::singleShot(0, [w, potwierdz] {
        auto *okno = qobject_cast<Okno *>(QApplication::activeModalWidget());
        QVERIFY(okno);
        const auto zamknij = qScopeGuard([okno] {
            if (okno->isVisible())
                okno->reject();
        });
        w(okno);
        if (okno->isVisible())
            QTest::mouseClick(potwierdz(okno), Qt::LeftButton);
    });
    auto *akcja = window.findChild<QAction *>(QLatin1String(pozycja));
    QVERIFY(akcja && akcja->isEnabled());
    akcja->trigger();
}

}  // namespace vtest

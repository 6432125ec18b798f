/*
 * Polls a condition every 10 ms in a nested event loop, which a second, single-shot timer ends at
 * the limit.
 */
#include "shell/documents/upload_wait.h"

#include <QEventLoop>
#include <QTimer>

namespace shell {

bool czekajNaKoniec(const std::function<bool()> &trwa, std::chrono::milliseconds limit)
{
    if (!trwa())
        return true;
    QEventLoop petla;
    QTimer sprawdzanie;
    sprawdzanie.setInterval(10);
    QObject::connect(&sprawdzanie, &QTimer::timeout, &petla, [&] {
        if (!trwa())
            petla.quit();
    });
    QTimer koniec;
    koniec.setSingleShot(true);
    QObject::connect(&koniec, &QTimer::timeout, &petla, &QEventLoop::quit);
    sprawdzanie.start();
    koniec.start(limit);
    petla.exec(QEventLoop::ExcludeUserInputEvents);
    // Either timer may have ended the loop, so the condition is asked once more.
    return !trwa();
}

}  // namespace shell

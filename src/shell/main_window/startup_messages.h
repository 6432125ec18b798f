// The boxes of the start-up: a message raised before the main window has shown waits for it,
// so it never sits behind the window; once the window has shown, the waiting ones show on it.
#pragma once

#include <QStringList>

class QWidget;

namespace shell {

class KomunikatyStartu {
public:
    // Messages wait from now on (the window is being built) ...
    void wstrzymaj() { m_wstrzymane = true; }
    // ... until it is built; those kept wait for the window to show.
    void koniecStartu() { m_wstrzymane = false; }
    // Shows the message on the window, or keeps it while the start-up holds the boxes.
    void pokaz(QWidget *okno, const QString &tekst);
    // The window has shown: the kept messages show on it.
    void oknoPokazane(QWidget *okno);
    const QStringList &czekajace() const { return m_czekajace; }

private:
    bool m_wstrzymane = false;
    QStringList m_czekajace;
};

}  // namespace shell

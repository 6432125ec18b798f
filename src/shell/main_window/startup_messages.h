// The boxes of the start-up: a message raised before the main window has shown waits for it,
// so it never sits behind the window; once the window has shown, the waiting ones show on it.
// While the window is built every message box through the dialog service waits, not only the
// error log's.
#pragma once

#include <QStringList>
#include <memory>

class QWidget;

namespace platform {
class DialogService;
}

namespace shell {

class WstrzymaneKomunikaty;

class KomunikatyStartu {
public:
    KomunikatyStartu();
    ~KomunikatyStartu();
    KomunikatyStartu(const KomunikatyStartu &) = delete;
    KomunikatyStartu &operator=(const KomunikatyStartu &) = delete;

    // Messages wait from now on (the window is being built) ...
    void wstrzymaj();
    // ... until it is built; those kept wait for the window to show.
    void koniecStartu();
    // While a window of the start-up's own is up (the first-run wizard), boxes show at once
    // over it; afterwards they wait again as before.
    void przepuszczaj(bool tak);
    // Shows the message on the window, or keeps it while the start-up holds the boxes.
    void pokaz(QWidget *okno, const QString &tekst);
    // The window has shown: the kept messages show on it, and the boxes go straight again.
    void oknoPokazane(QWidget *okno);
    // The texts of the kept messages, in order.
    QStringList czekajace() const;

private:
    // Puts the service back that the holding one stands in for, when it is still in use.
    void zwolnij();

    std::shared_ptr<WstrzymaneKomunikaty> m_usluga;
    bool m_przedtem = true;  // held before przepuszczaj(true)
};

}  // namespace shell

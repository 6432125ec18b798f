// The toolbar "Schowki" (PasekNarzedzi_Schowki): buttons SpeedButton2 to SpeedButton11, one a
// slot, each carrying its paste command (8021 to 8030) and enabled only while its slot holds text.
#pragma once

#include <QString>
#include <functional>

class QMainWindow;
class QObject;
class QToolBar;
class QToolButton;

namespace shell {

class Schowki;

// The hint of a full slot: its first 100 characters and "...", shown as plain text.
QString podpowiedzSchowka(const QByteArray &slot);

class PasekSchowkow {
public:
    // Adds the toolbar to the window; a button press calls polecenie with the button as sender.
    PasekSchowkow(QMainWindow *okno, std::function<void(QObject *sender)> polecenie);

    QToolBar *pasek() const { return m_pasek; }
    QToolButton *przycisk(int k) const;  // slot k, 1 to 10

    // StanSchowkow: every button enabled and hinted from its slot.
    void StanSchowkow(const Schowki &schowki);

private:
    QToolBar *m_pasek = nullptr;
};

}  // namespace shell

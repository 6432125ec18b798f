// What every concern's controller may see of the main window: its widget, the operation code,
// the message table, the settings, the document list, the status bar, the focus and the busy
// hold. The main window implements it; a concern's own needs go through a host of its own.
#pragma once

#include <QString>

class QWidget;
struct TEdytor;

namespace platform {
class TStatusBar;
}

namespace shell {

class Documents;
struct Ustawienia;

class OknoGlowne {
public:
    virtual ~OknoGlowne() = default;
    // Parent of the questions and dialogs.
    virtual QWidget *okno() = 0;
    virtual int &kodOperacji() = 0;  // KodOperacji
    virtual QString komunikat(int slot) const = 0;  // message table
    virtual Ustawienia &ustawienia() = 0;
    virtual Documents &dokumenty() = 0;
    virtual TEdytor *aktualnyDokument() const = 0;  // nullptr with no document
    virtual platform::TStatusBar *pasekStatusu() = 0;  // Status
    virtual void ustawFocus() = 0;  // UstawFocus
    // A command that may run a dialog (and with it the event loop) holds the window busy:
    // hand-overs that arrive meanwhile wait and open when it is over.
    virtual void zajecie(int zmiana) = 0;
};

// Holds the main window busy for a command's length.
class ZajeteOkno {
public:
    explicit ZajeteOkno(OknoGlowne &okno) : m_okno(okno) { m_okno.zajecie(+1); }
    ~ZajeteOkno() { m_okno.zajecie(-1); }
    ZajeteOkno(const ZajeteOkno &) = delete;
    ZajeteOkno &operator=(const ZajeteOkno &) = delete;

private:
    OknoGlowne &m_okno;
};

}  // namespace shell

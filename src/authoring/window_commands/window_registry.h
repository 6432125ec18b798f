// The windows that the window and tool command Tags open: one factory a Tag, and the single
// instances of the windows that outlive one command.
//
// A window plugs in with one line in registered_windows.cpp,
//     VORNIK_OKNO(3016, oknoTabeli);
// where its own unit defines, at global scope,
//     QWidget *oknoTabeli(const authoring::WywolanieOkna &w) { return new TTabelaO(w.wlasciciel); }
// How the window is shown (modal, kept, single modeless) comes from the command table.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

struct TEdytor;

namespace authoring {

// What a factory gets: the Tag of the command (30151 and 30221 for the reduced forms), the
// owner (the main window) and the current document, nullptr when the command needs none.
struct WywolanieOkna {
    int tag = 0;
    QWidget *wlasciciel = nullptr;
    TEdytor *dokument = nullptr;
};

// A new window, or nullptr when it could not be made. Modal windows are QDialogs.
using FabrykaOkna = QWidget *(*)(const WywolanieOkna &);

// The factory of a window Tag, or nullptr while its window does not exist yet.
FabrykaOkna fabrykaOkna(int tag);
// Sets the factory of a Tag (nullptr removes it); returns the previous one.
FabrykaOkna zarejestrujOkno(int tag, FabrykaOkna fabryka);

// The one instance of a window class that lives beyond a command (the spelling checker, the
// sorting window, the reference list, the script window, a picture browser left open). It
// clears itself when the window is freed.
QPointer<QWidget> &instancjaOkna(const QString &klasa);

// Registration at start-up, used by VORNIK_OKNO.
struct RejestracjaOkna {
    RejestracjaOkna(int tag, FabrykaOkna fabryka) { zarejestrujOkno(tag, fabryka); }
};

// BMP to WBMP for command 3024: converts the file at bmp into a WBMP file at wbmp; true when
// it was written, else false with the reason in blad. nullptr while there is no converter.
using KonwerterWBMP = bool (*)(const QString &bmp, const QString &wbmp, QString *blad);
KonwerterWBMP konwerterWBMP();
KonwerterWBMP ustawKonwerterWBMP(KonwerterWBMP konwerter);

struct RejestracjaKonwertera {
    explicit RejestracjaKonwertera(KonwerterWBMP konwerter) { ustawKonwerterWBMP(konwerter); }
};

}  // namespace authoring

#define VORNIK_OKNO(tag, fabryka)                                                                                      \
    QWidget *fabryka(const authoring::WywolanieOkna &);                                                                \
    static const authoring::RejestracjaOkna rejestracja_##fabryka { tag, &fabryka }

#define VORNIK_KONWERTER_WBMP(funkcja)                                                                                 \
    static const authoring::RejestracjaKonwertera rejestracja_konwertera { &funkcja }

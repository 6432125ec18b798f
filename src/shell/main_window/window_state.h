// The window-state values of the settings key: read at start, written at the final close.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

namespace platform {
class Registry;
}

namespace shell {

struct WindowState {
    QString Muzyka;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int PageControl2 = 0;  // active page of the side panel
    int Uruchomien = 0;
    int AnalizaOn = 0;  // Tag of the analysis button
    bool State = false;  // maximised
    bool NaSrodku = false;  // the stored "Konf_NaSrodku": centre instead of placing
    bool PrawyPasek = false;
    bool KonfSzczegoly = false;
    int PodgladDyn = 0;  // height of the live-preview pane
    int Suwak = 0;  // width of the side panel
    int Suwak2 = 0;  // height of the side panel's upper part
    // Written at close only.
    bool Wyrownanie = false;
    QString Path;
    QString PathOkno;
    QString Data;
    bool XHTMLEnabled = false;
};

// Number of values the start reads, in this order: "Muzyka", "_Left", "_Top", "_Width", "_Height",
// "_PageControl2", "Uruchomien", "AnalizaOn", "_State", "Konf_NaSrodku", "PrawyPasek",
// "KonfSzczegoly", "_PodgladDyn", "Suwak", "Suwak2".
constexpr int kStartValueCount = 15;

// Reads the start values of the open key in order into state, stopping at the first one that is
// missing or of another type (a missing "Muzyka" reads as empty). Fields not reached keep their
// values. Returns how many were read; kStartValueCount means all.
int readStartState(const platform::Registry &registry, WindowState &state);

// Writes the close values into the open key in the order "_State", "AnalizaOn", "_Left", "_Top",
// "_Width", "_Height", "Muzyka", "Konf_Wyrownanie", "_Path", "_PathOkno", "KonfSzczegoly",
// "_PodgladDyn", "_PageControl2", "Data", "Suwak", "Suwak2", "XHTMLEnabled", "PrawyPasek",
// "Uruchomien" (as held: the caller counts the start), as one batch. Throws platform::RegistryError.
void writeCloseState(platform::Registry &registry, const WindowState &state);

// Where a stored window goes: where it was when its title bar still lies on one of the screens'
// available areas (the first is the primary screen's), else centred on the first, no larger
// than it.
QRect placeOnScreens(const QRect &stored, const QList<QRect> &available);
// Where the main window starts: maximised as it was closed over the stored place when all start
// values were read and hold a size (-1 or 0 is none), centred at that size when the stored
// "Konf_NaSrodku" asks for it; with no size, maximised over a centred normal place of `fallback`. A normal size
// not stored is at least `smallest` wide (the menu bar); none is larger than the first area.
struct StartPlace {
    QRect normal;
    bool maximised = true;
};
StartPlace startPlace(const WindowState &state, bool allRead, QSize fallback, int smallest,
                      const QList<QRect> &available);
// The screens' available areas, the primary screen's first.
QList<QRect> availableScreenAreas();

}  // namespace shell

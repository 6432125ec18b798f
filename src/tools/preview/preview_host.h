// What the preview needs of the main window beyond shell::OknoGlowne. The main window
// implements it.
#pragma once

#include <QString>

struct TEdytor;

namespace tools {

class PreviewHost {
public:
    virtual ~PreviewHost() = default;
    // ZapiszTemp, then NazwaTemp: writes the document's preview copy; its path.
    virtual QString kopiaPodgladu(TEdytor &dokument) = 0;
    // PodgladDyn: the live-preview pane's height, kept for the window state.
    virtual void wysokoscPodgladuDyn(int wysokosc) = 0;
    // The outside preview of a type no browser shows: its batch template "Comp\<type>F.bat".
    virtual void szablonPodgladu(TEdytor &dokument) = 0;
};

}  // namespace tools

// What the runners need of the main window beyond shell::OknoGlowne. The main window
// implements it.
#pragma once

#include <QString>

struct TEdytor;

namespace tools {

class RunnersHost {
public:
    virtual ~RunnersHost() = default;
    // ZapiszTemp, then NazwaTemp: writes the document's preview copy; its path.
    virtual QString kopiaPodgladu(TEdytor &dokument) = 0;
    // Adres takes the page's path, the preview page is shown and WebOpcje navigates to it.
    virtual void pokazStrone(const QString &sciezka) = 0;
    virtual QString nazwaJezyka() const = 0;  // NazwaJezyka
    // Zapisz_plik under the document's name (the save dialog for an untitled one): true when
    // the file was written.
    virtual bool zapiszPlik(TEdytor &dokument) = 0;
};

}  // namespace tools

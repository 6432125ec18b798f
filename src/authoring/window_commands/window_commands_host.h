// What the window and tool commands need of the main window beyond shell::OknoGlowne. The main
// window implements it.
#pragma once

#include "authoring/window_commands/window_commands.h"

#include <QString>

class QWidget;
struct TEdytor;

namespace authoring {

class WindowCommandsHost {
public:
    virtual ~WindowCommandsHost() = default;
    virtual QString wciecie() const = 0;  // Wciecie: indent prefix of generated code
    virtual QString sufiksXHTML() const = 0;  // SufiksXHTML: "" or " /"
    virtual void wielkoscTagow(bool upperTags, bool quotes, bool upperParams) = 0;  // WielkoscTAGOW
    // OgolnaZak's page while it shows the preview page ("Podgląd"), else nullptr.
    virtual QWidget *stronaPodgladu() = 0;
    virtual bool zapiszPlik(TEdytor &dokument, const QString &sciezka) = 0;  // Zapisz_plik
    virtual void ulozWkrotce() = 0;  // StanCzasu.relayoutSoon()
    virtual ProjektOkien projekt() = 0;  // the open project; an empty name without one
    virtual void dodajDoProjektu() = 0;  // PR2Click: the current document joins it
};

}  // namespace authoring

// The insertion tool buttons "OPCJA1" to "OPCJA150" of the main window, by their command Tag.
#pragma once

class QObject;

namespace authoring {

enum class StanPrzycisku { Wcisniety, Dostepny };  // Down, Enabled

// Sets the state of every such button (a tool button, or the action a toolbar shows as one)
// whose Tag is tag, or of all of them for tag -1. Missing names and other kinds are skipped. A
// button of a window command whose window does not exist stays disabled.
void ustawPrzyciski(QObject *okno, StanPrzycisku stan, int tag, bool wartosc);

}  // namespace authoring

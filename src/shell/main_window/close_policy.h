// How a close request of the main window ends: the program ends, or the window only hides.
#pragma once

namespace shell {

// The Tag of "Koniec" in the File menu that marks a close that must end the program.
constexpr int kFinalCloseMark = 10;

enum class CloseOutcome {
    EndProgram,  // rewrite "openfiles.dat", close the documents, then the window closes
    Hide,  // close the documents, hide the window, keep running
};

// finalMark: the Tag of "Koniec" (10 or 0); hideOnClose: "Konf_Zamykanie".
CloseOutcome decideClose(int finalMark, bool hideOnClose);

enum class HideTarget { Tray, Minimised };

// Where "hiding" sends the window: into the tray, or - with no tray to come back from - minimised.
HideTarget hideTarget(bool trayAvailable);

}  // namespace shell

// The autocorrection at an editor's caret.
#pragma once

#include "shell/autocorrect/autocorrect_list.h"

class TSynEdit;

namespace shell {

// The last correction made and whether Backspace (or undo) took it back since.
struct StanKorekty {
    QByteArray &OstatniaKorekta;
    bool &CofnietoKorekte;
};

// Corrects the text before the caret of an editor whose document is in code page kodowanie:
// the matched text (without its blank) becomes the replacement as one undoable edit, and the
// caret goes past the blank. True when a correction was made.
bool poprawPrzedKursorem(TSynEdit &edytor, int kodowanie, const QList<ParaKorekty> &pary, StanKorekty stan);

}  // namespace shell

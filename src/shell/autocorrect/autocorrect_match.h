// Finding the correction for the text just typed before the caret.
#pragma once

#include "shell/autocorrect/autocorrect_list.h"

#include <QByteArrayView>
#include <optional>

namespace shell {

struct TrafienieKorekty {
    int para = 0;  // index into the list
    int kolumna = 1;  // the column the matched text starts at
};

// The first pair (in list order) whose text to correct ends right before column kolumnaKursora
// of the line (Windows-1250; columns past its end count as blanks) and starts at column 1 or
// after a blank or control character. Nothing when no pair matches, and nothing when the first
// match is the correction the user took back (ostatnia with cofnieto set).
std::optional<TrafienieKorekty> znajdzKorekte(QByteArrayView linia, int kolumnaKursora, const QList<ParaKorekty> &pary,
                                              const QByteArray &ostatnia, bool cofnieto);

}  // namespace shell

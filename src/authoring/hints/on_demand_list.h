// The hint list on demand (Ctrl+Shift+Space): which block the caret stands in, and the entries
// its source gives: CSS properties in a style block, PHP functions in a PHP block, JavaScript
// members in a script, HTML tags elsewhere.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace authoring {

struct BlokiPrzedKursorem {
    bool styl = false;  // after a "<style" with no "</style>" since
    bool php = false;  // after "<?" (or "<php?") with no "?>" since
    bool skrypt = false;  // after a "<script" with no "</script>" since
};

// How far back from the caret the marks are looked for; a block opened further up is not seen,
// so one request never reads a whole large page.
inline constexpr qsizetype kZasiegBlokow = 1024 * 1024;

// The blocks open at the caret. The text is read backwards from the caret, line by line, only
// as far as the nearest opening or closing mark of each kind, and at most kZasiegBlokow bytes.
BlokiPrzedKursorem blokiPrzedKursorem(const std::function<QByteArray(int)> &linia, int wiersz, int caretX);

// "int strlen(string $string)" gives "strlen();": the name with its brackets, no return type.
QByteArray funkcjaNaZadanie(QByteArray prototyp);

// The entries of each source file; a missing file gives none.
QList<QByteArray> wpisyCSS(const QString &plik);
QList<QByteArray> wpisyPHP(const QString &plik);
QList<QByteArray> wpisyJS(const QString &plik);
QList<QByteArray> wpisyZnacznikow(const QString &plik);

// The entries for the caret's block: the first source that gives any. Files are found below
// the program folder; `wlasneFunkcje` (the analyser's function heads) head the PHP list.
QList<QByteArray> listaNaZadanie(const BlokiPrzedKursorem &bloki, const QList<QByteArray> &wlasneFunkcje);

// The entry to select for the word before the caret (letters, digits, "_" and "."), compared
// without regard to case and without a leading "<"; -1 when the word is empty or none matches.
int wpisDoWybrania(const QList<QByteArray> &wpisy, const QByteArray &linia, int caretX);

}  // namespace authoring

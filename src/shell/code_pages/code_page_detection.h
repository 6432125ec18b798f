// Which of the ten code pages a text most likely uses, judged by its Polish letters.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace shell::codepages {

struct Dokument;

inline constexpr int ZnacznikMieszania = 100;  // added when the text mixes code pages
inline constexpr int ProbkaRozpoznania = 1000;  // bytes looked at

// The code page (0 to 9) whose letters occur most often in the first 1000 bytes of the text;
// ties go to the lower number, and a text without Polish letters (an empty one too) gives 0.
// With mieszane set, 100 is added when the text holds a letter distinctive of another code page
// that is not a letter of the one found.
int RozpoznajKodowanie(QByteArrayView tekst, bool mieszane = false);

// What loading judges a file's code page by: its first 500 bytes followed by its end, from 500
// bytes before the last (501 bytes; from byte 500 on for a text of 500 to 999 bytes, the last
// byte alone for a shorter one).
QByteArray ProbkaWczytania(QByteArrayView tekst);

// The same over a document's own text.
int RozpoznajKodowanieDokumentu(const Dokument &dokument, bool mieszane = false);

}  // namespace shell::codepages

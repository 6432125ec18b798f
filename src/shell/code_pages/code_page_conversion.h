// Conversion of 8-bit text between the ten code pages: each Polish letter of the source code
// page becomes the same letter of the target one; every other byte stays as it is.
#pragma once

#include "shell/code_pages/code_pages.h"

#include <QByteArray>
#include <QByteArrayView>

namespace shell::codepages {

// Source and target values besides the code pages 0 to 9.
inline constexpr int KodowanieDokumentu = -3;  // the document's own code page
inline constexpr int RozpoznaneZDokumentu = -2;  // detected from the document's text
inline constexpr int RozpoznaneZTekstu = -1;  // detected from the converted text (source only)

// The text converted from zrodlo to cel. A source that resolves to 0, a target equal to the
// source, and a source or target outside the values above give the text unchanged. Target 0
// writes each Polish letter as its Latin base letter.
QByteArray Konwertuj(int zrodlo, int cel, const QByteArray &tekst, const Dokument &dokument = {});

// The same for explicit code pages over a buffer: writes tekst.size() bytes to wynik, which
// may be tekst.data() itself.
void Konwertuj(int zrodlo, int cel, QByteArrayView tekst, char *wynik);

// One byte from code page zrodlo to code page cel (both 0 to 9; else the byte unchanged).
unsigned char KonwertujZnak(int zrodlo, int cel, unsigned char znak);

namespace detail {

// The loops that map a buffer, so that tests and benchmarks can run each one.
enum class Petla { Skalarna, Avx2, Avx512 };
// False, writing nothing, when this processor lacks the loop's instructions.
bool KonwertujPetla(Petla petla, int zrodlo, int cel, QByteArrayView tekst, char *wynik);

}  // namespace detail

}  // namespace shell::codepages

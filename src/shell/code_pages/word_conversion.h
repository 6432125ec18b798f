// The conversions of the "Konwertuj" submenu, applied to a selected text of a document.
#pragma once

#include <QByteArray>
#include <QList>
#include <array>

namespace shell::codepages {

struct Dokument;

// The Tag of each submenu item selects its conversion.
enum TagKonwersji : int {
    WszystkoMalymi = 1,
    WszystkoWielkimi = 2,
    JakWZdaniu = 3,
    Odwrotnie = 4,
    UkosnikNaSlash = 5,  // "\" to "/"
    SlashNaUkosnik = 6,  // "/" to "\"
    ApostrofNaCudzyslow = 7,
    CudzyslowNaApostrof = 8,
    KodujROT13 = 9,  // the alphabet mirrored: A and Z, B and Y ...
    NaIso88592 = 10,
    NaWindows1250 = 11,
    BezUkosnikaPrzedCudzyslowem = 12,
    UkosnikPrzedCudzyslowem = 13,
    HtmlNaTekst = 16,  // "HTML->TXT": < > " and the signs of 169 174 177 become entities
    TekstNaHtml = 17,  // "TXT->HTML": the reverse
};

// One item of the submenu and its twin in the editor's context menu.
struct PozycjaKonwersji {
    int Tag;
    const char *PozycjaMenu;  // object name in the Edit menu
    const char *PozycjaKontekstowa;  // object name in the context menu
    const char *Podpis;  // caption, UTF-8
};
const std::array<PozycjaKonwersji, 15> &PozycjeKonwertuj();

// The selected text converted by the Tag; any other Tag gives it unchanged. The case
// conversions read letters (and the word characters of sentence case) in KodowanieLiter(dokument),
// found once per call; the letters that Tags 16 and 17 leave alone follow dokument.Kodowanie.
// A UTF-8 document's text is converted by characters (utf8_word_conversion.h).
QByteArray KonwertujWyraz(int tag, const QByteArray &tekst, const Dokument &dokument);

// A column block: each line converted as a text of its own, with the code pages found once
// for the whole block. The result has as many lines as the block.
QList<QByteArray> KonwertujWyraz(int tag, const QList<QByteArray> &linie, const Dokument &dokument);

}  // namespace shell::codepages

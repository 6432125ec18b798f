// The ten code pages of documents: their names, the table of their 18 Polish letters and the
// byte sets built from it. Every byte value is an unsigned char; sets are 256-bit bitsets.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <array>
#include <bitset>

namespace shell::codepages {

inline constexpr int IloscKodowan = 10;  // code pages 0 to 9
inline constexpr int IloscLiter = 18;  // Ą Ć Ę Ł Ń Ó Ś Ź Ż ą ć ę ł ń ó ś ź ż

enum Kodowanie : int {
    BezPolskich = 0,
    Iso88592 = 1,
    Windows1250 = 2,
    Ibm852 = 3,
    Mazovia = 4,
    AmigaPL = 5,
    Mac = 6,
    Ventura = 7,
    Csk = 8,
    CorelDraw = 9,
};

using Litery = std::array<unsigned char, IloscLiter>;
using ZbiorZnakow = std::bitset<256>;

// Names as the status bar and the code-page menu show them (all plain ASCII).
inline constexpr std::array<const char *, IloscKodowan> NazwyKodowan = {
    "Bez polskich", "ISO 8859-2", "Windows-1250", "IBM (CP852)", "Mazovia",
    "AmigaPL",      "Mac",        "Ventura",      "CSK",         "CorelDraw",
};

// Object names of the code-page menu items, Tag = index.
inline constexpr std::array<const char *, IloscKodowan> PozycjeMenuKodowan = {
    "KBEZ", "KISO", "KWIN", "KIBM", "KMAZ", "KAMI", "KMAC", "KVEN", "KCSK", "KCOR",
};

// Row k holds the Polish letters of code page k; column c is the same letter in every row.
// Row 0 holds the plain Latin letters that stand for them.
inline constexpr std::array<Litery, IloscKodowan> LiteryKodowan = {{
    {65, 67, 69, 76, 78, 79, 83, 90, 90, 97, 99, 101, 108, 110, 111, 115, 122, 122},
    {161, 198, 202, 163, 209, 211, 166, 172, 175, 177, 230, 234, 179, 241, 243, 182, 188, 191},
    {165, 198, 202, 163, 209, 211, 140, 143, 175, 185, 230, 234, 179, 241, 243, 156, 159, 191},
    {164, 143, 168, 157, 227, 224, 151, 141, 189, 165, 134, 169, 136, 228, 162, 152, 171, 190},
    {143, 149, 144, 156, 165, 163, 152, 160, 161, 134, 141, 145, 146, 164, 162, 158, 166, 167},
    {194, 202, 203, 206, 207, 211, 212, 218, 219, 226, 234, 235, 238, 239, 243, 244, 250, 251},
    {132, 140, 162, 252, 193, 238, 229, 143, 251, 136, 141, 171, 184, 196, 151, 230, 144, 253},
    {151, 153, 165, 166, 146, 143, 142, 144, 128, 150, 148, 164, 167, 145, 162, 132, 130, 135},
    {199, 252, 233, 226, 228, 249, 230, 179, 231, 225, 237, 243, 250, 165, 185, 142, 202, 158},
    {197, 242, 201, 163, 209, 211, 255, 225, 237, 229, 236, 230, 198, 241, 243, 165, 170, 186},
}};

inline constexpr bool PoprawneKodowanie(int kodowanie) { return kodowanie >= 0 && kodowanie < IloscKodowan; }

// A code page to store: a value outside 0 to 9 becomes 0.
inline constexpr int KodowanieWZakresie(int kodowanie)
{
    return PoprawneKodowanie(kodowanie) ? kodowanie : BezPolskich;
}

// The name of a code page; an empty string outside 0 to 9.
QString NazwaKodowania(int kodowanie);

// Letters that mark code pages 1 to 9 (index 0 is empty); used to find texts that mix them.
const std::array<ZbiorZnakow, IloscKodowan> &ZnakiWyrozniajace();
// The 18 letters of every row, by code page (index 0 holds the plain letters of row 0).
const std::array<ZbiorZnakow, IloscKodowan> &ZnakiKodowan();
// The 18 letters of one code page; empty outside 0 to 9.
ZbiorZnakow ZnakiKodowania(int kodowanie);
// Word characters of a document in that code page: A to Z, a to z and its 18 letters.
ZbiorZnakow ZnakiSlowa(int kodowanie);

// What the code-page functions need to know of a document.
struct Dokument {
    int Kodowanie = BezPolskich;  // the code page the document is labelled with
    QByteArrayView Tekst;  // its text; only the first 1000 bytes are ever read
    bool Utf8 = false;  // its bytes are UTF-8 (Kodowanie then names no code page of its own)
};

// Status-bar panel of a document's code page: the name alone while the code page is the one
// the file was loaded with (or it was never loaded), else the name and the original in brackets.
struct PanelKodowania {
    QString Tekst;
    int Szerokosc = 100;
};
PanelKodowania OpisPaneluKodowania(int kodowanie, int oryginalneKodowanie);

}  // namespace shell::codepages

/*
 * Applies the submenu's conversions to 8-bit text byte by byte and passes the text of UTF-8
 * documents to KonwertujWyrazUtf8. For 8-bit text, przygotuj first settles the code pages and word
 * characters in a Przebieg, then konwertuj picks the conversion by Tag and only reads that record.
 * A column block prepares one record from a sample of its lines and uses it for each line, so
 * short lines are not judged one by one.
 */
#include "shell/code_pages/word_conversion.h"

#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_page_detection.h"
#include "shell/code_pages/code_pages.h"
#include "shell/code_pages/letter_case.h"
#include "shell/code_pages/utf8_word_conversion.h"

namespace shell::codepages {

namespace {

// What one run works with, found before the first character is converted.
struct Przebieg {
    int tag = 0;
    int litery = BezPolskich;  // code page of the case conversions
    int zrodlo = BezPolskich;  // detected code page of the selection (Tags 10 and 11)
    int kodowanie = BezPolskich;  // the document's own code page
    ZbiorZnakow slowa;  // word characters in the code page of the case conversions
};

// The sample matters only to Tags 10 and 11. The case conversions take their code page from the
// document, and the remaining Tags leave litery and zrodlo at BezPolskich.
Przebieg przygotuj(int tag, QByteArrayView probka, const Dokument &dokument)
{
    Przebieg p;
    p.tag = tag;
    p.kodowanie = KodowanieWZakresie(dokument.Kodowanie);
    switch (tag) {
    case WszystkoMalymi:
    case WszystkoWielkimi:
    case JakWZdaniu:
    case Odwrotnie:
        p.litery = KodowanieLiter(dokument);
        p.slowa = ZnakiSlowa(p.litery);  // the letters are read in that code page
        break;
    case NaIso88592:
    case NaWindows1250:
        p.zrodlo = RozpoznajKodowanie(probka);
        break;
    default:
        break;
    }
    return p;
}

// The function gives exactly one byte for each byte, so the result has the input's size and its
// uninitialized buffer is filled completely. A conversion that changes the length cannot go
// through here.
template <typename Funkcja>
QByteArray kazdyZnak(const QByteArray &tekst, Funkcja &&f)
{
    QByteArray wynik(tekst.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < tekst.size(); ++i)
        wynik[i] = static_cast<char>(f(static_cast<unsigned char>(tekst[i])));
    return wynik;
}

// The capital stays due until a word character has been written, so spaces after a full stop do
// not use it up: "ala. KOT" becomes "Ala. Kot". The text's start counts as a sentence start.
QByteArray jakWZdaniu(const QByteArray &tekst, const Przebieg &p)
{
    bool poczatek = true;
    return kazdyZnak(tekst, [&](unsigned char c) {
        unsigned char w;
        if (poczatek) {
            w = NaWielkie(c, p.litery);
            poczatek = !p.slowa.test(w);
        } else {
            w = NaMale(c, p.litery);
        }
        // Tested last, so that a full stop makes a capital due whatever the branches above
        // decided.
        if (c == '.')
            poczatek = true;
        return w;
    });
}

// A quote that is the first or last byte stays bare, as the selection's own delimiters, and one
// already behind a backslash gets no second: "a"b" with its outer quotes becomes "a\"b".
QByteArray ukosnikPrzedCudzyslowem(const QByteArray &tekst)
{
    QByteArray wynik;
    wynik.reserve(tekst.size() + tekst.size() / 8);
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (tekst[i] == '"' && i > 0 && i < n - 1 && tekst[i - 1] != '\\')
            wynik.append('\\');
        wynik.append(tekst[i]);
    }
    return wynik;
}

// Entities of Tags 16 and 17, in the order they are replaced; the bytes are Windows-1250 signs.
struct Encja {
    const char *znak;
    const char *nazwa;
    int bajt;  // the sign's byte when a Polish letter may use it, else 0
};
constexpr std::array<Encja, 6> Encje = {{
    {"<", "&lt;", 0},
    {">", "&gt;", 0},
    {"\"", "&quot;", 0},
    {"\xA9", "&copy;", 169},
    {"\xAE", "&reg;", 174},
    {"\xB1", "&plusmn;", 177},
}};

// No entity contains a sign from the table, so a later replacement never touches the result of an
// earlier one. The ampersand is not converted, so an "&lt;" already in the text stays as it is
// under Tag 16 and becomes "<" under Tag 17.
QByteArray encje(QByteArray tekst, bool naEncje, int kodowanie)
{
    const ZbiorZnakow litery = ZnakiKodowania(kodowanie);
    for (const Encja &e : Encje) {
        // In an ISO 8859-2 document byte 177 is a Polish letter and is kept; in a Windows-1250 one
        // it is the plus-minus sign and is converted.
        if (e.bajt != 0 && litery.test(e.bajt))
            continue;  // that byte is a letter of this document, not the sign
        if (naEncje)
            tekst.replace(e.znak, e.nazwa);
        else
            tekst.replace(e.nazwa, e.znak);
    }
    return tekst;
}

QByteArray konwertuj(const QByteArray &tekst, const Przebieg &p)
{
    switch (p.tag) {
    case WszystkoMalymi:
        return kazdyZnak(tekst, [&](unsigned char c) { return NaMale(c, p.litery); });
    case WszystkoWielkimi:
        return kazdyZnak(tekst, [&](unsigned char c) { return NaWielkie(c, p.litery); });
    case JakWZdaniu:
        return jakWZdaniu(tekst, p);
    case Odwrotnie:
        return kazdyZnak(tekst, [&](unsigned char c) {
            return MaleLit(c, p.litery) ? NaWielkie(c, p.litery) : NaMale(c, p.litery);
        });
    case UkosnikNaSlash:
        return QByteArray(tekst).replace('\\', '/');
    case SlashNaUkosnik:
        return QByteArray(tekst).replace('/', '\\');
    case ApostrofNaCudzyslow:
        return QByteArray(tekst).replace('\'', '"');
    case CudzyslowNaApostrof:
        return QByteArray(tekst).replace('"', '\'');
    case KodujROT13:
        // 155 is 'A' + 'Z' and 219 is 'a' + 'z', so 'A' (65) gives 'Z' (90), and a second run
        // restores the text.
        return kazdyZnak(tekst, [](unsigned char c) -> unsigned char {
            if (c >= 'A' && c <= 'Z')
                return static_cast<unsigned char>(155 - c);
            if (c >= 'a' && c <= 'z')
                return static_cast<unsigned char>(219 - c);
            return c;
        });
    case NaIso88592:
        return Konwertuj(p.zrodlo, Iso88592, tekst);
    case NaWindows1250:
        return Konwertuj(p.zrodlo, Windows1250, tekst);
    case BezUkosnikaPrzedCudzyslowem:
        // One backslash goes per quote: two backslashes before a quote leave one.
        return QByteArray(tekst).replace("\\\"", "\"");
    case UkosnikPrzedCudzyslowem:
        return ukosnikPrzedCudzyslowem(tekst);
    case HtmlNaTekst:
        return encje(tekst, true, p.kodowanie);
    case TekstNaHtml:
        return encje(tekst, false, p.kodowanie);
    default:
        return tekst;
    }
}

}  // namespace

const std::array<PozycjaKonwersji, 15> &PozycjeKonwertuj()
{
    // An item's position is not its Tag: there is no 14 or 15, so the last two items, at indexes
    // 13 and 14, carry 16 and 17. Search by the Tag field.
    static const std::array<PozycjaKonwersji, 15> pozycje = {{
        {WszystkoMalymi, "MN_WszystkoMalymi", "Wszystkomaymi1", "Wszystko małymi"},
        {WszystkoWielkimi, "MN_WszystkoWielkimi", "Wszystkowielkimi1", "Wszystko wielkimi"},
        {JakWZdaniu, "MN_JakWZdaniu", "Jakwzdaniu1", "Jak w zdaniu"},
        {Odwrotnie, "Odwrotnie1", "Odwrotnie2", "Odwrotnie"},
        {UkosnikNaSlash, "MN_Z_01x", "Zamiena3", "Zamień \\ na /"},
        {SlashNaUkosnik, "MN_Z_01x2", "Zamiena4", "Zamień / na \\"},
        {ApostrofNaCudzyslow, "MN_Z_04x", "Zamiena2", "Zamień ' na \""},
        {CudzyslowNaApostrof, "MN_Z_06x", "Zamiena1", "Zamień \" na '"},
        {KodujROT13, "KodujROT131", "KodujROT132", "Koduj ROT13"},
        {NaIso88592, "ISO885921", "ISO885922", "ISO 8859-2"},
        {NaWindows1250, "Windows12501", "Windows12502", "Windows 1250"},
        {BezUkosnikaPrzedCudzyslowem, "MN_Z_05x", "MN_Z_05", "Zmień \\\" na \""},
        {UkosnikPrzedCudzyslowem, "Zmiena2", "MN_Z_06", "Zmień \" na \\\""},
        {HtmlNaTekst, "HTMLTXT3", "HTMLTXT4", "HTML->TXT"},
        {TekstNaHtml, "XTHTML3", "XTHTML4", "TXT->HTML"},
    }};
    return pozycje;
}

QByteArray KonwertujWyraz(int tag, const QByteArray &tekst, const Dokument &dokument)
{
    if (dokument.Utf8)
        return KonwertujWyrazUtf8(tag, tekst, tekst);
    return konwertuj(tekst, przygotuj(tag, tekst, dokument));
}

QList<QByteArray> KonwertujWyraz(int tag, const QList<QByteArray> &linie, const Dokument &dokument)
{
    // Whole lines are added until the sample reaches ProbkaRozpoznania bytes, so it may run past
    // that size by the rest of a line. The line feed keeps the end of one line from joining the
    // start of the next.
    QByteArray probka;
    for (const QByteArray &linia : linie) {
        if (probka.size() >= ProbkaRozpoznania)
            break;
        probka += linia;
        probka += '\n';
    }
    QList<QByteArray> wynik;
    wynik.reserve(linie.size());
    if (dokument.Utf8) {
        for (const QByteArray &linia : linie)
            wynik.append(KonwertujWyrazUtf8(tag, linia, probka));
        return wynik;
    }
    const Przebieg p = przygotuj(tag, probka, dokument);
    // Only the record is shared. Sentence case starts afresh on each line, and Tag 13 takes the
    // first and last byte of each line as its edges.
    for (const QByteArray &linia : linie)
        wynik.append(konwertuj(linia, p));
    return wynik;
}

}  // namespace shell::codepages

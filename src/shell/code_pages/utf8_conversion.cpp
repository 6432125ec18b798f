/*
 * Converts UTF-8 text to the program's 8-bit code pages and back, with Windows-1250 as the step in
 * between. Counting the characters that do not fit and converting them use the same walk over the
 * text and the same byte lookup, so the count equals the number of '?' that replace characters.
 */
#include "shell/code_pages/utf8_conversion.h"

#include "platform/text/cp1250.h"
#include "platform/text/cp1250_utf8.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_pages.h"

#include <QString>

namespace shell::codepages {

namespace {

// The Windows-1250 byte of one character, 0 when the code page cannot hold it.
unsigned char bajtWKodowaniu(char32_t znak, int kodowanie)
{
    if (znak < 0x80)
        return static_cast<unsigned char>(znak);
    if (znak > 0xFFFF)
        return 0;
    bool ok = false;
    const unsigned char bajt = platform::cp1250::fromUnicode(QChar(char16_t(znak)), &ok);
    if (!ok)
        return 0;
    if (kodowanie == BezPolskich || kodowanie == Windows1250)
        return bajt;
    return ZnakiKodowania(Windows1250).test(bajt) ? bajt : 0;
}

// Calls f(character, line) for each character of UTF-8 text, the mark at its start left out.
template <class F>
void kazdyZnakUtf8(QByteArrayView utf8, F f)
{
    const QString tekst = QString::fromUtf8(utf8);
    int linia = 1;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        char32_t znak = tekst[i].unicode();
        if (tekst[i].isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate()) {
            znak = QChar::surrogateToUcs4(tekst[i], tekst[i + 1]);
            ++i;
        }
        if (i == 0 && znak == 0xFEFF)
            continue;
        f(znak, linia);
        // CR LF counts as one line end: the CR is passed over and the LF adds the line, while a
        // lone CR adds it itself.
        if (znak == U'\n' || (znak == U'\r' && (i + 1 >= tekst.size() || tekst[i + 1] != u'\n')))
            ++linia;
    }
}

}  // namespace

ZnakiPozaKodowaniem PozaKodowaniem(QByteArrayView utf8, int kodowanie)
{
    ZnakiPozaKodowaniem wynik;
    kazdyZnakUtf8(utf8, [&](char32_t znak, int linia) {
        // A NUL character also has the byte 0, so it is told apart here from a character that does
        // not fit.
        if (bajtWKodowaniu(znak, kodowanie) != 0 || znak == 0)
            return;
        if (wynik.ile++ == 0)
            wynik.pierwszaLinia = linia;
    });
    return wynik;
}

QByteArray ZUtf8(QByteArrayView utf8, int kodowanie)
{
    QByteArray wynik;
    wynik.reserve(utf8.size());
    kazdyZnakUtf8(utf8, [&](char32_t znak, int) {
        const unsigned char bajt = bajtWKodowaniu(znak, kodowanie);
        wynik += char(bajt != 0 || znak == 0 ? bajt : '?');
    });
    // Up to here the bytes are Windows-1250; the target's bytes are written over them in the same
    // buffer.
    if (kodowanie != Windows1250)
        Konwertuj(Windows1250, kodowanie, wynik, wynik.data());
    return wynik;
}

QByteArray DoUtf8(QByteArrayView tekst, int kodowanie)
{
    QByteArray bajty = tekst.toByteArray();
    // Code page 0 has no Polish letters to map back, and a number outside the known code pages is
    // read as Windows-1250.
    if (PoprawneKodowanie(kodowanie) && kodowanie != Windows1250 && kodowanie != BezPolskich)
        Konwertuj(kodowanie, Windows1250, bajty, bajty.data());
    return platform::cp1250::toUtf8(bajty);
}

}  // namespace shell::codepages

#include "shell/code_pages/utf8_word_conversion.h"

#include "platform/text/cp1250.h"
#include "platform/text/cp1250_utf8.h"
#include "platform/text/utf8_char.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_page_detection.h"
#include "shell/code_pages/code_pages.h"
#include "shell/code_pages/letter_case.h"
#include "shell/code_pages/word_conversion.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <optional>

namespace shell::codepages {

namespace {

// One character of UTF-8 text: its bytes, its code and its Windows-1250 byte when it has one.
struct Znak {
    QByteArrayView bajty;
    char32_t kod = 0;
    std::optional<unsigned char> bajt;
};

// Each character through f (Znak -> the new Windows-1250 byte, or nothing to keep its bytes).
template <typename Funkcja>
QByteArray kazdyZnakWyrazuUtf8(QByteArrayView tekst, Funkcja &&f)
{
    QByteArray wynik;
    wynik.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size();) {
        const platform::Utf8Char znak = platform::utf8CharAt(tekst, i);
        const qsizetype n = znak.length;
        Znak z;
        z.kod = znak.code;
        z.bajty = tekst.sliced(i, n);
        if (znak.valid && z.kod <= 0xFFFF) {
            bool ok = false;
            const unsigned char b = platform::cp1250::fromUnicode(QChar(char16_t(z.kod)), &ok);
            if (ok)
                z.bajt = b;
        }
        const std::optional<unsigned char> nowy = f(z);
        if (nowy) {
            const char c = static_cast<char>(*nowy);
            platform::cp1250::appendUtf8(&c, 1, wynik);
        } else {
            wynik.append(z.bajty);
        }
        i += n;
    }
    return wynik;
}

// Any letter, or a word character of Windows-1250, ends sentence case's capital.
bool literaSlowa(const Znak &z, unsigned char bajt)
{
    static const ZbiorZnakow slowa = ZnakiSlowa(Windows1250);
    return slowa.test(bajt) || QChar::isLetter(z.kod);
}

QByteArray jakWZdaniuUtf8(QByteArrayView tekst)
{
    bool poczatek = true;
    return kazdyZnakWyrazuUtf8(tekst, [&](const Znak &z) -> std::optional<unsigned char> {
        if (!z.bajt) {
            if (poczatek && QChar::isLetter(z.kod))
                poczatek = false;
            return std::nullopt;
        }
        const unsigned char c = *z.bajt;
        unsigned char w;
        if (poczatek) {
            w = NaWielkie(c, Windows1250);
            poczatek = !literaSlowa(z, w);
        } else {
            w = NaMale(c, Windows1250);
        }
        if (c == '.')
            poczatek = true;
        return w;
    });
}

// Tags 10 and 11: the letters of the code page found in the sample, written in the target's.
QByteArray przekoduj(QByteArrayView tekst, QByteArrayView probka, int cel)
{
    // Detection reads 1000 characters at most, each of at most four bytes here.
    probka = probka.first(std::min<qsizetype>(probka.size(), 4 * ProbkaRozpoznania));
    const int zrodlo = RozpoznajKodowanie(platform::cp1250::fromUtf8(probka.toByteArray()));
    QByteArray tabela(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        tabela[b] = static_cast<char>(b);
    tabela = Konwertuj(zrodlo, cel, tabela);
    return kazdyZnakWyrazuUtf8(tekst, [&](const Znak &z) -> std::optional<unsigned char> {
        if (!z.bajt)
            return std::nullopt;
        return static_cast<unsigned char>(tabela[*z.bajt]);
    });
}

// Tags 16 and 17 with the signs' UTF-8 forms, in the order of the 8-bit conversion.
QByteArray encjeUtf8(QByteArray tekst, bool naEncje)
{
    static constexpr std::array<std::pair<const char *, const char *>, 6> Encje = {{
        {"<", "&lt;"},
        {">", "&gt;"},
        {"\"", "&quot;"},
        {"\xC2\xA9", "&copy;"},
        {"\xC2\xAE", "&reg;"},
        {"\xC2\xB1", "&plusmn;"},
    }};
    for (const auto &[znak, nazwa] : Encje) {
        if (naEncje)
            tekst.replace(znak, nazwa);
        else
            tekst.replace(nazwa, znak);
    }
    return tekst;
}

}  // namespace

QByteArray KonwertujWyrazUtf8(int tag, const QByteArray &tekst, QByteArrayView probka)
{
    const auto przez = [&](auto &&f) {
        return kazdyZnakWyrazuUtf8(tekst, [&](const Znak &z) -> std::optional<unsigned char> {
            if (!z.bajt)
                return std::nullopt;
            return f(*z.bajt);
        });
    };
    switch (tag) {
    case WszystkoMalymi:
        return przez([](unsigned char c) { return NaMale(c, Windows1250); });
    case WszystkoWielkimi:
        return przez([](unsigned char c) { return NaWielkie(c, Windows1250); });
    case JakWZdaniu:
        return jakWZdaniuUtf8(tekst);
    case Odwrotnie:
        return przez([](unsigned char c) {
            return MaleLit(c, Windows1250) ? NaWielkie(c, Windows1250) : NaMale(c, Windows1250);
        });
    case NaIso88592:
        return przekoduj(tekst, probka, Iso88592);
    case NaWindows1250:
        return przekoduj(tekst, probka, Windows1250);
    case HtmlNaTekst:
        return encjeUtf8(tekst, true);
    case TekstNaHtml:
        return encjeUtf8(tekst, false);
    default:
        // The other conversions change ASCII only, which UTF-8 never uses inside a character.
        return KonwertujWyraz(tag, tekst, Dokument{BezPolskich, {}});
    }
}

}  // namespace shell::codepages

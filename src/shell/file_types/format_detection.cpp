#include "shell/file_types/format_detection.h"

#include "shell/code_pages/code_page_detection.h"
#include "shell/code_pages/code_pages.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace shell {

namespace {

struct Rozszerzenie {
    const char *tekst;
    int typ;
};

// Applied in this order; a later match overrides an earlier one (".c" then ".css").
const Rozszerzenie kRozszerzenia[] = {
    {".h", 13},    {".c", 13},   {".htm", 1},  {".shtm", 1}, {".wml", 2},  {".wmls", 3}, {".php", 6},
    {".phtml", 6}, {".inc", 7},  {".js", 5},   {".css", 4},  {".pl", 7},   {".cgi", 7},  {".pm", 7},
    {".sql", 8},   {".pas", 12}, {".pa1", 12}, {".pa2", 12}, {".pa3", 12}, {".dpr", 12}, {".dpk", 12},
    {".cpp", 13},  {".hpp", 13}, {".rc", 13},  {".asm", 14}, {".bas", 15}, {".vbs", 10},
};

unsigned char maly(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

// Whether the text holds the lower-case ASCII word in any case, without copying the text.
bool zawiera(QByteArrayView tekst, const char *slowo)
{
    const qsizetype n = qsizetype(std::strlen(slowo));
    const auto *b = reinterpret_cast<const unsigned char *>(tekst.data());
    const auto *koniec = b + tekst.size();
    const auto *s = reinterpret_cast<const unsigned char *>(slowo);
    return std::search(b, koniec, s, s + n, [](unsigned char a, unsigned char w) { return maly(a) == w; }) != koniec;
}

}  // namespace

int TypZNazwy(const QString &sciezka)
{
    // Only the name: a folder such as "~/.config" must not make its files C documents.
    const QString nazwa = QFileInfo(QString(sciezka).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName().toLower();
    int typ = 0;
    for (const Rozszerzenie &r : kRozszerzenia)
        if (nazwa.contains(QLatin1String(r.tekst)))
            typ = r.typ;
    return typ;
}

int TypZTresci(QByteArrayView tekst)
{
    if (zawiera(tekst, "<html>") || zawiera(tekst, "<br>"))
        return 1;
    if (tekst.contains("<?"))
        return 6;
    return 0;
}

bool JestUtf8(QByteArrayView tekst)
{
    const auto *b = reinterpret_cast<const unsigned char *>(tekst.data());
    const qsizetype n = tekst.size();
    bool pozaAscii = false;
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = b[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int dalsze = 0;
        unsigned int kod = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            dalsze = 1;
            kod = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            dalsze = 2;
            kod = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            dalsze = 3;
            kod = c & 0x07;
        } else {
            return false;
        }
        if (n - i <= dalsze)
            return false;
        for (int k = 1; k <= dalsze; ++k) {
            if ((b[i + k] & 0xC0) != 0x80)
                return false;
            kod = (kod << 6) | (b[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((dalsze == 2 && kod < 0x800) || (dalsze == 3 && (kod < 0x10000 || kod > 0x10FFFF))
            || (kod >= 0xD800 && kod <= 0xDFFF))
            return false;
        pozaAscii = true;
        i += dalsze + 1;
    }
    return pozaAscii;
}

WynikRozpoznania RozpoznajFormat(const QString &sciezka, QByteArrayView tekst, int kodowanieNowych)
{
    WynikRozpoznania w;
    w.TypPliku = TypZNazwy(sciezka);
    if (w.TypPliku == 0)
        w.TypPliku = TypZTresci(tekst);
    if (JestUtf8(tekst)) {
        // Its letters are no code page's: it stays as it is.
        w.UTF8 = true;
        w.Kodowanie = codepages::BezPolskich;
        return w;
    }
    int kod = codepages::RozpoznajKodowanie(codepages::ProbkaWczytania(tekst), true);
    if (kod >= codepages::ZnacznikMieszania) {
        kod -= codepages::ZnacznikMieszania;
        w.KilkaKodowan = true;
    }
    w.Kodowanie = kod > 0 ? kod : codepages::KodowanieWZakresie(kodowanieNowych);
    return w;
}

}  // namespace shell

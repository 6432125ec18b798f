#include "shell/file_types/format_detection.h"

#include "platform/text/utf8_char.h"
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
    bool pozaAscii = false;
    for (qsizetype i = 0; i < tekst.size();) {
        if (static_cast<unsigned char>(tekst[i]) < 0x80) {
            ++i;
            continue;
        }
        const platform::Utf8Char znak = platform::utf8CharAt(tekst, i);
        if (!znak.valid)
            return false;
        pozaAscii = true;
        i += znak.length;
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

/*
 * Settles which encoding a page is in and converts text between encodings. formaStrony makes the
 * choice; the other functions carry it out, with Windows-1250 as the bridge between QString and
 * the 8-bit pages.
 */
#include "tools/projects/page_code_page.h"

#include "platform/text/cp1250.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_pages.h"
#include "shell/file_types/format_detection.h"

namespace tools {

namespace {

constexpr qsizetype ProbkaDeklaracji = 4096;

bool deklarujeUtf8(QByteArrayView tekst)
{
    // Lower-casing lets charset="UTF-8" match as well; only the first 4096 bytes are searched.
    const QByteArray poczatek = tekst.first(qMin(tekst.size(), ProbkaDeklaracji)).toByteArray().toLower();
    return poczatek.contains("charset=utf-8") || poczatek.contains("charset=\"utf-8")
           || poczatek.contains("charset='utf-8") || poczatek.contains("encoding=\"utf-8");
}

bool tylkoAscii(QByteArrayView tekst)
{
    for (const char c : tekst)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

}  // namespace

FormaStrony formaStrony(const QString &sciezka, QByteArrayView tekst, int kodowanieNowych)
{
    FormaStrony forma;
    const shell::WynikRozpoznania w = shell::RozpoznajFormat(sciezka, tekst, kodowanieNowych);
    // Pure ASCII does not show its encoding, so there the page's own declaration can decide; with
    // a byte of 0x80 or more only the result of RozpoznajFormat counts.
    if (w.UTF8 || (tylkoAscii(tekst) && deklarujeUtf8(tekst))) {
        forma.utf8 = true;
        return forma;
    }
    // "Bez polskich" would turn a value's letters into Latin ones: such a page keeps Windows-1250.
    forma.kodowanie = w.Kodowanie > 0 ? w.Kodowanie : int(shell::codepages::Windows1250);
    return forma;
}

QByteArray tekstWFormie(const QString &tekst, const FormaStrony &forma)
{
    if (forma.utf8)
        return tekst.toUtf8();
    // The text becomes Windows-1250 bytes first and is then recoded to the page's own code page;
    // tekstZFormy takes the same two steps in reverse.
    return shell::codepages::Konwertuj(shell::codepages::Windows1250, forma.kodowanie, platform::cp1250::encode(tekst));
}

QString tekstZFormy(const QByteArray &tekst, const FormaStrony &forma)
{
    if (forma.utf8)
        return QString::fromUtf8(tekst);
    return platform::cp1250::decode(shell::codepages::Konwertuj(forma.kodowanie, shell::codepages::Windows1250, tekst));
}

QByteArray przelozTekst(const QByteArray &tekst, const FormaStrony &z, const FormaStrony &na)
{
    // Equal forms give the bytes back untouched; between two UTF-8 forms kodowanie has no meaning
    // and is not compared.
    if (z.utf8 == na.utf8 && (z.utf8 || z.kodowanie == na.kodowanie))
        return tekst;
    if (!z.utf8 && !na.utf8)
        return shell::codepages::Konwertuj(z.kodowanie, na.kodowanie, tekst);
    return tekstWFormie(tekstZFormy(tekst, z), na);
}

}  // namespace tools

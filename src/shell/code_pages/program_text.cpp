/*
 * Finds out how a text is encoded and brings it to a wanted encoding, going through UTF-8 checks,
 * declarations and letter counts in that order.
 */
#include "shell/code_pages/program_text.h"

#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_page_detection.h"
#include "shell/code_pages/utf8_conversion.h"
#include "shell/file_types/format_detection.h"

namespace shell::codepages {

KodowanieTekstu KodowanieTekstuProgramu(const QByteArray &tekst)
{
    if (JestUtf8(tekst))
        return {BezPolskich, true};
    // The bytes have already failed the UTF-8 test, so a declaration of UTF-8 is passed over and
    // the next one considered.
    for (const DeklaracjaKodowania &d : DeklaracjeKodowania(tekst))
        if (!d.kodowanie.utf8)
            return d.kodowanie;
    return {RozpoznajKodowanie(ProbkaWczytania(tekst)), false};
}

QByteArray PrzekodujTekst(const QByteArray &tekst, KodowanieTekstu zrodlo, KodowanieTekstu cel)
{
    if (zrodlo.utf8)
        return cel.utf8 ? tekst : ZUtf8(tekst, cel.kodowanie);
    return cel.utf8 ? DoUtf8(tekst, zrodlo.kodowanie) : Konwertuj(zrodlo.kodowanie, cel.kodowanie, tekst);
}

QByteArray TekstWKodowaniu(const QByteArray &tekst, KodowanieTekstu cel)
{
    // The source is judged from the untouched text; the declaration is rewritten last, to name the
    // new encoding.
    return ZDeklaracja(PrzekodujTekst(tekst, KodowanieTekstuProgramu(tekst), cel), cel);
}

}  // namespace shell::codepages

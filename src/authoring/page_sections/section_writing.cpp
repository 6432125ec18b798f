/*
 * Turns the fields of the two dialogs into markup and puts it into the editor. Each function
 * builds the bytes through the editor's own bytesOf, asks a helper which span to replace, and goes
 * to the caret when the helper answers with a negative offset. Offsets are converted to
 * coordinates against the same text they were computed from.
 */
#include "authoring/page_sections/section_writing.h"

#include "authoring/page_sections/head_lines.h"
#include "authoring/page_sections/meta_refresh.h"
#include "platform/editor/synedit.h"

namespace authoring {

namespace {

bool wKursorze(TSynEdit &edytor, const QByteArray &tekst)
{
    // Stops before setSelText, which would replace a selection with nothing.
    if (tekst.isEmpty())
        return false;
    edytor.setSelText(tekst);
    return true;
}

}  // namespace

bool zapiszSekcjeMETA(TSynEdit &edytor, const PolaMETA &pola, bool znaleziono, const StylKodu &styl,
                      const QString &data)
{
    if (edytor.readOnly())
        return false;
    const QByteArray blok = zastosujWielkosc(edytor.bytesOf(blokMETA(pola, styl, data)), styl.wielkosc);
    auto dekoduj = [&edytor](const QByteArray &b) { return edytor.textOf(b); };
    if (znaleziono) {
        // The tags are found again: the text may have changed while the dialog was up.
        const PoczatekTekstu poczatek = pierwszeLinie(edytor, LinieMETA);
        const OdczytMETA odczyt = odczytajMETA(poczatek.tekst, dekoduj);
        if (odczyt.znaleziono) {
            return zamienWEdytorze(edytor, poczatek, wstawienieMETA(poczatek.tekst, odczyt, blok));
        }
    }
    // Reached when no META tag was read back, or when the tags have gone since then; the empty
    // read-out leaves no old tags to replace.
    const QByteArray tekst = edytor.text();
    const ZamianaTekstu z = wstawienieMETA(tekst, {}, blok);
    if (z.od < 0)
        return wKursorze(edytor, blok);
    edytor.replaceSpan(edytor.coordOfOffset(tekst, z.od), edytor.coordOfOffset(tekst, z.doo), z.tekst);
    return true;
}

bool zapiszSekcjeBODY(TSynEdit &edytor, const PolaBODY &pola, bool znaleziono, WielkoscLiter wielkosc)
{
    if (edytor.readOnly())
        return false;
    const QByteArray znacznik = zastosujWielkosc(edytor.bytesOf(znacznikBODY(pola)), wielkosc);
    const QByteArray tekst = edytor.text();
    OdczytBODY odczyt;
    // Without a tag at opening, odczyt keeps its defaults and no body tag is searched for.
    if (znaleziono)
        odczyt = odczytajBODY(tekst, [&edytor](const QByteArray &b) { return edytor.textOf(b); });
    const ZamianaTekstu z = wstawienieBODY(tekst, odczyt, znacznik);
    if (z.od < 0)
        return wKursorze(edytor, znacznik);
    edytor.replaceSpan(edytor.coordOfOffset(tekst, z.od), edytor.coordOfOffset(tekst, z.doo), z.tekst);
    return true;
}

}  // namespace authoring

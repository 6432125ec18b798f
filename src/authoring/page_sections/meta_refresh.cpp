/*
 * Reads the META tags among a document's first lines, rebuilds them with the given style and a new
 * date, and writes the result back through zamienWEdytorze.
 */
#include "authoring/page_sections/meta_refresh.h"

#include "authoring/insertion/dispatcher.h"
#include "authoring/page_sections/head_lines.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"

namespace authoring {

bool odswiezMETA(TEdytor &dokument, const StylKodu &styl)
{
    TSynEdit *edytor = dokument.Edytor;
    if (!edytor || edytor->readOnly())
        return false;
    const PoczatekTekstu poczatek = pierwszeLinie(*edytor, LinieMETA);
    const OdczytMETA odczyt = odczytajMETA(poczatek.tekst, [edytor](const QByteArray &b) { return edytor->textOf(b); });
    // Without a taken tag nothing is built, so a page that has no such block is not given one.
    if (!odczyt.znaleziono)
        return false;
    const QString data = platform::cp1250::decode(dataIGodzina());
    const QString typ = odczyt.typ.isEmpty() ? QStringLiteral("text/html") : odczyt.typ;
    const QByteArray blok = zastosujWielkosc(edytor->bytesOf(blokMETA(odczyt.pola, styl, data, typ)), styl.wielkosc);
    return zamienWEdytorze(*edytor, poczatek, wstawienieMETA(poczatek.tekst, odczyt, blok));
}

}  // namespace authoring

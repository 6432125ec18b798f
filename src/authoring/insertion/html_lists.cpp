/*
 * Makes the selected lines list items in place, or with no selection hands an empty pair of tags
 * to wstawPolecenie. The items are rewritten first, which keeps the line count, and the list's own
 * tags are added afterwards.
 */
#include "authoring/insertion/html_lists.h"

#include "authoring/insertion/insertion_target.h"
#include "authoring/insertion/text_insertion.h"
#include "platform/editor/synedit.h"

namespace authoring {

namespace {

QByteArray bezWciecia(const QByteArray &line)
{
    int n = 0;
    // Without the cast, letters above 127 would be negative where char is signed and would be
    // stripped as blanks.
    while (n < line.size() && static_cast<unsigned char>(line[n]) <= 32)
        ++n;
    return line.mid(n);
}

}  // namespace

bool wstawListe(TEdytor *dokument, const Lista &lista, StronaProjektu *projekt)
{
    TSynEdit *edytor = edytorDoWstawiania(dokument);
    if (!edytor)
        return false;
    const QByteArray open = lista.numerowana ? "<ol>" : "<ul>";
    const QByteArray close = lista.numerowana ? "</ol>" : "</ul>";
    if (!edytor->selAvail())
        return wstawPolecenie(dokument, {open, close, 4, 0, 0}, lista.wielkosc, projekt);

    const int pierwsza = edytor->selStart().line;
    int ostatnia = edytor->selEnd().line;
    if (ostatnia > pierwsza && edytor->selEnd().column == 1)
        --ostatnia;  // a selection of whole lines ends at the start of the next one
    const QByteArray li = zastosujWielkosc("<li>", lista.wielkosc);
    const QByteArray liKoniec = lista.zamykajElementy ? zastosujWielkosc("</li>", lista.wielkosc) : QByteArray();

    edytor->beginUpdate();
    edytor->beginUndoBlock();
    TSynEditLines lines = edytor->lines();
    for (int n = pierwsza; n <= ostatnia; ++n) {
        const QByteArray line = lines.line(n);
        if (line.isEmpty())
            continue;
        const QByteArray tekst = bezWciecia(line);
        // A line that already starts with "<li>", in any case, is not wrapped again; it only loses
        // its indent.
        const QByteArray nowa = tekst.left(4).toLower() == "<li>" ? tekst : li + tekst + liKoniec;
        if (nowa != line)
            lines.setLine(n, nowa);
    }
    lines.insert(ostatnia + 1, zastosujWielkosc(close, lista.wielkosc));
    lines.insert(pierwsza, zastosujWielkosc(open, lista.wielkosc));
    edytor->endUndoBlock();
    edytor->endUpdate();
    return true;
}

}  // namespace authoring

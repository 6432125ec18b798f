/*
 * Links block commands to the editor: pick a range, read its lines, and write the changed ones
 * back. Line numbers start at 1 and both ends belong to the range.
 */
#include "shell/text_blocks/editor_lines.h"

#include "platform/editor/synedit.h"

namespace shell {

ZakresLinii linieZaznaczenia(const TSynEdit &edytor)
{
    const int n = edytor.lineCount();
    if (!edytor.selAvail()) {
        const int linia = std::min(edytor.caretY(), n);
        return {linia, linia};
    }
    // Only the line numbers count, so a selection ending at the start of a line includes that
    // line.
    return {std::max(1, edytor.selStart().line), std::min(n, edytor.selEnd().line)};
}

ZakresLinii wszystkieLinie(const TSynEdit &edytor) { return {1, edytor.lineCount()}; }

QList<QByteArray> czytajLinie(const TSynEdit &edytor, ZakresLinii zakres)
{
    QList<QByteArray> linie;
    const TSynEditLines tekst = edytor.lines();
    if (zakres.ostatnia >= zakres.pierwsza)
        linie.reserve(zakres.ostatnia - zakres.pierwsza + 1);
    for (int i = zakres.pierwsza; i <= zakres.ostatnia; ++i)
        linie.append(tekst.line(i));
    return linie;
}

bool zapiszLinie(TSynEdit &edytor, ZakresLinii zakres, const QList<QByteArray> &stare, const QList<QByteArray> &nowe)
{
    // stare must be what was read from this same range; equal lists leave the editor untouched.
    if (zakres.ostatnia < zakres.pierwsza || stare == nowe)
        return false;
    edytor.lines().replace(zakres.pierwsza, zakres.ostatnia, nowe);
    return true;
}

}  // namespace shell

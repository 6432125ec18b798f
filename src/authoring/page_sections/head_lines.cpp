/*
 * Joins an editor's first lines into one byte string and maps offsets in it back to editor
 * positions, which holds only while the editor stays unchanged between the two calls.
 */
#include "authoring/page_sections/head_lines.h"

#include "platform/editor/synedit.h"

#include <algorithm>

namespace authoring {

PoczatekTekstu pierwszeLinie(const TSynEdit &edytor, int ile)
{
    PoczatekTekstu p;
    const TSynEditLines linie = edytor.lines();
    const int n = std::min(ile, linie.count());
    for (int i = 1; i <= n; ++i) {
        p.poczatki.push_back(p.tekst.size());
        p.tekst += linie.line(i);
        // Compared with the full line count, so an excerpt of a longer document still ends in a
        // line break.
        if (i < linie.count())
            p.tekst += "\r\n";
    }
    return p;
}

namespace {

BufferCoord miejsceWNaglowku(const TSynEdit &edytor, const PoczatekTekstu &p, qsizetype offset)
{
    if (p.poczatki.empty())
        return {1, 1};
    const auto it = std::upper_bound(p.poczatki.begin(), p.poczatki.end(), offset);
    const int linia = int(it - p.poczatki.begin());
    const qsizetype wLinii = offset - p.poczatki[linia - 1];
    const qsizetype dlugosc = edytor.lines().line(linia).size();
    if (wLinii > dlugosc)  // inside the line break: the next line's start
        return {linia + 1, 1};
    return {linia, edytor.columnOfByte(linia, int(wLinii))};
}

}  // namespace

bool zamienWEdytorze(TSynEdit &edytor, const PoczatekTekstu &poczatek, const ZamianaTekstu &z)
{
    if (z.od < 0 || edytor.readOnly())
        return false;
    // Identical text is not written, so no needless undo step arises.
    if (poczatek.tekst.mid(z.od, z.doo - z.od) == z.tekst)
        return false;
    edytor.replaceSpan(miejsceWNaglowku(edytor, poczatek, z.od), miejsceWNaglowku(edytor, poczatek, z.doo), z.tekst);
    return true;
}

}  // namespace authoring

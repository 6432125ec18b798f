/*
 * Reads one line of bytes around a caret column and answers what stands there: the open tag, a
 * colour, the case for a typed letter, or the path in a src. The functions keep no state.
 * tagPrzyKursorze supplies the result that literaWTagu takes, and its tekst suits sciezkaZrodla.
 * Columns count from 1 while byte indexes count from 0, hence the offsets of one and two.
 */
#include "authoring/line_analysis/caret_tag.h"

#include "authoring/insertion/tag_case.h"

#include <algorithm>

namespace authoring {

namespace {

bool hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool cudzyslow(char c) { return c == '"' || c == '\''; }

constexpr int kHexWstecz = 8;
constexpr int kHexNaprzod = 7;

}  // namespace

QByteArray liniaZZnakiem(QByteArrayView linia, int kolumna, char key)
{
    QByteArray d = linia.toByteArray();
    if (key == 0)
        return d;
    const qsizetype at = std::max(0, kolumna - 1);
    // A caret beyond the line's end is reached by padding with spaces: column 6 on a 3-byte line
    // adds two, then the key goes in at index 5.
    if (at > d.size())
        d += QByteArray(at - d.size(), ' ');
    d.insert(at, key);
    return d;
}

TagPrzyKursorze tagPrzyKursorze(QByteArrayView linia, int kolumna)
{
    TagPrzyKursorze t;
    // Index kolumna - 2 is the character before the caret; a caret beyond the end starts at the
    // last byte.
    for (qsizetype i = std::min<qsizetype>(kolumna - 2, linia.size() - 1); i >= 0; --i) {
        const char c = linia[i];
        if (cudzyslow(c))
            ++t.cudzyslowy;
        else if (c == '>')
            return t;
        else if (c == '<') {
            t.otwarcie = i;
            t.tekst = linia.sliced(i + 1).toByteArray();
            t.tag = t.tekst.toLower();
            return t;
        }
    }
    return t;
}

std::optional<QByteArray> kolorPrzyKursorze(QByteArrayView linia, int kolumna)
{
    const qsizetype at = std::clamp<qsizetype>(kolumna - 1, 0, linia.size());
    qsizetype od = at;
    while (od > 0 && at - od < kHexWstecz && hex(linia[od - 1]))
        --od;
    qsizetype doK = at;
    while (doK < linia.size() && doK - at < kHexNaprzod && hex(linia[doK]))
        ++doK;
    // The run must be exactly six digits right after a "#". In "#ff8800" with the caret at column
    // 4, at is 3, od stops at 1 and doK at 7, giving "#FF8800". A caret before the "#" finds
    // nothing.
    if (od == 0 || linia[od - 1] != '#' || doK - od != 6)
        return std::nullopt;
    return "#" + linia.sliced(od, 6).toByteArray().toUpper();
}

char literaWTagu(char key, const TagPrzyKursorze &tag, QByteArrayView linia, int typPliku, int zncWielkie, bool xhtml)
{
    // An odd number of quotes means the caret is inside a quoted value, as in <a href="x, where
    // the letter stays as typed.
    if (key == 0 || tag.otwarcie < 0 || tag.cudzyslowy % 2 != 0)
        return key;
    if (tag.tag.startsWith('?') || tag.tag.startsWith('%') || tag.tag.startsWith("php?"))
        return key;
    if (typPliku != 1 && typPliku != 4 && typPliku != 5 && typPliku != 6)
        return key;
    const QByteArray male = linia.toByteArray().toLower();
    for (const char *slowo : {"if ", "if(", "while ", "while(", "for ", "for("})
        if (male.contains(slowo))
            return key;
    return zmienLitere(key, wielkoscZnacznikow(zncWielkie, xhtml));
}

std::optional<QByteArray> sciezkaZrodla(QByteArrayView tekstTagu)
{
    // Lower-casing bytes keeps the length, so an index found in male is also valid in tekstTagu.
    const QByteArray male = tekstTagu.toByteArray().toLower();
    const qsizetype src = male.indexOf("src");
    if (src < 0)
        return std::nullopt;
    qsizetype i = src + 4;  // past "src" and the character after it
    while (i < tekstTagu.size() && !cudzyslow(tekstTagu[i]))
        ++i;
    // Also covers a "src" so close to the end that i already starts past it.
    if (i >= tekstTagu.size())
        return std::nullopt;
    const qsizetype od = i + 1;
    qsizetype doK = od;
    while (doK < tekstTagu.size() && !cudzyslow(tekstTagu[doK]))
        ++doK;
    QByteArray sciezka = tekstTagu.sliced(od, doK - od).toByteArray();
    while (!sciezka.isEmpty() && static_cast<unsigned char>(sciezka.back()) <= 32)
        sciezka.chop(1);
    return sciezka;
}

}  // namespace authoring

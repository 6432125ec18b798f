/*
 * Sets, adds or removes one attribute in the tag to the left of the caret, working on a single
 * line of text. zapiszAtrybut cuts the tag out of the line, finds the attribute with
 * miejsceAtrybutu and the extent of its value with wartoscOd, edits a copy and joins the line
 * again. It returns the new line and caret and leaves applying them to the caller. Columns are
 * 1-based, while offsets inside the tag are 0-based.
 */
#include "authoring/inspector/attribute_write_back.h"

#include "authoring/inspector/line_characters.h"

namespace authoring {

namespace {

// Case and surrounding blanks do not matter; any other text, the empty one included, means no.
bool takZnaczy(const QByteArray &wartosc)
{
    const QByteArray w = wartosc.trimmed().toLower();
    return w == "tak" || w == "true";
}

bool konczyNazwe(char c) { return c == '\0' || bialyZnak(c) || c == '=' || c == '>' || c == '/'; }

// A slash does not stop the scan: "<br/>" gives 4, past the slash, which is why inserting an
// attribute steps back by one.
int koniecNazwyZnacznika(const QByteArray &tag)
{
    int i = tag.startsWith('<') ? 1 : 0;
    while (i < tag.size() && !bialyZnak(tag.at(i)) && tag.at(i) != '>')
        ++i;
    return i;
}

// The value of the attribute whose name starts at `od`: [start, end) and whether it has "=".
struct MiejsceWartosci {
    bool zRownaSie = false;
    int start = 0;
    int koniec = 0;
    char cudzyslow = '\0';
    bool zamkniety = true;  // a quoted value has its closing quote
};

MiejsceWartosci wartoscOd(const QByteArray &tag, int od)
{
    MiejsceWartosci m;
    const int n = int(tag.size());
    int i = od;
    while (i < n && !konczyNazwe(tag.at(i)))
        ++i;
    const int poNazwie = i;
    while (i < n && bialyZnak(tag.at(i)))
        ++i;
    // Without "=" both ends lie right after the name, before any blanks, so an added value joins
    // the name directly.
    if (i >= n || tag.at(i) != '=') {
        m.start = m.koniec = poNazwie;
        return m;
    }
    m.zRownaSie = true;
    ++i;
    while (i < n && bialyZnak(tag.at(i)))
        ++i;
    if (i < n && cudzyslow(tag.at(i))) {
        m.cudzyslow = tag.at(i);
        m.start = i + 1;
        const int k = int(tag.indexOf(m.cudzyslow, m.start));
        // An unclosed value ends before the tag's ">", or at the end of a tag without one.
        m.koniec = k >= 0 ? k : (tag.endsWith('>') ? n - 1 : n);
        m.zamkniety = k >= 0;
        return m;
    }
    m.start = i;
    while (i < n && !bialyZnak(tag.at(i)) && tag.at(i) != '>')
        ++i;
    // In src=a.gif/> the value is a.gif, while the slash inside href=a/b stays part of the value.
    if (i < n && tag.at(i) == '>' && i > m.start && tag.at(i - 1) == '/' && i == n - 1)
        --i;  // "/>" closes the tag, it is not part of the value
    m.koniec = i;
    return m;
}

bool wymagaCudzyslowu(const QByteArray &wartosc)
{
    // An empty value needs quotes, or the next word of the tag would be read as its value.
    if (wartosc.isEmpty())
        return true;
    for (char c : wartosc)
        if (bialyZnak(c) || c == '>' || c == '"' || c == '\'' || c == '=')
            return true;
    return false;
}

}  // namespace

int miejsceAtrybutu(const QByteArray &tag, const QByteArray &nazwa)
{
    if (nazwa.isEmpty())
        return -1;
    const int n = int(tag.size());
    // Starting past the tag name keeps "<title title=...>" from matching its own name.
    int i = koniecNazwyZnacznika(tag);
    while (i < n) {
        const char c = tag.at(i);
        // Quoted values are skipped whole, so alt="no border" does not pass for a border
        // attribute. An unclosed quote ends the search.
        if (cudzyslow(c)) {
            const int k = int(tag.indexOf(c, i + 1));
            if (k < 0)
                return -1;
            i = k + 1;
            continue;
        }
        if (bialyZnak(c) || c == '=' || c == '>' || c == '/') {
            ++i;
            continue;
        }
        const int od = i;
        while (i < n && !konczyNazwe(tag.at(i)) && !cudzyslow(tag.at(i)))
            ++i;
        // A closing quote may touch the next name, as in a="1"b="2". A word after a slash is
        // refused, so href=img/border yields no border.
        const bool poprzedzona = od == 0 || bialyZnak(tag.at(od - 1)) || cudzyslow(tag.at(od - 1));
        // A word right after "=" is an unquoted value, not a name.
        int p = od - 1;
        while (p >= 0 && bialyZnak(tag.at(p)))
            --p;
        const bool wartosc = p >= 0 && tag.at(p) == '=';
        if (poprzedzona && !wartosc && tag.mid(od, i - od).compare(nazwa, Qt::CaseInsensitive) == 0)
            return od;
    }
    return -1;
}

WynikZapisu zapiszAtrybut(const QByteArray &linia, int caretX, const ZapisAtrybutu &zapis)
{
    WynikZapisu wynik;
    wynik.linia = linia;
    wynik.kursor = caretX;
    // The search starts at the character left of the caret: in "ab<img>" with the caret at column
    // 5 it starts at column 4 and finds "<" at 3.
    const int c = qMin(caretX - 1, int(linia.size()));
    int poczatek = c;  // 1-based column of the "<"
    while (poczatek >= 1 && znakW(linia, poczatek) != '<')
        --poczatek;
    if (poczatek < 1)
        return wynik;
    const int koniecZn = int(linia.indexOf('>', poczatek - 1));  // 0-based
    // In "ab<img>" the ">" is at offset 6 and "<" at 2, so the length is 5. A tag without ">" runs
    // to the end of the line.
    const int dlugosc = koniecZn < 0 ? int(linia.size()) - (poczatek - 1) : koniecZn - (poczatek - 1) + 1;
    const QByteArray stary = linia.mid(poczatek - 1, dlugosc);
    QByteArray g = stary;

    const bool tak = takZnaczy(zapis.wartosc);
    const QByteArray nazwa = wielkoscSlowa(zapis.nazwa, zapis.wielkosc);
    const QByteArray wartosc = zapis.slowoKluczowe ? wielkoscSlowa(zapis.wartosc, zapis.wielkosc) : zapis.wartosc;
    // The comparison ignores case, so an attribute already there keeps its spelling; the
    // configured case applies to a newly added name.
    const int miejsce = miejsceAtrybutu(g, zapis.nazwa);

    if (miejsce < 0) {
        QByteArray dodaj;
        // A yes/no attribute is added as a bare name, and "no" for one that is absent changes
        // nothing.
        if (zapis.takNie)
            dodaj = tak ? " " + nazwa : QByteArray();
        else
            dodaj = " " + nazwa + "=\"" + wartosc + "\"";
        if (!dodaj.isEmpty()) {
            int gdzie = koniecNazwyZnacznika(g);  // right after the tag name
            if (gdzie > 1 && g.at(gdzie - 1) == '/')
                --gdzie;  // before the "/" of "<br/>"
            g.insert(gdzie, dodaj);
        }
    } else if (!zapis.takNie) {
        const MiejsceWartosci m = wartoscOd(g, miejsce);
        if (!m.zRownaSie) {
            g.insert(m.start, "=\"" + wartosc + "\"");
        } else if (m.cudzyslow) {
            g.replace(m.start, m.koniec - m.start, wartosc);
            if (!m.zamkniety)
                g.insert(m.start + int(wartosc.size()), m.cudzyslow);
        } else {
            const QByteArray nowa = wymagaCudzyslowu(wartosc) ? "\"" + wartosc + "\"" : wartosc;
            g.replace(m.start, m.koniec - m.start, nowa);
        }
    } else if (!tak) {
        // The closing quote and one blank before the name go too: "<input checked name=\"a\">"
        // becomes "<input name=\"a\">". An attribute already present stays untouched when the
        // answer is yes.
        const MiejsceWartosci m = wartoscOd(g, miejsce);
        int koniec = m.koniec;
        if (m.cudzyslow && koniec < g.size() && g.at(koniec) == m.cudzyslow)
            ++koniec;
        int od = miejsce;
        if (od > 0 && bialyZnak(g.at(od - 1)))
            --od;
        g.remove(od, koniec - od);
    }

    if (g == stary)
        return wynik;
    wynik.zmieniono = true;
    wynik.linia = linia.left(poczatek - 1) + g + linia.mid(poczatek - 1 + dlugosc);
    // The caret stays inside the tag: before its ">" at the latest.
    const int zamkniecie = poczatek + int(g.size()) - (g.endsWith('>') ? 1 : 0);
    // The lower limit is the column just after "<". qMax keeps the upper limit from falling below
    // it, as qBound requires.
    wynik.kursor = qBound(poczatek + 1, caretX, qMax(poczatek + 1, zamkniecie));
    return wynik;
}

}  // namespace authoring

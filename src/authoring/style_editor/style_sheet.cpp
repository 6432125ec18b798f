/*
 * Parses a style sheet into a table of simple rules and writes it back without losing what the
 * table cannot hold. Analizuj cuts the text into pieces in their original order: a piece is either
 * a rule number, accepted by wezRegule, or text kept as it stands. Zmien then edits properties in
 * the table, and tekst walks the pieces, printing the current state of each numbered rule,
 * followed by the rules that had no piece. Rule numbers are positions in m_selektory, so pieces
 * and table must be reset together.
 */
#include "authoring/style_editor/style_sheet.h"

#include <QSet>

namespace authoring {

namespace {

// The order here fixes the numbers of the built-in rules. The bound must match the number of
// names: a larger one would leave null pointers at the end, which doWbudowanych would turn into
// empty names.
const char *const kWbudowane[RegulyWbudowane] = {
    "a",        "abbr",      "acronym",  "address",    "applet",   "area",     "b",      "base",    "basefont",
    "bgsound",  "big",       "blink",    "blockquote", "body",     "br",       "button", "caption", "center",
    "cite",     "code",      "col",      "colgroup",   "dd",       "del",      "dfn",    "dir",     "div",
    "dl",       "dt",        "em",       "embed",      "fieldset", "font",     "form",   "frame",   "frameset",
    "h1",       "h2",        "h3",       "h4",         "h5",       "h6",       "head",   "hr",      "html",
    "i",        "iframe",    "img",      "input",      "ins",      "isindex",  "kbd",    "label",   "layer",
    "legend",   "li",        "link",     "map",        "marquee",  "menu",     "meta",   "nobr",    "noembed",
    "noframes", "object",    "ol",       "optgroup",   "option",   "p",        "param",  "pre",     "q",
    "s",        "samp",      "script",   "select",     "small",    "span",     "strike", "strong",  "style",
    "sub",      "sup",       "table",    "tbody",      "td",       "textarea", "tfoot",  "th",      "thead",
    "title",    "tr",        "tt",       "u",          "ul",       "var",      "xml",    "a:hover", "a:link",
    "a:vlink",  "a:visited", "a:active",
};

bool znakSelektora(QChar c) { return c.isLetterOrNumber() || c == u'.' || c == u':' || c == u'_' || c == u'-'; }

bool znakNazwyStylu(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'-'; }

// "td.wide" and "a:hover" pass; "#menu", "h1, h2" and "ul li" do not, because of the hash, comma
// and space, and so stay as text.
bool prostySelektor(const QString &s)
{
    if (s.isEmpty() || s.front().isDigit())
        return false;
    for (const QChar c : s)
        if (!znakSelektora(c))
            return false;
    return true;
}

bool prostaNazwa(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (!znakNazwyStylu(c))
            return false;
    return true;
}

bool zaczynaSie(const QString &s, qsizetype i, QLatin1StringView co)
{
    return QStringView(s).mid(i).startsWith(co, Qt::CaseInsensitive);
}

// Past the comment that starts at i ("/*").
qsizetype zaKomentarzem(const QString &s, qsizetype i)
{
    const qsizetype koniec = s.indexOf(QLatin1String("*/"), i + 2);
    return koniec < 0 ? s.size() : koniec + 2;
}

// Past the quoted string that starts at i.
qsizetype zaCytatem(const QString &s, qsizetype i)
{
    const QChar q = s[i];
    for (++i; i < s.size(); ++i) {
        // A backslash also skips the character after it, so an escaped quote does not end the
        // string. An unclosed string runs to the end of the text.
        if (s[i] == u'\\')
            ++i;
        else if (s[i] == q)
            return i + 1;
    }
    return s.size();
}

// The "}" that closes the block whose "{" is at i; s.size() when it is missing.
qsizetype zamkniecieBloku(const QString &s, qsizetype i)
{
    // The brace at i itself raises the depth to 1, so with nested blocks it is the outermost
    // closing brace that is returned. Braces in strings and comments are not counted.
    int glebokosc = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == u'"' || c == u'\'') {
            i = zaCytatem(s, i);
            continue;
        }
        if (zaczynaSie(s, i, QLatin1String("/*"))) {
            i = zaKomentarzem(s, i);
            continue;
        }
        if (c == u'{')
            ++glebokosc;
        else if (c == u'}' && --glebokosc == 0)
            return i;
        ++i;
    }
    return s.size();
}

// The place of the first c outside quotes, comments and brackets, from i; -1 when none.
qsizetype znakNaZewnatrz(const QString &s, qsizetype i, QChar c1, QChar c2 = QChar())
{
    int nawiasy = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == u'"' || c == u'\'') {
            i = zaCytatem(s, i);
            continue;
        }
        if (zaczynaSie(s, i, QLatin1String("/*"))) {
            i = zaKomentarzem(s, i);
            continue;
        }
        // The match is tested before the depth changes, so a caller can search for ")" itself from
        // just inside a bracket. In "url(a;b); x" a search for ";" passes over the first one, at
        // depth 1, and stops at the second.
        if (nawiasy == 0 && (c == c1 || (!c2.isNull() && c == c2)))
            return i;
        if (c == u'(')
            ++nawiasy;
        else if (c == u')' && nawiasy > 0)
            --nawiasy;
        ++i;
    }
    return -1;
}

}  // namespace

QString TSelektorCSS::wartosc(const QString &nazwa) const
{
    for (const WlasnoscCSS &w : Wlasnosci)
        if (w.nazwa.compare(nazwa, Qt::CaseInsensitive) == 0)
            return w.wartosc;
    return {};
}

// Upper-cases a value except for strings and url(), where case can matter: "red url(a.png)"
// becomes "RED url(a.png)".
QString wielkieWartosci(const QString &wartosc)
{
    QString wynik;
    wynik.reserve(wartosc.size());
    qsizetype i = 0;
    while (i < wartosc.size()) {
        const QChar c = wartosc[i];
        qsizetype koniec = -1;
        if (c == u'"' || c == u'\'') {
            koniec = zaCytatem(wartosc, i);
        } else if (zaczynaSie(wartosc, i, QLatin1String("url("))) {
            // The search starts past the four characters of "url(", at depth 0, so the closing
            // bracket is found even when a quoted address contains one. Without a closing bracket
            // the rest is copied unchanged.
            const qsizetype nawias = znakNaZewnatrz(wartosc, i + 4, u')');
            koniec = nawias < 0 ? wartosc.size() : nawias + 1;
        }
        if (koniec >= 0) {
            wynik += QStringView(wartosc).mid(i, koniec - i);
            i = koniec;
        } else {
            wynik += c.toUpper();
            ++i;
        }
    }
    return wynik;
}

// A name without a dot becomes a class, and characters other than letters, digits and dots turn
// into underscores: "My box" gives ".my_box", "TD.big-1" gives "td.big_1".
QString nazwaNowegoSelektora(const QString &wpisana)
{
    if (wpisana.isEmpty())
        return {};
    QString nazwa = wpisana.contains(u'.') ? wpisana : u'.' + wpisana;
    for (QChar &c : nazwa)
        if (c != u'.' && !c.isLetterOrNumber())
            c = u'_';
    return nazwa.toLower();
}

ArkuszCSS::ArkuszCSS()
{
    m_selektory.reserve(MaksRegul);
    doWbudowanych();
}

// Empties the rules but keeps them in place, so rule numbers and added selectors stay valid.
void ArkuszCSS::wyczyscWlasnosci()
{
    for (TSelektorCSS &s : m_selektory)
        s.Wlasnosci.clear();
}

void ArkuszCSS::doWbudowanych()
{
    m_selektory.clear();
    // The pieces hold numbers of rules that have just been dropped.
    m_kawalki.clear();
    for (const char *nazwa : kWbudowane)
        m_selektory.append(TSelektorCSS{QString::fromLatin1(nazwa), {}});
}

int ArkuszCSS::znajdz(const QString &nazwa) const
{
    for (int i = 0; i < m_selektory.size(); ++i)
        if (m_selektory[i].Nazwa.compare(nazwa, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Returns the number of the rule, old or new. An existing name is found even when the table is
// full; -1 means an empty name or no room left.
int ArkuszCSS::dodaj(const QString &nazwa)
{
    if (nazwa.isEmpty())
        return -1;
    const int i = znajdz(nazwa);
    if (i >= 0)
        return i;
    if (m_selektory.size() >= MaksRegul)
        return -1;
    m_selektory.append(TSelektorCSS{nazwa, {}});
    return int(m_selektory.size()) - 1;
}

// An empty value deletes the property, another value replaces it, and an unknown property is
// appended while there is room. Bad rule numbers and empty names are ignored.
void ArkuszCSS::Zmien(int regula, const QString &nazwa, const QString &wartosc)
{
    if (regula < 0 || regula >= m_selektory.size() || nazwa.isEmpty())
        return;
    QList<WlasnoscCSS> &w = m_selektory[regula].Wlasnosci;
    const QString duze = wielkieWartosci(wartosc);
    for (qsizetype i = 0; i < w.size(); ++i) {
        if (w[i].nazwa.compare(nazwa, Qt::CaseInsensitive) != 0)
            continue;
        if (duze.isEmpty())
            w.removeAt(i);
        else
            w[i].wartosc = duze;
        // Leaving at once matters after removeAt, which shifts the later entries and shortens the
        // list.
        return;
    }
    if (!duze.isEmpty() && w.size() < MaksWlasnosci)
        w.append(WlasnoscCSS{nazwa.toLower(), duze});
}

// A rule the table can hold goes into it; false leaves the text to be kept as it stands.
bool ArkuszCSS::wezRegule(const QString &selektor, const QString &cialo, const QString &element, QString &styl)
{
    // Nested blocks and comments have no place in the table, so the whole rule is refused.
    if (!prostySelektor(selektor) || cialo.contains(u'{') || cialo.contains(u'}')
        || cialo.contains(QLatin1String("/*")))
        return false;
    // Declarations are gathered here first, so a refusal halfway through leaves the table
    // untouched.
    QList<WlasnoscCSS> wlasnosci;
    qsizetype i = 0;
    // Each pass moves i past a semicolon or past the end. For "color:red;" of 10 characters, i
    // becomes 10, one empty declaration is skipped, and i = 11 ends the loop.
    while (i <= cialo.size()) {
        qsizetype koniec = znakNaZewnatrz(cialo, i, u';');
        if (koniec < 0)
            koniec = cialo.size();
        const QString deklaracja = cialo.mid(i, koniec - i).trimmed();
        i = koniec + 1;
        if (deklaracja.isEmpty())
            continue;
        // Only the first colon separates name from value, so later colons remain part of the
        // value.
        const qsizetype dwukropek = deklaracja.indexOf(u':');
        if (dwukropek < 0)
            return false;
        const QString nazwa = deklaracja.left(dwukropek).trimmed().toLower();
        const QString wartosc = deklaracja.mid(dwukropek + 1).trimmed();
        if (!prostaNazwa(nazwa) || wartosc.isEmpty() || wlasnosci.size() >= MaksWlasnosci)
            return false;
        for (const WlasnoscCSS &w : wlasnosci)
            if (w.nazwa == nazwa)
                return false;  // a repeated property is a fallback the table cannot keep
        wlasnosci.append(WlasnoscCSS{nazwa, wartosc});
    }
    int regula = znajdz(selektor);
    // A rule can be printed at one place only; merging a second block into it would move
    // declarations and could change which of them wins.
    for (const Kawalek &k : m_kawalki)
        if (regula >= 0 && k.regula == regula)
            return false;  // the selector's second rule stays where it is
    if (regula < 0)
        regula = dodaj(selektor);
    if (regula < 0)
        return false;
    // For the requested element the declarations are also collected as inline style text, such as
    // "color: RED; ".
    const bool tenElement = selektor.compare(element, Qt::CaseInsensitive) == 0 && !element.isEmpty();
    for (const WlasnoscCSS &w : wlasnosci) {
        Zmien(regula, w.nazwa, w.wartosc);
        if (tenElement)
            styl += w.nazwa + QLatin1String(": ") + wielkieWartosci(w.wartosc) + QLatin1String("; ");
    }
    // The piece stores the number and no text, so tekst prints the rule at this place with
    // whatever properties it has by then.
    m_kawalki.append(Kawalek{regula, {}});
    return true;
}

// Each pass takes one piece from position i and moves beyond it. Returned is the style text of
// element, empty when no accepted rule names it.
QString ArkuszCSS::Analizuj(const QString &tekst, const QString &element)
{
    wyczyscWlasnosci();
    m_kawalki.clear();
    QString styl;
    qsizetype i = 0;
    const qsizetype n = tekst.size();
    while (i < n) {
        if (tekst[i].isSpace()) {
            ++i;
            continue;
        }
        qsizetype koniec;
        if (zaczynaSie(tekst, i, QLatin1String("/*"))) {
            koniec = zaKomentarzem(tekst, i);
        } else if (zaczynaSie(tekst, i, QLatin1String("<!--"))) {
            // The wrapper marks become pieces of their own, so the rules between them are still
            // parsed.
            koniec = i + 4;
        } else if (zaczynaSie(tekst, i, QLatin1String("-->"))) {
            koniec = i + 3;
        } else if (tekst[i] == u'}') {
            // A stray brace is kept alone; otherwise it would become part of the next selector.
            koniec = i + 1;
        } else {
            const bool regulaAt = tekst[i] == u'@';
            // An at-rule may end at a semicolon, as "@import" does, or open a block, as "@media"
            // does, so whichever comes first decides.
            const qsizetype klamra = regulaAt ? znakNaZewnatrz(tekst, i, u'{', u';') : znakNaZewnatrz(tekst, i, u'{');
            if (klamra < 0) {
                // A name without a block adds its rule (nothing of it is written back).
                const QString reszta = tekst.mid(i).trimmed();
                if (regulaAt || !prostySelektor(reszta) || dodaj(reszta) < 0)
                    m_kawalki.append(Kawalek{-1, reszta});
                // The remainder has been taken whole, either as a rule name or as kept text.
                break;
            }
            if (tekst[klamra] == u';') {
                koniec = klamra + 1;
            } else {
                const qsizetype zamkniecie = zamkniecieBloku(tekst, klamra);
                // With the closing brace missing, zamkniecie equals n; the minimum keeps koniec
                // inside the text, and the test below sends the fragment to the kept pieces.
                koniec = std::min(zamkniecie + 1, n);
                if (!regulaAt && zamkniecie < n
                    && wezRegule(tekst.mid(i, klamra - i).trimmed(), tekst.mid(klamra + 1, zamkniecie - klamra - 1),
                                 element, styl)) {
                    i = koniec;
                    continue;
                }
            }
        }
        // Comments, at-rules and refused rules arrive here and are stored trimmed, so the white
        // space between pieces is not preserved.
        m_kawalki.append(Kawalek{-1, tekst.mid(i, koniec - i).trimmed()});
        i = koniec;
    }
    return styl;
}

QString ArkuszCSS::tekst(const FormatCSS &format) const
{
    const QString &p = format.wciecie;
    const QLatin1String crlf("\r\n");
    QString wynik;
    auto regula = [&](const TSelektorCSS &s) {
        // Built-in rules without properties print nothing, so an untouched table yields no text.
        if (s.Wlasnosci.isEmpty())
            return;
        // The compact form puts a rule on one line, "hr {color: RED;}"; the other form gives each
        // property its own line.
        if (!format.formatuj) {
            wynik += p + s.Nazwa + QLatin1String(" {");
            for (const WlasnoscCSS &w : s.Wlasnosci)
                wynik += w.nazwa + QLatin1String(": ") + w.wartosc + u';';
            wynik += u'}' + crlf;
            return;
        }
        wynik += p + s.Nazwa + QLatin1String(" {") + crlf;
        for (const WlasnoscCSS &w : s.Wlasnosci)
            wynik += p + QLatin1String("     ") + w.nazwa + QLatin1String(": ") + w.wartosc + u';' + crlf;
        wynik += p + u'}' + crlf;
    };
    // Remembers which rules were printed at their original place, so the last loop adds only the
    // others, in table order.
    QSet<int> zapisane;
    for (const Kawalek &k : m_kawalki) {
        if (k.regula < 0) {
            wynik += k.tekst + crlf;
        } else if (k.regula < m_selektory.size()) {
            regula(m_selektory[k.regula]);
            zapisane.insert(k.regula);
        }
    }
    for (int i = 0; i < m_selektory.size(); ++i)
        if (!zapisane.contains(i))
            regula(m_selektory[i]);
    return wynik;
}

}  // namespace authoring

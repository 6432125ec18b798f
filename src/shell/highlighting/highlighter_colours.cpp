/*
 * Builds the lexer of each kind, derives default attributes from it, stores the current ones and
 * paints them onto live lexers. DomyslneAtrybuty turns the named styles of a throwaway lexer into
 * attributes; ZestawKolorow keeps one list per kind, indexed by the enum value, and emits
 * zmieniono after a change or a reset; ZastosujKolory writes the lists into an editor's lexer.
 * Attributes are matched by name when set and by style number when painted.
 */
#include "shell/highlighting/highlighter_colours.h"

#include "shell/highlighting/html_lexer.h"
#include "shell/highlighting/script_lexer.h"

#include <Qsci/qscilexerbatch.h>
#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerjava.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerpascal.h>
#include <Qsci/qscilexerperl.h>
#include <Qsci/qscilexerproperties.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qscilexerxml.h>

#include <QFont>
#include <QSet>

#include <memory>

namespace shell::highlighting {

namespace {

int indeks(Kolorowanie k) { return static_cast<int>(k); }

// Styles of the HTML lexer for the scripts inside a page, and where their colours come from.
struct OsadzonyStyl {
    int od;  // first HTML style of the block
    Kolorowanie zrodlo;
    int ile;
    // Only the first ile entries count; the rest are filled with 0, which is itself a valid style
    // number.
    int style[13];  // the source style of each HTML style from `od` on
};

// The HTML style is od plus the index: in the first row index 6 holds 11, so HTML style 46 is
// painted like JS style 11.
const OsadzonyStyl kOsadzone[] = {
    {40, Kolorowanie::JS, 13, {0, 0, 1, 2, 3, 4, 11, 5, 6, 7, 10, 12, 14}},  // client JavaScript
    {55, Kolorowanie::JS, 13, {0, 0, 1, 2, 3, 4, 11, 5, 6, 7, 10, 12, 14}},  // server JavaScript
    {70, Kolorowanie::VBS, 8, {0, 0, 1, 2, 3, 4, 7, 9}},  // client VBScript
    {80, Kolorowanie::VBS, 8, {0, 0, 1, 2, 3, 4, 7, 9}},  // server VBScript
    {104, Kolorowanie::PHP, 1, {104}},
    {118, Kolorowanie::PHP, 10, {118, 119, 120, 121, 122, 123, 124, 125, 126, 127}},
};

// HTML styles of the scripts (and Python) inside a page.
bool stylSkryptu(int styl) { return styl >= 40 && styl < 128; }

// Styles that mark invalid text, and the style they look like when that is not marked.
struct Zastepstwo {
    int styl;
    int jak;
};
const Zastepstwo kHtmlBezBledow[] = {{2, 1}, {4, 3}};  // unknown tag, unknown attribute
const Zastepstwo kCppBezBledow[] = {{12, 11}};  // unclosed string

// The styles whose attributes a highlighter has.
std::pair<int, int> zakresStylow(Kolorowanie k)
{
    // HTML ends at 39 because its styles from 40 up belong to scripts, which ZastosujKolory paints
    // from other attributes.
    switch (k) {
    case Kolorowanie::HTML:
    case Kolorowanie::XML:
        return {0, 39};
    case Kolorowanie::CPP:
    case Kolorowanie::JS:
    case Kolorowanie::JAVA:
        return {0, 63};  // the rest are its inactive copies
    default:
        return {0, 255};
    }
}

}  // namespace

QsciLexer *UtworzLekser(Kolorowanie rodzaj, bool wml, QObject *parent)
{
    switch (rodzaj) {
    case Kolorowanie::Brak:
        return nullptr;
    // Both kinds share one lexer; they differ only in how ZastosujKolory paints the scripts inside
    // the page.
    case Kolorowanie::XHTML:
    case Kolorowanie::HTML:
        return new TLexerHTML(wml, parent);
    case Kolorowanie::PHP:
        return new TLexerSkryptu(LekserPHP(), parent);
    case Kolorowanie::CSS:
        return new QsciLexerCSS(parent);
    case Kolorowanie::JS:
        return new QsciLexerJavaScript(parent);
    case Kolorowanie::PERL:
        return new QsciLexerPerl(parent);
    case Kolorowanie::SQL:
        return new QsciLexerSQL(parent);
    case Kolorowanie::JAVA:
        return new QsciLexerJava(parent);
    case Kolorowanie::VBS:
        return new TLexerSkryptu(LekserVBScript(), parent);
    case Kolorowanie::XML:
        return new QsciLexerXML(parent);
    case Kolorowanie::PAS:
        return new QsciLexerPascal(parent);
    case Kolorowanie::CPP:
        return new QsciLexerCPP(parent);
    case Kolorowanie::ASM:
        return new TLexerSkryptu(LekserAsemblera(), parent);
    case Kolorowanie::BAS:
        return new TLexerSkryptu(LekserVisualBasic(), parent);
    case Kolorowanie::INI:
        return new QsciLexerProperties(parent);
    case Kolorowanie::BAT:
        return new QsciLexerBatch(parent);
    }
    return nullptr;
}

QList<AtrybutKoloru> DomyslneAtrybuty(Kolorowanie rodzaj)
{
    // Brak and XHTML stop here, while BAT has no row in the table and needs its own test. For the
    // kinds that pass, UtworzLekser gives a lexer, so the pointer is used without a null check.
    if (!OpisKolorowaniaZKolorami(rodzaj) && rodzaj != Kolorowanie::BAT)
        return {};
    const std::unique_ptr<QsciLexer> lekser(UtworzLekser(rodzaj, false));
    QList<AtrybutKoloru> wynik;
    QSet<QString> nazwy;
    const QColor papier = lekser->defaultPaper();
    const auto [od, doStylu] = zakresStylow(rodzaj);
    for (int s = od; s <= doStylu; ++s) {
        const QString nazwa = lekser->description(s);
        // Names are the key for later lookups, so a repeated one is dropped and the lowest style
        // number keeps it.
        if (nazwa.isEmpty() || nazwy.contains(nazwa))
            continue;
        nazwy.insert(nazwa);
        AtrybutKoloru a;
        a.Nazwa = nazwa;
        a.Styl = s;
        a.Przod = lekser->defaultColor(s);
        // Tlo stays invalid when the style has the lexer's common paper, so that the editor's own
        // background is used in painting.
        if (lekser->defaultPaper(s) != papier)
            a.Tlo = lekser->defaultPaper(s);
        const QFont f = lekser->defaultFont(s);
        // The flags are separate bits: a bold italic style gives 1 | 2 = 3.
        a.Wyglad = (f.bold() ? Pogrubiony : 0) | (f.italic() ? Kursywa : 0) | (f.underline() ? Podkreslony : 0)
                   | (f.strikeOut() ? Przekreslony : 0);
        wynik.append(a);
    }
    return wynik;
}

const OpisKolorowania *OpisKolorowaniaZKolorami(Kolorowanie rodzaj)
{
    for (const OpisKolorowania &o : KolorowaniaZKolorami)
        if (o.rodzaj == rodzaj)
            return &o;
    return nullptr;
}

// Signals sent during construction reach nobody, as nothing can be connected yet.
ZestawKolorow::ZestawKolorow(QObject *parent) : QObject(parent) { przywrocDomyslne(); }

void ZestawKolorow::przywrocDomyslne()
{
    // Each kind is announced as soon as its own list is replaced, so a listener to an early signal
    // still sees the old lists of later kinds. The signal is sent even when the defaults equal the
    // colours before.
    for (const OpisKolorowania &o : KolorowaniaZKolorami) {
        m_atrybuty[indeks(o.rodzaj)] = DomyslneAtrybuty(o.rodzaj);
        emit zmieniono(o.rodzaj);
    }
    m_atrybuty[indeks(Kolorowanie::BAT)] = DomyslneAtrybuty(Kolorowanie::BAT);
    emit zmieniono(Kolorowanie::BAT);
}

const QList<AtrybutKoloru> &ZestawKolorow::atrybuty(Kolorowanie rodzaj) const { return m_atrybuty[indeks(rodzaj)]; }

// The pointer leads into the stored list, which przywrocDomyslne replaces, so it must not be kept
// across a reset.
const AtrybutKoloru *ZestawKolorow::atrybut(Kolorowanie rodzaj, const QString &nazwa) const
{
    for (const AtrybutKoloru &a : m_atrybuty[indeks(rodzaj)])
        if (a.Nazwa.compare(nazwa, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

const AtrybutKoloru *ZestawKolorow::atrybutStylu(Kolorowanie rodzaj, int styl) const
{
    for (const AtrybutKoloru &a : m_atrybuty[indeks(rodzaj)])
        if (a.Styl == styl)
            return &a;
    return nullptr;
}

// Returns whether the name is known; zmiana is only ever raised here, not cleared, so one flag can
// serve a whole series of calls. The stored Styl and the spelling of Nazwa stay as the lexer gave
// them, because painting depends on that style number.
bool ZestawKolorow::przyjmij(Kolorowanie rodzaj, const AtrybutKoloru &atrybut, bool &zmiana)
{
    for (AtrybutKoloru &a : m_atrybuty[indeks(rodzaj)])
        if (a.Nazwa.compare(atrybut.Nazwa, Qt::CaseInsensitive) == 0) {
            if (a.Przod != atrybut.Przod || a.Tlo != atrybut.Tlo || a.Wyglad != atrybut.Wyglad) {
                a.Przod = atrybut.Przod;
                a.Tlo = atrybut.Tlo;
                a.Wyglad = atrybut.Wyglad;
                zmiana = true;
            }
            return true;
        }
    return false;
}

bool ZestawKolorow::ustaw(Kolorowanie rodzaj, const AtrybutKoloru &atrybut)
{
    bool zmiana = false;
    const bool jest = przyjmij(rodzaj, atrybut, zmiana);
    if (zmiana)
        emit zmieniono(rodzaj);
    // True for a known attribute even when its values were equal and no signal went out.
    return jest;
}

void ZestawKolorow::ustaw(Kolorowanie rodzaj, const QList<AtrybutKoloru> &atrybuty)
{
    bool zmiana = false;
    // Unknown names are skipped. The signal waits until the loop is done, so listeners see the
    // finished list and repaint once.
    for (const AtrybutKoloru &a : atrybuty)
        przyjmij(rodzaj, a, zmiana);
    if (zmiana)
        emit zmieniono(rodzaj);
}

void ZastosujKolory(QsciLexer &lekser, Kolorowanie rodzaj, const ZestawKolorow &kolory, bool zaznaczBledy,
                    const QFont &czcionka, const QColor &tlo)
{
    // Sets a style completely: without a foreground it turns black, without a background it takes
    // tlo. The font starts from czcionka each time, so old bold or italic flags do not linger.
    auto maluj = [&](int styl, const AtrybutKoloru &a) {
        lekser.setColor(a.Przod.isValid() ? a.Przod : QColor(Qt::black), styl);
        lekser.setPaper(a.Tlo.isValid() ? a.Tlo : tlo, styl);
        QFont f = czcionka;
        f.setBold(a.Wyglad & Pogrubiony);
        f.setItalic(a.Wyglad & Kursywa);
        f.setUnderline(a.Wyglad & Podkreslony);
        f.setStrikeOut(a.Wyglad & Przekreslony);
        lekser.setFont(f, styl);
    };
    lekser.setDefaultPaper(tlo);
    const bool html = rodzaj == Kolorowanie::HTML || rodzaj == Kolorowanie::XHTML;
    // The XHTML list is always empty, since DomyslneAtrybuty gives none and ustaw adds nothing, so
    // the page's own styles come from HTML.
    const Kolorowanie wlasne = html ? Kolorowanie::HTML : rodzaj;
    for (const AtrybutKoloru &a : kolory.atrybuty(wlasne))
        maluj(a.Styl, a);

    if (rodzaj == Kolorowanie::XHTML) {
        for (const OsadzonyStyl &blok : kOsadzone) {
            for (int i = 0; i < blok.ile; ++i)
                if (const AtrybutKoloru *a = kolory.atrybutStylu(blok.zrodlo, blok.style[i]))
                    maluj(blok.od + i, *a);
        }
    } else if (rodzaj == Kolorowanie::HTML) {
        // Scripts inside the page are plain text of the page.
        if (const AtrybutKoloru *tekst = kolory.atrybutStylu(Kolorowanie::HTML, 0))
            for (int s = 0; s < 128; ++s)
                if (stylSkryptu(s) && !lekser.description(s).isEmpty())
                    maluj(s, *tekst);
    }

    // With marking on, the error styles keep the colours painted above. As each call paints
    // everything anew, switching the choice back on restores them.
    if (zaznaczBledy)
        return;
    // Must run last, as it paints over styles the first loop has just coloured: in HTML, style 2
    // takes the look of style 1 and style 4 that of style 3.
    auto zastap = [&](const auto &tabela) {
        for (const Zastepstwo &z : tabela)
            if (const AtrybutKoloru *a = kolory.atrybutStylu(wlasne, z.jak))
                maluj(z.styl, *a);
    };
    if (html)
        zastap(kHtmlBezBledow);
    else if (rodzaj == Kolorowanie::CPP)
        zastap(kCppBezBledow);
}

}  // namespace shell::highlighting

/*
 * Decides whether one word is left alone, replaced or reported as unknown. Sprawdz cuts off the
 * closing dots, decodes the rest, then tries the skip rules, the change-all pairs, the autocorrect
 * list and the word table in that order; the first match ends the check. Nothing is kept between
 * calls.
 */
#include "tools/spelling/word_check.h"

#include "platform/text/cp1250.h"
#include "shell/autocorrect/autocorrect_list.h"
#include "shell/code_pages/code_pages.h"
#include "tools/spelling/letter_case_iso.h"
#include "tools/spelling/spelling_dictionary.h"

namespace tools {

namespace {

constexpr int MaksKropek = 20;
constexpr int Kontekst = 60;

bool znakAdresu(QChar c) { return c == u'.' || c == u'/' || c == u':' || c == u'@' || c == u'\\'; }

bool literaSlowa(QChar c) { return c.isLetter(); }

}  // namespace

WynikSlowa Sprawdz(QByteArrayView slowo, const ZasadySprawdzania &z)
{
    WynikSlowa w;
    qsizetype koniec = slowo.size();
    // At most 20 dots are cut: "itd..." gives the text "itd" and the dots "...". A dot left over
    // stays in the text, and such a word is never reported.
    while (koniec > 0 && slowo[koniec - 1] == '.' && slowo.size() - koniec < MaksKropek)
        --koniec;
    w.kropki = slowo.sliced(koniec).toByteArray();
    w.tekst = tekstSlowa(slowo.first(koniec), z.kod);
    if (w.tekst.size() < 2 || w.tekst.size() > 25)
        return w;
    for (QChar c : w.tekst)
        if (znakAdresu(c))
            return w;
    w.iso = formaISO(w.tekst);
    const QByteArray okna = platform::cp1250::encode(w.tekst);
    if (z.ignorujWielkie && uppercaseWIN(okna) == okna)
        return w;
    if (z.zamiany)
        for (const ParaZamiany &p : *z.zamiany)
            if (p.slowo == w.tekst) {
                w.rodzaj = WynikSlowa::Zamiana;
                w.zamiana = p.zamiana + w.kropki;
                return w;
            }
    if (z.korekta && z.autokorekta) {
        // Autocorrect patterns end in a blank, so the word "teh" is compared as "teh ". Pairs
        // whose replacement contains a dot are passed over.
        const QByteArray wzorzec = okna + ' ';
        for (const shell::ParaKorekty &p : *z.autokorekta)
            if (!p.Zamiana.contains('.') && p.Wzorzec == wzorzec) {
                w.rodzaj = WynikSlowa::Zamiana;
                w.zamiana = bajtySlowa(platform::cp1250::decode(p.Zamiana), z.kod) + w.kropki;
                return w;
            }
    }
    // A word with no ISO 8859-2 form cannot be looked up and falls through to unknown.
    if (w.iso && z.slownik && z.slownik->znane(*w.iso))
        return w;
    w.rodzaj = WynikSlowa::Nieznane;
    return w;
}

QStringList sugestieSlowa(const SlownikPisowni &slownik, const std::optional<QByteArray> &iso, double prog)
{
    QStringList lista;
    if (!iso)
        return lista;
    for (const TSlowo &s : slownik.sugestie(*iso, prog))
        lista << tekstISO(s.Slowo);
    return lista;
}

QString kontekstPrzed(QString tekst)
{
    if (tekst.isEmpty())
        return QStringLiteral("   ");
    if (literaSlowa(tekst.back()))
        tekst += u' ';
    // The blank added above counts among the 60, and a cut text comes out 63 characters long with
    // its dots.
    if (tekst.size() > Kontekst)
        tekst = QStringLiteral("...") + tekst.right(Kontekst);
    return tekst;
}

QString kontekstPo(QString tekst)
{
    if (tekst.isEmpty())
        return QStringLiteral("   ");
    if (literaSlowa(tekst.front()))
        tekst.prepend(u' ');
    if (tekst.size() > Kontekst)
        tekst = tekst.left(Kontekst) + QStringLiteral("...");
    return tekst;
}

}  // namespace tools

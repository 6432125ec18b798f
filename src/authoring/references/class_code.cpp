/*
 * Writes the skeleton of a PHP class from its description: the heading, comments on the author and
 * purpose, the variables, then functions with empty bodies. The text grows in a local string and
 * is put into the result at the very end, so a result with an error has no text. Checks run in the
 * order of the output, and the first one that fails ends the work.
 */
#include "authoring/references/class_code.h"

namespace authoring {

namespace {

const QString kCRLF = QStringLiteral("\r\n");
const QString kOdstep = QString(15, u' ');

// Everything below code 32 counts as blank, tabs and line breaks included.
bool bialy(QChar c) { return c == u' ' || c.unicode() < 32; }

// Blanks and control characters cut from both ends, and then any of the extra characters.
QString przytnijKlase(const QString &s, const QString &zPrzodu = {}, const QString &zTylu = {})
{
    qsizetype od = 0;
    qsizetype doo = s.size();
    // Blanks and extra characters go in the same pass, in any mixture: " ( $a ) " with the
    // brackets as extras becomes "$a".
    while (od < doo && (bialy(s[od]) || zPrzodu.contains(s[od])))
        ++od;
    while (doo > od && (bialy(s[doo - 1]) || zTylu.contains(s[doo - 1])))
        --doo;
    return s.mid(od, doo - od);
}

}  // namespace

bool znakNazwyKlasy(QChar z)
{
    // Letters here are plain Latin ones, so "ż" is refused. Codes below 9 pass as well, backspace
    // (8) among them.
    const char16_t c = z.unicode();
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' || c < 9;
}

KodKlasy kodKlasy(const OpisKlasy &o, const QStringList &istniejace)
{
    KodKlasy k;
    if (o.nazwa.isEmpty()) {
        k.blad = KodKlasy::BrakNazwy;
        return k;
    }
    for (const QString &klasa : istniejace)
        if (klasa.compare(o.nazwa, Qt::CaseInsensitive) == 0) {
            k.blad = KodKlasy::KlasaIstnieje;
            return k;
        }
    QString t = QStringLiteral("class ") + o.nazwa;
    if (!o.bazowa.isEmpty())
        t += QStringLiteral(" extends ") + o.bazowa;
    t += kCRLF + u'{' + kCRLF;
    if (!o.autor.isEmpty())
        t += QStringLiteral("     // Author: ") + o.autor + kCRLF;
    if (!o.email.isEmpty())
        t += QStringLiteral("     // E-mail: ") + o.email + kCRLF;
    if (!o.opis.isEmpty()) {
        // The first line carries the label, and the others are indented to stand below its text.
        t += QStringLiteral("     //   Opis: ") + o.opis.first() + kCRLF;
        for (qsizetype i = 1; i < o.opis.size(); ++i)
            t += QStringLiteral("     //         ") + o.opis[i] + kCRLF;
        t += kCRLF;
    }
    bool pierwsza = true;
    for (const ZmiennaKlasy &z : o.zmienne) {
        if (z.nazwa.isEmpty())
            continue;
        // The heading is written with the first named variable, so a class without variables has
        // none.
        if (pierwsza)
            t += QStringLiteral("//---------- deklaracja zmiennych ----------") + kCRLF;
        pierwsza = false;
        const QString nazwa = przytnijKlase(z.nazwa);
        const QString wartosc = przytnijKlase(z.wartosc);
        // The ends are trimmed already, so a space found here is inside the name. Returning drops
        // the text built so far.
        if (nazwa.contains(u' ')) {
            k.blad = KodKlasy::SpacjaWZmiennej;
            return k;
        }
        if (!wartosc.isEmpty())
            t += QStringLiteral("   var ") + nazwa + kOdstep + QStringLiteral(" = ") + wartosc + u';' + kOdstep;
        else
            t += QStringLiteral("   var ") + nazwa + u';' + kOdstep;
        if (!z.komentarz.isEmpty())
            t += QStringLiteral(" //") + z.komentarz;
        t += kCRLF;
    }
    t += kCRLF;
    // The flag is set again for the heading of the functions.
    pierwsza = true;
    for (const MetodaKlasy &m : o.metody) {
        if (m.nazwa.isEmpty())
            continue;
        if (pierwsza)
            t += QStringLiteral("//---------- funkcje ----------") + kCRLF;
        pierwsza = false;
        const QString nazwa = przytnijKlase(m.nazwa);
        // Brackets the user typed around the list are cut and one pair is added, so "$a" and
        // "($a)" both give "($a)".
        const QString parametry = u'(' + przytnijKlase(m.parametry, QStringLiteral("("), QStringLiteral(")")) + u')';
        if (nazwa.contains(u' ')) {
            k.blad = KodKlasy::SpacjaWFunkcji;
            return k;
        }
        t += QStringLiteral("   function ") + nazwa + u' ' + parametry + kCRLF + QStringLiteral("   {") + kCRLF + kCRLF
             + kCRLF + QStringLiteral("   }") + kCRLF;
    }
    t += u'}';
    k.tekst = t;
    return k;
}

}  // namespace authoring

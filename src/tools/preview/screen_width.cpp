/*
 * Wraps a page's body in a table of fixed width by searching and inserting bytes, with no HTML
 * parsing. The item picked in the resolution list is first cut down to a width string, which then
 * goes into the table's start tag; an empty width leaves the text as it was.
 */
#include "tools/preview/screen_width.h"

namespace tools {

namespace {

// `szukany` must be in lower case, since only the characters of `tekst` are lowered before
// comparing. Gives -1 when nothing matches.
qsizetype znajdzBezWielkosci(const QByteArray &tekst, QByteArrayView szukany, qsizetype od)
{
    const qsizetype n = szukany.size();
    for (qsizetype i = od; i + n <= tekst.size(); ++i) {
        qsizetype j = 0;
        while (j < n && QChar::toLower(uchar(tekst[i + j])) == uchar(szukany[j]))
            ++j;
        if (j == n)
            return i;
    }
    return -1;
}

}  // namespace

QStringList pozycjeRozdzielczosci()
{
    return {QStringLiteral("--------------"), QStringLiteral("640x480"), QStringLiteral("800x600"),
            QStringLiteral("1024x768"), QStringLiteral("1152x864")};
}

QString szerokoscRozdzielczosci(const QString &pozycja)
{
    if (pozycja.isEmpty() || pozycja.startsWith(u'-'))
        return QString();
    // An item without an "x" comes back whole.
    return pozycja.section(u'x', 0, 0);
}

QByteArray zawinDoSzerokosci(const QByteArray &tekst, const QString &szerokosc)
{
    if (szerokosc.isEmpty())
        return tekst;
    const qsizetype body = znajdzBezWielkosci(tekst, "<body", 0);
    if (body < 0)
        return tekst;
    const qsizetype koniecTagu = tekst.indexOf('>', body);
    if (koniecTagu < 0)
        return tekst;
    const QByteArray poczatek = "<!-- Kod: Vornik --><table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" width=\""
                                + szerokosc.toLatin1() + "\"><tr><td>\r\n";
    QByteArray wynik = tekst;
    wynik.insert(koniecTagu + 1, poczatek);
    // The search starts behind the inserted table start, whose length has shifted everything after
    // the body tag.
    const qsizetype zamkniecie = znajdzBezWielkosci(wynik, "</body>", koniecTagu + 1 + poczatek.size());
    if (zamkniecie >= 0)
        wynik.insert(zamkniecie, "\r\n</td></tr></table>\r\n");
    return wynik;
}

}  // namespace tools

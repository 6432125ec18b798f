/*
 * Sorts the lines a script printed into page, cookies, content type and first error. The scan
 * stops at the error line, so the page holds only what came before it.
 */
#include "tools/runners/script_output.h"

#include <QRegularExpression>

namespace tools {

namespace {

// Lines up to the first empty one, when each looks like "Name: value".
qsizetype koniecNaglowkow(const QStringList &linie)
{
    static const QRegularExpression naglowek(QStringLiteral("^[A-Za-z0-9-]+:"));
    for (qsizetype i = 0; i < linie.size(); ++i) {
        if (linie[i].isEmpty())
            return i;
        if (!naglowek.match(linie[i]).hasMatch())
            return -1;
    }
    return -1;
}

}  // namespace

WynikSkryptu rozbierzWynik(const QStringList &linie, bool php)
{
    WynikSkryptu wynik;
    // The index of the empty line after the headers, or -1, with which lines count as page from
    // the first: "Content-type: text/html", "", "<p>" gives 1, and the page starts at index 2.
    const qsizetype naglowki = php ? koniecNaglowkow(linie) : -1;
    for (qsizetype i = 0; i < linie.size(); ++i) {
        const QString &linia = linie[i];
        const QString male = linia.toLower();
        if (male.contains(u"<b>warning</b>:") || male.contains(u"<b>parse error</b>:")
            || male.contains(u"<b>fatal error</b>:")) {
            wynik.liniaBledu = linia;
            break;
        }
        if (male.startsWith(u"set-cookie:")) {
            const QString reszta = linia.mid(11).trimmed();
            // Split at the first "=": "a=b=c; path=/" gives the name "a" and the value "b=c;
            // path=/".
            const qsizetype rowna = reszta.indexOf(u'=');
            if (rowna >= 0 && wynik.ciasteczka.size() < MaksCiasteczek)
                wynik.ciasteczka.append({reszta.left(rowna), reszta.mid(rowna + 1)});
        } else if (male.startsWith(u"content-type:")) {
            wynik.typDokumentu = linia.mid(13).trimmed();
        }
        if (i > naglowki)
            wynik.strona.append(linia);
    }
    return wynik;
}

}  // namespace tools

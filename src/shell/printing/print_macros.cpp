/*
 * Expands macros in one pass from left to right: text is copied character by character, and a
 * macro name found at a dollar sign is replaced by the value at the same index.
 */
#include "shell/printing/print_macros.h"

namespace shell::printing {

QStringList makra()
{
    return {QStringLiteral("$PAGENUM$"), QStringLiteral("$PAGECOUNT$"), QStringLiteral("$TIME$"),
            QStringLiteral("$DATE$"), QStringLiteral("$TITLE$")};
}

QString rozwinMakra(const QString &tekst, const StanStrony &stan, const QLocale &locale)
{
    // The order must match makra(), since names and values are paired by index.
    const QStringList wartosci{QString::number(stan.strona), QString::number(stan.stron),
                               locale.toString(stan.teraz.time(), QLocale::ShortFormat),
                               locale.toString(stan.teraz.date(), QLocale::ShortFormat), stan.tytul};
    const QStringList nazwy = makra();
    QString wynik;
    for (qsizetype i = 0; i < tekst.size();) {
        bool rozwiniete = false;
        if (tekst.at(i) == QLatin1Char('$')) {
            for (int m = 0; m < nazwy.size(); ++m)
                if (QStringView(tekst).mid(i).startsWith(nazwy.at(m), Qt::CaseInsensitive)) {
                    wynik += wartosci.at(m);  // a value is never scanned again
                    i += nazwy.at(m).size();
                    rozwiniete = true;
                    break;
                }
        }
        // A dollar sign that starts no macro stays: "$5 $PAGENUM$" on page 2 gives "$5 2".
        if (!rozwiniete)
            wynik += tekst.at(i++);
    }
    return wynik;
}

}  // namespace shell::printing

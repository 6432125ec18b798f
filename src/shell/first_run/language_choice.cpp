/*
 * Builds the list of languages, picks the starting entry and turns an entry back into the value to
 * store. Entry 0 is the built-in language, and both the choice and the conversion rely on that.
 */
#include "shell/first_run/language_choice.h"

#include "shell/language/language_loader.h"
#include "shell/settings/settings_menus.h"

namespace shell {

QStringList pozycjeJezykow(const QStringList &pliki)
{
    QStringList pozycje{kJezykWbudowany};
    for (const QString &plik : pliki) {
        const QString podpis = podpisPliku(plik);
        if (!pozycje.contains(podpis))
            pozycje << podpis;
    }
    return pozycje;
}

int wybierzJezyk(const QStringList &pozycje, bool systemPolski)
{
    if (systemPolski || pozycje.size() < 2)
        return pozycje.isEmpty() ? -1 : 0;
    // Index 1 is the first file's entry: {"Polski", "English"} on a non-Polish system selects
    // "English".
    return 1;
}

QString jezykPozycji(const QString &pozycja)
{
    QString nazwa = pozycja;
    // Ampersands are dropped before comparing, so "&Polski" also counts as the built-in language.
    nazwa.remove(QLatin1Char('&'));
    return wartoscJezyka(nazwa == kJezykWbudowany ? QString() : nazwa);
}

}  // namespace shell

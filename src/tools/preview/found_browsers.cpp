/*
 * Fills the unset browser slots with programs found on the executable search path, and tells
 * whether any browser is available. A path already set is kept without checking that it exists.
 */
#include "tools/preview/found_browsers.h"

#include "shell/settings_dialog/program_search.h"

#include <QStandardPaths>
#include <algorithm>

namespace tools {

namespace {

// Position i here belongs to position i of the result, so the order matters.
constexpr std::array<int, 4> kSloty = {1, 2, 3, 18};  // Konf_PRGP_n of browser Tags 1 to 4

QString wSciezce(int slot)
{
    for (const shell::NarzedzieSzukane &n : shell::narzedziaSzukane()) {
        if (n.slot != slot)
            continue;
        // The first program of the list that is installed wins.
        for (const char *program : n.programy)
            if (QString znaleziony = QStandardPaths::findExecutable(QString::fromLatin1(program));
                !znaleziony.isEmpty())
                return znaleziony;
    }
    return {};
}

}  // namespace

ZnalezionePrzegladarki znajdzPrzegladarki(const ZnalezionePrzegladarki &ustawione)
{
    ZnalezionePrzegladarki wynik;
    for (std::size_t i = 0; i < kSloty.size(); ++i)
        wynik[i] = ustawione[i].isEmpty() ? wSciezce(kSloty[i]) : ustawione[i];
    return wynik;
}

bool jestPrzegladarka(const ZnalezionePrzegladarki &znalezione)
{
    if (std::any_of(znalezione.begin(), znalezione.end(), [](const QString &p) { return !p.isEmpty(); }))
        return true;
    // Only the first entry counts, without its arguments: "foo %s:bar" gives "foo".
    const QString zmienna = qEnvironmentVariable("BROWSER").section(QLatin1Char(':'), 0, 0).section(u' ', 0, 0);
    return !zmienna.isEmpty() && !QStandardPaths::findExecutable(zmienna).isEmpty();
}

}  // namespace tools

/*
 * Enables the window's actions and widgets after the state of the current document, finding them
 * by object name below a root window. The edit items are looked up once and kept in a hash, and
 * each update then tests a table of names and conditions against the state passed in. The
 * clipboard slots and the toolbar check marks are refreshed in the same pass. The numbered items
 * that only need an open document are matched by name pattern on each call, without the hash.
 */
#include "shell/documents/edit_actions.h"

#include <QAction>
#include <QRegularExpression>
#include <QTabWidget>
#include <QWidget>

namespace shell {

namespace {

// One condition shared by several items. It is a plain function pointer, so a condition can't
// capture anything and has to decide from the state alone.
struct Wlaczanie {
    QStringList nazwy;
    bool (*warunek)(const StanEdycji &);
};

bool kopiowanie(const StanEdycji &s) { return (s.dokument && s.zaznaczenie) || s.projekt; }
bool zapisywalny(const StanEdycji &s) { return s.dokument && !s.tylkoDoOdczytu; }

// Names absent from the window are skipped, so a row may list items that not every window has.
// With the design page showing and no document, OpcKopiuj is enabled but OpcWytnij is not, because
// cutting also needs a writable document.
const Wlaczanie tabelaEdycji[] = {
    {{"OpcZnajdz", "OpcZastap", "MN_Zakladka1", "OpcDrukuj", "OpcPodgladWydruku", "USTDrukarki", "Ustawieniastrony1"},
     [](const StanEdycji &s) { return s.dokument; }},
    {{"OpcAnalizator"}, [](const StanEdycji &s) { return s.dokument && s.typ >= 1 && s.typ <= 6; }},
    {{"OpcPowtorz"}, [](const StanEdycji &s) { return (s.dokument && s.powtorz) || s.projekt; }},
    {{"OpcCofnij"}, [](const StanEdycji &s) { return (s.dokument && s.cofnij) || s.projekt; }},
    {{"SSWklej", "SS_Wklej2"}, zapisywalny},
    {{"OpcWklej", "WklejJako", "WklejJako2"},
     [](const StanEdycji &s) { return zapisywalny(s) && (s.wklej || s.projekt); }},
    {{"OpcKopiuj", "SSKopiuj", "SS_Kopiuj2"}, kopiowanie},
    {{"OpcWytnij", "OpcUsun", "SSWytnij", "SS_Wytnij2", "MNZmienLitery", "MNZmienLitery2"},
     [](const StanEdycji &s) { return kopiowanie(s) && zapisywalny(s); }},
};

// Toolbar menu items and the toolbars whose visibility they show (the toolbar layout keeps them
// up to date as well; a window without it still gets its checks here).
const char *const paskiNarzedzi[][2] = {
    {"G1", "PasekNarzedzi_Glowny"},  {"G2", "PasekNarzedzi_HTML"}, {"G3", "PasekNarzedzi_HTML2"},
    {"G5", "PasekNarzedzi_JS"},      {"G6", "PasekNarzedzi_PHP"},  {"G7", "PasekNarzedzi_Tekst"},
    {"G8", "PasekNarzedzi_Schowki"}, {"G9", "PasekNarzedzi_WML"},
};

constexpr int IloscSchowkow = 10;
constexpr int StronaProjektu = 2;  // OgolnaZak's third page

QString nazwaSchowka(const char *prefiks, int slot) { return QLatin1String(prefiks) + QString::number(slot); }

}  // namespace

// Null, or an object that is neither an action nor a widget, falls through both casts and is left
// alone.
void ustawWlaczenie(QObject *o, bool wlaczony)
{
    if (auto *a = qobject_cast<QAction *>(o))
        a->setEnabled(wlaczony);
    else if (auto *w = qobject_cast<QWidget *>(o))
        w->setEnabled(wlaczony);
}

void ustawWidocznosc(QObject *o, bool widoczny)
{
    if (auto *a = qobject_cast<QAction *>(o))
        a->setVisible(widoczny);
    else if (auto *w = qobject_cast<QWidget *>(o))
        w->setVisible(widoczny);
}

void AkcjeEdycji::znajdz()
{
    m_pozycje.clear();
    // Set before the root is checked, so a missing root isn't searched again on each update; only
    // odswiez() brings a new lookup.
    m_znalezione = true;
    if (!m_root)
        return;
    QStringList nazwy{QStringLiteral("OgolnaZak")};
    for (const Wlaczanie &w : tabelaEdycji)
        nazwy += w.nazwy;
    for (const auto &para : paskiNarzedzi)
        nazwy << QLatin1String(para[0]) << QLatin1String(para[1]);
    for (int slot = 1; slot <= IloscSchowkow; ++slot)
        nazwy << nazwaSchowka("SS_W", slot) << nazwaSchowka("SS_A", slot);
    for (const QString &nazwa : nazwy)
        if (QObject *o = m_root->findChild<QObject *>(nazwa))
            m_pozycje.insert(nazwa, o);
}

bool AkcjeEdycji::stronaProjektu()
{
    if (!m_znalezione)
        znajdz();
    auto *ogolna = qobject_cast<QTabWidget *>(pozycja(QStringLiteral("OgolnaZak")));
    return ogolna && ogolna->currentIndex() == StronaProjektu;
}

void AkcjeEdycji::aktualizuj(const StanEdycji &stan, const std::function<bool(int)> &schowekPusty)
{
    if (!m_znalezione)
        znajdz();
    for (const auto &para : paskiNarzedzi) {
        auto *item = qobject_cast<QAction *>(pozycja(QLatin1String(para[0])));
        auto *pasek = qobject_cast<QWidget *>(pozycja(QLatin1String(para[1])));
        // isHidden() rather than isVisible(): a toolbar inside a window not yet shown is not
        // visible, yet it should still count as switched on.
        if (item && pasek)
            item->setChecked(!pasek->isHidden());
    }
    for (const Wlaczanie &w : tabelaEdycji) {
        const bool wlaczony = w.warunek(stan);
        for (const QString &nazwa : w.nazwy)
            if (QObject *o = pozycja(nazwa))
                ustawWlaczenie(o, wlaczony);
    }
    for (int slot = 1; slot <= IloscSchowkow; ++slot) {
        // schowekPusty is called for all ten slots, even those without items, so it must hold a
        // callable function.
        const bool pelny = !schowekPusty(slot);
        for (const char *prefiks : {"SS_W", "SS_A"})
            if (QObject *o = pozycja(nazwaSchowka(prefiks, slot)))
                ustawWlaczenie(o, pelny);
    }
}

void wlaczPozycjeDokumentu(QWidget *root, bool jest)
{
    if (!root)
        return;
    // No leading zeros and at most three digits, so toInt() can't overflow. The limit is tested
    // afterwards: GMN120 and GMNT10 pass, GMN121 and GMNT11 match the pattern but are left as they
    // are.
    static const QRegularExpression nazwa(QStringLiteral("^GMN(T?)([1-9][0-9]{0,2})$"));
    for (QObject *o : root->findChildren<QObject *>()) {
        const QRegularExpressionMatch m = nazwa.match(o->objectName());
        if (!m.hasMatch())
            continue;
        const int numer = m.captured(2).toInt();
        if (numer <= (m.captured(1).isEmpty() ? 120 : 10))
            ustawWlaczenie(o, jest);
    }
}

}  // namespace shell

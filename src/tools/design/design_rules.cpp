/*
 * Decides which documents the design page accepts and what its commands mean, without touching a
 * page or window. A menu click goes from Tag to command number in poleceniePozycji, and
 * polecenieStrony turns the number into one of three kinds of command for DesignController to run.
 * No state is kept between calls.
 */
#include "tools/design/design_rules.h"

#include "platform/registry/registry.h"

#include <QWebEnginePage>
#include <algorithm>

namespace tools {

bool stronaDoProjektu(int typPliku, const QByteArray &tekst)
{
    if (typPliku != 1)
        return false;
    static constexpr char wzor[] = "<html>";
    // Only the document's letters are lowered ('H', 72, becomes 104, 'h'), so the pattern must
    // stay lowercase. The end minus 1 leaves out its terminating zero.
    const auto it = std::search(tekst.begin(), tekst.end(), std::begin(wzor), std::end(wzor) - 1,
                                [](char a, char b) { return (a >= 'A' && a <= 'Z' ? char(a + 32) : a) == b; });
    return it != tekst.end();
}

int poleceniePozycji(int tag)
{
    // Tag 9 gives 5034, for example. Since no item has command 0, 0 can mean that none was found.
    for (const PozycjaMenuProjektu &p : PozycjeMenuProjektu)
        if (p.tag == tag)
            return p.numer;
    return 0;
}

PolecenieStrony polecenieStrony(int numer)
{
    // Each case fills just one field, and akcja starts at -1 because 0 is a valid WebAction.
    PolecenieStrony p;
    switch (numer) {
    case 5000:
        p.dokumentu = QStringLiteral("bold");
        break;
    case 5023:
        p.dokumentu = QStringLiteral("italic");
        break;
    case 5048:
        p.dokumentu = QStringLiteral("underline");
        break;
    case 5025:
        p.dokumentu = QStringLiteral("justifyLeft");
        break;
    case 5024:
        p.dokumentu = QStringLiteral("justifyCenter");
        break;
    case 5026:
        p.dokumentu = QStringLiteral("justifyRight");
        break;
    case 5030:
        p.dokumentu = QStringLiteral("insertOrderedList");
        break;
    case 5051:
        p.dokumentu = QStringLiteral("insertUnorderedList");
        break;
    case 5034:
        p.dokumentu = QStringLiteral("removeFormat");
        break;
    case 5004:
        p.dokumentu = QStringLiteral("delete");
        break;
    case 5021:
        // The table names must match the branches of vornik.tabela: a name unknown there alters no
        // cell but still sets the edit flag.
        p.tabeli = QStringLiteral("wiersz");
        break;
    case 5020:
        p.tabeli = QStringLiteral("kolumna");
        break;
    case 5019:
        p.tabeli = QStringLiteral("komorka");
        break;
    case 5047:
        p.tabeli = QStringLiteral("podziel");
        break;
    case 5007:
        p.tabeli = QStringLiteral("usunWiersz");
        break;
    case 5006:
        p.tabeli = QStringLiteral("usunKolumne");
        break;
    case 5005:
        p.tabeli = QStringLiteral("usunKomorke");
        break;
    case 5002:
        p.akcja = QWebEnginePage::Copy;
        break;
    case 5003:
        p.akcja = QWebEnginePage::Cut;
        break;
    case 5032:
        p.akcja = QWebEnginePage::Paste;
        break;
    case 5049:
        p.akcja = QWebEnginePage::Undo;
        break;
    case 5033:
        p.akcja = QWebEnginePage::Redo;
        break;
    case 5035:
        p.akcja = QWebEnginePage::SelectAll;
        break;
    default:
        break;
    }
    return p;
}

WidokMenuProjektu widokMenuProjektu(bool wTabeli, const QString &typZaznaczenia)
{
    // "Text" is what vornik.typ reports for a selection that is neither empty nor a single object
    // such as an image.
    return {wTabeli, typZaznaczenia == QLatin1String("Text")};
}

bool COMClassRegistered(const platform::Registry &klasy, const QString &id)
{
    // An empty id would test the CLSID key itself and say nothing about a class.
    return !id.isEmpty() && klasy.keyExists(QStringLiteral("CLSID\\") + id);
}

}  // namespace tools

/*
 * Parses the data files into trees of entries; each reader returns nullopt for a file that is not
 * there and an empty list for one without entries. listaReferencji picks the file and its reader
 * by mode. The JavaScript reader nests groups, so it keeps the open ones as paths of child indices
 * and adds nodes through dodajDoListy, while the PHP reader knows one level of groups.
 */
#include "authoring/references/reference_lists.h"

#include "authoring/tag_database/line_reader.h"
#include "authoring/tag_database/tag_table.h"
#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"

#include <QFileInfo>
#include <algorithm>

namespace authoring {

namespace {

constexpr qint64 kNajwiecejDanych = 16 * 1024 * 1024;  // bytes read of one data file

bool jest(const QString &plik) { return !plik.isEmpty() && QFileInfo(plik).isFile(); }

QString tekstListy(const QByteArray &linia) { return platform::cp1250::decode(linia); }

// The node at a path of child indices below the top level.
WezelReferencji *wezel(QList<WezelReferencji> &lista, const QList<int> &sciezka)
{
    // The pointer holds only until a list on the path grows and moves its elements, so it is
    // looked up afresh for each append. Path {2, 0} is the first child of the third top-level
    // node; an empty path gives nullptr.
    WezelReferencji *w = nullptr;
    QList<WezelReferencji> *dzieci = &lista;
    for (int i : sciezka) {
        w = &(*dzieci)[i];
        dzieci = &w->dzieci;
    }
    return w;
}

// Appends to the node at the path (the top level for an empty one); the new node's path.
QList<int> dodajDoListy(QList<WezelReferencji> &lista, QList<int> sciezka, WezelReferencji nowy)
{
    WezelReferencji *rodzic = wezel(lista, sciezka);
    QList<WezelReferencji> &dzieci = rodzic ? rodzic->dzieci : lista;
    dzieci.append(std::move(nowy));
    // The new node is the last one: adding a fourth child under path {2} returns {2, 3}.
    sciezka.append(int(dzieci.size()) - 1);
    return sciezka;
}

}  // namespace

std::optional<QList<WezelReferencji>> listaFunkcjiPHP(const QString &plik)
{
    if (!jest(plik))
        return std::nullopt;
    QList<WezelReferencji> lista;
    CzytajLinie czytaj(plik, kNajwiecejDanych);
    QByteArray l;
    // An index, not a pointer, since lista may move its nodes when it grows; -1 until the first
    // "!" line.
    qsizetype grupa = -1;
    while (czytaj(l)) {
        if (l.isEmpty() || l.startsWith('#') || l.startsWith(';'))
            continue;
        if (l.startsWith('!')) {
            lista.append({tekstListy(l.mid(1)), RodzajReferencji::GrupaPHP, {}});
            grupa = lista.size() - 1;
            continue;
        }
        WezelReferencji funkcja{tekstListy(l), RodzajReferencji::Funkcja, {}};
        if (grupa >= 0)
            lista[grupa].dzieci.append(std::move(funkcja));
        else
            lista.append(std::move(funkcja));  // before the first group: at the top level
    }
    return lista;
}

std::optional<QList<WezelReferencji>> listaZnacznikow(const QString &plik)
{
    if (!jest(plik))
        return std::nullopt;
    QList<WezelReferencji> lista;
    for (const TGrupa &g : wczytajZnaczniki(plik)) {
        WezelReferencji znacznik{g.Nazwa.toUpper(), RodzajReferencji::Znacznik, {}};
        for (const TAtrybut &a : g.Wszystkie())
            znacznik.dzieci.append({a.Nazwa.toUpper(), RodzajReferencji::Atrybut, {}});
        lista.append(std::move(znacznik));
    }
    return lista;
}

std::optional<QList<WezelReferencji>> listaElementowJS(const QString &plik)
{
    if (!jest(plik))
        return std::nullopt;
    QList<WezelReferencji> lista;
    QList<QList<int>> otwarte;  // the open groups, innermost last
    CzytajLinie czytaj(plik, kNajwiecejDanych);
    QByteArray l;
    while (czytaj(l)) {
        if (l.size() < 3 || l.startsWith('@'))
            continue;
        // Must be tested before "[", which would take a closing line for a new group. The name in
        // the line is not compared: it closes the innermost group.
        if (l.startsWith("[/")) {
            if (!otwarte.isEmpty())  // a stray closing line at the top level is ignored
                otwarte.removeLast();
            continue;
        }
        if (l.startsWith('[')) {
            QByteArray nazwa = l.mid(1);
            if (nazwa.endsWith(']'))
                nazwa.chop(1);
            // A group deeper than the stack holds goes in at its deepest level.
            const qsizetype poziom = std::min<qsizetype>(otwarte.size(), kGlebokoscGrup - 1);
            // With 20 groups open, poziom is 19 and the parent is otwarte[18], so the new group
            // becomes a sibling of the twentieth. It is still pushed, which keeps closing lines
            // paired with their groups.
            const QList<int> rodzic = poziom > 0 ? otwarte[poziom - 1] : QList<int>();
            otwarte.append(dodajDoListy(lista, rodzic, {tekstListy(nazwa), RodzajReferencji::GrupaJS, {}}));
            continue;
        }
        dodajDoListy(lista, otwarte.isEmpty() ? QList<int>() : otwarte.last(),
                     {tekstListy(l), RodzajReferencji::Czlonek, {}});
    }
    return lista;
}

QString plikReferencji(int tryb)
{
    switch (tryb) {
    case 0:
        return QStringLiteral("Data\\php4.dat");
    case 1:
        return QStringLiteral("data\\tags.dat");
    default:
        return QStringLiteral("data\\jsc.dat");
    }
}

std::optional<QList<WezelReferencji>> listaReferencji(int tryb)
{
    const QString plik = platform::findInProgramFolder(plikReferencji(tryb));
    // Must agree with the switch in plikReferencji, as each reader fits one file format.
    switch (tryb) {
    case 0:
        return listaFunkcjiPHP(plik);
    case 1:
        return listaZnacznikow(plik);
    default:
        return listaElementowJS(plik);
    }
}

}  // namespace authoring

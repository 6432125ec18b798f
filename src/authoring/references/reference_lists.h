// The entries of the reference list, read from the data files: PHP functions by group
// ("Data\php4.dat"), HTML tags with their attributes ("data\tags.dat"), JavaScript objects and
// members ("data\jsc.dat"). Each entry keeps its kind, which decides what it inserts.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace authoring {

enum class RodzajReferencji {
    GrupaPHP,  // a "!" group of php4.dat
    Funkcja,
    Znacznik,
    Atrybut,
    GrupaJS,  // a "[name]" group of jsc.dat
    Czlonek,
};

struct WezelReferencji {
    QString tekst;
    RodzajReferencji rodzaj = RodzajReferencji::Funkcja;
    QList<WezelReferencji> dzieci;
};

// The stack of open jsc.dat groups holds this many below the top level; deeper groups stay
// at the deepest level.
inline constexpr int kGlebokoscGrup = 20;

// The top-level entries of a file; nothing when it does not exist. Lines are Windows-1250.
std::optional<QList<WezelReferencji>> listaFunkcjiPHP(const QString &plik);
std::optional<QList<WezelReferencji>> listaZnacznikow(const QString &plik);
std::optional<QList<WezelReferencji>> listaElementowJS(const QString &plik);

// The reference list's file of a mode (0 PHP, 1 HTML, 2 JavaScript), below the program folder.
QString plikReferencji(int tryb);
// The entries of a mode from the program folder.
std::optional<QList<WezelReferencji>> listaReferencji(int tryb);

}  // namespace authoring

// The converter window's choices: the code page a list entry names, what the lists show first,
// and the folder and mask of its path field.
#pragma once

#include <QString>
#include <QStringList>

namespace tools {

inline constexpr const char *Detekcja = "-DETEKCJA-";

// The entries of the source list ("-DETEKCJA-" and code pages 1 to 9) and the target list (0 to 9).
QStringList pozycjeZrodla();
QStringList pozycjeCelu();

// The code page a list entry names, 0 to 9; -1 for any other text ("-DETEKCJA-").
int kodowanieZNazwy(const QString &nazwa);

// What the lists show first: the detected code page of the current document when it is
// converted (wykryte), else "-DETEKCJA-"; the target ISO 8859-2, or Windows-1250 when the
// source is ISO 8859-2.
struct WyboryPoczatkowe {
    QString zrodlo;
    QString cel;
};
WyboryPoczatkowe wyboryPoczatkowe(bool aktualnyDokument, int wykryte);

// The folder (with its closing separator) and the mask of the path field; "*.*" when the
// field names no mask.
struct KatalogIMaska {
    QString katalog;
    QString maska;
};
KatalogIMaska rozdzielSciezke(const QString &pole);

}  // namespace tools

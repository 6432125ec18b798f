// The picker's lists of saved ".thtm" templates and the thumbnails of the free templates, both
// read from the two layers of the program folder.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace authoring {

// The folder of list 1 ("html"), 2 ("css") or 3 ("inne") below "Szablony\", with the "\".
QString FolderListy(int lista);

// Names of the list's ".thtm" files without ".thtm", folders left out.
QStringList NazwySzablonow(int lista);

// The most of a description the picker's caption shows.
inline constexpr int DlugoscOpisu = 256;

// A saved template's first line, its description, cut at DlugoscOpisu bytes; empty when it
// cannot be read.
QString OpisSzablonu(const QString &sciezka);

struct Miniatura {
    int numer = 0;  // the free template's number: its folder "Szablony\freetemplate\" + numer
    QString plik;  // the thumbnail "n.jpg"
    QPoint miejsce;  // top-left on the page's frame
};

inline constexpr int SzerokoscMiniatury = 200;
inline constexpr int WysokoscMiniatury = 150;

// Thumbnails in the order of the names; a name that is no number takes no place.
QList<Miniatura> UlozMiniatury(const QStringList &pliki);

}  // namespace authoring

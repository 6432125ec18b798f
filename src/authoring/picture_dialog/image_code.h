// The picture dialog's pieces that need no window: the img tag, the document's map names, a
// typed address as a file, and a picture read for its preview.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace authoring {

struct OpisRysunku {
    QString src, alt, width, height, border, align, hspace, vspace, style, klasa, id, usemap;
};

// "#" in front of a map name unless it has one; an empty name gives "#".
QString nazwaMapy(const QString &nazwa);

// "<img" with every non-empty attribute in the fixed order, closed by the suffix and ">".
QString kodRysunku(const OpisRysunku &opis, const QString &sufiks);

// The "name" of every "map" tag of a page or of a fragment of one, each with "#" in front.
QStringList mapyDokumentu(const QByteArray &tekst);

// The file a typed address names: an absolute path as it stands, a relative one in the
// document's folder (nothing without one). Case and "/" are kept.
QString plikAdresu(const QString &adres, const QString &katalogDokumentu);

// True when the name has one of the picture endings the dialog previews and sizes.
bool nazwaRysunku(const QString &plik);

// The picture decoded in memory; a null image when it cannot be read.
QImage wczytajRysunek(const QString &plik);

// A WBMP for the picture dialog's preview: converted to the bitmap "Temp\Vornik.BMP" of the
// program folder, loaded and the bitmap removed. A file that is no WBMP gives the empty bitmap
// (0 x 0); false when the file cannot be read.
bool wczytajWbmp(const QString &plik, QImage &obraz);

}  // namespace authoring

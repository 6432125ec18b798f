/*
 * Gets the CSS property names from a list file by keeping what stands before the first " - " of a
 * line.
 */
#include "authoring/tag_database/css_properties.h"

#include "authoring/tag_database/line_reader.h"
#include "platform/text/cp1250.h"

namespace authoring {

// The most of the CSS property list that is read.
constexpr qint64 kNajwiecejWlasciwosci = 1LL * 1024 * 1024;

QStringList wczytajWlasciwosciCSS(const QString &path)
{
    QStringList nazwy;
    CzytajLinie czytaj(path, kNajwiecejWlasciwosci);
    QByteArray linia;
    while (czytaj(linia)) {
        if (linia.startsWith('#'))
            continue;
        // Lines without the separator, empty ones included, give no name; "a - b - c" gives "a".
        const qsizetype sep = linia.indexOf(" - ");
        if (sep >= 0)
            nazwy.append(platform::cp1250::decode(linia.left(sep)));
    }
    return nazwy;
}

}  // namespace authoring

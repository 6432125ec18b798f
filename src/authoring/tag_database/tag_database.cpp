/*
 * Collects the tag table, the CSS property names and the snippet libraries into one value. The
 * path lookup decides each stage: an empty path ends the load there, and the parts gathered so far
 * are returned.
 */
#include "authoring/tag_database/tag_database.h"

#include "authoring/tag_database/css_properties.h"
#include "platform/system/program_folder.h"

namespace authoring {

BazaTagow wczytajBazeTagow()
{
    BazaTagow baza;
    const QString tagi = platform::findInProgramFolder(QStringLiteral("data\\tags.dat"));
    if (tagi.isEmpty())
        return baza;
    baza.saTagi = true;
    baza.Znaczniki = wczytajZnaczniki(tagi);

    const QString css = platform::findInProgramFolder(QStringLiteral("data\\css.dat"));
    if (css.isEmpty())
        return baza;
    baza.saCSS = true;
    baza.WlasciwosciCSS = wczytajWlasciwosciCSS(css);

    // The folder listing gives names that need "data\lib\" in front again.
    for (const QString &nazwa : platform::listProgramFolder(QStringLiteral("data\\lib\\*.lib"))) {
        Biblioteka biblioteka;
        if (wczytajBiblioteke(platform::readPath(QStringLiteral("data\\lib\\") + nazwa), biblioteka))
            baza.Biblioteki.append(biblioteka);
    }
    return baza;
}

}  // namespace authoring

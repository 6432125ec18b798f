/*
 * Builds the ";" list of folders searched for a script's files and walks such a list for one plain
 * file name. The two functions share that text format: the walk ends at an empty part, so the
 * builder must not leave one in.
 */
#include "tools/plugins/unit_search.h"

#include "platform/system/program_folder.h"

#include <QDir>
#include <QFileInfo>

namespace tools {

QString ZnajdzPlikWSciezkach(const QString &plik, const QString &foldery)
{
    // A name that reaches into other folders is no unit's file.
    if (plik.isEmpty() || plik.contains(QLatin1Char('/')) || plik.contains(QLatin1Char('\\')))
        return QString();
    for (const QString &folder : foldery.split(QLatin1Char(';'))) {
        if (folder.isEmpty())
            break;
        const QString sciezka = platform::resolveNoCase(folder, plik);
        if (QFileInfo(sciezka).isFile())
            return sciezka;
    }
    return QString();
}

QString sciezkaModulow(const QString &sciezkaSkryptu)
{
    QStringList czesci;
    if (!sciezkaSkryptu.isEmpty())
        czesci << QFileInfo(sciezkaSkryptu).absolutePath();
    const QString uzytkownika = platform::userFolder();
    const QString dostarczony = platform::shippedFolder();
    // Order decides which file wins: a unit in the user's folder hides one of the same name in the
    // shipped folder.
    czesci << uzytkownika << dostarczony;
    czesci << platform::resolveNoCase(uzytkownika, QStringLiteral("samples"))
           << platform::resolveNoCase(dostarczony, QStringLiteral("samples"));
    // An empty part in the middle would hide all the folders after it.
    czesci.removeAll(QString());
    return czesci.join(QLatin1Char(';'));
}

}  // namespace tools

/*
 * Resolves a word from the document to a reference to an existing file. The exact spelling is
 * tried first, so a correctly spelt word comes back untouched, backslashes included; only a miss
 * leads to the search without regard to case.
 */
#include "authoring/editor_keys/linked_file.h"

#include "platform/system/program_folder.h"

#include <QDir>
#include <QFileInfo>

namespace authoring {

QString odnosnikIstniejacegoPliku(const QString &slowo, const QString &katalogDokumentu)
{
    QString sciezka = slowo;
    sciezka.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (sciezka.isEmpty())
        return {};
    const bool bezwzgledna = QDir::isAbsolutePath(sciezka);
    if (!bezwzgledna && katalogDokumentu.isEmpty())
        return {};
    const QString baza = bezwzgledna ? QStringLiteral("/") : katalogDokumentu;
    const QString wprost = bezwzgledna ? sciezka : QDir(baza).filePath(sciezka);
    if (QFileInfo(wprost).isFile())
        return slowo;
    // The search takes a path below baza, so an absolute one loses its first character:
    // "/Img/a.png" is looked up as "Img/a.png" from "/".
    const QString znaleziona = platform::resolveNoCase(baza, bezwzgledna ? sciezka.mid(1) : sciezka);
    if (!QFileInfo(znaleziona).isFile())
        return {};
    return bezwzgledna ? znaleziona : QDir(baza).relativeFilePath(znaleziona);
}

}  // namespace authoring

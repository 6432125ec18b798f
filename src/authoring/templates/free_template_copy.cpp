/*
 * Merges a template's files from the shipped and the user's folder, copies them into a target
 * folder and then reads which pages to open. The map from zrodla drives both the file list and the
 * copying: its keys are paths relative to the template folder and its values the source files.
 * StronyZInfo works on the target folder alone, so it finds the template's pages only after
 * KopiujSzablon has put them there.
 */
#include "authoring/templates/free_template_copy.h"

#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"
#include "platform/text/line_ends.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

namespace authoring {

namespace {

QString folderSzablonu(int numer) { return QStringLiteral("Szablony/freetemplate/%1").arg(numer); }

// Relative path -> source file; the user's layer is read last, so its files win.
QMap<QString, QString> zrodla(int numer)
{
    // The map is sorted by relative path, which fixes the order of PlikiSzablonu, of the question
    // about existing files and of the copying.
    QMap<QString, QString> pliki;
    for (const QString &warstwa : {platform::shippedFolder(), platform::userFolder()}) {
        if (warstwa.isEmpty())
            continue;
        const QString folder = platform::resolveNoCase(warstwa, folderSzablonu(numer));
        if (!QFileInfo(folder).isDir())
            continue;
        const QDir baza(folder);
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString plik = it.next();
            // insert replaces the value of an existing key, so for "css/style.css" in both layers
            // the later, user's file remains.
            pliki.insert(baza.relativeFilePath(plik), plik);
        }
    }
    return pliki;
}

}  // namespace

QStringList PlikiSzablonu(int numer) { return zrodla(numer).keys(); }

WynikKopiowania KopiujSzablon(int numer, const QString &cel, const std::function<bool(const QStringList &)> &zastap)
{
    WynikKopiowania wynik;
    const QMap<QString, QString> pliki = zrodla(numer);
    const QDir docelowy(cel);
    QStringList istniejace;
    for (auto it = pliki.cbegin(); it != pliki.cend(); ++it)
        if (QFileInfo::exists(docelowy.filePath(it.key())))
            istniejace << it.key();
    // Without a zastap function, existing files count as a refusal and nothing is touched.
    if (!istniejace.isEmpty() && (!zastap || !zastap(istniejace)))
        return wynik;
    for (auto it = pliki.cbegin(); it != pliki.cend(); ++it) {
        const QString doPliku = docelowy.filePath(it.key());
        // This must come before the removal below, which would otherwise delete the source itself.
        // A target that does not exist yet has an empty canonical path and so never equals its
        // source.
        if (QFileInfo(doPliku).canonicalFilePath() == QFileInfo(it.value()).canonicalFilePath())
            continue;  // the template's own folder picked as the target
        QDir().mkpath(QFileInfo(doPliku).absolutePath());
        // QFile::copy does not overwrite, so the old file has to go first.
        if (QFileInfo::exists(doPliku))
            QFile::remove(doPliku);
        if (!QFile::copy(it.value(), doPliku)) {
            // Copying stops at the first failure; files copied before it stay in the target.
            wynik.blad = doPliku;
            return wynik;
        }
    }
    wynik.skopiowany = true;
    return wynik;
}

StronySzablonu StronyZInfo(const QString &cel)
{
    StronySzablonu wynik;
    QFile info(QDir(cel).filePath(QStringLiteral("info.dat")));
    if (!info.open(QIODevice::ReadOnly))
        return wynik;
    wynik.jestInfo = true;
    const QByteArray tresc = info.readAll();
    // Links and ".." are resolved here as in the page paths below, so that the two can be compared
    // as text.
    const QString korzen = QDir(cel).canonicalPath();
    platform::forEachLine(tresc, [&](qsizetype od, qsizetype dlugosc) {
        const QString linia = platform::cp1250::decode(tresc.mid(od, dlugosc)).trimmed();
        // A drive-relative path such as "C:strona.htm" is not absolute for Qt, so a colon anywhere
        // rules the line out.
        if (linia.isEmpty() || QDir::isAbsolutePath(linia) || linia.contains(QLatin1Char(':')))
            return;
        const QString wzgledna = QString(linia).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QFileInfo plik(QDir(cel).filePath(wzgledna));
        const QString pelna = plik.canonicalFilePath();
        // The added "/" keeps a sibling folder out: with the target "C:/www", "C:/www2/a.htm" does
        // not match.
        if (!plik.isFile() || !pelna.startsWith(korzen + QLatin1Char('/')))
            return;  // gone, a folder, or outside the target (".." or a link)
        wynik.pliki << pelna;
    });
    return wynik;
}

}  // namespace authoring

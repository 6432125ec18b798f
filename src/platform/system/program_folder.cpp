/*
 * Lays a per-user folder over the shipped data tree. A relative path is normalised, then spelled
 * component by component as the disk has it, and the result is looked up in the user folder before
 * the shipped one. Writing goes to the user folder alone, while listing merges both. Nothing is
 * cached: each call reads the environment and the disk again, so files made meanwhile are seen.
 */
#include "platform/system/program_folder.h"

#include "platform/system/file_mask.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>

namespace platform {

namespace {

QString executableFolder()
{
    // applicationDirPath() needs the application object; before it exists the kernel's link to the
    // running executable gives the folder.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

bool exists(const QString &path) { return QFileInfo::exists(path); }

// The entry of `folder` named `name` without regard to case: the exact spelling when it
// exists, else the first match in sorted order; empty when none.
QString matchEntry(const QString &folder, const QString &name)
{
    // Tried first so that, with both "data" and "Data" present, the spelling asked for wins; it
    // also saves listing the folder.
    if (exists(folder + u'/' + name))
        return name;
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return QString();
}

// The relative path with each component that exists below base spelled as it is there.
QString spelledBelow(const QString &base, const QString &relative)
{
    const QStringList parts = normaliseRelative(relative).split(u'/', Qt::SkipEmptyParts);
    QString folder = base;
    QStringList out;
    bool matching = true;
    for (const QString &part : parts) {
        // Once a component is missing nothing below it can exist, so the rest is kept as written.
        // If base holds just "Data", "DATA\Sub\X.dat" becomes "Data/Sub/X.dat".
        const QString found = matching ? matchEntry(folder, part) : QString();
        matching = !found.isEmpty();
        out.append(matching ? found : part);
        folder += u'/' + out.last();
    }
    return out.join(u'/');
}

QString joined(const QString &base, const QString &relative)
{
    // An empty path means the base folder itself, without a trailing slash.
    return relative.isEmpty() ? base : base + u'/' + relative;
}

}  // namespace

QString shippedFolder()
{
    const QString set = qEnvironmentVariable("VORNIK_SHIPPED");
    if (!set.isEmpty())
        return set;
    const QString beside = executableFolder();
    // Matched without regard to case, so a folder "data" beside the executable counts as well.
    if (!matchEntry(beside, QStringLiteral("Data")).isEmpty())
        return beside;
    return QStringLiteral(VORNIK_SOURCE_DATA);
}

QString userFolder()
{
    const QString set = qEnvironmentVariable("VORNIK_HOME");
    if (!set.isEmpty())
        return set;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vornik");
}

QString normaliseRelative(const QString &relative)
{
    QString path = relative;
    path.replace(u'\\', u'/');
    // No ".." may climb out of the program folder.
    QStringList out;
    for (const QString &part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u"..") {
            // A ".." with nothing left to remove is dropped: "Data\..\x" and "..\..\x" both give
            // "x".
            if (!out.isEmpty())
                out.removeLast();
            continue;
        }
        out.append(part);
    }
    return out.join(u'/');
}

QString resolveNoCase(const QString &base, const QString &relative)
{
    return joined(base, spelledBelow(base, relative));
}

QString findInProgramFolder(const QString &relative)
{
    // The order makes a user copy hide the shipped file of the same name.
    for (const QString &base : {userFolder(), shippedFolder()}) {
        const QString path = resolveNoCase(base, relative);
        if (exists(path))
            return path;
    }
    return QString();
}

QString readPath(const QString &relative)
{
    const QString found = findInProgramFolder(relative);
    return found.isEmpty() ? resolveNoCase(userFolder(), relative) : found;
}

QString writePath(const QString &relative)
{
    // Folders the user copy lacks take the shipped tree's spelling.
    const QString user = userFolder();
    // Two passes: the shipped tree's spelling first, then the user folder's own where it has the
    // component. With "Data" shipped and no such user folder, "DATA\new.dat" goes to
    // "Data/new.dat"; an existing user folder "data" is used instead.
    const QString path = resolveNoCase(user, spelledBelow(shippedFolder(), relative));
    // The ending is tested on the path as given, because normalising removes trailing separators.
    // For a folder the whole path is created, for a file just its parent.
    const bool isFolder = normaliseRelative(relative).isEmpty() || relative.endsWith(u'\\') || relative.endsWith(u'/');
    QDir().mkpath(isFolder ? path : QFileInfo(path).absolutePath());
    return path;
}

bool programFileExists(const QString &relative) { return !findInProgramFolder(relative).isEmpty(); }

QStringList listProgramFolder(const QString &mask)
{
    const QString normal = normaliseRelative(mask);
    const bool folderOnly = mask.endsWith(u'\\') || mask.endsWith(u'/');
    // "Data\*.lng" has its slash at 4: folder "Data", mask "*.lng". Without a slash the index is
    // -1 and the mask starts at 0.
    const qsizetype slash = normal.lastIndexOf(u'/');
    const QString folder = folderOnly ? normal : (slash < 0 ? QString() : normal.left(slash));
    const QRegularExpression pattern = maskPattern(folderOnly ? QString() : normal.mid(slash + 1));

    QMap<QString, QString> names;  // case-folded -> spelling, the user copy first
    for (const QString &base : {userFolder(), shippedFolder()}) {
        const QString dir = resolveNoCase(base, folder);
        for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::System)) {
            // The folded key makes "A.LNG" and "a.lng" one entry, and the first inserted keeps its
            // spelling.
            const QString key = name.toCaseFolded();
            if (!names.contains(key) && pattern.match(name).hasMatch())
                names.insert(key, name);
        }
    }
    // The map is ordered by key, so the names come out sorted without regard to case.
    return names.values();
}

}  // namespace platform

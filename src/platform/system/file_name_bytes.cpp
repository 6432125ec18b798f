/*
 * Walks the absolute path down from the root until a component does not exist, then reads the raw
 * entries of the folder reached so far, looking for a name that is not UTF-8 but decodes to the
 * same text. Paths without U+FFFD are answered at once, with no disk access.
 */
#include "platform/system/file_name_bytes.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace platform {

namespace {

bool isUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Converting to QString is what runs the decoder, so hasError() has an answer only after it;
    // the text itself is not needed.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

bool exists(const QString &path)
{
    // lstat does not follow links, so a dangling symbolic link counts as existing.
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// An entry of the folder whose bytes are not UTF-8 and that shows as `name`.
bool folderHoldsLostName(const QString &folder, const QString &name)
{
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(QFile::encodeName(folder).constData()), ::closedir);
    if (!dir)
        return false;
    while (const dirent *entry = ::readdir(dir.get())) {
        const QByteArray bytes(entry->d_name);
        if (!isUtf8(bytes) && QFile::decodeName(bytes) == name)
            return true;
    }
    return false;
}

}  // namespace

bool nameLostItsBytes(const QString &path)
{
    if (!path.contains(QChar::ReplacementCharacter))
        return false;
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    const QStringList parts = absolute.split(u'/', Qt::SkipEmptyParts);
    QString folder = QStringLiteral("/");
    for (const QString &part : parts) {
        const QString next = folder.endsWith(u'/') ? folder + part : folder + u'/' + part;
        // The first missing component decides: below it there is no folder to read.
        if (!exists(next))
            return part.contains(QChar::ReplacementCharacter) && folderHoldsLostName(folder, part);
        folder = next;
    }
    return false;
}

}  // namespace platform

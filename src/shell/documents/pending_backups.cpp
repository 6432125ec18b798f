/*
 * Keeps a list of backup records as text lines and rebuilds the records from them. Only the copy's
 * file name is stored, and reading puts the backup folder in front of it again. The process id in
 * each record lets a later start tell, through /proc, whether the instance that wrote it still
 * runs.
 */
#include "shell/documents/pending_backups.h"

#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "platform/text/text_lines.h"

#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace shell {

namespace {

// A line: the process, the copy's file name and the document, tab-separated and
// percent-encoded in the file system's encoding, so any name round-trips.
QByteArray pole(const QString &tekst) { return QFile::encodeName(tekst).toPercentEncoding(); }

QString zPola(const QByteArray &pole) { return QFile::decodeName(QByteArray::fromPercentEncoding(pole)); }

QString sciezkaKopii(const QString &nazwa) { return platform::writePath(QStringLiteral("Kopia\\") + nazwa); }

// Empty when there is no such process or its link cannot be read.
QString exe(qint64 process) { return QFileInfo(QStringLiteral("/proc/%1/exe").arg(process)).symLinkTarget(); }

}  // namespace

QString pendingBackupsRelativePath() { return QStringLiteral("backups.dat"); }

QList<PendingBackup> readPendingBackups()
{
    QList<QByteArray> lines;
    QList<PendingBackup> entries;
    constexpr qint64 kNajwiecej = 4 * 1024 * 1024;
    if (!platform::readLines(platform::readPath(pendingBackupsRelativePath()), lines, kNajwiecej))
        return entries;
    for (const QByteArray &line : lines) {
        const QList<QByteArray> pola = line.split('\t');
        bool ok = false;
        const qint64 process = pola.value(0).toLongLong(&ok);
        // A line without exactly three fields or with a non-numeric process is skipped, and the
        // other lines still count.
        if (pola.size() != 3 || !ok)
            continue;
        const QString nazwa = zPola(pola[1]);
        // The name is joined to the backup folder, so one that could lead elsewhere is refused.
        // The check needs the decoded name: "a%2Fb" is caught as "a/b".
        if (nazwa.isEmpty() || nazwa.contains(QLatin1Char('/')) || nazwa == QLatin1String("..")
            || nazwa == QLatin1String("."))
            continue;
        entries.append({sciezkaKopii(nazwa), zPola(pola[2]), process});
    }
    return entries;
}

bool writePendingBackups(const QList<PendingBackup> &entries)
{
    QList<QByteArray> lines;
    // Percent-encoding turns a tab into %09 and a line feed into %0A, so no name can break up a
    // field or a line.
    for (const PendingBackup &e : entries)
        lines << QByteArray::number(e.process) + '\t' + pole(QFileInfo(e.copy).fileName()) + '\t' + pole(e.document);
    return platform::writeLines(platform::writePath(pendingBackupsRelativePath()), lines, "\n");
}

void updatePendingBackups(const QList<PendingBackup> &entries)
{
    if (!writePendingBackups(entries))
        platform::logFailure(QStringLiteral("Cannot write %1").arg(platform::writePath(pendingBackupsRelativePath())));
}

qint64 thisInstance() { return qint64(::getpid()); }

bool isOtherRunningInstance(qint64 process)
{
    if (process <= 0 || process == thisInstance())
        return false;
    const QString their = exe(process);
    // The system reuses process ids, so a live process counts only if it runs the same executable
    // as this one.
    return !their.isEmpty() && their == exe(thisInstance());
}

}  // namespace shell

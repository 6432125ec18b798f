// "backups.dat" in the user folder: the copies of "Kopia\" that hold text their documents'
// files lack, each with the document it belongs to and the instance that keeps it. It is
// rewritten, through a temporary file, whenever that changes, so whatever ends a run (a
// crash, kill -9, a lost display) the next start finds every such copy.
#pragma once

#include <QList>
#include <QString>

namespace shell {

struct PendingBackup {
    QString copy;  // the copy's full path
    QString document;  // the document's NazwaPliku: a full path or an untitled name
    qint64 process = 0;  // the instance that keeps it
    bool operator==(const PendingBackup &) const = default;
};

QString pendingBackupsRelativePath();
// The entries, in order; empty when the file is missing or unreadable.
QList<PendingBackup> readPendingBackups();
[[nodiscard]] bool writePendingBackups(const QList<PendingBackup> &entries);
// The same where a failure only costs an entry too many or too few until the next write puts
// the list right: it is logged.
void updatePendingBackups(const QList<PendingBackup> &entries);
// This instance's process id, as the entries record it.
qint64 thisInstance();
// True when `process` is another running instance of this program: its copies are its own.
bool isOtherRunningInstance(qint64 process);

}  // namespace shell

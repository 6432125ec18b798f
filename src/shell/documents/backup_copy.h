// The names of backup copies in the user folder's "Kopia\".
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace shell {

inline constexpr int kBackupStatusPanel = 7;

// Where the copy of a document named `documentName` goes: "Kopia\" + its file-name part in
// the user's program folder. When another of `openFiles` (another path) has the same file-name
// part, a mark of the full path goes before the extension ("index~1a2b3c4d.html"), so the two
// copies stay apart; a name no other open document shares stays plain. Empty when the name has
// no usable file-name part.
QString backupCopyPath(const QString &documentName, const QStringList &openFiles = {});
// The copy's name with its path's mark, whatever the other documents are called; n > 1 adds
// "-n" to the mark, for names whose marked copy is taken too.
QString markedBackupCopyPath(const QString &documentName, int n = 1);

// Renames a copy out of the way under a dated name ("a.html.2024-05-01_12-30-00", with "-2" ...
// when that is taken); the new name, empty when it could not be renamed.
QString setBackupCopyAside(const QString &copyPath, const QDateTime &now);

}  // namespace shell

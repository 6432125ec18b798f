// The backup copy of the current document in the user folder's "Kopia\".
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace platform {
class TStatusBar;
}

namespace shell {

inline constexpr int kBackupStatusPanel = 7;

// Where the copy of a document named `documentName` goes: "Kopia\" + its file-name part in
// the user's program folder. When another of `openFiles` (another path) has the same file-name
// part, a mark of the full path goes before the extension ("index~1a2b3c4d.html"), so the two
// copies stay apart; a name no other open document shares stays plain. Empty when the name has
// no usable file-name part.
QString backupCopyPath(const QString &documentName, const QStringList &openFiles = {});
// The copy's name with its path's mark, whatever the other documents are called.
QString markedBackupCopyPath(const QString &documentName);

// Shows `statusText` (message slot 37) in status panel 7 at once, then saves the editor's
// text, unconverted, line by line with CR LF. A copy whose target is the file of an open
// document (one of openFiles) is not written. False when nothing was written; the caller
// ignores it. openFiles also tells whether the name is shared (backupCopyPath).
bool writeBackupCopy(const QString &documentName, const QByteArray &editorText, platform::TStatusBar *status,
                     const QString &statusText, const QStringList &openFiles);

// Renames a copy out of the way under a dated name ("a.html.2024-05-01_12-30-00", with "-2" ...
// when that is taken); the new name, empty when it could not be renamed.
QString setBackupCopyAside(const QString &copyPath, const QDateTime &now);

}  // namespace shell

// The backup copy of the current document in the user folder's "Kopia\".
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {
class TStatusBar;
}

namespace shell {

inline constexpr int kBackupStatusPanel = 7;

// Where the copy of a document named `documentName` goes: "Kopia\" + its file-name part
// in the user's program folder (so two documents of one name share a copy). Empty when the
// name has no usable file-name part.
QString backupCopyPath(const QString &documentName);

// Shows `statusText` (message slot 37) in status panel 7 at once, then saves the editor's
// text, unconverted, line by line with CR LF. A copy whose target is the file of an open
// document (one of openFiles) is not written. False when nothing was written; the caller
// ignores it.
bool writeBackupCopy(const QString &documentName, const QByteArray &editorText, platform::TStatusBar *status,
                     const QString &statusText, const QStringList &openFiles);

}  // namespace shell

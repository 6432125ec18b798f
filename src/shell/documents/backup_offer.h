// At start, the backup copies that hold text their documents' files do not: each is offered;
// taken, its text goes into the document, which is then modified; refused, the copy is kept
// aside under a dated name, so the next copy of the document does not overwrite it.
#pragma once

#include <QDateTime>
#include <QStringList>

class QWidget;

namespace shell {

class Documents;

// `openFiles`: the names of the open documents (backupCopyPath). Answers how many were taken.
int zaproponujKopieZapasowe(Documents &dokumenty, QWidget *rodzic, const QStringList &openFiles,
                            const QDateTime &teraz);

}  // namespace shell

// The backup copies this run keeps: a modified document's text goes to its copy in "Kopia\",
// under one name for as long as it stays modified, and the copy is listed in "backups.dat"
// (pending_backups.h) until the document is saved, closed or renamed. A copy another document
// or another run keeps is never written over: the document's copy takes another name.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

struct TEdytor;

namespace platform {
class TStatusBar;
}

namespace shell {

class DocumentList;

class BackupCopies {
public:
    // Shows `statusText` in status panel 7 at once (when status is given), then saves the
    // editor's text, unconverted, line by line with CR LF. `openFiles`: the names of the open
    // documents; a copy never goes over one of their files. False when nothing was written,
    // with the file that could not be written in *niezapisany when given.
    [[nodiscard]] bool zapisz(const TEdytor &dokument, platform::TStatusBar *status, const QString &statusText,
                              const QStringList &openFiles, QString *niezapisany = nullptr);
    // Lets go of the copies of documents that are no longer open, no longer modified or
    // renamed; their copies stay in "Kopia\", no longer listed.
    void porzadkuj(const DocumentList &lista);
    // A copy taken into `dokument` at start: from now on it is that document's copy.
    void przyjmij(const TEdytor &dokument, const QString &kopia);
    // The copy this run keeps for the document; empty when none.
    QString kopia(const TEdytor &dokument) const;

private:
    struct Kopia {
        QString sciezka;
        QString nazwa;  // the document's name when the copy was made
    };
    QString wolnaSciezka(const QString &nazwa, const QStringList &openFiles) const;

    QHash<const TEdytor *, Kopia> m_kopie;
};

}  // namespace shell

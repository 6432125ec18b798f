/*
 * Goes through the pending backup entries at start and asks the user about each copy that differs
 * from what its document holds. An entry ends in one of three ways: it stays listed for a later
 * start, it is taken into an open or newly made document, or it drops off the list. The list is
 * rewritten once at the end from the first two groups. The questions let other events run, so a
 * document found before one is looked up again after it.
 */
#include "shell/documents/backup_offer.h"

#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/text/text_lines.h"
#include "shell/documents/backup_copies.h"
#include "shell/documents/backup_copy.h"
#include "shell/documents/document_file.h"
#include "shell/documents/document_state.h"
#include "shell/documents/documents.h"
#include "shell/documents/pending_backups.h"
#include "shell/documents/tedytor.h"

#include <QFileInfo>

namespace shell {

namespace {

QString pytanie(const PendingBackup &wpis, bool nazwany)
{
    if (!nazwany)
        return QStringLiteral("Kopia zapasowa nowego dokumentu\n%1\nzawiera tekst, który nie został zapisany. Czy "
                              "wczytać jej treść?\n(Nie: kopia zostanie zachowana pod nazwą z datą.)")
            .arg(wpis.document);
    return QStringLiteral("Kopia zapasowa pliku\n%1\nzawiera zmiany, których nie ma w pliku. Czy wczytać jej treść?\n"
                          "(Nie: kopia zostanie zachowana pod nazwą z datą.)")
        .arg(wpis.document);
}

void wczytaj(TEdytor &dokument, const QList<QByteArray> &linie)
{
    const QByteArray tekst = dokument.Edytor->text();
    // The joined text follows the line ends the editor already holds: "\n" when it has line breaks
    // but no "\r\n", otherwise "\r\n". An empty new document therefore gets "\r\n".
    const QByteArray koniec = tekst.contains("\r\n") || !tekst.contains('\n') ? "\r\n" : "\n";
    dokument.Edytor->setText(platform::joinLines(linie, koniec));
    // The text came from the copy and not from the file, so the editor's flag and the document's
    // mark are both set; the second also reaches the tab through the view.
    dokument.Edytor->setModified(true);
    oznaczZmieniony(dokument);
}

}  // namespace

int zaproponujKopieZapasowe(Documents &dokumenty, QWidget *rodzic, const QDateTime &teraz, const OtwieranieKopii &okno)
{
    int wczytane = 0;
    const QList<PendingBackup> wpisy = readPendingBackups();
    QList<PendingBackup> zostaja;  // the entries still to be offered at a later start
    QList<PendingBackup> przyjete;
    for (const PendingBackup &wpis : wpisy) {
        if (isOtherRunningInstance(wpis.process)) {
            zostaja << wpis;
            continue;
        }
        QByteArray bajty;
        // An entry whose copy is gone, unreadable or over the size limit joins neither list and so
        // is not offered again.
        if (!QFileInfo(wpis.copy).isFile() || !platform::readBytes(wpis.copy, bajty, MaksRozmiarDokumentu))
            continue;
        const QList<QByteArray> linie = platform::splitLines(bajty);
        // An absolute path marks a document that has a file. An untitled document's name is not
        // one, so its copy skips the comparison and is offered.
        const bool nazwany = QFileInfo(wpis.document).isAbsolute();
        TEdytor *dokument = nullptr;
        if (nazwany) {
            const int indeks = dokumenty.lista().znajdz(wpis.document);
            dokument = indeks >= 0 ? dokumenty.lista().Dokument(indeks) : nullptr;
            if (dokument && (dokument->Modyfikowany || !dokument->Edytor)) {
                zostaja << wpis;  // changed already in this run: offered at the next start
                continue;
            }
            // Compared with the open document's text, or with its file's.
            QByteArray plik;
            if (dokument)
                plik = dokument->Edytor->text();
            else if (!platform::readBytes(wpis.document, plik, MaksRozmiarDokumentu))
                plik.clear();
            // A copy with the same lines as the document adds nothing and is passed over. The
            // isFile test matters when the file has gone: plik is then empty, and an empty copy
            // would otherwise look equal to it.
            if (platform::splitLines(plik) == linie && (dokument || QFileInfo(wpis.document).isFile()))
                continue;
        }
        const platform::Answer odpowiedz = platform::dialogs().ask(rodzic, platform::captionWarning(),
                                                                   pytanie(wpis, nazwany), platform::Buttons::YesNo,
                                                                   platform::MessageKind::Question);
        // An answer other than Yes, a dismissed question included, counts as a refusal.
        if (odpowiedz != platform::Answer::Yes) {
            setBackupCopyAside(wpis.copy, teraz);
            continue;
        }
        // indeks() compares addresses without reading the record, so it can be asked about a
        // document that may have been destroyed.
        if (dokument && dokumenty.lista().indeks(dokument) < 0)
            dokument = nullptr;  // closed while the question was open
        if (!dokument)
            dokument = nazwany ? okno.otworz(wpis.document) : okno.nowy();
        if (!dokument || !dokument->Edytor) {
            zostaja << wpis;
            continue;
        }
        wczytaj(*dokument, linie);
        dokumenty.kopie().przyjmij(*dokument, wpis.copy);
        // The entry is written anew with the document's present name and this instance, because a
        // copy taken into a new document no longer goes by the name it was listed under.
        przyjete << PendingBackup{wpis.copy, dokument->NazwaPliku, thisInstance()};
        ++wczytane;
    }
    // The copies taken are this run's now; the others offered are let go.
    if (!wpisy.isEmpty())
        updatePendingBackups(zostaja + przyjete);
    return wczytane;
}

}  // namespace shell

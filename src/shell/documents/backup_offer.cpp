#include "shell/documents/backup_offer.h"

#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/text/text_lines.h"
#include "shell/documents/backup_copy.h"
#include "shell/documents/document_file.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"

#include <QFileInfo>

namespace shell {

namespace {

QString pytanie(const QString &plik)
{
    return QStringLiteral("Kopia zapasowa pliku\n%1\nzawiera zmiany, których nie ma w pliku. Czy wczytać jej treść?\n"
                          "(Nie: kopia zostanie zachowana pod nazwą z datą.)")
        .arg(plik);
}

}  // namespace

int zaproponujKopieZapasowe(Documents &dokumenty, QWidget *rodzic, const QStringList &openFiles, const QDateTime &teraz)
{
    int wczytane = 0;
    const DocumentList &lista = dokumenty.lista();
    for (int i = 0; i < lista.IloscDokumentow(); ++i) {
        TEdytor *dokument = lista.Dokument(i);
        if (!dokument->Edytor || dokument->Modyfikowany || !QFileInfo(dokument->NazwaPliku).isAbsolute())
            continue;
        // The copy under the path's mark first; the plain name only while no other document shares it.
        QString kopia = markedBackupCopyPath(dokument->NazwaPliku);
        if (!QFileInfo(kopia).isFile()) {
            kopia = backupCopyPath(dokument->NazwaPliku, openFiles);
            if (kopia == markedBackupCopyPath(dokument->NazwaPliku) || !QFileInfo(kopia).isFile())
                continue;
        }
        QByteArray bajty;
        if (!platform::readBytes(kopia, bajty, MaksRozmiarDokumentu))
            continue;
        const QByteArray tekst = dokument->Edytor->text();
        const QList<QByteArray> linie = platform::splitLines(bajty);
        if (linie == platform::splitLines(tekst))
            continue;
        const platform::Answer odpowiedz = platform::dialogs().ask(
            rodzic, platform::captionWarning(), pytanie(dokument->NazwaPliku), platform::Buttons::YesNo,
            platform::MessageKind::Question);
        if (lista.indeks(dokument) < 0)
            continue;  // closed while the question was open
        if (odpowiedz != platform::Answer::Yes) {
            setBackupCopyAside(kopia, teraz);
            continue;
        }
        const QByteArray koniec = tekst.contains("\r\n") || !tekst.contains('\n') ? "\r\n" : "\n";
        dokument->Edytor->setText(platform::joinLines(linie, koniec));
        dokument->Edytor->setModified(true);
        dokument->Modyfikowany = true;
        dokumenty.UstawObrazek(*dokument);
        ++wczytane;
    }
    return wczytane;
}

}  // namespace shell

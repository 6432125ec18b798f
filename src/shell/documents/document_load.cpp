/*
 * Loads a file into a document that already has an editor, checking the path first and then
 * reading it. The record and editor are changed after the last step that can fail, so a refusal
 * leaves them alone.
 */
#include "shell/documents/document_load.h"

#include "platform/editor/synedit.h"
#include "shell/documents/document_file.h"
#include "shell/documents/tedytor.h"

#include <QFileInfo>

namespace shell {

bool wczytajDokument(TEdytor &dokument, const QString &sciezka, QString *powod)
{
    if (!dokument.Edytor)
        return false;
    const SprawdzeniePliku sprawdzenie = sprawdzPlikDokumentu(sciezka);
    QByteArray bajty;
    if (sprawdzenie.stan == StanPliku::Odmowa) {
        if (powod)
            *powod = sprawdzenie.powod;
        return false;
    }
    const bool plik = sprawdzenie.stan == StanPliku::Plik;
    if (plik && !czytajPlikDokumentu(sciezka, bajty, powod))
        return false;
    dokument.NazwaPliku = sciezka;
    dokument.Edytor->loadText(bajty);
    // A file that does not exist yet has no write time, and the invalid QDateTime says so.
    dokument.CzasPliku = plik ? QFileInfo(sciezka).lastModified() : QDateTime();
    dokument.Modyfikowany = false;
    return true;
}

}  // namespace shell

/*
 * Saves one document: finds its name, converts its text, writes the file and only then updates the
 * document's own state. nazwaZapisu comes first and may show a dialog; its result goes to
 * zapiszDokument. Settings and optional callbacks arrive in KontekstZapisu, and an unset callback
 * is skipped. For an FTP document the bytes go to a local copy, which is then handed over for
 * upload.
 */
#include "shell/saving/save_document.h"

#include "platform/editor/synedit.h"
#include "platform/ftp/ftp_paths.h"
#include "platform/system/program_folder.h"
#include "shell/documents/document_list.h"
#include "shell/documents/document_state.h"
#include "shell/documents/tedytor.h"
#include "shell/saving/document_file_write.h"
#include "shell/saving/preview_copy.h"
#include "shell/saving/save_conversion.h"
#include "shell/saving/save_dialog.h"
#include "shell/services/file_name_part.h"

#include <QFileInfo>

namespace shell {

namespace {

QString kopiaFTPPod(const TEdytor &dokument, const QString &nazwa)
{
    // The name is a parameter because zapiszDokument needs the path while the document still
    // carries its old name.
    return platform::ftp::localCopyPath(dokument.FTPSciezka, NazwaZaUkosnikiem(nazwa));
}

}  // namespace

QString kopiaFTP(const TEdytor &dokument) { return kopiaFTPPod(dokument, dokument.NazwaPliku); }

QString nazwaZapisu(const TEdytor &dokument, const QString &sciezka, const KontekstZapisu &k)
{
    if (!sciezka.isEmpty() && !bezNazwy(sciezka, k.tekstBezNazwy))
        return sciezka;
    ZapytanieZapisu zapytanie;
    zapytanie.folder = k.folderStartowy;
    zapytanie.nazwa = sciezka.isEmpty() ? dokument.NazwaPliku : sciezka;
    zapytanie.rozszerzenie = QString::fromLatin1(wpisTypuZapisu(dokument.TypPliku).rozszerzenie);
    zapytanie.maleLitery = k.Konf_MaleLitery;
    return pokazDialogZapisu(k.rodzic, zapytanie);
}

WynikZapisu zapiszDokument(TEdytor &dokument, const QString &cel, const KontekstZapisu &k)
{
    if (!dokument.Edytor || cel.isEmpty())
        return WynikZapisu::Anulowany;
    if (k.pokazStatus)
        k.pokazStatus();
    // Runs before the editor's text is read below, so what it changes there reaches the file.
    if (k.odswiezMeta && (dokument.TypPliku == 1 || dokument.TypPliku == 2))
        k.odswiezMeta(dokument);
    // Has to precede stanKodowania, which passes this field on to the choice of code page.
    if (dokument.OryginalneKodowanie == 0)
        dokument.OryginalneKodowanie = dokument.Kodowanie;

    FormaZapisu forma = formaZapisu(stanKodowania(dokument), k.Konf_ZapiszKonwertuj, CelZapisu::Plik);
    forma.koniecLinii = k.Konf_ZapiszDOSLinux ? QByteArray("\r\n") : QByteArray("\n");
    const QString plik = dokument.zFTP() ? kopiaFTPPod(dokument, cel) : cel;
    // Leaving here skips the renaming, the file time and the clearing of the modified marks.
    if (!zapiszPlikDokumentu(plik, tekstZapisu(dokument.Edytor->text(), forma)))
        return WynikZapisu::Blad;

    // The document takes the new name only once the file is written.
    przemianuj(dokument, cel);
    // Taken from the file just written, which for an FTP document is the local copy and not cel.
    dokument.CzasPliku = QFileInfo(plik).lastModified();
    if (k.rejestruj)
        k.rejestruj(dokument.NazwaPliku);
    if (dokument.zFTP() && k.wyslijFTP)
        k.wyslijFTP(dokument, plik);
    // The document and its editor each keep a modified mark, and both are cleared.
    oznaczZapisany(dokument);
    dokument.Edytor->setModified(false);
    return WynikZapisu::Zapisany;
}

}  // namespace shell

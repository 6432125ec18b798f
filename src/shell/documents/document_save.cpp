/*
 * Writes a document's editor lines to a file, asking for a name first when the path is empty or
 * untitled. The name, modified flags, file time and captions change once the write has succeeded.
 */
#include "shell/documents/document_save.h"

#include "platform/services/dialogs.h"
#include "platform/editor/synedit.h"
#include "shell/documents/document_list.h"
#include "shell/documents/tedytor.h"

#include <QAction>
#include <QFileInfo>
#include <QTabWidget>

namespace shell {

WynikZapisu zapiszDokument(TEdytor &dokument, const QString &sciezka, const QString &tekstBezNazwy,
                           QWidget *rodzic, QTabWidget *strony)
{
    if (!dokument.Edytor)
        return WynikZapisu::Blad;
    QString cel = sciezka;
    if (cel.isEmpty() || bezNazwy(cel, tekstBezNazwy)) {
        platform::FileDialogRequest zapytanie;
        zapytanie.caption = QStringLiteral("Zapisz jako");
        // The dialog starts from the untitled path it was given, or from the document's own name
        // when the path is empty.
        zapytanie.fileName = cel.isEmpty() ? dokument.NazwaPliku : cel;
        cel = platform::dialogs().saveFile(rodzic, zapytanie);
        if (cel.isEmpty())
            return WynikZapisu::Anulowany;
    }
    if (!dokument.Edytor->lines().saveToFile(cel))
        return WynikZapisu::Blad;

    dokument.NazwaPliku = cel;
    dokument.Modyfikowany = false;
    dokument.Edytor->setModified(false);
    // The time is read after the write, so it is that of the file just saved.
    dokument.CzasPliku = QFileInfo(cel).lastModified();
    const QString nazwa = QFileInfo(cel).fileName();
    if (dokument.MenuOkna)
        dokument.MenuOkna->setText(nazwa);
    if (strony && dokument.Zakladka)
        strony->setTabText(strony->indexOf(dokument.Zakladka), nazwa);
    return WynikZapisu::Zapisany;
}

}  // namespace shell

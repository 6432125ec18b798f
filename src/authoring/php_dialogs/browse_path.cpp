/*
 * Asks for a file and writes the first one chosen into the path field, which stays unchanged when
 * none is chosen.
 */
#include "authoring/php_dialogs/browse_path.h"

#include "platform/services/dialogs.h"

#include <QLineEdit>

namespace authoring {

void wybierzSciezke(QWidget *okno, const KontekstWstawiania &kontekst, const QString &filtr, QLineEdit *pole)
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.filter = filtr;
    const QStringList pliki = platform::dialogs().openFiles(okno, request);
    if (pliki.isEmpty())
        return;
    const QString plik = pliki.first();
    // The sciezka callback is optional; without it the file goes in as the dialog returned it.
    pole->setText(kontekst.sciezka ? kontekst.sciezka(plik) : plik);
}

}  // namespace authoring

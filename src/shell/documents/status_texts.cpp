/*
 * Formats a document's caret position, mode, size and name as display strings, without changing
 * the document.
 */
#include "shell/documents/status_texts.h"

#include "shell/documents/tedytor.h"

namespace shell {

QString tekstPozycji(int linia, int kolumna) { return QString::asprintf("%6d:%3d", linia, kolumna); }

QString tekstTrybu(bool tylkoDoOdczytu, bool wstawianie)
{
    // Read-only wins over the insert state.
    return tylkoDoOdczytu ? QStringLiteral("Read Only")
           : wstawianie   ? QStringLiteral("Insert")
                          : QStringLiteral("Overwrite");
}

QString tekstRozmiaru(qint64 bajty, const QLocale &locale)
{
    if (bajty < 1024)
        return QString::number(bajty) + QStringLiteral(" B");
    QLocale bezGrup = locale;
    // Added to the locale's own options, so its decimal separator stays: 1536 bytes give "1.50 KB"
    // or "1,50 KB".
    bezGrup.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return bezGrup.toString(double(bajty) / 1024.0, 'f', 2) + QStringLiteral(" KB");
}

QString tekstRozmiaruINazwy(const QString &rozmiar, const TEdytor &dokument)
{
    // Folder and name are joined as they are, with no separator added.
    const QString nazwa = dokument.zFTP() ? dokument.FTPSciezka + dokument.NazwaPliku : dokument.NazwaPliku;
    return QStringLiteral("(%1) %2").arg(rozmiar, nazwa);
}

}  // namespace shell

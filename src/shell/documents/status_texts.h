// The texts of the status bar's document panels.
#pragma once

#include <QLocale>
#include <QString>

struct TEdytor;

namespace shell {

// Panel 0: caret line and column, "%6d:%3d".
QString tekstPozycji(int linia, int kolumna);
// Panel 1: "Read Only", "Insert" or "Overwrite".
QString tekstTrybu(bool tylkoDoOdczytu, bool wstawianie);
// The size: "%d B" below 1024 bytes, else kilobytes with two decimals in the locale's decimal
// separator and no group separator ("20454.57 KB").
QString tekstRozmiaru(qint64 bajty, const QLocale &locale = QLocale::system());
// Panel 7: "(size) name", the name preceded by the remote folder for an FTP document.
QString tekstRozmiaruINazwy(const QString &rozmiar, const TEdytor &dokument);

}  // namespace shell

// Command 3024, "Konwerter BMP-->WBMP": a BMP file chosen in the open dialog becomes a WBMP
// file chosen in the save dialog.
#pragma once

#include <QString>

namespace authoring {

class KontekstOkien;

// The two dialogs' filters: "Pliki BMP" or "Pliki WBMP", then all files (message slot 55).
QString filtrBmp(const QString &wszystkiePliki);
QString filtrWbmp(const QString &wszystkiePliki);

// Nothing while there is no converter, or when either dialog is cancelled.
void konwertujBmpNaWbmp(KontekstOkien &kontekst);

}  // namespace authoring

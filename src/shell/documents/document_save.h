// Writing the current document's text to its file: the editor's bytes as they stand, line ends
// included. The full save (code pages, FTP upload, preview copies) takes this one's place.
#pragma once

#include <QString>

class QTabWidget;
class QWidget;
struct TEdytor;

namespace shell {

enum class WynikZapisu { Zapisany, Anulowany, Blad };

// Saves the document under sciezka; an untitled document (or an empty path) asks for a file
// name through the dialog service first. Once written the document is named after the file
// (its tab and menu item too), unmodified, with the file's last-write time. A cancelled dialog
// or a failed write leaves the document as it was.
WynikZapisu zapiszDokument(TEdytor &dokument, const QString &sciezka, const QString &tekstBezNazwy,
                           QWidget *rodzic, QTabWidget *strony);

}  // namespace shell

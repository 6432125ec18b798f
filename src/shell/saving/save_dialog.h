// The save dialog of the main window ("Zapisywanie") and the names chosen in it.
#pragma once

#include <QString>

class QWidget;

namespace shell {

// The dialog's own filter, in the program's "Name|patterns|" form.
QString filtrZapisu();

// The save-as entry of a file type (0 to 16): its patterns and default extension (with the
// dot); the label is message slot etykietaSlot.
struct WpisTypuZapisu {
    int etykietaSlot;
    const char *wzorce;
    const char *rozszerzenie;
};
WpisTypuZapisu wpisTypuZapisu(int typPliku);

// The name chosen in the dialog, made lower-case with "Konf_MaleLitery" on: only its file-name
// part, and only when no file of that name is there already (a name picked from the folder's
// listing is kept as it is).
QString nazwaZDialogu(const QString &wybrana, bool maleLitery);

// The type's default extension appended when the file-name part holds no "." at all.
QString zRozszerzeniem(const QString &sciezka, const QString &rozszerzenie);

struct ZapytanieZapisu {
    QString filtr;  // program form; empty: filtrZapisu()
    QString rozszerzenie;  // default extension with its dot (".htm")
    QString folder;  // start folder, may be empty
    QString nazwa;  // proposed name
    bool maleLitery = false;  // "Konf_MaleLitery"
};

// Shows the save dialog through the dialog service; empty when it was cancelled.
QString pokazDialogZapisu(QWidget *rodzic, const ZapytanieZapisu &zapytanie);

}  // namespace shell

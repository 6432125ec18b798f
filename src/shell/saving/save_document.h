// Zapisz_plik of one document: the name (the save dialog for an untitled one), the text in the
// code page and line ends of the settings, the file written whole or not at all, the file
// time, and the hand-over of a document opened over FTP.
#pragma once

#include <QString>
#include <functional>

class QWidget;
struct TEdytor;

namespace shell {

enum class WynikZapisu { Zapisany, Anulowany, Blad };  // Anulowany: nothing written or changed

struct KontekstZapisu {
    bool Konf_MaleLitery = false;
    int Konf_ZapiszKonwertuj = 0;
    bool Konf_ZapiszDOSLinux = true;
    QString tekstBezNazwy;  // message slot 0
    QWidget *rodzic = nullptr;
    QString folderStartowy;  // the save dialog's start folder (the open project's)
    // Status panel 7 while writing (message slot 33).
    std::function<void()> pokazStatus;
    // The META section refreshed before writing ("Konf_UaktualniacMETA", types 1 and 2).
    std::function<void(TEdytor &)> odswiezMeta;
    // The local copy of a document opened over FTP was written: start its upload.
    std::function<void(TEdytor &, const QString &kopia)> wyslijFTP;
    // The path goes into the recent files.
    std::function<void(const QString &)> rejestruj;
};

// Where the FTP save copy of a document goes: "Temp\" + its file name in the user folder.
QString kopiaFTP(const TEdytor &dokument);

// The name to save under: sciezka itself, or, when it is empty or untitled, the one chosen in
// the save dialog (with the type's default extension as its default suffix); empty when the
// dialog was cancelled. The dialog runs the event loop: the caller checks the document is
// still open before going on.
QString nazwaZapisu(const TEdytor &dokument, const QString &sciezka, const KontekstZapisu &kontekst);

// Saves the document under sciezka, a name from nazwaZapisu. Zapisany: the file holds the text
// and the document is named after it, unmodified, with the file's time. Blad: the old file is
// whole, the document keeps its name and its changes.
WynikZapisu zapiszDokument(TEdytor &dokument, const QString &sciezka, const KontekstZapisu &kontekst);

}  // namespace shell

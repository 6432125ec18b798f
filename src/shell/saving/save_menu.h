// The saving items of the File menu and the editors' context menu.
#pragma once

class QAction;
class QMenu;
class QObject;

namespace shell {

struct MenuZapisu {
    QAction *OpcZapisz = nullptr;  // "&Zapisz", Ctrl+S
    QAction *GMN68 = nullptr;  // "Zapisz &jako"
    QAction *GMN69 = nullptr;  // "Zapisz &wszystkie", Ctrl+D
    QMenu *Eksportuj = nullptr;  // "&Eksportuj do RTF"
    QAction *EksportRTF = nullptr;  // "Dokument RTF"
    QAction *DokumentHTML1 = nullptr;  // "Dokument HTML"
    QMenu *Wyslij = nullptr;  // "Wyślij pocztą"
    QAction *WyslijTresc = nullptr;  // "Wyślij jako treść", Tag 1
    QAction *WyslijZalacznik = nullptr;  // "Wyślij jako załącznik", Tag 2
    QAction *Zapiszplik1 = nullptr;  // "&Zapisz plik" of the context menu
};

// The items go into plik before przed (at its end when null); the context menu's item into
// ekran at its top.
MenuZapisu zbudujMenuZapisu(QMenu *plik, QAction *przed, QMenu *ekran, QObject *owner);

}  // namespace shell

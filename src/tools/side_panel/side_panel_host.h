// What the side panel and the one-second timer need of the main window beyond
// shell::OknoGlowne. The main window implements it.
#pragma once

#include <QString>

namespace tools {

class SidePanelHost {
public:
    virtual ~SidePanelHost() = default;
    virtual void przejdzDoDokumentu(const QString &sciezka, bool bezPytania) = 0;  // PrzejdzDoDokumentu
    virtual void nowyDokument() = 0;  // OpcNowyExecute without a sender
    virtual void wczytajPlik(const QString &sciezka) = 0;  // Wczytaj_plik
    virtual void otworzDokument(const QString &sciezka) = 0;  // OtworzDokument
    virtual void sciezkaOkna(const QString &katalog) = 0;  // SciezkaOkna, native separators
    virtual void szerokoscPaska(int szerokosc) = 0;  // SzerokoscPaska
    virtual bool oknoZajete() const = 0;  // a command holds the window busy
    virtual void koniecWstrzymania() = 0;  // SprawdzanieWersji and AnalizaTrwa cleared
    virtual void analizaZaplanowana() = 0;  // the analyser's AnalizaZaplanowana
    virtual void analizaDokumentu() = 0;  // AnalizaDokumentu
    virtual void rozmiescWierszeInspektora() = 0;  // the tag inspector Ramka's rozmiescWiersze
    virtual void pokazReklame() = 0;  // the version check's notice window, for an address it left
};

}  // namespace tools

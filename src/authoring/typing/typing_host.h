// What the typing aids need of the main window beyond its core. The main window implements it.
#pragma once

struct TEdytor;

namespace authoring {

class TypingHost {
public:
    virtual ~TypingHost() = default;
    virtual void zamknijListePodpowiedzi() = 0;  // PoleHint hidden and emptied
    virtual void analizaTAG() = 0;  // AnalizaTAG
    virtual void pokazIloscZnakow(int ilosc) = 0;  // ANR10 of the statistics panel
    virtual void klawiszWcisniety() = 0;  // StanCzasu.keyPressed
    virtual void tekstZmieniony() = 0;  // StanCzasu.textChanged and StanCzasu.hint.textChanged
    virtual void analizaLinii(TEdytor &dokument, char &key) = 0;  // AnalizaLinii
    virtual void zerujPodglady() = 0;  // Podglady().zeruj()
};

}  // namespace authoring

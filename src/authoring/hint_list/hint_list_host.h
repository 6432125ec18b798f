// What the hint list needs of the main window beyond shell::OknoGlowne. The main window
// implements it.
#pragma once

#include <QByteArray>

namespace shell {
class HintPopupCounter;
}

namespace authoring {

class HintListHost {
public:
    virtual ~HintListHost() = default;
    // The list's Tag: the timer's pop-up counter, shared with the hint producers.
    virtual shell::HintPopupCounter &licznikPodpowiedzi() = 0;  // StanCzasu.hint
    virtual QByteArray kodZnacznik(const QByteArray &tekst) = 0;  // KodZnacznik
    virtual void analizaTAG() = 0;  // AnalizaTAG
    virtual void listaNaZadanie() = 0;  // ListaNaZadanie
};

}  // namespace authoring

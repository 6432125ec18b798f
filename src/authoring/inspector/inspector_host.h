// What the tag inspector needs of the main window beyond shell::OknoGlowne. The main window
// implements it.
#pragma once

#include <QList>
#include <QString>

class TSynEdit;

namespace shell {
class HintPopupCounter;
}

namespace authoring {

struct TGrupa;
class THTMLParser;
class TPoleHint;

class InspectorHost {
public:
    virtual ~InspectorHost() = default;
    virtual const QList<TGrupa> &znaczniki() const = 0;  // Znaczniki
    virtual THTMLParser &parserHTML() = 0;  // parserHTML()
    virtual shell::HintPopupCounter &licznikPodpowiedzi() = 0;  // StanCzasu.hint
    virtual bool &fokusInspektora() = 0;  // FokusInspektora
    virtual QString sciezka(const QString &plik) = 0;  // Sciezka
    virtual TPoleHint *poleHint() = 0;  // PoleHint
    virtual void ukryjPoleHint() = 0;  // UkryjPoleHint
    virtual void umiescPoleHint() = 0;  // UmiescPoleHint
    virtual void ukryjPodpowiedzi() = 0;  // UkryjPodpowiedzi
    virtual void krokPodpowiedzi(TSynEdit *edytor) = 0;  // KrokPodpowiedzi
};

}  // namespace authoring

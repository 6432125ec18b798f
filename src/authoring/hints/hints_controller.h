// The hint sources: the hint step after the tag step, the automatic hints it starts (the
// one-line prototype panes and member lists) and the hint list on demand.
#pragma once

#include <QByteArray>
#include <QObject>
#include <memory>

class TSynEdit;

namespace shell {
class OknoGlowne;
}

namespace authoring {

class HintsHost;

class HintsController : public QObject {
    Q_OBJECT
public:
    HintsController(shell::OknoGlowne &okno, std::unique_ptr<HintsHost> host, QObject *parent);
    ~HintsController() override;

    // The one-line prototype panes over the window, hidden.
    void zbuduj();

    TSynEdit *Podpowiedz = nullptr;  // prototypes from the hint tables, highlighted
    TSynEdit *Podpowiedz2 = nullptr;  // prototypes of the document's own functions

    // The hint step after the tag step (automatic hints).
    void KrokPodpowiedzi(TSynEdit *edytor);
    void AutoPodpowiedzi(const QByteArray &word, bool bracket);
    void UkryjPodpowiedzi();  // hides the one-line prototype panes
    void PokazPodpowiedz(TSynEdit *pane, const QByteArray &text);  // under the caret
    void ListaNaZadanie();  // the hint list on demand (Ctrl+Shift+Space)

private:
    shell::OknoGlowne &m_okno;
    std::unique_ptr<HintsHost> m_host;
};

}  // namespace authoring

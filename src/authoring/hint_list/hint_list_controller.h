// The hint list `PoleHint`: taking an entry, its keys, its place under the caret, and the
// editor keys that steer it while the focus stays in the editor.
#pragma once

#include <QByteArray>
#include <QObject>
#include <memory>

class TSynEdit;

namespace shell {
class OknoGlowne;
}

namespace authoring {

class HintListHost;
class TPoleHint;

class HintListController : public QObject {
    Q_OBJECT
public:
    HintListController(shell::OknoGlowne &okno, std::unique_ptr<HintListHost> host, QObject *parent);
    ~HintListController() override;

    // The floating list over the window, with its events.
    void zbuduj();

    TPoleHint *PoleHint = nullptr;  // its Tag is the host's pop-up counter (StanCzasu.hint)
    QByteArray TekstPodpowiedzi;  // the typed part the selected hint entry completes
    bool PodpowiedzWstawiona = true;  // off after an insertion from the list, until key up

    void WprowadzPoleHint();
    void PoleHintKeyPress(QObject *sender, char &key);
    void PoleHintDblClick();
    void UkryjPoleHint();  // hidden, held back and emptied
    void UmiescPoleHint();  // under the caret of the current editor
    // The hint-list steps of the editor's key down (Enter, Up, Down, Page Down, the keys that
    // close the list, Ctrl+Shift+Space for the list on demand); key 0 stops the editor's own
    // handling.
    void KlawiszeListyPodpowiedzi(TSynEdit *sender, int &key, Qt::KeyboardModifiers shift);

private:
    TSynEdit *aktualnyEdytor() const;
    shell::OknoGlowne &m_okno;
    std::unique_ptr<HintListHost> m_host;
};

}  // namespace authoring

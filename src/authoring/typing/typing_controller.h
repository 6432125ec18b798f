// The typing aids of every document's editor: what a typed character and a text change do to
// the document whose editor sent them.
#pragma once

#include <QObject>
#include <memory>

struct TEdytor;

namespace shell {
class OknoGlowne;
}

namespace authoring {

class TypingHost;

class TypingController : public QObject {
    Q_OBJECT
public:
    TypingController(shell::OknoGlowne &okno, std::unique_ptr<TypingHost> host, QObject *parent);
    ~TypingController() override;

    // The editor's key press; key: as keyPressed gives it, changed or 0 when the aids took it.
    void SynEditKeyPress(TEdytor &dokument, char &key);
    // The editor's change: the document marked modified, the delays restarted, the hard wrap.
    void SynEditChange(TEdytor &dokument);
    // The inline previews hidden when another document becomes current.
    void ZerujDynamiczneUstawienia();

private:
    shell::OknoGlowne &m_okno;
    std::unique_ptr<TypingHost> m_host;
};

}  // namespace authoring

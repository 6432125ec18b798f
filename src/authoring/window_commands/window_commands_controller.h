// The window and tool commands of the main window (Tags 3000 to 3044, 30151, 30221, 30330),
// run over the window's current document through the command table.
#pragma once

#include "authoring/window_commands/window_commands_host.h"

#include <QObject>
#include <memory>

namespace shell {
class OknoGlowne;
}

namespace authoring {

class WindowCommandsController : public QObject {
    Q_OBJECT
public:
    WindowCommandsController(shell::OknoGlowne &okno, std::unique_ptr<WindowCommandsHost> host, QObject *parent);
    ~WindowCommandsController() override;

    // zNadawca: from a menu item or button. False: no document, the focus stays.
    bool PolecenieOkna(int tag, bool zNadawca = true);

private:
    shell::OknoGlowne &m_okno;
    std::unique_ptr<WindowCommandsHost> m_host;
};

}  // namespace authoring

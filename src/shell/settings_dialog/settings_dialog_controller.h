// The settings dialog's commands: the "Ustawienia" items of the Options menu, one a page, and
// "Ustawienia..." in the tray menu; each opens a new dialog on its page.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class QAction;
class QMenu;

namespace shell {

class OknoGlowne;
class SettingsDialogHost;
class TMUstawienia;

class SettingsDialogController : public QObject {
    Q_OBJECT
public:
    SettingsDialogController(OknoGlowne &okno, std::unique_ptr<SettingsDialogHost> host, QObject *parent);
    ~SettingsDialogController() override;

    // The submenu at the top of the Options menu and the tray item before przed.
    void zbudujMenu(QMenu *opcje, QMenu *tray, QAction *przed);

    QMenu *Ustawienia1 = nullptr;  // "Ustawienia"
    QAction *Ustawienia3 = nullptr;  // the tray's "Ustawienia..."

    // Opens the dialog modally on the page of the sender item's Tag, holding the window busy.
    void Ustawienia1Click(QObject *sender);
    // The dialog while it is open.
    TMUstawienia *otwarte() const;
    SettingsDialogHost &host() { return *m_host; }

private:
    OknoGlowne &m_okno;
    std::unique_ptr<SettingsDialogHost> m_host;
    QPointer<TMUstawienia> m_otwarte;
};

}  // namespace shell

// The settings profiles of the "Profile" menu: importing one of its items (or the standard
// profile) into the settings and colours, and "Exportuj profil".
#pragma once

#include <QObject>
#include <memory>

class QAction;

namespace shell {

class OknoGlowne;
class ProfilesHost;
class SettingsController;

class ProfilesController : public QObject {
    Q_OBJECT
public:
    // Takes over the profile items the settings insert, and "Exportuj profil".
    ProfilesController(OknoGlowne &okno, SettingsController &konfiguracja, std::unique_ptr<ProfilesHost> host,
                       QObject *parent = nullptr);
    ~ProfilesController() override;

    // sender: a profile item, whose data names its file; nullptr imports the standard profile
    // without a message. The settings and colours change only when the whole profile reads
    // and saves.
    void ImportujUstawienia(QObject *sender);
    void ExportujUstawienia(QObject *sender);

private:
    void podlacz(QAction *pozycja);  // image 151 and the import on a profile item

    OknoGlowne &m_okno;
    SettingsController &m_konfiguracja;
    std::unique_ptr<ProfilesHost> m_host;
};

}  // namespace shell

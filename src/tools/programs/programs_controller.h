// The outside programs: the "Dodatk&i" menu of the user's programs, the local web server's item
// of the Tools menu, the "MyS&QL" menu with the database server and its client, and the refresh
// that shows the servers' state, the project items and the help items.
#pragma once

#include "shell/settings/server_commands.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;

namespace shell {
class OknoGlowne;
}

namespace tools {

class ProgramsHost;

struct MiejscaProgramow {
    QMenuBar *pasek = nullptr;  // "MyS&QL" and "Dodatk&i" go before przed
    QAction *przed = nullptr;
    QMenu *narzedzia = nullptr;  // MN_APACHE goes at its end
};

class ProgramsController : public QObject {
    Q_OBJECT
public:
    ProgramsController(shell::OknoGlowne &okno, std::unique_ptr<ProgramsHost> host, QObject *parent = nullptr);
    ~ProgramsController() override;

    void zbuduj(const MiejscaProgramow &miejsca);

    void UruchomProgram(QObject *sender);  // the program of the sender's Tag
    void MN_APACHEClick();
    void MN_MYSQLClick();
    void MN_MYSQLKClick();
    void AktualizujMySQL();

    // The names of the running processes; /proc by default.
    std::function<QStringList()> ListaProcesow;

    QMenu *MDodatki = nullptr;
    QMenu *MMySQL = nullptr;
    QAction *MN_APACHE = nullptr;
    QAction *MN_MYSQL = nullptr;
    QAction *MN_MYSQLK = nullptr;

private:
    // Runs a server command, then refreshes the menus at once and again when it has ended.
    void polecenie(shell::PolecenieSerwera ktore);

    shell::OknoGlowne &m_okno;
    std::unique_ptr<ProgramsHost> m_host;
};

}  // namespace tools

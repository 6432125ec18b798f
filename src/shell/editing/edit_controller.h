// The basic edit commands (undo, redo, cut, copy, paste, delete, select all) on the current
// document's editor, or on the design page while it shows.
#pragma once

#include <QObject>
#include <memory>

class QAction;
class QMenu;

namespace shell {

class EditHost;
class OknoGlowne;

class EditController : public QObject {
    Q_OBJECT
public:
    EditController(OknoGlowne &okno, std::unique_ptr<EditHost> host, QObject *parent = nullptr);
    ~EditController() override;

    QAction *OpcCofnij = nullptr;
    QAction *OpcPowtorz = nullptr;
    QAction *OpcWytnij = nullptr;
    QAction *OpcKopiuj = nullptr;
    QAction *OpcWklej = nullptr;
    QAction *OpcUsun = nullptr;
    QAction *GMN55 = nullptr;  // "Zaznacz wszystko", disabled until a document opens

    // The Edit menu's commands, at the top of the menu.
    void zbudujMenuEdycji(QMenu *menuEdycji);
    // The context menu's undo to delete, at the top of the menu.
    void zbudujMenuEkranu(QMenu *menuEkranu);

    void OpcCofnijExecute();
    void OpcPowtorzExecute();
    void OpcWytnijExecute();
    void OpcKopiujExecute();
    void OpcWklejExecute();
    void OpcUsunExecute();
    void GMN55Click();
    // A basic command sent to the design page; false when it does not show (or no document is open).
    bool naStronieProjektu(int polecenie);

private:
    OknoGlowne &m_okno;
    std::unique_ptr<EditHost> m_host;
};

}  // namespace shell

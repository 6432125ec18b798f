// Insertion: every text a command, dialog or plug-in puts into the current document, in the
// tag case of "Konf_ZNC_Wielkie" and XHTML mode; the insertion commands by Tag (menu items,
// tool buttons, the ASCII table) with their menus and toolbars.
#pragma once

#include "authoring/insertion/insertion_host.h"

#include <QByteArray>
#include <QObject>
#include <memory>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace shell {
class OknoGlowne;
}

namespace authoring {

class StronaProjektu;

class InsertionController : public QObject {
    Q_OBJECT
public:
    InsertionController(shell::OknoGlowne &okno, std::unique_ptr<InsertionHost> host, QObject *parent);
    ~InsertionController() override;

    authoring::StronaProjektu *StronaProjektu = nullptr;  // the design page, once there is one
    int TagPolecenia = 0;  // the Tag of a call without a sender (plug-ins, projects)
    QAction *GMN14 = nullptr;  // "Zawartość pliku"
    QMenu *PopupHex = nullptr;  // the ASCII table's context menu
    QTreeWidget *Tree3 = nullptr;  // the ASCII table
    QToolBar *PasekNarzedzi_HTML = nullptr;
    QToolBar *PasekNarzedzi_HTML2 = nullptr;
    QToolBar *PasekNarzedzi_JS = nullptr;
    QToolBar *PasekNarzedzi_PHP = nullptr;
    QToolBar *PasekNarzedzi_WML = nullptr;
    QMenu *MHTML = nullptr;
    QMenu *MJS = nullptr;
    QMenu *MPHP = nullptr;
    QMenu *MWML = nullptr;

    // The menus "HTML", "JavaScript", "PHP" and "WML" on the menu bar; parent: the window.
    void zbudujMenu(QWidget *rodzic, QMenuBar *pasek);
    // The insertion toolbars "OPCJA12" to "OPCJA92"; after zbudujMenu.
    void zbudujPaski(QMainWindow &okno);
    // The ASCII table's double click, context menu and focus.
    void podlaczTabeleAscii(QTreeWidget *tabela);

    QByteArray KodZnacznik(const QByteArray &text);  // "" with no document or a read-only one
    void WstawTresc(const QByteArray &text);
    void WstawPolecenie(const QByteArray &open, const QByteArray &close, int column, int back, int line);
    void WstawHead(const QByteArray &text);
    void WielkoscTAGOW(bool upperTags, bool quotes, bool upperParams);
    void wielkoscTagowPoWczytaniu(QByteArray &tekst, int typPliku);  // the configured tag case, on load
    void UstawDown(int tag, bool value);  // insertion tool buttons with that Tag; -1 all
    void UstawEnabled(int tag, bool value);

    // The command of the sender's Tag, or of TagPolecenia without a sender.
    void WstawElement(QObject *sender);
    void GMN14Click();
    void Tree3DblClick(QTreeWidgetItem *item = nullptr);  // nullptr: the selected entry
    void HEX1Click(QObject *sender);
    void Tree3Enter();
    void Tree3Exit();

private:
    shell::OknoGlowne &m_okno;
    std::unique_ptr<InsertionHost> m_host;
    QMenu *m_menuDaty = nullptr;  // "MJSData", shown again by the date button
};

}  // namespace authoring

// The tray icon `Tray` with its menu `MenuTry` ("Maksymalizuj", "Koniec") and the popup menu
// `PopupTray`. Whether the desktop has a tray is asked through a replaceable check, so both the
// tray and the no-tray paths can run anywhere.
#pragma once

#include <QObject>
#include <functional>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace shell {

using TrayCheck = std::function<bool()>;
// Replaces the check (nullptr: the desktop's own answer); returns the one in use before.
TrayCheck setTrayCheck(TrayCheck check);
bool trayAvailable();

class TrayIcon : public QObject {
    Q_OBJECT
public:
    // window: owner of the menus and actions; koniec1: "Koniec" of the File menu, which the
    // popup menu carries too.
    TrayIcon(QWidget *window, const QString &toolTip, QAction *koniec1);

    QSystemTrayIcon *Tray = nullptr;
    QMenu *MenuTry = nullptr;
    QAction *Maksymalizuj2 = nullptr;
    QAction *Koniec3 = nullptr;
    QMenu *PopupTray = nullptr;

    bool dostepny() const { return trayAvailable(); }
    // The icon shows (never without a tray).
    bool widoczny() const;
    // Shows the icon; false (and nothing shown) when the desktop has no tray.
    bool pokaz();
    void ukryj();

signals:
    // A double click on the icon: the window comes back.
    void podwojneKlikniecie();

private:
    bool m_widoczny = false;
};

}  // namespace shell

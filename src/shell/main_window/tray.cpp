/*
 * Builds a system tray icon with two menus for one window, and holds the replaceable function that
 * says whether a tray exists. Both showing the icon and asking whether it shows call that function
 * afresh, so a new check also affects icons already built. The constructor leaves the icon hidden;
 * pokaz() has to succeed first.
 */
#include "shell/main_window/tray.h"

#include "shell/forms/form_builder.h"
#include "shell/icons/image_list.h"

#include <QMenu>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QWidget>

namespace shell {

namespace {

TrayCheck &check()
{
    static TrayCheck current;
    return current;
}

}  // namespace

// Hands back the old check so that a caller can install its own and later restore the former one
// with a second call.
TrayCheck setTrayCheck(TrayCheck replacement)
{
    TrayCheck previous = std::move(check());
    check() = std::move(replacement);
    return previous;
}

bool trayAvailable() { return check() ? check()() : QSystemTrayIcon::isSystemTrayAvailable(); }

TrayIcon::TrayIcon(QWidget *window, const QString &toolTip, QAction *koniec1) : QObject(window)
{
    setObjectName(QStringLiteral("TrayIcon"));
    const Formularz f(window);
    Tray = f.nowy<QSystemTrayIcon>("Tray");
    const QIcon ikona = ikonaProgramu();
    // Qt needs an icon to show a tray entry, so a null program icon gives way to one from the
    // window's style.
    Tray->setIcon(ikona.isNull() ? window->style()->standardIcon(QStyle::SP_FileDialogDetailedView) : ikona);
    Tray->setToolTip(toolTip);
    MenuTry = f.nowy<QMenu>("MenuTry");
    Maksymalizuj2 = nazwanaAkcja(window, "Maksymalizuj2", "Maksymalizuj");
    Koniec3 = nazwanaAkcja(window, "Koniec3", "Koniec");
    MenuTry->addActions({Maksymalizuj2, Koniec3});
    Tray->setContextMenu(MenuTry);
    connect(Tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            emit podwojneKlikniecie();
    });
    PopupTray = f.nowy<QMenu>("PopupTray");
    PopupTray->addAction(koniec1);
}

// The flag keeps the request and the check the present answer: if the tray goes away this turns
// false, and it turns true again on the tray's return without another pokaz().
bool TrayIcon::widoczny() const { return m_widoczny && dostepny(); }

bool TrayIcon::pokaz()
{
    if (!dostepny())
        return false;
    m_widoczny = true;
    Tray->show();
    return true;
}

void TrayIcon::ukryj()
{
    m_widoczny = false;
    Tray->hide();
}

}  // namespace shell

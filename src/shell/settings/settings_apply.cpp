/*
 * Carries values of the settings record over to live widgets: menu items, window flags, palettes
 * and the menus' look. Items are looked up by object name below the window, and widgets that may
 * not exist yet are tested for null and passed over. Colours go through kolorUstawien, which reads
 * system colours from the application's palette at the time of the call, so a later palette change
 * shows only after applying again.
 */
#include "shell/settings/settings_apply.h"

#include "platform/widgets/menu_side_bar.h"
#include "platform/widgets/status_bar.h"
#include "platform/widgets/xp_menus.h"
#include "shell/hints_window/hint_window.h"
#include "shell/settings/program_items.h"
#include "shell/settings/setting_colour.h"
#include "shell/settings/setting_font.h"
#include "shell/settings/settings_record.h"

#include <QAction>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QToolTip>

namespace shell {

namespace {

constexpr int SzerokoscPaskaMenu = 18;

}  // namespace

void zastosujPozycjeProgramow(QWidget &window, const Ustawienia &u)
{
    for (const StanPozycji &item : pozycjeProgramow(u)) {
        // An action is tried first; for a name that belongs to a menu, the menu's own action
        // stands in, since that is what shows, enables and captions it in its parent.
        QAction *action = window.findChild<QAction *>(item.nazwa);
        if (!action) {
            if (auto *menu = window.findChild<QMenu *>(item.nazwa))
                action = menu->menuAction();
        }
        if (!action)
            continue;
        if (item.wlaczanie)
            action->setEnabled(item.on);
        else
            action->setVisible(item.on);
        if (!item.podpis.isEmpty())
            action->setText(item.podpis);
    }
}

void zastosujNaWierzchu(QWidget &window, bool onTop)
{
    // Changing a window flag hides the window in Qt, so an unchanged flag must leave before
    // setWindowFlag.
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Read before the flag changes, because afterwards the window already counts as hidden; a
    // window that was hidden from the start stays hidden.
    const bool shown = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown)
        window.show();
}

void zastosujKolory(QWidget &window, platform::TStatusBar &status, QListWidget *hints, const Ustawienia &u)
{
    QPalette bar = status.palette();
    // The value's lowest byte is red: 0x000000FF gives pure red, while 0xFF00000F takes the
    // palette's Button colour.
    bar.setColor(QPalette::Window, kolorUstawien(u.XKonf_Status_Color));
    bar.setColor(QPalette::WindowText, kolorUstawien(u.XKonf_Status_FontColor));
    status.setPalette(bar);
    // A child widget does not fill its background by itself, so without this the Window colour
    // might not show.
    status.setAutoFillBackground(true);
    auto *main = qobject_cast<QMainWindow *>(&window);
    if (QWidget *centre = main ? main->centralWidget() : nullptr) {
        QPalette colours = centre->palette();
        colours.setColor(QPalette::Window, kolorUstawien(u.XKonf_Color));
        centre->setPalette(colours);
    }
    if (hints) {
        hints->setFrameShadow(u.XKonf_PoleHint_Ctl3D ? QFrame::Sunken : QFrame::Plain);
        QPalette colours = hints->palette();
        colours.setColor(QPalette::Base, kolorUstawien(u.XKonf_PoleHint_Color));
        colours.setColor(QPalette::Text, kolorUstawien(u.XKonf_PoleHint_FontColor));
        hints->setPalette(colours);
        hints->setFont(czcionkaUstawien(u.XKonf_PoleHint_FontFace, u.XKonf_PoleHint_FontSize, false));
        // Turning sorting on sorts the present items at once; turning it off leaves them in the
        // order they have.
        hints->setSortingEnabled(u.XKonf_PoleHint_Sorted);
    }
    oknoHintow(window).ustawKolory(kolorUstawien(u.XKonf_Hint_ColorArrow), kolorUstawien(u.XKonf_Hint_ColorArrowBG),
                                   kolorUstawien(u.XKonf_Hint_ColorBorder), kolorUstawien(u.XKonf_Hint_BG));
    // The tips the hint window leaves (item views', "What's this?") in the same colours.
    QPalette tip = QToolTip::palette();
    tip.setColor(QPalette::ToolTipBase, kolorUstawien(u.XKonf_Hint_BG));
    tip.setColor(QPalette::ToolTipText, kolorUstawien(u.XKonf_Hint_ColorBorder));
    QToolTip::setPalette(tip);
}

void zastosujMenu(QWidget &window, QMenu *menuEkranu, const Ustawienia &u)
{
    using platform::WygladMenu;
    // Konf_XPStyleEx counts only while Konf_XPStyle is on; alone it still gives the plain look.
    platform::ustawWygladMenu(window, !u.Konf_XPStyle    ? WygladMenu::Zwykly
                                      : u.Konf_XPStyleEx ? WygladMenu::XPGradient
                                                         : WygladMenu::XP);
    if (menuEkranu)
        platform::ustawPasekMenu(*menuEkranu, u.Konf_XPStyle ? 0 : SzerokoscPaskaMenu, QStringLiteral("Vornik v5.0"),
                                 kolorUstawien(u.XKonf_Popup_Start), kolorUstawien(u.XKonf_Popup_End));
}

}  // namespace shell

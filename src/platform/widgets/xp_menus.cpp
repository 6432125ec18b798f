/*
 * Builds a style sheet for menus and one for menu bars from the chosen look, then gives them to
 * the matching widgets found under the window. A property on each widget records that its sheet
 * came from here, so a later call may replace or remove it. Menus created after a call stay
 * unstyled until the next one.
 */
#include "platform/widgets/xp_menus.h"

#include <QMenu>
#include <QMenuBar>

namespace platform {

namespace {

const char *const kMenuXP = "QMenu { background-color: #FCFCF9; border: 1px solid #8A867A; padding: 2px; }"
                            "QMenu::item { padding: 3px 24px 3px 28px; color: black; background: transparent; }"
                            "QMenu::item:selected { background-color: #C1D2EE; border: 1px solid #316AC5; }"
                            "QMenu::item:disabled { color: #ACA899; }"
                            "QMenu::separator { height: 1px; background: #C5C2B8; margin: 3px 4px 3px 28px; }"
                            "QMenu::icon { padding-left: 4px; }";

// The stops at 0.12 and 0.121 lie so close that the band ends in a sharp edge instead of fading
// into the face.
const char *const kGradientXP = "QMenu { background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #D8D2BD, "
                                "stop: 0.12 #F4F3EE, stop: 0.121 #FCFCF9, stop: 1 #FCFCF9); }";

const char *const kPasekXP = "QMenuBar::item:selected { background-color: #C1D2EE; border: 1px solid #316AC5; }";

const char *const kWlasny = "wygladMenuXP";  // set on the widgets whose sheet is the look's

// A widget styled by someone else keeps its own sheet.
void ustaw(QWidget &w, const QString &arkusz)
{
    if (!w.styleSheet().isEmpty() && !w.property(kWlasny).toBool())
        return;
    // An empty sheet clears the mark too, so a sheet that other code sets afterwards counts as
    // foreign and is left alone.
    w.setProperty(kWlasny, !arkusz.isEmpty());
    if (w.styleSheet() != arkusz)
        w.setStyleSheet(arkusz);
}

}  // namespace

void ustawWygladMenu(QWidget &okno, WygladMenu wyglad)
{
    // Both sheets stay empty for the plain look, which removes the ones set earlier.
    QString menu;
    QString pasek;
    if (wyglad != WygladMenu::Zwykly) {
        menu = QLatin1String(kMenuXP);
        // This must follow the base sheet: both rules have the same selector, and the later
        // background wins.
        if (wyglad == WygladMenu::XPGradient)
            menu += QLatin1String(kGradientXP);
        pasek = QLatin1String(kPasekXP);
    }
    for (QMenu *m : okno.findChildren<QMenu *>())
        ustaw(*m, menu);
    for (QMenuBar *b : okno.findChildren<QMenuBar *>())
        ustaw(*b, pasek);
}

}  // namespace platform

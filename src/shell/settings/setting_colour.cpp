#include "shell/settings/setting_colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace shell {

namespace {

struct SystemColour {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The system colour numbers 0 to 30 as palette roles.
constexpr SystemColour kSystemColours[] = {
    {QPalette::Active, QPalette::Button},  // 0 scroll bar
    {QPalette::Active, QPalette::Dark},  // 1 desktop
    {QPalette::Active, QPalette::Highlight},  // 2 active caption
    {QPalette::Inactive, QPalette::Mid},  // 3 inactive caption
    {QPalette::Active, QPalette::Window},  // 4 menu
    {QPalette::Active, QPalette::Base},  // 5 window background
    {QPalette::Active, QPalette::Shadow},  // 6 window frame
    {QPalette::Active, QPalette::WindowText},  // 7 menu text
    {QPalette::Active, QPalette::Text},  // 8 window text
    {QPalette::Active, QPalette::HighlightedText},  // 9 caption text
    {QPalette::Active, QPalette::Window},  // 10 active border
    {QPalette::Inactive, QPalette::Window},  // 11 inactive border
    {QPalette::Active, QPalette::Dark},  // 12 application workspace
    {QPalette::Active, QPalette::Highlight},  // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},  // 14 highlighted text
    {QPalette::Active, QPalette::Button},  // 15 button face
    {QPalette::Active, QPalette::Dark},  // 16 button shadow
    {QPalette::Disabled, QPalette::Text},  // 17 grey text
    {QPalette::Active, QPalette::ButtonText},  // 18 button text
    {QPalette::Inactive, QPalette::WindowText},  // 19 inactive caption text
    {QPalette::Active, QPalette::Light},  // 20 button highlight
    {QPalette::Active, QPalette::Shadow},  // 21 3-D dark shadow
    {QPalette::Active, QPalette::Midlight},  // 22 3-D light
    {QPalette::Active, QPalette::ToolTipText},  // 23 info text
    {QPalette::Active, QPalette::ToolTipBase},  // 24 info background
    {QPalette::Active, QPalette::Window},  // 25 unused
    {QPalette::Active, QPalette::Link},  // 26 hot light
    {QPalette::Active, QPalette::Highlight},  // 27 gradient of the active caption
    {QPalette::Inactive, QPalette::Mid},  // 28 gradient of the inactive caption
    {QPalette::Active, QPalette::Highlight},  // 29 menu highlight
    {QPalette::Active, QPalette::Window},  // 30 menu bar
};

}  // namespace

QColor kolorUstawien(int value, const QPalette &palette)
{
    if (kolorSystemowy(value)) {
        const int index = value & 0xFF;
        const SystemColour colour = index < int(std::size(kSystemColours))
                                        ? kSystemColours[index]
                                        : SystemColour{QPalette::Active, QPalette::Window};
        return palette.color(colour.group, colour.role);
    }
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QColor kolorUstawien(int value) { return kolorUstawien(value, QGuiApplication::palette()); }

}  // namespace shell

#include "shell/settings/setting_font.h"

#include <QFontDatabase>

namespace shell {

QFont czcionkaUstawien(const QString &family, int points, bool fixedPitch)
{
    QFont font = QFontDatabase::hasFamily(family)
                     ? QFont(family)
                     : QFontDatabase::systemFont(fixedPitch ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont);
    if (points > 0)
        font.setPointSize(points);
    return font;
}

}  // namespace shell

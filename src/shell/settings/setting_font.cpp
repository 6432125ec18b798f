#include "shell/settings/setting_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace shell {

namespace {

bool isFixedPitch(const QFont &font) { return QFontInfo(font).fixedPitch(); }

// A fixed-pitch font the system has: its own fixed font where that is one, else what a monospace
// hint resolves to, else the first fixed-pitch family that writes Latin.
QFont monospaceFont()
{
    const QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (isFixedPitch(system))
        return system;
    QFont hinted(QStringLiteral("monospace"));
    hinted.setStyleHint(QFont::Monospace);
    hinted.setFixedPitch(true);
    const QFontInfo resolved(hinted);
    if (resolved.fixedPitch())
        return QFont(resolved.family());
    for (const QString &family : QFontDatabase::families(QFontDatabase::Latin))
        if (QFontDatabase::isFixedPitch(family) && !QFontDatabase::isPrivateFamily(family))
            return QFont(family);
    return system;
}

}  // namespace

QFont czcionkaUstawien(const QString &family, int points, bool fixedPitch)
{
    QFont font = QFontDatabase::hasFamily(family) ? QFont(family)
                 : fixedPitch                     ? monospaceFont()
                                                  : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (points > 0)
        font.setPointSize(points);
    return font;
}

}  // namespace shell

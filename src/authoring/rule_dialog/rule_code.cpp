/*
 * Writes the hr tag of the rule dialog, leaving out attributes whose value is empty.
 */
#include "authoring/rule_dialog/rule_code.h"

namespace authoring {

QString znacznikLinii(const OpisLinii &opis, const QString &sufiks)
{
    QString kod = QStringLiteral("<hr");
    // A width of 50% adds a space and then width="50%"; an empty one adds nothing, not even the
    // space. The suffix lands directly before the closing bracket.
    const auto atrybut = [&kod](const char *nazwa, const QString &wartosc) {
        if (!wartosc.isEmpty())
            kod += QLatin1Char(' ') + QLatin1String(nazwa) + QStringLiteral("=\"") + wartosc + QLatin1Char('"');
    };
    atrybut("width", opis.width);
    atrybut("align", opis.align);
    atrybut("size", opis.size);
    atrybut("style", opis.style);
    atrybut("class", opis.klasa);
    atrybut("id", opis.id);
    if (opis.noshade)
        kod += QStringLiteral(" noshade");
    atrybut("color", opis.color);
    return kod + sufiks + QLatin1Char('>');
}

}  // namespace authoring

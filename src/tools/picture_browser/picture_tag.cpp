/*
 * Builds the tag's text from an address, a size and a suffix.
 */
#include "tools/picture_browser/picture_tag.h"

namespace tools {

QString znacznikPrzegladarki(const QString &adres, int szerokosc, int wysokosc, const QString &sufiks)
{
    QString src = adres;
    src.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    // One arg call fills all four places at once, so a "%2" in a file name stays as it is.
    return QStringLiteral("<img src=\"%1\" alt=\"\" width=\"%2\" height=\"%3\" border=\"0\"%4>")
        .arg(src, QString::number(szerokosc), QString::number(wysokosc), sufiks);
}

}  // namespace tools

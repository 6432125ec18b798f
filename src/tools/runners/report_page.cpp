/*
 * Builds one HTML page from a list of lines, inside a pre block so that their spacing and line
 * ends survive.
 */
#include "tools/runners/report_page.h"

namespace tools {

QString stronaRaportu(const QStringList &linie)
{
    QString strona = QStringLiteral(
        "<html><head><title>Raport Vornik</title></head><body><h1>Raport Vornik<hr></h1><br><br><pre>\n");
    for (const QString &linia : linie)
        strona += linia.toHtmlEscaped() + u'\n';
    strona += QStringLiteral("</pre></body></html>\n");
    return strona;
}

}  // namespace tools

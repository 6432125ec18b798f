/*
 * Builds the HTML of a table as one string from the description filled in by the dialog: the
 * opening tag with its attributes, the caption if there is one, then a tr block for each row.
 * Attributes pass through one helper that drops those without a value, so a field left empty adds
 * nothing to the tag.
 */
#include "authoring/table_dialog/table_code.h"

namespace authoring {

namespace {

void parametr(QString &out, const char *nazwa, const QString &wartosc)
{
    if (!wartosc.isEmpty())
        out += QLatin1Char(' ') + QLatin1String(nazwa) + QStringLiteral("=\"") + wartosc + QLatin1Char('"');
}

}  // namespace

QString kodTabeli(const OpisTabeli &o)
{
    const QString nl = QStringLiteral("\r\n");
    QString align = o.align;
    // The dialog marks some alignments in its list; "JUSTIFY (IE)" has to reach the tag as
    // "JUSTIFY".
    align.remove(QStringLiteral(" (IE)"));
    QString out = QStringLiteral("<table");
    parametr(out, "border", o.border);
    parametr(out, "width", o.width);
    parametr(out, "height", o.height);
    parametr(out, "align", align);
    parametr(out, "valign", o.valign);
    parametr(out, "cellspacing", o.cellspacing);
    parametr(out, "cellpadding", o.cellpadding);
    // The index is the button Tag, not the place in the tag: 1, the background picture, is written
    // after the border colours 2 to 4.
    parametr(out, "bgcolor", o.wartosci[0]);
    parametr(out, "bordercolor", o.wartosci[2]);
    parametr(out, "bordercolorlight", o.wartosci[3]);
    parametr(out, "bordercolordark", o.wartosci[4]);
    parametr(out, "background", o.wartosci[1]);
    out += QLatin1Char('>') + nl;
    if (!o.caption.isEmpty())
        out += QStringLiteral("<caption>") + o.caption + QStringLiteral("</caption>") + nl;
    const QString wciecie = o.wciecia ? QStringLiteral("    ") : QString();
    for (qsizetype r = 0; r < o.komorki.size(); ++r) {
        const QString znacznik = r == 0 && o.naglowek ? QStringLiteral("th") : QStringLiteral("td");
        out += QStringLiteral("<tr>") + nl;
        for (const QString &komorka : o.komorki[r])
            out += wciecie + QLatin1Char('<') + znacznik + QLatin1Char('>') + komorka + QStringLiteral("</") + znacznik
                   + QLatin1Char('>') + nl;
        out += QStringLiteral("</tr>") + nl;
    }
    return out + QStringLiteral("</table>");
}

}  // namespace authoring

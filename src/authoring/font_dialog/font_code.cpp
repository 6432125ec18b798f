/*
 * Builds the start and end text of a font element from a filled description, keeping no state
 * between calls. The dialog passes its field values in and puts the two returned parts around the
 * selection.
 */
#include "authoring/font_dialog/font_code.h"

namespace authoring {

namespace {

void atrybut(QString &kod, const char *nazwa, const QString &wartosc)
{
    if (!wartosc.isEmpty())
        kod += QLatin1Char(' ') + QLatin1String(nazwa) + QStringLiteral("=\"") + wartosc + QLatin1Char('"');
}

}  // namespace

CzesciCzcionki czesciCzcionki(const OpisCzcionki &opis, const QString &sufiks)
{
    // These names stand in the order of OpisCzcionki::wewnatrz, and the loop below pairs them by
    // index alone.
    static const char *const kWewnatrz[] = {"b", "u", "i", "strike", "sup", "sub"};
    CzesciCzcionki c;
    c.otwarcie = opis.bazowa ? QStringLiteral("<basefont") : QStringLiteral("<font");
    atrybut(c.otwarcie, "face", opis.face);
    atrybut(c.otwarcie, "color", opis.color);
    atrybut(c.otwarcie, "size", opis.size);
    atrybut(c.otwarcie, "style", opis.style);
    atrybut(c.otwarcie, "class", opis.klasa);
    atrybut(c.otwarcie, "id", opis.id);
    if (opis.bazowa) {
        c.otwarcie += sufiks + QLatin1Char('>');
        // The end part stays empty here, which tells the dialog to insert a single tag.
        return c;
    }
    c.otwarcie += QLatin1Char('>');
    for (size_t i = 0; i < opis.wewnatrz.size(); ++i)
        if (opis.wewnatrz[i]) {
            c.otwarcie += QLatin1Char('<') + QLatin1String(kWewnatrz[i]) + QLatin1Char('>');
            // Prepending closes the tags in reverse: b and i open as b, i and close as i, b.
            c.zamkniecie.prepend(QStringLiteral("</") + QLatin1String(kWewnatrz[i]) + QLatin1Char('>'));
        }
    c.zamkniecie += QStringLiteral("</font>");
    return c;
}

}  // namespace authoring

/*
 * Composes frameset, frame and inline-frame markup as plain strings from the values passed in,
 * with no shared state. Small helpers write one attribute or one tag, and the public functions
 * join them into a single element or a list of lines. The suffix goes just before the closing
 * bracket of frame and line break tags, while frameset tags never get it.
 */
#include "authoring/frames_dialog/frame_markup.h"

namespace authoring {

namespace {

void atrybutRamki(QString &kod, const char *nazwa, const QString &wartosc)
{
    if (!wartosc.isEmpty())
        kod += QLatin1Char(' ') + QLatin1String(nazwa) + QStringLiteral("=\"") + wartosc + QLatin1Char('"');
}

// The parameters are appended right after the sizes, so they must be empty or begin with a space,
// as parametryStylu() returns them.
QString otwarcie(const char *kierunek, const char *rozmiary, const QString &parametry)
{
    return QStringLiteral("<frameset ") + QLatin1String(kierunek) + QStringLiteral("=\"") + QLatin1String(rozmiary)
           + QLatin1Char('"') + parametry + QStringLiteral(" frameborder=\"0\" border=\"0\">");
}

QString ramka(int wciecie, const char *nazwa, const QString &sufiks)
{
    return QString(wciecie, QLatin1Char(' ')) + QStringLiteral("<frame src=\"adres.htm\" name=\"")
           + QLatin1String(nazwa)
           + QStringLiteral("\" marginheight=\"0\" marginwidth=\"0\" frameborder=\"0\" border=\"0\"") + sufiks
           + QLatin1Char('>');
}

}  // namespace

QString parametryStylu(const QString &styl, const QString &klasa, const QString &id)
{
    QString kod;
    atrybutRamki(kod, "style", styl);
    atrybutRamki(kod, "class", klasa);
    atrybutRamki(kod, "id", id);
    return kod;
}

// The division drops the remainder, and the last frame's star takes up what is left. For 7 frames,
// 100 / 7 gives 14%, written six times for 84%, so the star gets 16%.
QString rozmiaryRamek(int n)
{
    if (n < 1)
        return {};
    QString wynik;
    const QString czesc = QString::number(100 / n) + QStringLiteral("%,");
    for (int i = 1; i < n; ++i)
        wynik += czesc;
    return wynik + QStringLiteral(" *");
}

bool kodZestawu(const QString &liczba, bool wiersze, const QString &parametry, QString &kod)
{
    bool ok = false;
    const int n = liczba.trimmed().toInt(&ok);
    // The output string is written only after this check, so the caller's text is untouched on
    // failure. " 3 " passes because it is trimmed; an empty text, "2.5" and "0" do not.
    if (!ok || n < 1)
        return false;
    kod = QStringLiteral("<frameset ") + (wiersze ? QStringLiteral("rows") : QStringLiteral("cols"))
          + QStringLiteral("=\"") + rozmiaryRamek(n) + QLatin1Char('"') + parametry + QStringLiteral("></frameset>");
    return true;
}

QString kodRamki(const QString &element, const OpisRamki &o, const QString &sufiks)
{
    QString kod = QLatin1Char('<') + element;
    atrybutRamki(kod, "src", o.src);
    atrybutRamki(kod, "name", o.name);
    atrybutRamki(kod, "marginwidth", o.marginwidth);
    atrybutRamki(kod, "marginheight", o.marginheight);
    atrybutRamki(kod, "style", o.style);
    atrybutRamki(kod, "class", o.klasa);
    atrybutRamki(kod, "id", o.id);
    atrybutRamki(kod, "scrolling", o.scrolling);
    if (o.obramowanie)
        kod += QStringLiteral(" frameborder=\"1\"");
    if (o.staly) {
        kod += QStringLiteral(" noresize");
        // XHTML allows no attribute without a value, so a suffix makes noresize repeat its name as
        // the value. Without a suffix the bare word is enough.
        if (!sufiks.isEmpty())
            kod += QStringLiteral("=\"noresize\"");
    }
    return kod + sufiks + QLatin1Char('>');
}

QStringList ukladRamek(int numer, const QString &e, const QString &sufiks)
{
    const QString koniec = QStringLiteral("</frameset>");
    const QString wewnKoniec = QStringLiteral("  </frameset>");
    switch (numer) {
    case 1:
        // A top row 100 pixels high, with the rest split into a left column of 100 pixels and a
        // right one. The style parameters go to the outer frameset only, and the inner one gets
        // none.
        return {otwarcie("rows", "100, *", e),
                ramka(2, "n_top", sufiks),
                QStringLiteral("  ") + otwarcie("cols", "100, *", {}),
                ramka(5, "n_left", sufiks),
                ramka(5, "n_right", sufiks),
                wewnKoniec,
                koniec};
    case 2:
        // The same nesting turned round: a left column first, then the rest split into top and
        // bottom.
        return {otwarcie("cols", "100, *", e),
                ramka(2, "n_left", sufiks),
                QStringLiteral("  ") + otwarcie("rows", "100, *", {}),
                ramka(5, "n_top", sufiks),
                ramka(5, "n_bottom", sufiks),
                wewnKoniec,
                koniec};
    case 3:
        return {otwarcie("rows", "100, *", e), ramka(2, "n_top", sufiks), ramka(2, "n_bottom", sufiks), koniec};
    case 4:
        return {otwarcie("rows", "*, 50", e), ramka(2, "n_top", sufiks), ramka(2, "n_bottom", sufiks), koniec};
    default:
        return {};
    }
}

QStringList wierszeBezRamek(const QString &pierwszy, const QString &drugi, const QString &sufiks)
{
    // The caller leaves these lines out of the tag case, so the case of the line break is settled
    // here: capitals without a suffix, small letters with one.
    const QString br = sufiks.isEmpty() ? QStringLiteral("<BR>") : QStringLiteral("<br") + sufiks + QLatin1Char('>');
    return {pierwszy + br, drugi + br};
}

}  // namespace authoring

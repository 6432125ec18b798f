/*
 * Composes HTML for an image, a sound and a Flash film by joining strings, each line ending in CR
 * LF. The caller's sufiksXHTML goes right before the closing bracket of tags that have no end tag,
 * so " /" yields the XHTML form. The film's markup is the longest: its id comes from the file name
 * in the address by way of NazwaFilmu, and its settings are written both as parameters and in a
 * nested EMBED.
 */
#include "shell/opening/dropped_markup.h"

namespace shell {

QString ZnacznikObrazu(const QString &link, int szerokosc, int wysokosc, const QString &sufiksXHTML)
{
    return QStringLiteral("<img src=\"") + link + QStringLiteral("\" width=\"") + QString::number(szerokosc)
           + QStringLiteral("\" height=\"") + QString::number(wysokosc) + QStringLiteral("\" border=\"0\" alt=\"\"")
           + sufiksXHTML + QStringLiteral(">\r\n");
}

QString ZnacznikDzwieku(const QString &sciezka, const QString &sufiksXHTML)
{
    return QStringLiteral("<embed src=\"") + sciezka
           + QStringLiteral("\" loop=\"true\" autostart=\"true\" hidden=\"true\" width=\"1\" height=\"1\"")
           + sufiksXHTML + QStringLiteral(">\r\n");
}

// Turns a file name into an id by dropping its last four characters, the length of ".swf", and
// replacing spaces and control characters: "my film.swf" becomes "my_film". A name of four
// characters or fewer leaves nothing and yields "nazwa".
QString NazwaFilmu(const QString &nazwaPliku)
{
    // The lower bound of 0 matters because QString::left returns the whole string for a negative
    // length.
    QString nazwa = nazwaPliku.left(std::max<qsizetype>(0, nazwaPliku.size() - 4));
    for (QChar &c : nazwa)
        if (c.unicode() < 33)
            c = QLatin1Char('_');
    return nazwa.isEmpty() ? QStringLiteral("nazwa") : nazwa;
}

QString ZnacznikFilmu(const OpisFilmu &f, const QString &sufiksXHTML)
{
    const auto cudzyslow = [](const QString &t) { return QLatin1Char('"') + t + QLatin1Char('"'); };
    // Writes one param line. Param has no end tag, so it takes the suffix; object and EMBED are
    // closed by their own end tags and go without it.
    const auto parametr = [&](const char *nazwa, const QString &wartosc) {
        return QStringLiteral("<param name=") + cudzyslow(QLatin1String(nazwa)) + QStringLiteral(" value=")
               + cudzyslow(wartosc) + sufiksXHTML + QStringLiteral(">\r\n");
    };
    const auto prawda = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    // Either slash may separate folders, so the later one counts. For "media/intro.swf" it is at
    // 5, and the name starts at 6. With no slash both searches give -1, and the whole address is
    // the name.
    const qsizetype ukosnik = std::max(f.adres.lastIndexOf(QLatin1Char('/')), f.adres.lastIndexOf(QLatin1Char('\\')));
    const QString nazwa = NazwaFilmu(f.adres.mid(ukosnik + 1));
    QString t = QStringLiteral("<object classid=")
                + cudzyslow(QStringLiteral("clsid:D27CDB6E-AE6D-11cf-96B8-444553540000")) + QStringLiteral(" codebase=")
                + cudzyslow(QLatin1String(AdresInstalacjiFlash)) + QStringLiteral(" id=") + cudzyslow(nazwa)
                + QStringLiteral(" width=") + cudzyslow(f.szerokosc) + QStringLiteral(" height=")
                + cudzyslow(f.wysokosc) + QStringLiteral(">\r\n");
    t += parametr("movie", f.adres);
    t += parametr("quality", f.jakosc);
    t += parametr("bgcolor", f.tlo);
    t += parametr("play", prawda(f.odtwarzaj));
    t += parametr("loop", prawda(f.petla));
    // EMBED sits inside the object element as a fallback: a browser that can show the object skips
    // it. It therefore repeats the address, quality, colour and size, under the same name as the
    // object's id.
    t += QStringLiteral("<EMBED name=") + cudzyslow(nazwa) + QStringLiteral(" src=") + cudzyslow(f.adres)
         + QStringLiteral(" quality=") + cudzyslow(f.jakosc) + QStringLiteral(" bgcolor=") + cudzyslow(f.tlo)
         + QStringLiteral(" width=") + cudzyslow(f.szerokosc) + QStringLiteral(" height=") + cudzyslow(f.wysokosc)
         + QStringLiteral(" pluginspage=") + cudzyslow(QLatin1String(StronaPobieraniaFlash))
         + QStringLiteral(" type=\"application/x-shockwave-flash\"></EMBED>\r\n");
    t += QStringLiteral("</object>\r\n");
    return t;
}

}  // namespace shell

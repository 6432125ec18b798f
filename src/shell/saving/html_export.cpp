/*
 * Builds the page as one Unicode string and encodes it at the end, with the declared charset and
 * the final encoding both chosen by z.utf8. The style map becomes CSS classes named by style
 * number, and each run refers to its class by that number. The title and the runs pass through
 * htmlZnakow before they join the markup.
 */
#include "shell/saving/html_export.h"

#include "platform/text/cp1250.h"
#include "shell/saving/export_text.h"

namespace shell {

namespace {

QString htmlZnakow(const QString &tekst)
{
    QString wynik;
    wynik.reserve(tekst.size() + tekst.size() / 8);
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar znak = tekst[i];
        switch (znak.unicode()) {
        case '&':
            wynik += QStringLiteral("&amp;");
            break;
        case '<':
            wynik += QStringLiteral("&lt;");
            break;
        case '>':
            wynik += QStringLiteral("&gt;");
            break;
        case '"':
            wynik += QStringLiteral("&quot;");
            break;
        case '\r':
            // CR LF and a lone CR both become one line feed; without skipping the LF here, each CR
            // LF would give two line breaks.
            if (i + 1 < tekst.size() && tekst[i + 1] == QLatin1Char('\n'))
                ++i;
            wynik += QLatin1Char('\n');
            break;
        default:
            if (znak.unicode() < 0x20 && znak != QLatin1Char('\n') && znak != QLatin1Char('\t'))
                wynik += QStringLiteral("&#%1;").arg(znak.unicode());
            else
                wynik += znak;
        }
    }
    return wynik;
}

QString css(const WygladStylu &w, const QColor &tloStrony)
{
    QString s = QStringLiteral("color: %1;").arg(w.kolor.name());
    // The page's own background is left out because the body rule sets it already.
    if (w.tlo.isValid() && w.tlo != tloStrony)
        s += QStringLiteral(" background-color: %1;").arg(w.tlo.name());
    if (w.pogrubiony)
        s += QStringLiteral(" font-weight: bold;");
    if (w.kursywa)
        s += QStringLiteral(" font-style: italic;");
    if (w.podkreslony)
        s += QStringLiteral(" text-decoration: underline;");
    return s;
}

// Windows-1250 bytes; characters it lacks as numeric references.
QByteArray doCp1250(const QString &tekst)
{
    QByteArray wynik;
    wynik.reserve(tekst.size());
    // The text is finished HTML with its own ampersands already escaped, so the references added
    // here are not escaped again. Greek alpha, which Windows-1250 lacks, becomes a reference with
    // the number 945.
    for (const QChar znak : tekst) {
        bool ok = false;
        const unsigned char bajt = platform::cp1250::fromUnicode(znak, &ok);
        if (ok)
            wynik += char(bajt);
        else
            wynik += "&#" + QByteArray::number(znak.unicode()) + ';';
    }
    return wynik;
}

}  // namespace

QByteArray eksportHTML(const ZrodloEksportu &z)
{
    const QString charset = z.utf8 ? QStringLiteral("utf-8") : QStringLiteral("windows-1250");
    const QFont &f = z.tekst.czcionka;
    // Qt gives -1 as the point size of a font sized in pixels; 10 points are used then.
    const int rozmiar = f.pointSize() > 0 ? f.pointSize() : 10;
    // One arg call takes all five values, so a title holding "%3" is not searched for place
    // markers, as it would be with chained calls. Apostrophes are removed from the font family
    // because it stands between apostrophes in the CSS.
    QString html =
        QStringLiteral(
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n"
            "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=%1\">\n"
            "<title>%2</title>\n<style type=\"text/css\">\n"
            "body { background-color: %3; }\n"
            "pre { font-family: '%4', monospace; font-size: %5pt; }\n")
            .arg(charset, htmlZnakow(z.tytul), z.tekst.tlo.name(), QString(f.family()).remove(QLatin1Char('\'')),
                 QString::number(rozmiar));
    for (auto it = z.tekst.style.cbegin(); it != z.tekst.style.cend(); ++it)
        html += QStringLiteral(".s%1 { %2 }\n").arg(it.key()).arg(css(it.value(), z.tekst.tlo));
    html += QStringLiteral("</style>\n</head>\n<body>\n<pre>");
    // The run's text must be the last argument, or a "%2" inside it would be taken for a marker.
    for (const OdcinekTekstu &odcinek : z.tekst.odcinki)
        html += QStringLiteral("<span class=\"s%1\">%2</span>")
                    .arg(odcinek.styl)
                    .arg(htmlZnakow(tekstOdcinka(odcinek.tekst, z.kodowanie, z.utf8)));
    html += QStringLiteral("</pre></body>\n</html>\n");
    return z.utf8 ? html.toUtf8() : doCp1250(html);
}

}  // namespace shell

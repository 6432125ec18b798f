/*
 * Reduces one line of PHP's HTML error output to plain text and a line number. The markup guides
 * the cutting, so tekstBledu takes out the prefix and the number first, drops the bold tags next
 * and decodes the entities after that. The Polish phrases then replace the English ones, and runs
 * of spaces are squeezed to one at the end.
 */
#include "tools/runners/php_error_text.h"

#include <utility>

namespace tools {

namespace {

// PHP writes its messages through htmlspecialchars: "&quot;", "&#039;", "&lt;" ... become the
// characters again, in one pass, so "&amp;lt;" stays "&lt;".
QString bezEncji(const QString &s)
{
    static const std::pair<const char16_t *, char16_t> nazwane[] = {
        {u"&quot;", u'"'}, {u"&amp;", u'&'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&apos;", u'\''}, {u"&nbsp;", u' '},
    };
    QString wynik;
    wynik.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != u'&') {
            wynik += s[i];
            continue;
        }
        const qsizetype koniec = s.indexOf(u';', i);
        // Without a ";" ahead the view is empty, nothing matches and the "&" is copied as it
        // stands.
        const QStringView encja = koniec > i ? QStringView(s).mid(i, koniec - i + 1) : QStringView();
        bool zamieniona = false;
        for (const auto &[nazwa, znak] : nazwane)
            if (encja == QStringView(nazwa)) {
                wynik += QChar(znak);
                zamieniona = true;
                break;
            }
        if (!zamieniona && encja.size() > 3 && encja[1] == u'#') {
            const bool hex = encja[2] == u'x' || encja[2] == u'X';
            bool ok = false;
            // The digits lie between "&#" or "&#x" and ";": "&#039;" has 6 characters, so 3 are
            // read from index 2 and give 39, an apostrophe.
            const uint kod = encja.mid(hex ? 3 : 2, encja.size() - (hex ? 4 : 3)).toUInt(&ok, hex ? 16 : 10);
            // Zero, surrogates and codes above 0x10FFFF are refused, and the entity stays as text.
            if (ok && kod > 0 && kod <= 0x10FFFF && !QChar::isSurrogate(kod)) {
                const char32_t znak = kod;
                wynik += QString::fromUcs4(&znak, 1);
                zamieniona = true;
            }
        }
        if (!zamieniona) {
            wynik += s[i];
            continue;
        }
        i = koniec;
    }
    return wynik;
}

}  // namespace

BladSkryptu tekstBledu(const QString &liniaBledu, bool polski)
{
    QString s = liniaBledu;
    const QString parse = QStringLiteral("<b>Parse error</b>:");
    const QString fatal = QStringLiteral("<b>Fatal error</b>:");
    const QString warning = QStringLiteral("<b>Warning</b>:");
    if (const qsizetype i = s.indexOf(parse); i >= 0)
        s = s.mid(i + parse.size());
    // Only "<b>" is skipped here, so the words "Fatal error:" stay in the text; the Polish table
    // removes them later.
    if (const qsizetype i = s.indexOf(fatal); i >= 0)
        s = s.mid(i + 3);
    if (const qsizetype i = s.indexOf(warning); i >= 0)
        s = s.mid(i + warning.size());

    QString numer;
    const QString onLine = QStringLiteral("on line");
    if (const qsizetype i = s.indexOf(onLine); i >= 0) {
        // "on line" is 7 characters, a space and "<b>" 4 more, so the number starts 11 on: "on
        // line <b>12</b>" gives "12".
        const qsizetype od = i + 11;
        const qsizetype koniec = s.indexOf(u'<', od);
        numer = od < s.size() ? s.mid(od, koniec < 0 ? -1 : koniec - od) : QString();
        bool cyfry = !numer.isEmpty();
        for (const QChar c : numer)
            cyfry = cyfry && c.isDigit();
        if (!cyfry)
            numer.clear();
        s.truncate(i + onLine.size());
    }
    s.remove(QStringLiteral("<b>"), Qt::CaseInsensitive);
    s.remove(QStringLiteral("</b>"));
    // Done after the tags are gone, so a "<b>" that the message itself quotes as entities is kept.
    s = bezEncji(s);
    if (polski)
        s.replace(onLine, numer.isEmpty() ? QString() : QStringLiteral("  Linia: "), Qt::CaseInsensitive);
    s += numer + QStringLiteral(" ]");
    if (polski) {
        s.replace(QStringLiteral("No such file or directory"), QStringLiteral("Brak pliku lub katalogu"),
                  Qt::CaseInsensitive);
        const std::pair<const char16_t *, const char16_t *> zamiany[] = {
            {u"parse error", u"Błąd składniowy!"},
            {u"expecting", u"wymagane:"},
            {u"Call to undefined function:", u"Skok do nieznanej funkcji:"},
            {u"Fatal error:", u""},
            {u"Wrong parameter count for", u"Zły parametr funkcji"},
            {u"for inclusion (include_path='')", u""},
            {u"Failed opening", u"Błąd odczytu pliku"},
            {u" in ", u" [Plik: "},
            {u" or ", u" lub "},
        };
        // Replacing " in " opens the bracket that " ]" closes: "x failed in /a.php on line" with
        // the number 12 ends as "x failed [Plik: /a.php Linia: 12 ]".
        for (const auto &[z, na] : zamiany)
            s.replace(QString::fromUtf16(z), QString::fromUtf16(na));
    }
    while (s.contains(QStringLiteral("  ")))
        s.replace(QStringLiteral("  "), QStringLiteral(" "));
    BladSkryptu wynik;
    wynik.tekst = s;
    // An empty numer gives 0, the value for no line.
    wynik.linia = numer.toInt();
    return wynik;
}

}  // namespace tools

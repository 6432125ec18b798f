/*
 * Turns an entry's kind and text into the bytes to insert, the caret's step back and the names of
 * its help topic and page. The functions keep no state: the caller first asks wewnatrzZnacznika
 * about the caret, then passes the answer to wstawienieReferencji, where it matters for attributes
 * alone.
 */
#include "authoring/references/reference_insertion.h"

#include "platform/text/cp1250.h"

#include <algorithm>

namespace authoring {

bool wewnatrzZnacznika(const QByteArray &linia, int kolumna)
{
    // Column 1 is index 0, and a column outside the line is clamped so that both scans stay within
    // it. In "a<b c" column 5 is index 4, and scanning back meets "<" at 1.
    const qsizetype kursor = std::clamp<qsizetype>(kolumna - 1, 0, linia.size());
    for (qsizetype i = kursor - 1; i >= 0; --i) {
        if (linia[i] == '<')
            return true;
        if (linia[i] == '>')
            break;
    }
    // Starts on the byte right of the caret, so a caret just before ">" counts as inside.
    for (qsizetype i = kursor; i < linia.size(); ++i) {
        if (linia[i] == '>')
            return true;
        if (linia[i] == '<')
            break;
    }
    return false;
}

WstawienieReferencji wstawienieReferencji(RodzajReferencji rodzaj, const QString &tekst, const QString &rodzic,
                                          bool wZnaczniku)
{
    const QByteArray t = platform::cp1250::encode(tekst);
    switch (rodzaj) {
    case RodzajReferencji::Funkcja:
    case RodzajReferencji::Czlonek:
        return {t, false, 0};
    case RodzajReferencji::Znacznik:
        return {"<" + t + ">", true, 0};
    case RodzajReferencji::Atrybut:
        if (wZnaczniku)
            return {t + "=\"\"", false, 1};
        // Outside a tag the attribute brings its own, made from rodzic. The text then ends in two
        // quotes and ">", so 2 columns back is between the quotes.
        return {"<" + platform::cp1250::encode(rodzic) + " " + t + "=\"\">", true, 2};
    case RodzajReferencji::GrupaPHP:
    case RodzajReferencji::GrupaJS:
        break;
    }
    return {};
}

QString funkcjaPomocy(const QString &prototyp)
{
    QString glowa = prototyp.left(prototyp.indexOf(u'(') < 0 ? prototyp.size() : prototyp.indexOf(u'(')).trimmed();
    // With no blank, as in "phpinfo()", the head is already the name.
    if (const qsizetype spacja = glowa.indexOf(u' '); spacja >= 0) {
        glowa = glowa.mid(spacja + 1).trimmed();
        if (const qsizetype nastepna = glowa.indexOf(u' '); nastepna >= 0)
            glowa.truncate(nastepna);
    }
    return glowa.toLower().replace(u'_', u'-');
}

QString tematReferencji(RodzajReferencji rodzaj, const QString &tekst)
{
    switch (rodzaj) {
    case RodzajReferencji::Atrybut:
        return QStringLiteral("<a/") + tekst + u'>';
    case RodzajReferencji::Znacznik:
        return QStringLiteral("<e/") + tekst + u'>';
    case RodzajReferencji::Funkcja:
        return funkcjaPomocy(tekst);
    default:
        return {};
    }
}

QString stronaReferencji(RodzajReferencji rodzaj, const QString &tekst)
{
    switch (rodzaj) {
    case RodzajReferencji::Atrybut:
        return QStringLiteral("VornPomoc\\html\\a\\") + tekst + QStringLiteral(".htm");
    case RodzajReferencji::Znacznik:
        return QStringLiteral("VornPomoc\\html\\e\\") + tekst + QStringLiteral(".htm");
    case RodzajReferencji::Funkcja:
        return QStringLiteral("VornPomoc\\php\\function.") + funkcjaPomocy(tekst) + QStringLiteral(".html");
    default:
        return {};
    }
}

}  // namespace authoring

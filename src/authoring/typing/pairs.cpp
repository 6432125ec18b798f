/*
 * Works out what a typed bracket or quote becomes from the caret line, the line above, the file
 * type and the settings it is handed; nothing here touches an editor. A nullopt leaves the
 * character to be typed as it is, and that is also the answer when its partner already stands at
 * the caret.
 */
#include "authoring/typing/pairs.h"

#include "authoring/typing/typing_settings.h"

#include <QByteArray>

namespace authoring {

namespace {

// The character at the caret; none (0) at or beyond the line's end.
char nastepny(const MiejscePisania &m)
{
    return m.kolumna >= 1 && m.kolumna <= m.linia.size() ? m.linia[m.kolumna - 1] : '\0';
}

bool typSrednika(int typ) { return typ == 5 || typ == 6 || typ == 9 || typ == 12 || typ == 13; }

// The semicolon needs a caret past the line's last character: on a line of 3 characters column 4
// passes and column 3 does not. Types 1 and 2 get it only when the line above ends in ';'.
QByteArray srednik(const MiejscePisania &m, const UstawieniaPisania &u)
{
    if (!u.srednik || m.kolumna <= m.linia.size())
        return {};
    if (typSrednika(m.typPliku))
        return m.linia.toByteArray().toLower().contains("function") ? QByteArray() : QByteArray(";");
    if (m.typPliku == 1 || m.typPliku == 2)
        return m.liniaPowyzej.endsWith(';') ? QByteArray(";") : QByteArray();
    return {};
}

}  // namespace

bool wyrazenie(QByteArrayView linia, int kolumna)
{
    // Starts just left of the caret: with "$a " and column 4 the index runs 2, 1, 0 and meets '$',
    // so the answer is true. The min keeps a caret beyond the line's end inside the text.
    for (qsizetype i = std::min<qsizetype>(kolumna - 1, linia.size()) - 1; i >= 0; --i) {
        switch (linia[i]) {
        case '$':
        case '(':
        case '*':
        case '+':
        case '-':
        case '\\':
            return true;
        case '"':
        case '\'':
        case ')':
        case '>':
            return false;
        default:
            break;
        }
    }
    return false;
}

std::optional<Para> paraNawiasu(char znak, const MiejscePisania &m, const UstawieniaPisania &u)
{
    const char dalej = nastepny(m);
    switch (znak) {
    case '<':
        if (dalej == '>' || (u.autoNawiasyHTML && wyrazenie(m.linia, m.kolumna)))
            return std::nullopt;
        return Para{"<>", 1};
    case '(':
        if (dalej == ')')
            return std::nullopt;
        return Para{"()" + srednik(m, u), 1};
    case '{':
        return dalej == '}' ? std::nullopt : std::optional<Para>(Para{"{}", 1});
    case '[':
        return dalej == ']' ? std::nullopt : std::optional<Para>(Para{"[]", 1});
    default:
        return std::nullopt;
    }
}

std::optional<Para> paraCudzyslowu(char znak, const MiejscePisania &m)
{
    if ((znak != '"' && znak != '\'') || nastepny(m) == znak)
        return std::nullopt;
    return Para{QByteArray(2, znak), 1};
}

}  // namespace authoring

/*
 * Describes the caret's surroundings from a single line: whether it is inside a tag, an open
 * comment or an open bracket, and which word stands before it. kontekstPodpowiedzi fills the
 * structure from the text left of the caret, looking to the right for the tag's closing ">" and a
 * bracket at the caret. automatyczne then decides from the word and the comment flag whether hints
 * should come up by themselves. Tags or comments opened on an earlier line are not seen.
 */
#include "authoring/hints/hint_context.h"

#include "authoring/inspector/line_characters.h"

namespace authoring {

namespace {

bool stopSlowaKontekstu(char c)
{
    // Where char is signed, Windows-1250 letters above 127 are negative and would pass the test
    // for blanks without this cast.
    const auto u = static_cast<unsigned char>(c);
    return u <= 32 || c == '"' || c == '$' || c == '\'' || c == '(' || c == ')' || c == '*' || c == '+' || c == '/'
           || c == '=';
}

// A comment open at the end of the text: "//" (not the "://" of an address), "/*" without
// "*/", or "<!--" without "-->"; quoted text is skipped.
bool otwartyKomentarz(const QByteArray &t)
{
    char cudzyslow = 0;
    bool blok = false, html = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char c = t.at(i);
        if (blok) {
            if (c == '*' && i + 1 < t.size() && t.at(i + 1) == '/') {
                blok = false;
                ++i;
            }
            continue;
        }
        if (html) {
            if (t.mid(i, 3) == "-->") {
                html = false;
                i += 2;
            }
            continue;
        }
        // Only the same kind of quote closes the text, so an apostrophe inside double quotes
        // changes nothing.
        if (cudzyslow) {
            if (c == cudzyslow)
                cudzyslow = 0;
            continue;
        }
        if (t.mid(i, 4) == "<!--") {
            html = true;
            i += 3;
        } else if (c == '"' || c == '\'') {
            cudzyslow = c;
        } else if (c == '/' && i + 1 < t.size() && t.at(i + 1) == '/' && (i == 0 || t.at(i - 1) != ':')) {
            return true;
        } else if (c == '/' && i + 1 < t.size() && t.at(i + 1) == '*') {
            blok = true;
            ++i;
        }
    }
    return blok || html;
}

}  // namespace

bool KontekstPodpowiedzi::automatyczne() const
{
    return !komentarz && (slowo.contains('.') || slowo.contains('$') || slowo.contains("->") || slowo.contains('('));
}

KontekstPodpowiedzi kontekstPodpowiedzi(const QByteArray &linia, int caretX)
{
    KontekstPodpowiedzi k;
    const int b = qMax(1, caretX);
    // The nearest angle bracket to the left decides: "<" means the caret is in a tag, ">" that the
    // last tag is over.
    for (int i = b - 1; i >= 1; --i) {
        const char c = znakW(linia, i);
        if (c == '<') {
            k.wZnaczniku = true;
            break;
        }
        if (c == '>')
            break;
    }
    if (k.wZnaczniku) {
        for (int i = b; i <= linia.size(); ++i) {
            const char c = znakW(linia, i);
            if (c == '>') {
                k.zamkniety = true;
                break;
            }
            if (c == '<')
                break;
        }
    }
    k.nawias = znakW(linia, b) == '(' || znakW(linia, b) == ')';

    const QByteArray t = linia.left(b - 1);
    if (t.isEmpty()) {
        k.pusty = true;
        return k;
    }
    k.komentarz = otwartyKomentarz(t);
    int glebokosc = 0;
    // The depth is a plain count, so surplus closing brackets make it negative and may cancel a
    // later opening one.
    for (char c : t)
        glebokosc += c == '(' ? 1 : c == ')' ? -1 : 0;
    k.otwartyNawias = glebokosc > 0;
    const int n = int(t.size());
    int i = n - 2;  // 0-based: the last character always belongs to the word
    // The scan skips the last character, so "echo(" stays whole although "(" is a stop. After a
    // trailing blank it also skips the character before that blank.
    if (bialyZnak(t.back()) || t.back() == '\0')
        i = n - 3;
    while (i >= 0 && !stopSlowaKontekstu(t.at(i)))
        --i;
    // A "$" that stops the scan is kept as part of the word: "x=$db->" gives "$db->", while "=" or
    // a blank is left out.
    if (i < 0)
        k.slowo = t;
    else
        k.slowo = t.mid(t.at(i) == '$' ? i : i + 1);

    int od = -1;
    for (int j = int(k.slowo.size()) - 1; j >= 0; --j) {
        const char c = k.slowo.at(j);
        if (c == '$' || c == '.' || c == '>') {
            od = j;
            break;
        }
    }
    // The part being typed: "$db->po" gives "po". Without a separator od is -1 and the whole word
    // is taken.
    k.segment = k.slowo.mid(od + 1);
    k.segment.replace('"', QByteArray());
    k.segment.replace('\'', QByteArray());
    return k;
}

}  // namespace authoring

#include "authoring/hints/hint_context.h"

#include "authoring/inspector/line_characters.h"

namespace authoring {

namespace {

bool stopSlowa(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u <= 32 || c == '"' || c == '$' || c == '\'' || c == '(' || c == ')' || c == '*' || c == '+'
        || c == '/' || c == '=';
}

}  // namespace

bool KontekstPodpowiedzi::automatyczne() const
{
    return slowo.contains('.') || slowo.contains('$') || slowo.contains("->") || slowo.contains('(');
}

KontekstPodpowiedzi kontekstPodpowiedzi(const QByteArray &linia, int caretX)
{
    KontekstPodpowiedzi k;
    const int b = qMax(1, caretX);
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
    const int n = int(t.size());
    int i = n - 2;  // 0-based: the last character always belongs to the word
    if (bialyZnak(t.back()) || t.back() == '\0')
        i = n - 3;
    while (i >= 0 && !stopSlowa(t.at(i)))
        --i;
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
    k.segment = k.slowo.mid(od + 1);
    k.segment.replace('"', QByteArray());
    k.segment.replace('\'', QByteArray());
    return k;
}

}  // namespace authoring

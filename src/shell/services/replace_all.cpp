#include "shell/services/replace_all.h"

#include <vector>

namespace shell {

namespace {

char fold(char c, bool ignoreCase) { return ignoreCase && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

QChar fold(QChar c, bool ignoreCase) { return ignoreCase ? c.toCaseFolded() : c; }

// Scans a string left to right, appending to `out`, and tells when `out` ends with the
// searched text at or after a given position.
template <typename Text>
class Replacer {
public:
    using Char = typename Text::value_type;

    Replacer(const Text &find, bool ignoreCase) : m_find(find), m_ignoreCase(ignoreCase) {}

    bool endsWithFind(const Text &out, qsizetype notBefore) const
    {
        const qsizetype n = m_find.size();
        const qsizetype start = out.size() - n;
        if (start < notBefore || start < 0)
            return false;
        for (qsizetype i = 0; i < n; ++i) {
            if (fold(out[start + i], m_ignoreCase) != fold(m_find[i], m_ignoreCase))
                return false;
        }
        return true;
    }

    bool contains(const Text &text) const
    {
        Text out;
        for (const Char c : text) {
            out.append(c);
            if (endsWithFind(out, 0))
                return true;
        }
        return false;
    }

    // Each occurrence in `text` replaced once, searching on after the inserted replacement.
    int replaceOnce(Text &text, const Text &replacement) const
    {
        Text out;
        out.reserve(text.size());
        qsizetype barrier = 0;
        int count = 0;
        for (const Char c : std::as_const(text)) {
            out.append(c);
            if (endsWithFind(out, barrier)) {
                out.chop(m_find.size());
                out.append(replacement);
                barrier = out.size();
                ++count;
            }
        }
        text = out;
        return count;
    }

    // Leftmost occurrence replaced and searched for again until none is left. Everything
    // before an occurrence is free of occurrences, so the search resumes where a new one
    // could begin: inside the inserted replacement or the characters just before it.
    // False when the rounds pass maxRounds; text is then unchanged.
    bool replaceRepeatedly(Text &text, const Text &replacement, qsizetype maxRounds, int &count) const
    {
        std::vector<Char> pending(text.crbegin(), text.crend());  // next character at the back
        Text out;
        out.reserve(text.size());
        count = 0;
        while (!pending.empty()) {
            out.append(pending.back());
            pending.pop_back();
            if (!endsWithFind(out, 0))
                continue;
            if (++count > maxRounds)
                return false;
            out.chop(m_find.size());
            pending.insert(pending.end(), replacement.crbegin(), replacement.crend());
        }
        text = out;
        return true;
    }

private:
    const Text &m_find;
    bool m_ignoreCase;
};

template <typename Text>
int replaceAll(Text &text, const Text &find, bool ignoreCase, const Text &replacement)
{
    if (find.isEmpty() || text.size() < find.size())
        return 0;
    const Replacer<Text> replacer(find, ignoreCase);
    if (replacer.contains(replacement))
        return replacer.replaceOnce(text, replacement);
    // Every round either shrinks the text or moves an occurrence; ordinary replacements take
    // at most one round a character. Beyond this the replacement feeds itself.
    const qsizetype maxRounds = 4 * text.size() + 64;
    int count = 0;
    if (replacer.replaceRepeatedly(text, replacement, maxRounds, count))
        return count;
    return replacer.replaceOnce(text, replacement);
}

}  // namespace

int Zastap(QByteArray &text, const QByteArray &find, bool ignoreCase, const QByteArray &replacement)
{
    return replaceAll(text, find, ignoreCase, replacement);
}

int Zastap(QString &text, const QString &find, bool ignoreCase, const QString &replacement)
{
    return replaceAll(text, find, ignoreCase, replacement);
}

}  // namespace shell

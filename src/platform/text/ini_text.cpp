/*
 * Works out groups and entries from the stored lines on each call, so there is no index to keep in
 * step with an edit. One pair of line parsers tells headers and entries apart; a group name is
 * turned into a range of line numbers, and keys are looked up inside that range. Reading and
 * changing share this path, so both agree on what a header or an entry is. Line numbers hold only
 * until the list next changes.
 */
#include "platform/text/ini_text.h"

namespace platform {

// Only blanks outside the brackets are dropped: "[ a ]" keeps its inner blanks as part of the
// name, and "[]" gives an empty name rather than nullopt.
std::optional<QByteArray> iniGroupOf(const QByteArray &line)
{
    const QByteArray t = line.trimmed();
    if (t.size() < 2 || !t.startsWith('[') || !t.endsWith(']'))
        return std::nullopt;
    return t.mid(1, t.size() - 2);
}

bool iniEntryOf(const QByteArray &line, QByteArray &key, QByteArray &value)
{
    const QByteArray t = line.trimmed();
    // A line starting with "[" is refused even when it is no header, so "[x]=1" is neither a group
    // nor an entry.
    if (t.isEmpty() || t.startsWith('#') || t.startsWith(';') || t.startsWith('['))
        return false;
    // The first "=" splits the line: "a = b=c" gives the key "a" and the value "b=c". Blanks at
    // the end of the value stay.
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return false;
    key = line.left(eq).trimmed();
    value = line.mid(eq + 1);
    qsizetype start = 0;
    while (start < value.size() && (value[start] == ' ' || value[start] == '\t'))
        ++start;
    value = value.mid(start);
    return true;
}

IniText::IniText(const QList<QByteArray> &lines, Qt::CaseSensitivity names) : m_lines(lines), m_names(names) {}

bool IniText::same(const QByteArray &a, const QByteArray &b) const { return a.compare(b, m_names) == 0; }

std::optional<IniText::Group> IniText::find(const QByteArray &group) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const std::optional<QByteArray> name = iniGroupOf(m_lines[i]);
        if (!name || !same(*name, group))
            continue;
        // The range stops at the next header of any name, so entries under a second "[a]" further
        // down are not found.
        Group g{i, m_lines.size()};
        for (qsizetype j = i + 1; j < m_lines.size(); ++j) {
            if (iniGroupOf(m_lines[j])) {
                g.end = j;
                break;
            }
        }
        return g;
    }
    return std::nullopt;
}

qsizetype IniText::findKey(const Group &g, const QByteArray &key) const
{
    QByteArray k;
    QByteArray v;
    for (qsizetype i = g.header + 1; i < g.end; ++i)
        if (iniEntryOf(m_lines[i], k, v) && same(k, key))
            return i;
    return -1;
}

QList<QByteArray> IniText::groups() const
{
    QList<QByteArray> names;
    for (const QByteArray &line : m_lines) {
        const std::optional<QByteArray> name = iniGroupOf(line);
        if (!name)
            continue;
        bool seen = false;
        for (const QByteArray &n : std::as_const(names))
            seen = seen || same(n, *name);
        if (!seen)
            names << *name;
    }
    return names;
}

bool IniText::hasGroup(const QByteArray &group) const { return find(group).has_value(); }

QList<QByteArray> IniText::keys(const QByteArray &group) const
{
    QList<QByteArray> names;
    const std::optional<Group> g = find(group);
    if (!g)
        return names;
    QByteArray k;
    QByteArray v;
    for (qsizetype i = g->header + 1; i < g->end; ++i)
        if (iniEntryOf(m_lines[i], k, v))
            names << k;
    return names;
}

std::optional<QByteArray> IniText::value(const QByteArray &group, const QByteArray &key) const
{
    const std::optional<Group> g = find(group);
    if (!g)
        return std::nullopt;
    const qsizetype i = findKey(*g, key);
    if (i < 0)
        return std::nullopt;
    QByteArray k;
    QByteArray v;
    iniEntryOf(m_lines[i], k, v);
    return v;
}

bool IniText::setValue(const QByteArray &group, const QByteArray &key, const QByteArray &value)
{
    const QByteArray line = key + '=' + value;
    std::optional<Group> g = find(group);
    if (!g) {
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines << QByteArray();
        m_lines << '[' + group + ']' << line;
        return true;
    }
    if (const qsizetype i = findKey(*g, key); i >= 0) {
        QByteArray k;
        QByteArray v;
        iniEntryOf(m_lines[i], k, v);
        if (v == value)
            return false;
        // The key keeps its spelling from the text, which can differ in case from the argument.
        m_lines[i] = k + '=' + value;
        return true;
    }
    // Blank lines before the next header stay below the new entry: with the header at 0, an entry
    // at 1, a blank at 2 and the next header at 3, the insertion moves from 3 to 2.
    qsizetype at = g->end;
    while (at > g->header + 1 && m_lines[at - 1].trimmed().isEmpty())
        --at;
    m_lines.insert(at, line);
    return true;
}

bool IniText::remove(const QByteArray &group, const QByteArray &key)
{
    const std::optional<Group> g = find(group);
    if (!g)
        return false;
    bool removed = false;
    QByteArray k;
    QByteArray v;
    // Going backwards, a removal shifts only lines already visited, so the indexes still to come
    // stay right.
    for (qsizetype i = g->end - 1; i > g->header; --i) {
        if (iniEntryOf(m_lines[i], k, v) && same(k, key)) {
            m_lines.removeAt(i);
            removed = true;
        }
    }
    return removed;
}

}  // namespace platform

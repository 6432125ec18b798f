// An INI text edited in place, line by line: "[group]" lines, "key=value" lines (blanks around
// the key and after "=" do not count), comments ("#", ";") and blank lines. A change rewrites or
// adds single lines, so everything it does not touch stays as it stood, in its order.
#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

namespace platform {

class IniText {
public:
    // names: how group and key names compare (desktop files exactly, Windows INI files not).
    explicit IniText(const QList<QByteArray> &lines = {}, Qt::CaseSensitivity names = Qt::CaseSensitive);

    const QList<QByteArray> &lines() const { return m_lines; }
    QList<QByteArray> groups() const;  // in the order of the text, each once
    bool hasGroup(const QByteArray &group) const;
    QList<QByteArray> keys(const QByteArray &group) const;  // of the group's first header
    // The value of the key's first line in the group's first header; nullopt when missing.
    std::optional<QByteArray> value(const QByteArray &group, const QByteArray &key) const;
    // Rewrites the key's line, or adds one after the group's last non-blank line; a missing
    // group is added at the end. Answers whether the text changed.
    bool setValue(const QByteArray &group, const QByteArray &key, const QByteArray &value);
    // Removes every line of the key in the group; answers whether there was one.
    bool remove(const QByteArray &group, const QByteArray &key);

private:
    struct Group {
        qsizetype header = -1;  // the "[...]" line; -1: the lines before the first header
        qsizetype end = 0;  // the next header's line, or the end
    };
    std::optional<Group> find(const QByteArray &group) const;
    qsizetype findKey(const Group &g, const QByteArray &key) const;
    bool same(const QByteArray &a, const QByteArray &b) const;

    QList<QByteArray> m_lines;
    Qt::CaseSensitivity m_names;
};

// The group name of a "[name]" line; nullopt for any other line.
std::optional<QByteArray> iniGroupOf(const QByteArray &line);
// The key and value of a "key=value" line; false for a comment, blank, header or a line
// without "=".
bool iniEntryOf(const QByteArray &line, QByteArray &key, QByteArray &value);

}  // namespace platform

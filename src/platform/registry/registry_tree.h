// The in-memory tree of one registry root: keys with case-insensitive names (kept as first
// written), each holding its values in the order they were first written.
#pragma once

#include "platform/registry/registry.h"

#include <QHash>
#include <QList>
#include <QString>
#include <map>
#include <memory>

namespace platform {

struct RegEntry {
    QString name;
    RegValue value;
    // For value kinds the program does not model (hex(7), hex(b) ...): the kind number, kept so
    // the value is written back as it was read. -1 for the modelled kinds.
    int rawKind = -1;
};

class RegKeyNode {
public:
    explicit RegKeyNode(QString name = QString()) : m_name(std::move(name)) {}

    const QString &name() const { return m_name; }

    const RegKeyNode *child(const QString &name) const;
    RegKeyNode *child(const QString &name);
    // The existing child of that name (any case), else a new one.
    RegKeyNode &ensureChild(const QString &name);
    bool removeChild(const QString &name);
    // Children sorted without regard to case.
    QList<const RegKeyNode *> children() const;
    bool hasChildren() const { return !m_children.empty(); }

    const RegEntry *entry(const QString &name) const;
    const QList<RegEntry> &entries() const { return m_entries; }
    // Sets a value, keeping the name's first spelling. False when it already held exactly that.
    bool setEntry(const QString &name, const RegValue &value, int rawKind = -1);
    bool removeEntry(const QString &name);

private:
    QString m_name;
    std::map<QString, std::unique_ptr<RegKeyNode>> m_children;  // by case-folded name
    QList<RegEntry> m_entries;
    QHash<QString, int> m_index;  // case-folded name -> position in m_entries
};

// Key paths inside a root, split at "\" with empty parts dropped.
QStringList splitKeyPath(const QString &path);
const RegKeyNode *findKey(const RegKeyNode &root, const QString &path);
RegKeyNode *findKey(RegKeyNode &root, const QString &path);
// Finds or creates every key on the path; *created tells whether any was new.
RegKeyNode &ensureKey(RegKeyNode &root, const QString &path, bool *created = nullptr);
bool removeKey(RegKeyNode &root, const QString &path);

}  // namespace platform

/*
 * Keeps registry keys as a tree of nodes, looked up by case-folded name while each node keeps the
 * spelling it was created with. The path functions split at backslashes and walk down from the
 * root one child at a time, so an empty path means the root itself. Each node holds its values in
 * a list and an index from folded name to list position; the two must change together.
 */
#include "platform/registry/registry_tree.h"

namespace platform {

namespace {

QString fold(const QString &name) { return name.toCaseFolded(); }

// Compares just the field its type uses, so leftovers in the other fields do not count as a
// change.
bool sameValue(const RegValue &a, const RegValue &b)
{
    if (a.type != b.type)
        return false;
    switch (a.type) {
    case RegType::DWord:
        return a.dword == b.dword;
    case RegType::String:
    case RegType::ExpandString:
        return a.text == b.text;
    case RegType::Binary:
        return a.data == b.data;
    case RegType::None:
        break;
    }
    return true;
}

}  // namespace

const RegKeyNode *RegKeyNode::child(const QString &name) const
{
    const auto it = m_children.find(fold(name));
    return it == m_children.end() ? nullptr : it->second.get();
}

RegKeyNode *RegKeyNode::child(const QString &name)
{
    const auto it = m_children.find(fold(name));
    return it == m_children.end() ? nullptr : it->second.get();
}

RegKeyNode &RegKeyNode::ensureChild(const QString &name)
{
    // The lookup itself inserts an empty slot for a new name, which is filled at once; an existing
    // child keeps its first spelling.
    auto &slot = m_children[fold(name)];
    if (!slot)
        slot = std::make_unique<RegKeyNode>(name);
    return *slot;
}

bool RegKeyNode::removeChild(const QString &name) { return m_children.erase(fold(name)) > 0; }

QList<const RegKeyNode *> RegKeyNode::children() const
{
    QList<const RegKeyNode *> out;
    out.reserve(static_cast<qsizetype>(m_children.size()));
    for (const auto &[folded, node] : m_children)
        out.append(node.get());
    return out;
}

const RegEntry *RegKeyNode::entry(const QString &name) const
{
    const auto it = m_index.constFind(fold(name));
    // The pointer leads into the list, so adding or removing an entry can leave it dangling.
    return it == m_index.constEnd() ? nullptr : &m_entries[*it];
}

bool RegKeyNode::setEntry(const QString &name, const RegValue &value, int rawKind)
{
    const QString key = fold(name);
    const auto it = m_index.constFind(key);
    if (it == m_index.constEnd()) {
        m_index.insert(key, static_cast<int>(m_entries.size()));
        m_entries.append(RegEntry{name, value, rawKind});
        return true;
    }
    RegEntry &e = m_entries[*it];
    if (e.rawKind == rawKind && sameValue(e.value, value))
        return false;
    e.value = value;
    e.rawKind = rawKind;
    return true;
}

bool RegKeyNode::removeEntry(const QString &name)
{
    const auto it = m_index.constFind(fold(name));
    if (it == m_index.constEnd())
        return false;
    m_entries.removeAt(*it);
    // Removal moves the later entries down, so their stored positions are stale: with A, B, C at
    // 0, 1, 2, removing A leaves B at 0 and C at 1.
    m_index.clear();
    for (int i = 0; i < m_entries.size(); ++i)
        m_index.insert(fold(m_entries[i].name), i);
    return true;
}

QStringList splitKeyPath(const QString &path) { return path.split(u'\\', Qt::SkipEmptyParts); }

const RegKeyNode *findKey(const RegKeyNode &root, const QString &path)
{
    const RegKeyNode *node = &root;
    for (const QString &part : splitKeyPath(path)) {
        node = node->child(part);
        if (!node)
            return nullptr;
    }
    return node;
}

RegKeyNode *findKey(RegKeyNode &root, const QString &path)
{
    return const_cast<RegKeyNode *>(findKey(std::as_const(root), path));
}

RegKeyNode &ensureKey(RegKeyNode &root, const QString &path, bool *created)
{
    RegKeyNode *node = &root;
    bool any = false;
    for (const QString &part : splitKeyPath(path)) {
        RegKeyNode *next = node->child(part);
        if (!next) {
            next = &node->ensureChild(part);
            any = true;
        }
        node = next;
    }
    if (created)
        *created = any;
    return *node;
}

bool removeKey(RegKeyNode &root, const QString &path)
{
    QStringList parts = splitKeyPath(path);
    // The root has no parent to be removed from, so an empty path removes nothing.
    if (parts.isEmpty())
        return false;
    const QString last = parts.takeLast();
    // For "A\B\C" the parent is "A\B"; for "A" the joined path is empty and findKey gives the
    // root. Removing the child destroys its whole subtree, and pointers into it with it.
    RegKeyNode *parent = findKey(root, parts.join(u'\\'));
    return parent && parent->removeChild(last);
}

}  // namespace platform

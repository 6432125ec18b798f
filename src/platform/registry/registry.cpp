/*
 * Gives typed access to a stored tree of keys and values, one session at a time. A session holds
 * the root, the path of the open key and its flags, never a pointer into the tree, so reads look
 * the path up afresh and see what other sessions or processes have saved. Typed reads go through
 * value(), and typed writes go through writeValue(), which either saves at once or queues the
 * write between beginBatch() and commitBatch(). Writing needs a key opened by openKey(); the tree
 * itself is reached only inside callbacks given to registry_store.
 */
#include "platform/registry/registry.h"

#include "platform/registry/registry_store.h"
#include "platform/registry/registry_texts.h"
#include "platform/registry/registry_tree.h"

#include <QStandardPaths>
#include <array>
#include <utility>

namespace platform {

namespace {

// The order must match RegRoot: rootName() indexes by the enum's value and rootFromName() casts
// the index back. The names also form the root files' names, so changing one would lose sight of
// the settings already saved.
const std::array<QString, 3> kRootNames = {QStringLiteral("HKEY_CURRENT_USER"), QStringLiteral("HKEY_LOCAL_MACHINE"),
                                           QStringLiteral("HKEY_CLASSES_ROOT")};

// Line breaks and NULs in names would break the file's lines.
bool hasControl(const QString &name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c == u'\r' || c == u'\n' || c.unicode() == 0; });
}

// The default value of a key has an empty name, which would leave a gap in an error message.
QString describe(const QString &name) { return name.isEmpty() ? registryText(RegistryText::DefaultValueName) : name; }

}  // namespace

RegistryError::RegistryError(const QString &message) : std::runtime_error(message.toStdString()) {}

QString RegistryError::message() const { return QString::fromStdString(what()); }

QString registryFolder()
{
    const QString set = qEnvironmentVariable("VORNIK_REGISTRY");
    // A variable set to an empty text counts as unset.
    if (!set.isEmpty())
        return set;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/vornik");
}

QString rootName(RegRoot root) { return kRootNames[static_cast<size_t>(root)]; }

RegRoot rootFromName(const QString &name, bool *ok)
{
    for (size_t i = 0; i < kRootNames.size(); ++i) {
        if (name.compare(kRootNames[i], Qt::CaseInsensitive) == 0) {
            if (ok)
                *ok = true;
            return static_cast<RegRoot>(i);
        }
    }
    if (ok)
        *ok = false;
    // CurrentUser is also a valid answer, so only *ok tells an unknown name apart.
    return RegRoot::CurrentUser;
}

Registry::Registry(RegRoot root) : m_root(root) {}

void Registry::setRoot(RegRoot root)
{
    // The open path belongs to the old root and must not carry over to the new one.
    closeKey();
    m_root = root;
}

QString Registry::resolve(const QString &path) const
{
    // With "A" open, "B" becomes "A\B" while "\B" stays at the root. Splitting and joining then
    // gives the one form without outer backslashes that m_path is kept in.
    const QString full = (path.startsWith(u'\\') || !m_open) ? path : m_path + u'\\' + path;
    return splitKeyPath(full).join(u'\\');
}

bool Registry::openKey(const QString &path, bool create)
{
    const QString full = resolve(path);
    if (hasControl(full))
        return false;
    // The leading backslash makes the resolved path absolute. Without it keyExists() would resolve
    // it again: with "A" open, "B" would be looked up as "A\A\B".
    if (!keyExists(u'\\' + full)) {
        if (!create)
            return false;
        try {
            registry_store::modify(m_root, [&](RegKeyNode &tree) {
                bool created = false;
                ensureKey(tree, full, &created);
                // The tree is read again under the file lock, so another process may have made the
                // key meanwhile; then created stays false and nothing is saved.
                return created;
            });
        } catch (const RegistryError &) {
            // The session is changed only after success, so on failure the key opened before stays
            // open.
            return false;
        }
    }
    m_open = true;
    m_readOnly = false;
    m_path = full;
    return true;
}

bool Registry::openKeyReadOnly(const QString &path)
{
    const QString full = resolve(path);
    if (!keyExists(u'\\' + full))
        return false;
    m_open = true;
    // Makes writeValue() throw and deleteValue() answer false until another openKey() or
    // closeKey().
    m_readOnly = true;
    m_path = full;
    return true;
}

void Registry::closeKey()
{
    m_open = false;
    m_readOnly = false;
    m_path.clear();
}

bool Registry::keyExists(const QString &path) const
{
    const QString full = resolve(path);
    bool found = false;
    registry_store::read(m_root, [&](const RegKeyNode &tree) { found = findKey(tree, full) != nullptr; });
    return found;
}

bool Registry::deleteKey(const QString &path)
{
    const QString full = resolve(path);
    // An empty path means the root itself, which is not deleted.
    if (full.isEmpty())
        return false;
    bool removed = false;
    try {
        // The assignment serves two ends: the lambda's answer tells the store whether to save, and
        // removed keeps it for the caller. A failed save throws, so the answer is then false even
        // though the key was found.
        registry_store::modify(m_root, [&](RegKeyNode &tree) { return removed = removeKey(tree, full); });
    } catch (const RegistryError &) {
        return false;
    }
    return removed;
}

QStringList Registry::keyNames() const
{
    QStringList names;
    registry_store::read(m_root, [&](const RegKeyNode &tree) {
        // The key may have been deleted since it was opened; the list is then empty.
        if (const RegKeyNode *key = findKey(tree, m_path))
            for (const RegKeyNode *child : key->children())
                names.append(child->name());
    });
    return names;
}

QStringList Registry::valueNames() const
{
    QStringList names;
    registry_store::read(m_root, [&](const RegKeyNode &tree) {
        if (const RegKeyNode *key = findKey(tree, m_path))
            for (const RegEntry &e : key->entries())
                names.append(e.name);
    });
    return names;
}

// True for a value of any type; the typed reads may still answer WrongType.
bool Registry::valueExists(const QString &name) const { return value(name).has_value(); }

bool Registry::deleteValue(const QString &name)
{
    if (m_readOnly)
        return false;
    bool removed = false;
    try {
        registry_store::modify(m_root, [&](RegKeyNode &tree) {
            RegKeyNode *key = findKey(tree, m_path);
            return removed = key && key->removeEntry(name);
        });
    } catch (const RegistryError &) {
        return false;
    }
    return removed;
}

std::optional<RegValue> Registry::value(const QString &name) const
{
    std::optional<RegValue> out;
    registry_store::read(m_root, [&](const RegKeyNode &tree) {
        if (const RegKeyNode *key = findKey(tree, m_path))
            if (const RegEntry *e = key->entry(name))
                out = e->value;
    });
    return out;
}

namespace {

// Missing, WrongType unless `take` accepts the value's type (and then copies it out).
template <typename Take>
RegRead typedRead(const std::optional<RegValue> &v, Take take)
{
    if (!v)
        return RegRead::Missing;
    // Each take checks the type before it assigns, which is what leaves the caller's out untouched
    // on WrongType.
    return take(*v) ? RegRead::Ok : RegRead::WrongType;
}

}  // namespace

RegRead Registry::tryReadInteger(const QString &name, qint32 &out) const
{
    return typedRead(value(name), [&](const RegValue &v) {
        if (v.type != RegType::DWord)
            return false;
        // Undoes the cast of writeInteger(): -1 is stored as 0xFFFFFFFF and comes back as -1.
        out = static_cast<qint32>(v.dword);
        return true;
    });
}

RegRead Registry::tryReadString(const QString &name, QString &out) const
{
    return typedRead(value(name), [&](const RegValue &v) {
        if (v.type != RegType::String && v.type != RegType::ExpandString)
            return false;
        out = v.text;
        return true;
    });
}

RegRead Registry::tryReadBinary(const QString &name, QByteArray &out) const
{
    return typedRead(value(name), [&](const RegValue &v) {
        if (v.type != RegType::Binary)
            return false;
        out = v.data;
        return true;
    });
}

namespace {

// Turns the result of a tryRead call into an exception, or passes the value through on Ok.
template <typename T>
T checked(RegRead result, const QString &name, T value)
{
    if (result == RegRead::Missing)
        throw RegistryError(registryText(RegistryText::ValueMissing).arg(describe(name)));
    if (result == RegRead::WrongType)
        throw RegistryError(registryText(RegistryText::WrongType).arg(describe(name)));
    return value;
}

}  // namespace

qint32 Registry::readInteger(const QString &name) const
{
    qint32 out = 0;
    // Kept as a statement of its own: inside the call to checked() the order of evaluating
    // arguments is unspecified, so out could be copied before it was filled.
    const RegRead result = tryReadInteger(name, out);
    return checked(result, name, out);
}

bool Registry::readBool(const QString &name) const { return readInteger(name) != 0; }

QString Registry::readString(const QString &name) const
{
    QString out;
    const RegRead result = tryReadString(name, out);
    // Only the missing case is softened to an empty text; WrongType still throws in checked().
    return result == RegRead::Missing ? QString() : checked(result, name, out);
}

QByteArray Registry::readBinary(const QString &name) const
{
    QByteArray out;
    const RegRead result = tryReadBinary(name, out);
    return checked(result, name, out);
}

void Registry::writeValue(const QString &name, const RegValue &value)
{
    // These checks come before the batch branch, so a bad write throws at its own call and not
    // later in commitBatch().
    if (!m_open)
        throw RegistryError(registryText(RegistryText::NoKeyOpen).arg(describe(name)));
    if (m_readOnly)
        throw RegistryError(registryText(RegistryText::KeyReadOnly).arg(m_path));
    // A value of type None has no form in the file, so it would silently vanish on saving.
    if (hasControl(name) || value.type == RegType::None)
        throw RegistryError(registryText(RegistryText::InvalidValue).arg(describe(name)));
    if (m_batch) {
        // The path is stored with each write, so the session may open other keys during a batch
        // and each value still lands in the key that was open when it was written.
        m_pending.append({m_path, name, value});
        return;
    }
    // ensureKey() makes the key again if it was deleted after being opened.
    registry_store::modify(m_root, [&](RegKeyNode &tree) { return ensureKey(tree, m_path).setEntry(name, value); });
}

void Registry::beginBatch()
{
    m_batch = true;
    // Writes left from an earlier batch that was not committed are dropped here.
    m_pending.clear();
}

void Registry::commitBatch()
{
    // The queue is emptied and the batch ended before saving, so if modify() throws, the writes
    // are gone and later ones go to disk directly again.
    const QList<PendingWrite> pending = std::exchange(m_pending, {});
    m_batch = false;
    if (pending.isEmpty())
        return;
    registry_store::modify(m_root, [&](RegKeyNode &tree) {
        bool changed = false;
        for (const PendingWrite &write : pending)
            changed = ensureKey(tree, write.path).setEntry(write.name, write.value) || changed;
        return changed;
    });
}

void Registry::writeInteger(const QString &name, qint32 value)
{
    RegValue v;
    v.type = RegType::DWord;
    v.dword = static_cast<quint32>(value);
    writeValue(name, v);
}

void Registry::writeBool(const QString &name, bool value) { writeInteger(name, value ? 1 : 0); }

void Registry::writeString(const QString &name, const QString &value)
{
    RegValue v;
    v.type = RegType::String;
    v.text = value;
    writeValue(name, v);
}

void Registry::writeExpandString(const QString &name, const QString &value)
{
    RegValue v;
    v.type = RegType::ExpandString;
    v.text = value;
    writeValue(name, v);
}

void Registry::writeBinary(const QString &name, const QByteArray &value)
{
    RegValue v;
    v.type = RegType::Binary;
    v.data = value;
    writeValue(name, v);
}

}  // namespace platform

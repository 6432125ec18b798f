// The typed settings store: roots, keys with "\" paths,
// integer/string/expandable-string/binary values. Each root is one .reg-format text file
// under $XDG_CONFIG_HOME/vornik/ (or $VORNIK_REGISTRY). Names compare without regard to case.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace platform {

enum class RegRoot { CurrentUser, LocalMachine, ClassesRoot };
enum class RegType { None, DWord, String, ExpandString, Binary };
// Result of a typed read: tells a missing value apart from one of another type.
enum class RegRead { Ok, Missing, WrongType };

struct RegValue {
    RegType type = RegType::None;
    quint32 dword = 0;
    QString text;  // String and ExpandString
    QByteArray data;  // Binary
};

// Raised by the throwing reads (missing value or wrong type) and by failed writes.
class RegistryError : public std::runtime_error {
public:
    explicit RegistryError(const QString &message);
    QString message() const;
};

// Folder holding the root files: $VORNIK_REGISTRY, else $XDG_CONFIG_HOME/vornik.
QString registryFolder();
// "HKEY_CURRENT_USER" ...
QString rootName(RegRoot root);
// The root of that name (any case); *ok false (and CurrentUser) when there is none.
RegRoot rootFromName(const QString &name, bool *ok = nullptr);

// One session on the store: a root and at most one open key.
// Key paths use "\"; a path starting with "\" is absolute, otherwise it is relative
// to the open key (or the root when none is open). Trailing "\" is ignored.
class Registry {
public:
    explicit Registry(RegRoot root = RegRoot::CurrentUser);

    RegRoot root() const { return m_root; }
    void setRoot(RegRoot root);

    bool openKey(const QString &path, bool create);
    bool openKeyReadOnly(const QString &path);
    void closeKey();
    bool isOpen() const { return m_open; }
    QString currentPath() const { return m_path; }  // without leading/trailing "\"

    bool keyExists(const QString &path) const;
    bool deleteKey(const QString &path);  // with all its subkeys
    QStringList keyNames() const;  // subkeys of the open key
    QStringList valueNames() const;
    bool valueExists(const QString &name) const;
    bool deleteValue(const QString &name);
    std::optional<RegValue> value(const QString &name) const;

    // Non-throwing typed reads; out is untouched unless Ok.
    RegRead tryReadInteger(const QString &name, qint32 &out) const;
    RegRead tryReadString(const QString &name, QString &out) const;  // String or ExpandString
    RegRead tryReadBinary(const QString &name, QByteArray &out) const;

    // Throwing reads: RegistryError when missing or of another type.
    qint32 readInteger(const QString &name) const;
    bool readBool(const QString &name) const;  // any non-zero is true
    // Missing reads as ""; another type throws.
    QString readString(const QString &name) const;
    QByteArray readBinary(const QString &name) const;

    // Writes go to disk at once; they throw RegistryError when no key is open or writing fails.
    void writeInteger(const QString &name, qint32 value);
    void writeBool(const QString &name, bool value);
    void writeString(const QString &name, const QString &value);
    void writeExpandString(const QString &name, const QString &value);
    void writeBinary(const QString &name, const QByteArray &value);
    // Any typed value, as value() answers it (copying values between keys).
    void writeValue(const QString &name, const RegValue &value);

    // Batch: the writes from beginBatch() on are collected and commitBatch() applies them in one
    // change, so the file is rewritten and synced once. Reads do not see collected writes;
    // writes not committed when the session ends are dropped. commitBatch() throws
    // RegistryError like a write.
    void beginBatch();
    void commitBatch();
    bool inBatch() const { return m_batch; }

private:
    QString resolve(const QString &path) const;
    RegRoot m_root;
    bool m_open = false;
    bool m_readOnly = false;
    QString m_path;
    struct PendingWrite {
        QString path;
        QString name;
        RegValue value;
    };
    bool m_batch = false;
    QList<PendingWrite> m_pending;
};

}  // namespace platform

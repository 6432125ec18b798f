// Passwords kept between runs: a per-user secret store (the desktop's Secret Service), never
// the registry. Tests put a store of their own in its place.
#pragma once

#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace platform {

class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual bool available() = 0;  // a secret service answers
    virtual std::optional<QString> read(const QString &key) = 0;  // nullopt when none is kept
    [[nodiscard]] virtual bool write(const QString &key, const QString &secret) = 0;
    virtual bool remove(const QString &key) = 0;
};

// The store in use (the desktop's Secret Service unless replaced).
SecretStore &secrets();
// Replaces the store; nullptr goes back to the desktop's. Returns the previous one.
std::shared_ptr<SecretStore> setSecrets(std::shared_ptr<SecretStore> store);

// A store in memory, for tests; `available` false plays a machine without a secret service.
class MemorySecretStore : public SecretStore {
public:
    bool dostepny = true;
    bool available() override { return dostepny; }
    std::optional<QString> read(const QString &key) override;
    [[nodiscard]] bool write(const QString &key, const QString &secret) override;
    bool remove(const QString &key) override;
    int size() const { return int(m_values.size()); }

private:
    std::map<QString, QString> m_values;
};

}  // namespace platform

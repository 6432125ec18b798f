/*
 * Holds the program's secret store in a replaceable slot and implements the in-memory store. While
 * dostepny is false, the in-memory store refuses reads, writes and removals but keeps its values,
 * which can be read again once it is true.
 */
#include "platform/secrets/secret_store.h"

#include "platform/secrets/keychain_store.h"
#include "platform/services/service_slot.h"

namespace platform {

namespace {
ServiceSlot<SecretStore, KeychainStore> g_store;
}

SecretStore &secrets() { return g_store.get(); }

std::shared_ptr<SecretStore> setSecrets(std::shared_ptr<SecretStore> store) { return g_store.set(std::move(store)); }

std::optional<QString> MemorySecretStore::read(const QString &key)
{
    if (!dostepny)
        return std::nullopt;
    const auto it = m_values.find(key);
    return it == m_values.end() ? std::nullopt : std::optional<QString>(it->second);
}

bool MemorySecretStore::write(const QString &key, const QString &secret)
{
    if (!dostepny)
        return false;
    m_values[key] = secret;
    return true;
}

bool MemorySecretStore::remove(const QString &key)
{
    if (!dostepny)
        return false;
    // Removing an absent key succeeds too, as in KeychainStore.
    m_values.erase(key);
    return true;
}

}  // namespace platform

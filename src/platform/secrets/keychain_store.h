// The desktop's Secret Service through QtKeychain, with no plain-text fallback: without a
// service nothing is stored.
#pragma once

#include "platform/secrets/secret_store.h"

namespace platform {

class KeychainStore : public SecretStore {
public:
    bool available() override;
    std::optional<QString> read(const QString &key) override;
    [[nodiscard]] bool write(const QString &key, const QString &secret) override;
    bool remove(const QString &key) override;
};

}  // namespace platform

/*
 * Looks a message up by its enum value in two tables with the same order: fixed English texts and
 * replacements set at run time. A replacement wins unless it is empty. One mutex guards the
 * replacements, so reading and setting may happen on different threads.
 */
#include "platform/registry/registry_texts.h"

#include <QMutex>
#include <array>

namespace platform {

namespace {

constexpr auto kCount = static_cast<size_t>(RegistryText::Count);

// The order must follow RegistryText, since the enum value is the index. A list that is too short
// still compiles and leaves null pointers at its end.
const std::array<const char *, kCount> kEnglish = {
    "Cannot read %1: not a regular file",
    "Cannot read %1: %2",
    "The settings file %1 cannot be read as settings.",
    "The settings file %1 cannot be read as settings; it was kept as %2.",
    "Cannot read %1 as settings",
    "The settings cannot be saved: %1.",
    "Cannot create the folder %1",
    "Cannot lock %1: another program holds it",
    "Cannot create the lock file %1.lock",
    "Cannot write %1: %2",
    "Value '%1' does not exist",
    "Invalid data type for '%1'",
    "No key is open to write '%1'",
    "The key %1 is open read-only",
    "Invalid value '%1'",
    "(default)",
};

QMutex &textsMutex()
{
    static QMutex mutex;
    return mutex;
}

std::array<QString, kCount> &texts()
{
    static std::array<QString, kCount> all;
    return all;
}

}  // namespace

QString registryText(RegistryText text)
{
    const auto index = static_cast<size_t>(text);
    if (index >= kCount)
        return {};
    QMutexLocker locker(&textsMutex());
    const QString &set = texts()[index];
    // The returned string is made before the lock is released.
    return set.isEmpty() ? QString::fromLatin1(kEnglish[index]) : set;
}

void setRegistryText(RegistryText text, const QString &value)
{
    const auto index = static_cast<size_t>(text);
    if (index >= kCount)
        return;
    QMutexLocker locker(&textsMutex());
    texts()[index] = value;
}

}  // namespace platform

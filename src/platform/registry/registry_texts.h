// The messages of the settings store, each a text with %1, %2 ... for its arguments. They are
// English until the interface sets them in its own language; any thread may read them.
#pragma once

#include <QString>

namespace platform {

enum class RegistryText {
    NotRegularFile,  // %1 path
    CannotRead,  // %1 path, %2 reason
    UnreadableSettings,  // %1 path
    UnreadableSettingsKept,  // %1 path, %2 where it was kept
    CannotReadAsSettings,  // %1 path
    CannotSave,  // %1 reason
    CannotCreateFolder,  // %1 folder
    LockHeld,  // %1 path
    CannotCreateLock,  // %1 path
    CannotWrite,  // %1 path, %2 reason
    ValueMissing,  // %1 value name
    WrongType,  // %1 value name
    NoKeyOpen,  // %1 value name
    KeyReadOnly,  // %1 key
    InvalidValue,  // %1 value name
    DefaultValueName,  // the name of a key's unnamed value
    Count
};

QString registryText(RegistryText text);
// Replaces one message; an empty text puts back the English one.
void setRegistryText(RegistryText text, const QString &value);

}  // namespace platform

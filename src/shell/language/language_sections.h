// The sections of the language files, each file read once a run: its first use reads the whole
// file and keeps every section's entries, so every later window takes its section from memory.
#pragma once

#include "shell/language/language_file.h"

#include <optional>

namespace shell {

// The entries of the section "[" + window + "]" of the language file at path (empty when the
// file has no such section); nothing when the file does not exist or cannot be opened.
std::optional<QList<TElement>> sekcjaJezyka(const QString &path, const QString &window);

}  // namespace shell

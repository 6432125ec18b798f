// The per-process cache of the registry root files. Reads use the cached tree, re-reading the
// file when it changed on disk (device, inode, size and modification time); writes take the
// file's lock, re-read, change and save atomically, so processes never lose each other's writes.
#pragma once

#include "platform/registry/registry.h"

#include <functional>

namespace platform {

class RegKeyNode;

namespace registry_store {

// The root file's path: registryFolder() + "/" + rootName(root) + ".reg".
QString rootFile(RegRoot root);
// Calls `use` with the root's current tree. Must not call back into the store.
void read(RegRoot root, const std::function<void(const RegKeyNode &)> &use);
// Under the file lock: re-reads the file, calls `change` and saves when it answers true.
// Throws RegistryError when the file cannot be locked, read or written.
void modify(RegRoot root, const std::function<bool(RegKeyNode &)> &change);
// How many times this process has saved a root file.
quint64 saves();

}  // namespace registry_store
}  // namespace platform

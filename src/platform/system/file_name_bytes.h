// Names as the file system holds them. Qt shows the bytes of a name that is not UTF-8 with
// replacement characters (U+FFFD), and the name so shown names no file, or another one: a
// program that opens or writes it would read nothing or write beside the user's file.
#pragma once

#include <QString>

namespace platform {

// Whether the path, as text, stands for a name on disk whose bytes it lost: a component that
// holds U+FFFD and does not exist, where its folder holds an entry that is not UTF-8 and shows
// as that component. A new name that merely holds U+FFFD is not lost.
bool nameLostItsBytes(const QString &path);

}  // namespace platform

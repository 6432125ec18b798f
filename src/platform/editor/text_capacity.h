// The most text the editor takes: its positions are int, and each byte of a file may take three
// bytes of UTF-8 in the control. The loader refuses a longer file; an edit refuses to pass it.
#pragma once

#include <QtGlobal>

namespace platform {

inline constexpr qint64 kEditorCapacity = 0x7FFFFFFF / 3;

}  // namespace platform

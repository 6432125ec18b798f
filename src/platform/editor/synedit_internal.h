// What the units of the editor control share; not for use outside src/platform/editor.
#pragma once

#include "platform/editor/synedit.h"

#include <QColor>

namespace synedit {

using Sci = QsciScintillaBase;

inline constexpr int kNumberMargin = 0;
inline constexpr int kBookmarkMargin = 1;
inline constexpr int kBookmarkMask = (1 << TSynEdit::BookmarkCount) - 1;
// Markers 11..24 paint the backgrounds asked for by specialLineColors().
inline constexpr int kFirstBackgroundMarker = 11;
inline constexpr int kBackgroundMarkerCount = 14;
inline constexpr int kForegroundIndicator = 8;
// Text goes into the control in pieces of this many bytes, so no second copy of a whole
// document is ever held.
inline constexpr qsizetype kChunk = 1 << 20;
// The notices the control sends: only those that come before a change. The ones after it
// (insert and delete text) run QScintilla's accessibility hook, which counts the characters
// from the start of the text on every edit. Undo steps of our own are told too.
inline constexpr int kModificationNotices = Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE | Sci::SC_MOD_CONTAINER;

inline int sciColour(const QColor &c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

}  // namespace synedit

// Where the hint list and the one-line prototype panes go, in the editor's pixel coordinates.
#pragma once

#include <QPoint>
#include <QSize>

namespace authoring {

// The hint list: 15 pixels right of the caret and 25 below the caret line's bottom, kept
// inside the editor.
QPoint polozenieListy(QPoint kursor, int wysokoscLinii, QSize edytor, QSize lista);

// A prototype pane: 10 pixels right of the caret, its top 10 above the caret line's bottom,
// kept inside the editor.
QPoint polozeniePodpowiedzi(QPoint kursor, int wysokoscLinii, QSize edytor, QSize pole);

}  // namespace authoring

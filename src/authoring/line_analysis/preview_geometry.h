// Where the inline previews go over the editor (editor pixels).
#pragma once

#include <QPoint>
#include <QSize>

namespace authoring {

// A picture's panel: while wider than three quarters of the editor, both sides shrink to three
// quarters; then, except for GIF pictures, the same while taller than three quarters of it.
QSize rozmiarPanelu(QSize obraz, QSize edytor, bool gif);

// The panel's top: 5 when the caret stands below the editor's middle, else at the bottom.
int gornaKrawedzPanelu(int kursorY, int wysokoscEdytora, int wysokoscPanelu);

// The player: 10 left of the caret and 50 below it, or 30 above it when it would come lower
// than 40 above the editor's bottom.
QPoint miejsceOdtwarzacza(QPoint kursor, int wysokoscEdytora);

}  // namespace authoring

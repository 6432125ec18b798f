// The colours of a painted line: the active line on its own background (when that differs
// from the editor's), the marked error line yellow on red, which wins.
#pragma once

#include <QColor>

struct TEdytor;

namespace authoring {

void koloryLinii(const TEdytor &dokument, int linia, const QColor &tlo, const QColor &aktywna, bool &special,
                 QColor &pismo, QColor &tloLinii);

}  // namespace authoring

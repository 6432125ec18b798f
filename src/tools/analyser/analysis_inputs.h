// What one analysis run worked from, so that a scheduled run can leave an unchanged document
// alone: the document and its editor, the editor's change count when the text was taken, the
// path, what the run was to fill, and the included files with their times.
#pragma once

#include "shell/code_pages/code_pages.h"
#include "tools/analyser/analysis_result.h"

#include <QPointer>
#include <QString>
#include <vector>

class TSynEdit;
struct TEdytor;

namespace tools {

struct WejscieAnalizy {
    const TEdytor *dokument = nullptr;
    QPointer<TSynEdit> edytor;  // cleared when the editor is gone
    quint64 zmiany = 0;  // TSynEdit::changeCount
    QString sciezka;
    bool drzewo = false;  // the tree is filled
    bool statystyki = false;  // the counts are made
    bool widoczny = false;  // the analysis tab shows (the name field is written)
    bool dolaczenia = false;  // includes are followed
    shell::codepages::ZbiorZnakow znakiSlowa;
    bool utf8 = false;  // the editor holds UTF-8
    std::vector<PlikDolaczony> pliki;  // of the run applied, as it found them
};

// A run asked for with `teraz` would show nothing new over the one applied with `ostatnie`:
// same document and editor, no edit since, the same path and tree, counts made then when
// wanted now, and every included file as it was (a new time, a file gone or a file that
// appeared changes it). Costs a look at each included file, never at the text.
bool bezZmian(const WejscieAnalizy &ostatnie, const WejscieAnalizy &teraz);

}  // namespace tools

// The design page's helpers, run in the application's script world (the page's own scripts are
// off): the editing switch, the edit flag, the selection, pasting, the table commands, the
// details style sheet and the reports of the state at the cursor.
#pragma once

#include <QString>

namespace tools {

// Defines window.vornik in the application's world, once per page.
QString skryptProjektu();
// A JavaScript string literal of s.
QString literalJs(const QString &s);

}  // namespace tools

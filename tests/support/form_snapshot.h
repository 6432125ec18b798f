// A window's form as text, to compare with a stored copy: the tree of its named components
// (object name, class, role letter of the language files, caption and hint, and what the user
// meets of each: state, limits, list items, label buddies), then the tab order of its named
// widgets. Unnamed widgets between a component and its named parent are left out, and so are
// Qt's own ("qt_..."), so a layout may change its panels without changing the text; siblings
// are in name order, the tab order stands on its own line (each named widget once, where the
// focus chain first reaches it or an unnamed part of it).
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace vtest {

// leaveOutItems: combo boxes whose items depend on the machine (fonts), their count left out too.
QString formSnapshot(QWidget *window, const QStringList &leaveOutItems = {});

// Compares the text with the file (a line-by-line report of the first difference); with
// VORNIK_REWRITE_SNAPSHOTS=1 in the environment the file is written instead and the check passes.
bool sameAsSnapshot(const QString &text, const QString &file, QString &difference);

}  // namespace vtest

// Whether a shown window's controls fit it at its present size: every visible control lies
// inside its window and inside the widget that holds it, and no caption is wider (or higher)
// than the room its control gives it, measured with the control's own font:
// - labels (plain text without word wrap; rich text against its own size hint), buttons, check
//   boxes, radio buttons, tool buttons that show text, group box titles, header sections;
// - tab bars: every tab lies inside the bar (no scroll arrows needed) and shows its whole text;
// - fields of at most 12 characters have room for that many digits, any field for a text of
//   at most 12 characters it shows, a spin box for its largest value, a list-only combo box
//   for its current item;
// - the rows of item views are as high as their font's lines.
// Labels that elide by design (platform::ElidedLabel) and controls scrolled inside a scroll
// area's viewport are left out.
#pragma once

#include <QStringList>

class QWidget;

namespace vtest {

// One line per fault, naming the control, what it shows and the room it has.
QStringList unfitControls(QWidget *window);

// Fails the running test with the faults when there are any (what names the window and case).
bool fitsItsWindow(QWidget *window, const QString &what = {});

// Each page of every visible tab bar of window in turn, chosen by a click on its tab, checked
// as above; the first tab is chosen again at the end.
bool fitsOnEveryTab(QWidget *window, const QString &what = {});

}  // namespace vtest

// Entries of the side panel's ASCII table: one for every byte of the interface's code page.
#pragma once

#include <QString>
#include <QStringList>

class QTreeWidget;

namespace shell {

// "Z: " + the character + " H: " + two upper-case hex digits + " D: " + the decimal code.
QString asciiEntry(int code);
QStringList asciiEntries();  // codes 0 to 255
// Replaces the tree's items with the 256 entries, top level.
void fillAsciiTable(QTreeWidget *tree);

}  // namespace shell

// Entries of the side panel's ASCII table: one for every byte of the interface's code page.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTreeWidget;

namespace shell {

// "Z: " + the character + " H: " + two upper-case hex digits + " D: " + the decimal code.
QString asciiEntry(int code);
QStringList asciiEntries();  // codes 0 to 255
// Replaces the tree's items with the 256 entries, top level; each item keeps its code as its
// data (Qt::UserRole), so a translated caption never changes what is inserted.
void fillAsciiTable(QTreeWidget *tree);

// What the table's context menu inserts for a code: 1 an HTML character reference ("&#65;"),
// 2 the decimal code ("65"), 3 the two hexadecimal digits ("41"); "" for another choice.
QByteArray asciiCodeText(int code, int choice);

}  // namespace shell

/*
 * Builds a 256-row character table and the text for a chosen code. Each row shows the cp1250
 * character, then the code in hexadecimal and decimal: 65 gives "Z: A H: 41 D: 65".
 */
#include "authoring/insertion/ascii_table.h"

#include "platform/text/cp1250.h"

#include <QTreeWidget>

namespace shell {

QString asciiEntry(int code)
{
    const auto byte = static_cast<unsigned char>(code);
    return QStringLiteral("Z: ") + platform::cp1250::toUnicode(byte) + QStringLiteral(" H: ")
           + QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper() + QStringLiteral(" D: ")
           + QString::number(code);
}

QStringList asciiEntries()
{
    QStringList entries;
    entries.reserve(256);
    for (int code = 0; code < 256; ++code)
        entries << asciiEntry(code);
    return entries;
}

void fillAsciiTable(QTreeWidget *tree)
{
    tree->clear();
    QList<QTreeWidgetItem *> items;
    int code = 0;
    for (const QString &entry : asciiEntries()) {
        auto *item = new QTreeWidgetItem(QStringList{entry});
        // Rows come in code order from 0, so the counter gives each item its code, readable
        // without parsing the row's text.
        item->setData(0, Qt::UserRole, code++);
        items << item;
    }
    tree->addTopLevelItems(items);
}

// For code 10, choice 1 gives "&#10;", 2 gives "10" and 3 gives "0A"; another choice gives an
// empty array.
QByteArray asciiCodeText(int code, int choice)
{
    switch (choice) {
    case 1:
        return "&#" + QByteArray::number(code) + ';';
    case 2:
        return QByteArray::number(code);
    case 3:
        return QByteArray::number(code, 16).toUpper().rightJustified(2, '0');
    default:
        return {};
    }
}

}  // namespace shell

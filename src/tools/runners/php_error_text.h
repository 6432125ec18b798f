// The text shown in the red error bar for a PHP error line, and the line number it names.
#pragma once

#include <QString>

namespace tools {

struct BladSkryptu {
    QString tekst;
    int linia = 0;  // 0: no line number
};

// `polski`: the messages are put into Polish.
BladSkryptu tekstBledu(const QString &liniaBledu, bool polski);

}  // namespace tools

// The report page "Temp\raport.htm" of a captured run: its lines shown as text, escaped, so
// that what a program printed is seen and never runs as markup.
#pragma once

#include <QString>
#include <QStringList>

namespace tools {

QString stronaRaportu(const QStringList &linie);

}  // namespace tools

// The page setup's units ("mm", "cm", "Inches", "Thousandths Of Inches") and its numbers, written
// and read with the system's decimal separator.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace shell::printing {

enum class Jednostki { Mm, Cm, Cale, TysiaczneCala };  // CBUnits' index

double zMilimetrow(double mm, Jednostki jednostki);
double naMilimetry(double wartosc, Jednostki jednostki);

// The number as the edits show it: at most four decimals, no trailing zeros.
QString tekstLiczby(double wartosc, const QLocale &locale);
// A number typed with the locale's decimal separator; none when it is no number.
std::optional<double> czytajLiczbe(const QString &tekst, const QLocale &locale);

}  // namespace shell::printing

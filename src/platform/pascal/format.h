// Numbers as text the way the script library writes them (decimal comma, as a Polish system
// does), and Format with %d %u %s %f %x %e %g %n.
#pragma once

#include "platform/pascal/types.h"
#include "platform/pascal/value.h"

#include <vector>

namespace platform::pascal {

class Engine;
struct Expr;

inline constexpr char decimalSeparator = ',';

// FloatToStr: up to 15 significant digits, "1E20" and "1E-7" beyond the plain range.
QByteArray floatToText(double v);
// StrToFloat: a comma or a point as decimal separator; false when the text is no number.
bool textToFloat(const QByteArray &text, double *out);
// IntToStr / StrToInt: decimal, or "$"-prefixed hexadecimal when reading.
bool textToInteger(const QByteArray &text, std::int64_t *out);

// The arguments of Format: an open array [a, b] or an array value; with widths, the width of
// each (an open array's Integer items are written by %x in 32 bits).
std::vector<Value> formatArguments(Engine &engine, const Expr &arg, std::vector<IntWidth> *widths = nullptr);
// Throws EConvertError on a bad format or an argument of the wrong kind.
QByteArray formatText(Engine &engine, const QByteArray &format, const std::vector<Value> &args, SourcePosition where,
                      const std::vector<IntWidth> &widths = {});

}  // namespace platform::pascal

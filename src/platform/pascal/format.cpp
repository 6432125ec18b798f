/*
 * Converts between script values and text: numbers to text with a decimal comma, text back to
 * numbers, and a format string with its arguments to one byte string. formatArguments evaluates
 * the argument expression through the engine, and formatText then walks the format with a cursor
 * into the resulting values. A format or argument that does not fit ends in badFormat, which
 * throws, while the two text readers return false and leave the output untouched.
 */
#include "platform/pascal/format.h"

#include "platform/pascal/engine.h"
#include "platform/pascal/exception_classes.h"

#include <cmath>
#include <cstdio>

namespace platform::pascal {

namespace {

QByteArray withComma(QByteArray s)
{
    s.replace('.', decimalSeparator);
    return s;
}

QByteArray fixed(double v, int digits)
{
    // Below 1e300 a number has at most 300 digits before the point, and the callers ask for at
    // most 18 after it, so 400 bytes hold the text with its sign. Larger values, infinities and
    // NaN go to floatToText instead.
    char buf[400];
    if (std::fabs(v) >= 1e300 || !std::isfinite(v))
        return floatToText(v);
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return withComma(buf);
}

QByteArray thousands(double v, int digits)
{
    QByteArray s = fixed(v, digits);
    qsizetype end = s.indexOf(decimalSeparator);
    if (end < 0)
        end = s.size();
    const qsizetype start = s.startsWith('-') ? 1 : 0;
    // Working from right to left keeps the remaining positions valid after each insert. For
    // "1234567,50" end is 7, so spaces go in at 4 and then 1, giving "1 234 567,50". The start
    // bound keeps a space from landing right after a minus sign.
    for (qsizetype i = end - 3; i > start; i -= 3)
        s.insert(i, ' ');
    return s;
}

[[noreturn]] void badFormat(const QByteArray &format, SourcePosition where)
{
    throwRuntime(scriptText("Niepoprawny format lub argument: '") + format + "'", where, error_class::convert);
}

}  // namespace

QByteArray floatToText(double v)
{
    if (std::isnan(v))
        return "NAN";
    if (std::isinf(v))
        return v > 0 ? "INF" : "-INF";
    // Negative zero compares equal to 0 as well; printf would write it as "-0".
    if (v == 0)
        return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    QByteArray s(buf);
    const qsizetype e = s.indexOf('e');
    if (e < 0)
        return withComma(s);
    QByteArray mantissa = s.left(e);
    // Reading the exponent as a number drops its plus sign and leading zeros, so "1.5e+20" becomes
    // "1,5E20" and "1e-07" becomes "1E-7".
    int exponent = s.mid(e + 1).toInt();
    return withComma(mantissa) + "E" + QByteArray::number(exponent);
}

bool textToFloat(const QByteArray &text, double *out)
{
    QByteArray t = text.trimmed();
    t.replace(',', '.');
    if (t.isEmpty())
        return false;
    for (char c : t)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

bool textToInteger(const QByteArray &text, std::int64_t *out)
{
    const QByteArray t = text.trimmed();
    bool ok = false;
    std::int64_t v = 0;
    // The prefix is cut off before parsing in base 16, so "$1F" gives 31 and "-$1F" gives -31.
    // Nothing after the prefix, or a value too large for Int64, leaves ok false.
    if (t.startsWith('$'))
        v = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith("-$"))
        v = -t.mid(2).toLongLong(&ok, 16);
    else if (!t.isEmpty() && !t.contains(' '))
        v = t.toLongLong(&ok, 10);
    if (!ok)
        return false;
    *out = v;
    return true;
}

std::vector<Value> formatArguments(Engine &engine, const Expr &arg, std::vector<IntWidth> *widths)
{
    std::vector<Value> args;
    // A bracketed list arrives as a set literal, but here its items are evaluated one by one in
    // order, so they may repeat and may be of different kinds.
    if (arg.kind == EKind::SetLiteral) {
        for (const ExprPtr &item : arg.args) {
            args.push_back(engine.eval(*item));
            if (widths)
                widths->push_back(item->width);
        }
        return args;
    }
    const Value v = engine.eval(arg);
    // Nothing is added to widths on this path, so with an empty list formatText writes such items
    // with %x in 64 bits.
    if (v.kind() == VKind::Array)
        return v.array()->items;
    args.push_back(v);
    return args;
}

QByteArray formatText(Engine &engine, const QByteArray &format, const std::vector<Value> &args, SourcePosition where,
                      const std::vector<IntWidth> &widths)
{
    // Bounds every width and precision. Checking it after each digit also keeps the running number
    // far from overflow.
    constexpr int maxWidth = 1 << 20;
    QByteArray out;
    // The argument the next specifier takes. An explicit index moves it and later specifiers go on
    // from there: "%1:s %s" uses arguments 1 and 2.
    size_t next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (++i >= format.size())
            badFormat(format, where);
        if (format[i] == '%') {
            out += '%';
            continue;
        }
        // Reads digits at i, or takes the value of an integer argument for '*', and leaves i
        // behind what it read. With neither present it returns false and moves nothing.
        auto number = [&](int *into) {
            if (i < format.size() && format[i] == '*') {
                if (next >= args.size() || args[next].kind() != VKind::Int)
                    badFormat(format, where);
                const std::int64_t n = args[next++].integer();
                if (n < 0 || n > maxWidth)
                    badFormat(format, where);
                *into = static_cast<int>(n);
                ++i;
                return true;
            }
            if (i >= format.size() || format[i] < '0' || format[i] > '9')
                return false;
            std::int64_t n = 0;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
                n = n * 10 + (format[i++] - '0');
                if (n > maxWidth)
                    badFormat(format, where);
            }
            *into = static_cast<int>(n);
            return true;
        };
        // %[index:][-][width][.precision]type
        int index = -1;
        // A leading number is an index only when ':' follows. For "%5d" the 5 is read, 'd' is
        // found instead of ':', and i goes back so that the 5 is read again as the width.
        const qsizetype mark = i;
        if (number(&index) && i < format.size() && format[i] == ':') {
            ++i;
            if (index < 0 || static_cast<size_t>(index) >= args.size())
                badFormat(format, where);
            next = static_cast<size_t>(index);
        } else {
            i = mark;
        }
        bool left = false;
        if (i < format.size() && format[i] == '-') {
            left = true;
            ++i;
        }
        // A precision of -1 means none was given, which differs from 0: "%f" writes two decimals,
        // "%.0f" and "%.f" write none.
        int width = 0, precision = -1;
        number(&width);
        if (i < format.size() && format[i] == '.') {
            ++i;
            if (!number(&precision))
                precision = 0;
        }
        if (i >= format.size() || next >= args.size())
            badFormat(format, where);
        // Setting this bit lowers an ASCII letter, so %D and %d are the same.
        const char type = static_cast<char>(format[i] | 0x20);
        // Has to be read before next moves on in the following line.
        const bool narrow = next < widths.size() && widths[next] != IntWidth::Wide;
        const Value arg = args[next++].deref();
        QByteArray piece;
        switch (type) {
        case 'd':
        case 'u':
            if (arg.kind() != VKind::Int)
                badFormat(format, where);
            piece = QByteArray::number(static_cast<qlonglong>(arg.integer()));
            // The precision counts digits without the sign, so -5 with "%.3d" becomes "-005".
            if (precision > 0 && piece.size() < precision + (arg.integer() < 0 ? 1 : 0)) {
                const bool negative = arg.integer() < 0;
                QByteArray digits = negative ? piece.mid(1) : piece;
                digits = QByteArray(precision - digits.size(), '0') + digits;
                piece = negative ? "-" + digits : digits;
            }
            break;
        case 'x':
            if (arg.kind() != VKind::Int)
                badFormat(format, where);
            // Cutting a narrow value to 32 bits makes -1 print as FFFFFFFF rather than as sixteen
            // F digits.
            piece = QByteArray::number(
                        narrow ? qulonglong(static_cast<std::uint32_t>(arg.integer())) : qulonglong(arg.integer()), 16)
                        .toUpper();
            if (precision > piece.size())
                piece = QByteArray(precision - piece.size(), '0') + piece;
            break;
        case 's':
            if (!arg.isText() && !arg.isEmpty() && !arg.isNull())
                badFormat(format, where);
            piece = arg.text();
            if (precision >= 0 && precision < piece.size())
                piece.truncate(precision);
            break;
        case 'f':
        case 'n':
        case 'e':
        case 'g':
        case 'm':
            if (!arg.isNumber())
                badFormat(format, where);
            if (type == 'f' || type == 'm')
                piece = fixed(arg.real(), precision < 0 ? 2 : qMin(precision, 18));
            else if (type == 'n')
                piece = thousands(arg.real(), precision < 0 ? 2 : qMin(precision, 18));
            else if (type == 'g')
                piece = floatToText(arg.real());
            else {
                char buf[64];
                // The precision counts significant digits, while printf counts those after the
                // point, hence the one less: "%.5e" of 1234.5 gives "1,2345E+03".
                std::snprintf(buf, sizeof buf, "%.*E", precision < 0 ? 14 : qMin(precision, 18) - 1, arg.real());
                piece = withComma(buf);
            }
            break;
        default:
            badFormat(format, where);
        }
        // The width is a minimum: a longer piece is kept whole, and a shorter one gets spaces in
        // front, or behind after '-'.
        if (piece.size() < width)
            piece = left ? piece + QByteArray(width - piece.size(), ' ')
                         : QByteArray(width - piece.size(), ' ') + piece;
        // The engine is given the size the result is about to have, before the piece is appended.
        engine.checkStringSize(qint64(out.size()) + piece.size(), where);
        out += piece;
    }
    return out;
}

}  // namespace platform::pascal

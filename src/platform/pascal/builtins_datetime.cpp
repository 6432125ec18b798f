// Now, Date, Time and their text forms. A TDateTime counts days from 1899-12-30; the time is
// its fraction. The clock is the program's injectable one.
#include "platform/pascal/builtin_arguments.h"
#include "platform/pascal/builtins.h"
#include "platform/pascal/exception_classes.h"
#include "platform/services/clock.h"
#include "platform/text/cp1250.h"

#include <cmath>

namespace platform::pascal {

namespace {

const QDate epoch(1899, 12, 30);

// Whole days since the epoch plus the elapsed part of the day: noon on 1900-01-01 is 2 + 43200000
// / 86400000 = 2.5.
double toDateTime(const QDateTime &when)
{
    const double days = static_cast<double>(epoch.daysTo(when.date()));
    return days + when.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime fromDateTime(double v, SourcePosition where)
{
    // The finite test is needed for NaN, which would slip through the size comparison. The limit
    // of three million days either way keeps the later cast to an integer in range.
    if (!std::isfinite(v) || std::fabs(v) > 3.0e6)
        throwRuntime(scriptText("Niepoprawna data"), where, error_class::convert);
    // Floor, not truncation, keeps the time part non-negative before the epoch and so mirrors
    // toDateTime: -1.25 splits into day -2 and 0.75, which is 18:00 on 1899-12-28.
    const double day = std::floor(v);
    // Rounds because a fraction of a day is rarely exact in binary; truncation could lose a
    // millisecond.
    const auto ms = static_cast<int>(std::llround((v - day) * 86400000.0));
    QDateTime when(epoch.addDays(static_cast<qint64>(day)), QTime(0, 0));
    // Rounding just below midnight can give 86400000, a full day. The cap holds the result at
    // 23:59:59.999 of the same date.
    return when.addMSecs(qMin(ms, 86399999));
}

Value now(Engine &, const Expr &) { return Value::fromReal(toDateTime(platform::clock().now())); }
Value date(Engine &, const Expr &) { return Value::fromReal(std::floor(toDateTime(platform::clock().now()))); }

// Keeps the part that date() drops, a value from 0 up to but not including 1.
Value time(Engine &, const Expr &)
{
    const double t = toDateTime(platform::clock().now());
    return Value::fromReal(t - std::floor(t));
}

// Full names are in the genitive, the form used after a day number, as in "5 maja". The index is
// the month minus 1.
const char *const monthNames[] = {"stycznia", "lutego",   "marca",    "kwietnia",     "maja",      "czerwca",
                                  "lipca",    "sierpnia", "września", "października", "listopada", "grudnia"};
const char *const monthShort[] = {"sty", "lut", "mar", "kwi", "maj", "cze", "lip", "sie", "wrz", "paź", "lis", "gru"};
// Monday comes first to match QDate::dayOfWeek(), which runs from 1 for Monday to 7 for Sunday.
const char *const dayNames[] = {"poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota", "niedziela"};
const char *const dayShort[] = {"pn", "wt", "śr", "cz", "pt", "so", "nd"};

QByteArray twoDigits(int v) { return QByteArray::number(v).rightJustified(2, '0'); }

// FormatDateTime's patterns: y, m, d, h, n, s, z runs, "am/pm", quoted text; "/" is the date
// separator "-", and "m" right after an hour means minutes.
QByteArray formatDateTime(const QByteArray &format, const QDateTime &when)
{
    QByteArray out;
    // Set by an hour run and cleared by any other letter, while separators and quoted text leave
    // it alone. So "mm" means minutes in "hh:mm" but the month in "hh:nn mm", where the n has
    // cleared it.
    bool afterHour = false;
    const QDate d = when.date();
    const QTime t = when.time();
    for (qsizetype i = 0; i < format.size();) {
        const char c = format[i];
        // Setting this bit lowers ASCII letters, so patterns work in either case.
        const char lower = static_cast<char>(c | 0x20);
        if (c == '\'' || c == '"') {
            // Quoted text is copied without its quotes. When the closing quote is absent, the rest
            // of the pattern is taken as text and the index moves past the end, which stops the
            // loop.
            const qsizetype end = format.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            out += format.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        qsizetype run = 1;
        // Letters alone form runs, regardless of case; other characters are handled one by one.
        while (i + run < format.size() && (format[i + run] | 0x20) == lower
               && std::isalpha(static_cast<unsigned char>(c)))
            ++run;
        switch (lower) {
        case 'y':
            // For 2024, one or two letters give 24 and a longer run gives 2024.
            out += run <= 2 ? twoDigits(d.year() % 100) : QByteArray::number(d.year());
            break;
        case 'm':
            // Three or more letters name the month even right after an hour.
            if (afterHour && run <= 2) {
                out += run == 2 ? twoDigits(t.minute()) : QByteArray::number(t.minute());
            } else if (run >= 4) {
                // The name tables hold UTF-8 while the output is in cp1250, so names must be
                // converted before they are appended.
                out += cp1250::encode(QString::fromUtf8(monthNames[d.month() - 1]));
            } else if (run == 3) {
                out += cp1250::encode(QString::fromUtf8(monthShort[d.month() - 1]));
            } else {
                out += run == 2 ? twoDigits(d.month()) : QByteArray::number(d.month());
            }
            break;
        case 'd':
            if (run >= 4)
                out += cp1250::encode(QString::fromUtf8(dayNames[d.dayOfWeek() - 1]));
            else if (run == 3)
                out += cp1250::encode(QString::fromUtf8(dayShort[d.dayOfWeek() - 1]));
            else
                out += run == 2 ? twoDigits(d.day()) : QByteArray::number(d.day());
            break;
        case 'h':
            out += run >= 2 ? twoDigits(t.hour()) : QByteArray::number(t.hour());
            break;
        case 'n':
            out += run >= 2 ? twoDigits(t.minute()) : QByteArray::number(t.minute());
            break;
        case 's':
            out += run >= 2 ? twoDigits(t.second()) : QByteArray::number(t.second());
            break;
        case 'z':
            // For 7 milliseconds "zzz" gives 007 and a shorter run gives 7.
            out += run >= 3 ? QByteArray::number(t.msec()).rightJustified(3, '0') : QByteArray::number(t.msec());
            break;
        case 'a':
            // Matched as a whole, since otherwise its m letters would be read as month or minutes.
            // Setting run to 5 skips all of it. Hour 0 gives "am" and hour 12 gives "pm".
            if (format.mid(i, 5).toLower() == "am/pm") {
                out += t.hour() < 12 ? "am" : "pm";
                run = 5;
            } else {
                out += format.mid(i, run);
            }
            break;
        case 'c':
            // The fixed pattern contains no c, so the recursion goes one level deep.
            out += formatDateTime("yyyy-mm-dd hh:nn:ss", when);
            break;
        default:
            out += c == '/' ? QByteArray("-") : format.mid(i, run);
            break;
        }
        if (lower == 'h')
            afterHour = true;
        else if (std::isalpha(static_cast<unsigned char>(c)))
            afterHour = false;
        i += run;
    }
    return out;
}

Value dateToStr(Engine &engine, const Expr &call)
{
    return Value::fromString(formatDateTime("yyyy-mm-dd", fromDateTime(realArg(engine, call, 0), call.where)));
}

Value timeToStr(Engine &engine, const Expr &call)
{
    return Value::fromString(formatDateTime("hh:nn:ss", fromDateTime(realArg(engine, call, 0), call.where)));
}

Value dateTimeToStr(Engine &engine, const Expr &call)
{
    return Value::fromString(formatDateTime("yyyy-mm-dd hh:nn:ss", fromDateTime(realArg(engine, call, 0), call.where)));
}

Value formatDateTimeFn(Engine &engine, const Expr &call)
{
    const QByteArray format = textArg(engine, call, 0);
    return Value::fromString(formatDateTime(format, fromDateTime(realArg(engine, call, 1), call.where)));
}

// The result is a whole number, meaning midnight: 1900, 1, 1 gives 2. QDate does the calendar
// check, so 29 February is refused outside leap years.
Value encodeDate(Engine &engine, const Expr &call)
{
    const QDate d(static_cast<int>(integerArg(engine, call, 0)), static_cast<int>(integerArg(engine, call, 1)),
                  static_cast<int>(integerArg(engine, call, 2)));
    if (!d.isValid())
        throwRuntime(scriptText("Niepoprawna data"), call.where, error_class::convert);
    return Value::fromReal(static_cast<double>(epoch.daysTo(d)));
}

}  // namespace

// The three clock readers are marked not pure, because folding them would freeze the moment of
// folding into the script. The others depend on their arguments alone.
const Builtin dateTimeBuiltins[] = {
    {"now", 0, 0, now, false},
    {"date", 0, 0, date, false},
    {"time", 0, 0, time, false},
    {"datetostr", 1, 1, dateToStr},
    {"timetostr", 1, 1, timeToStr},
    {"datetimetostr", 1, 1, dateTimeToStr},
    {"formatdatetime", 2, 2, formatDateTimeFn},
    {"encodedate", 3, 3, encodeDate},
    {nullptr, 0, 0, nullptr},
};

}  // namespace platform::pascal

// Text routines: Length, Copy, Pos, Delete, Insert, SetLength, case, Trim, StringReplace, Format.
#include "platform/pascal/builtin_arguments.h"
#include "platform/pascal/builtins.h"
#include "platform/pascal/exception_classes.h"
#include "platform/pascal/format.h"
#include "platform/pascal/text_form.h"

namespace platform::pascal {

namespace {

// Empty and Null have length 0, like an empty string. For an array it is the number of items,
// whatever its lower bound is.
Value length(Engine &engine, const Expr &call)
{
    const Value v = engine.arg(call, 0);
    switch (v.kind()) {
    case VKind::Str:
        return Value::fromInt(v.string().size());
    case VKind::Char:
        return Value::fromInt(1);
    case VKind::Array:
        return Value::fromInt(static_cast<std::int64_t>(v.array()->items.size()));
    case VKind::Empty:
    case VKind::Null:
        return Value::fromInt(0);
    default:
        argumentMismatch(call, 0, v, "String");
    }
}

Value copy(Engine &engine, const Expr &call)
{
    const QByteArray s = textArg(engine, call, 0);
    std::int64_t from = integerArg(engine, call, 1);
    // Without a count the whole length is used, which reaches the end from any start.
    const std::int64_t count = call.args.size() > 2 ? integerArg(engine, call, 2) : s.size();
    // A start before the text moves to 1 without shortening the count: from -1 with count 2,
    // 'abcd' gives 'ab'.
    if (from < 1)
        from = 1;
    if (from > s.size() || count <= 0)
        return Value::fromString(QByteArray());
    // Positions count from 1 in scripts and from 0 in mid(): 'abcdef' from 3 with count 2 gives
    // 'cd'. Capping the count at the length keeps the narrowing cast in range.
    return Value::fromString(
        s.mid(static_cast<qsizetype>(from - 1), static_cast<qsizetype>(qMin<std::int64_t>(count, s.size()))));
}

Value pos(Engine &engine, const Expr &call)
{
    const QByteArray sub = textArg(engine, call, 0);
    const QByteArray s = textArg(engine, call, 1);
    // An empty needle would be found at index 0 and reported as position 1, so it is answered with
    // 0 here. For other needles the -1 of a failed search becomes 0 by the + 1 below.
    if (sub.isEmpty())
        return Value::fromInt(0);
    return Value::fromInt(s.indexOf(sub) + 1);
}

// Edits the variable in place. Unlike Copy it doesn't move a start below 1 but leaves the text as
// it was. 'abcdef' from 2 with count 3 becomes 'aef'.
Value deleteText(Engine &engine, const Expr &call)
{
    const Place p = engine.place(*call.args[0]);
    const std::int64_t from = integerArg(engine, call, 1);
    const std::int64_t count = integerArg(engine, call, 2);
    // The text is edited through a reference to the stored string, so other kinds are refused,
    // even Empty, which textArg would accept.
    if (p.loc->kind() != VKind::Str)
        argumentMismatch(call, 0, *p.loc, "String");
    QByteArray &s = p.loc->string();
    if (from >= 1 && from <= s.size() && count > 0)
        s.remove(static_cast<qsizetype>(from - 1), static_cast<qsizetype>(qMin<std::int64_t>(count, s.size())));
    return Value();
}

Value insertText(Engine &engine, const Expr &call)
{
    const QByteArray sub = textArg(engine, call, 0);
    const Place p = engine.place(*call.args[1]);
    std::int64_t at = integerArg(engine, call, 2);
    if (p.loc->kind() != VKind::Str)
        argumentMismatch(call, 1, *p.loc, "String");
    QByteArray &s = p.loc->string();
    // Checked on the combined size before the text is touched. The sum is taken in 64 bits.
    engine.checkStringSize(qint64(s.size()) + sub.size(), call.where);
    // Positions outside the text move to the nearest end: for 'abc', 0 inserts in front and 99
    // becomes 4, which appends.
    at = qBound(std::int64_t(1), at, std::int64_t(s.size()) + 1);
    s.insert(static_cast<qsizetype>(at - 1), sub);
    return Value();
}

// Resizes a string or a dynamic array variable. The length is checked for sign and against the
// limits before anything is allocated or changed.
Value setLength(Engine &engine, const Expr &call)
{
    const Place p = engine.place(*call.args[0]);
    const std::int64_t n = integerArg(engine, call, 1);
    Value &v = *p.loc;
    if (n < 0)
        throwRuntime(scriptText("Ujemna długość"), call.where, error_class::range);
    if (v.kind() == VKind::Str) {
        engine.checkStringSize(n, call.where);
        // New characters are spaces; a shorter length cuts the end off.
        v.string().resize(static_cast<qsizetype>(n), ' ');
        return Value();
    }
    // An array value must carry a dynamic array type: a static array has fixed bounds, and without
    // a type there is no element type to build new items from.
    if (v.kind() != VKind::Array || !v.array()->type || v.array()->type->kind != TKind::DynArray)
        argumentMismatch(call, 0, v, "String");
    if (n > engine.limits().memory.maxArrayItems)
        throwRuntime(scriptText("Brak pamięci: tablica jest zbyt duża"), call.where, error_class::memory);
    const Type *type = v.array()->type;
    // Brings the array to exactly n items, so it shrinks as well as grows.
    auto grow = [&](ArrayData &a) {
        const auto size = static_cast<std::size_t>(n);
        if (a.items.size() > size) {
            // The cut items are moved aside first, so the array already has its new size when
            // releaseValues gets them.
            std::vector<Value> cut(std::make_move_iterator(a.items.begin() + static_cast<std::ptrdiff_t>(size)),
                                   std::make_move_iterator(a.items.end()));
            a.items.resize(size);
            releaseValues(cut);
        }
        while (a.items.size() < size)
            a.items.push_back(defaultValue(type->element));
    };
    // A count of 1 means that only this variable holds the array, so resizing it in place is not
    // seen elsewhere.
    if (v.compound().use_count() == 1) {
        grow(*v.array());
        return Value();
    }
    // Shared, or a var parameter points into it: the variable gets its own copy.
    auto fresh = std::make_shared<ArrayData>();
    fresh->type = type;
    // Copies only the items that survive. From 5 items, a length of 3 copies 3, while a length of
    // 8 copies 5 and grow adds 3 defaults.
    const auto keep = static_cast<std::size_t>(
        qMin<std::int64_t>(n, static_cast<std::int64_t>(v.array()->items.size())));
    fresh->items.assign(v.array()->items.begin(), v.array()->items.begin() + static_cast<std::ptrdiff_t>(keep));
    grow(*fresh);
    // Only this variable switches to the new array; other holders keep the old one at its old
    // length.
    v = Value::fromArray(std::move(fresh));
    return Value();
}

// Changes a to z only and keeps the length, so positions in the result match those in the source.
// stringReplace relies on that. Other bytes, including Polish letters, stay as they are.
QByteArray asciiUpper(QByteArray s)
{
    for (char &c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return s;
}

QByteArray asciiLower(QByteArray s)
{
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return s;
}

Value upperCase(Engine &engine, const Expr &call) { return Value::fromString(asciiUpper(textArg(engine, call, 0))); }
Value lowerCase(Engine &engine, const Expr &call) { return Value::fromString(asciiLower(textArg(engine, call, 0))); }

// Goes through Unicode text, so letters outside ASCII change too, unlike in upperCase.
Value ansiUpperCase(Engine &engine, const Expr &call)
{
    return Value::fromString(scriptFromText(textFromScript(textArg(engine, call, 0)).toUpper()));
}

Value ansiLowerCase(Engine &engine, const Expr &call)
{
    return Value::fromString(scriptFromText(textFromScript(textArg(engine, call, 0)).toLower()));
}

// Index of the first byte above a space, so tabs and line breaks are trimmed too; for blank text
// it is the size. Without the unsigned cast, bytes from 128 up could compare as negative and be
// trimmed as well.
qsizetype firstKept(const QByteArray &s)
{
    qsizetype i = 0;
    while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ')
        ++i;
    return i;
}

// Returns the index one past the last kept byte, which also serves as a length in trimRight.
qsizetype lastKept(const QByteArray &s)
{
    qsizetype i = s.size();
    while (i > 0 && static_cast<unsigned char>(s[i - 1]) <= ' ')
        --i;
    return i;
}

Value trim(Engine &engine, const Expr &call)
{
    const QByteArray s = textArg(engine, call, 0);
    const qsizetype from = firstKept(s);
    // For blank text firstKept gives the size and lastKept gives 0, so the length would be
    // negative; that case is answered first. Two spaces, 'ab' and a space give 2 and 4, hence
    // mid(2, 2).
    return Value::fromString(from >= s.size() ? QByteArray() : s.mid(from, lastKept(s) - from));
}

Value trimLeft(Engine &engine, const Expr &call)
{
    const QByteArray s = textArg(engine, call, 0);
    return Value::fromString(s.mid(firstKept(s)));
}

Value trimRight(Engine &engine, const Expr &call)
{
    const QByteArray s = textArg(engine, call, 0);
    return Value::fromString(s.left(lastKept(s)));
}

Value stringReplace(Engine &engine, const Expr &call)
{
    const QByteArray s = textArg(engine, call, 0);
    const QByteArray from = textArg(engine, call, 1);
    const QByteArray to = textArg(engine, call, 2);
    const Value flags = engine.arg(call, 3);
    if (flags.kind() != VKind::Set)
        argumentMismatch(call, 3, flags, "TReplaceFlags");
    // The flags are read by ordinal: 0 replaces every match, 1 ignores case.
    const bool all = flags.set()->bits.test(0);
    const bool ignoreCase = flags.set()->bits.test(1);
    // An empty needle would match again and again without moving forward, and the loop would not
    // end.
    if (from.isEmpty())
        return Value::fromString(s);
    // The search runs on upper-cased copies while the output is cut from s, so text outside the
    // matches keeps its case.
    const QByteArray hay = ignoreCase ? asciiUpper(s) : s;
    const QByteArray needle = ignoreCase ? asciiUpper(from) : from;
    QByteArray out;
    qsizetype at = 0;
    for (;;) {
        const qsizetype hit = hay.indexOf(needle, at);
        if (hit < 0)
            break;
        out.append(s.constData() + at, hit - at);
        out += to;
        // Checked after each replacement, so growth is caught on the way and not only when the
        // whole result is built.
        engine.checkStringSize(out.size(), call.where);
        // Continues behind the match in the source, so inserted text is not searched again:
        // replacing 'a' by 'aa' ends. In 'aaa', replacing 'aa' by 'b' gives 'ba'.
        at = hit + from.size();
        if (!all)
            break;
    }
    out.append(s.constData() + at, s.size() - at);
    engine.checkStringSize(out.size(), call.where);
    return Value::fromString(out);
}

Value stringOfChar(Engine &engine, const Expr &call)
{
    const QByteArray c = textArg(engine, call, 0);
    const std::int64_t n = integerArg(engine, call, 1);
    // The text must be exactly one byte long; an empty or longer string is reported as a mismatch
    // with Char.
    if (c.size() != 1)
        argumentMismatch(call, 0, engine.arg(call, 0), "Char");
    if (n <= 0)
        return Value::fromString(QByteArray());
    engine.checkStringSize(n, call.where);
    return Value::fromString(QByteArray(static_cast<qsizetype>(n), c[0]));
}

// Inner quotes are doubled before the outer ones are added, so it's becomes 'it''s'.
Value quotedStr(Engine &engine, const Expr &call)
{
    QByteArray s = textArg(engine, call, 0);
    s.replace("'", "''");
    return Value::fromString("'" + s + "'");
}

// Compares byte values with ASCII case ignored, then reduces the result to -1, 0 or 1, since
// compare() promises only a sign.
Value compareText(Engine &engine, const Expr &call)
{
    const int c = asciiUpper(textArg(engine, call, 0)).compare(asciiUpper(textArg(engine, call, 1)));
    return Value::fromInt(c < 0 ? -1 : c > 0 ? 1 : 0);
}

Value sameText(Engine &engine, const Expr &call)
{
    return Value::fromBool(asciiUpper(textArg(engine, call, 0)) == asciiUpper(textArg(engine, call, 1)));
}

Value format(Engine &engine, const Expr &call)
{
    const QByteArray f = textArg(engine, call, 0);
    std::vector<IntWidth> widths;
    // The second argument is passed as an expression, not as a value, and formatArguments also
    // fills in the integer widths that formatText receives.
    const std::vector<Value> args = formatArguments(engine, *call.args[1], &widths);
    return Value::fromString(formatText(engine, f, args, call.where, widths));
}

}  // namespace

// Delete, Insert and SetLength change a variable, so they are not pure. In placeArgs 1u marks the
// first argument, and Insert has 2u, bit 1, because its variable comes second.
const Builtin stringBuiltins[] = {
    {"length", 1, 1, length},
    {"copy", 2, 3, copy},
    {"pos", 2, 2, pos},
    {"delete", 3, 3, deleteText, false, 1u},
    {"insert", 3, 3, insertText, false, 2u},
    {"setlength", 2, 2, setLength, false, 1u},
    {"uppercase", 1, 1, upperCase},
    {"lowercase", 1, 1, lowerCase},
    {"ansiuppercase", 1, 1, ansiUpperCase},
    {"ansilowercase", 1, 1, ansiLowerCase},
    {"trim", 1, 1, trim},
    {"trimleft", 1, 1, trimLeft},
    {"trimright", 1, 1, trimRight},
    {"stringreplace", 4, 4, stringReplace},
    {"stringofchar", 2, 2, stringOfChar},
    {"quotedstr", 1, 1, quotedStr},
    {"comparetext", 2, 2, compareText},
    {"sametext", 2, 2, sameText},
    {"format", 2, 2, format},
    {nullptr, 0, 0, nullptr},
};

}  // namespace platform::pascal

// Conversions between numbers and text, and the Variant tests.
#include "platform/pascal/builtin_arguments.h"
#include "platform/pascal/builtins.h"
#include "platform/pascal/exception_classes.h"
#include "platform/pascal/format.h"

namespace platform::pascal {

namespace {

Value intToStr(Engine &engine, const Expr &call)
{
    return Value::fromString(QByteArray::number(static_cast<qlonglong>(integerArg(engine, call, 0))));
}

Value strToInt(Engine &engine, const Expr &call)
{
    const QByteArray s = textArg(engine, call, 0);
    std::int64_t v = 0;
    if (!textToInteger(s, &v))
        throwRuntime("'" + s + scriptText("' nie jest poprawną liczbą całkowitą"), call.where, error_class::convert);
    return Value::fromInt(v);
}

// The fallback is read before the text is parsed, so a fallback of the wrong kind fails even when
// the text is a valid number.
Value strToIntDef(Engine &engine, const Expr &call)
{
    const QByteArray s = textArg(engine, call, 0);
    const std::int64_t fallback = integerArg(engine, call, 1);
    std::int64_t v = 0;
    return Value::fromInt(textToInteger(s, &v) ? v : fallback);
}

Value floatToStr(Engine &engine, const Expr &call) { return Value::fromString(floatToText(realArg(engine, call, 0))); }

Value strToFloat(Engine &engine, const Expr &call)
{
    const QByteArray s = textArg(engine, call, 0);
    double v = 0;
    if (!textToFloat(s, &v))
        throwRuntime("'" + s + scriptText("' nie jest poprawną liczbą"), call.where, error_class::convert);
    return Value::fromReal(v);
}

// The width comes from the argument's expression, since the value itself is held in 64 bits either
// way. For -1 an Integer expression gives FFFFFFFF and an Int64 one gives sixteen F digits.
Value intToHex(Engine &engine, const Expr &call)
{
    std::int64_t v = integerArg(engine, call, 0);
    const std::int64_t digits = call.args.size() > 1 ? integerArg(engine, call, 1) : 0;
    // An Integer is written in its 32 bits, an Int64 in 64.
    if (call.args[0]->width != IntWidth::Wide)
        v = static_cast<std::uint32_t>(v);
    QByteArray s = QByteArray::number(static_cast<qulonglong>(v), 16).toUpper();
    // The digit count is a minimum: 255 with 4 gives 00FF, and with 1 it stays FF. A count above
    // 64 adds no padding, which bounds the size of the result.
    if (digits > s.size() && digits <= 64)
        s = QByteArray(static_cast<qsizetype>(digits) - s.size(), '0') + s;
    return Value::fromString(s);
}

// Without a second argument, or with a false one, the result is numeric text: "-1" for true and
// "0" for false.
Value boolToStr(Engine &engine, const Expr &call)
{
    const Value v = engine.arg(call, 0);
    const bool useNames = call.args.size() > 1 && truth(engine.arg(call, 1), call.where);
    const bool b = truth(v, call.where);
    return Value::fromString(useNames ? (b ? "True" : "False") : (b ? "-1" : "0"));
}

Value null(Engine &, const Expr &) { return Value::null(); }
// Returns a default-constructed Value, the same thing that routines without a result, such as
// showMessage, hand back.
Value unassigned(Engine &, const Expr &) { return Value(); }
Value varIsNull(Engine &engine, const Expr &call) { return Value::fromBool(engine.arg(call, 0).isNull()); }
Value varIsEmpty(Engine &engine, const Expr &call) { return Value::fromBool(engine.arg(call, 0).isEmpty()); }

// The answer depends on the kind: an object is tested for a null pointer, while an exception value
// counts as assigned without a test. Kinds that have no case here, such as Int, raise a mismatch
// error.
Value assigned(Engine &engine, const Expr &call)
{
    const Value v = engine.arg(call, 0);
    switch (v.kind()) {
    case VKind::Object:
        return Value::fromBool(v.object() != nullptr);
    case VKind::Exception:
        return Value::fromBool(true);
    case VKind::Array:
        // An array without items counts as unassigned, so Assigned(a) is False after SetLength(a,
        // 0).
        return Value::fromBool(!v.array()->items.empty());
    case VKind::Empty:
    case VKind::Null:
        return Value::fromBool(false);
    default:
        argumentMismatch(call, 0, v, "TObject");
    }
}

}  // namespace

// The rows leave pure at its default of true, because these results depend on the arguments alone.
// StrToInt and StrToInt64 share one function, which parses into 64 bits for both.
const Builtin conversionBuiltins[] = {
    {"inttostr", 1, 1, intToStr},       {"strtoint", 1, 1, strToInt},     {"strtoint64", 1, 1, strToInt},
    {"strtointdef", 2, 2, strToIntDef}, {"floattostr", 1, 1, floatToStr}, {"strtofloat", 1, 1, strToFloat},
    {"inttohex", 1, 2, intToHex},       {"booltostr", 1, 2, boolToStr},   {"null", 0, 0, null},
    {"unassigned", 0, 0, unassigned},   {"varisnull", 1, 1, varIsNull},   {"varisempty", 1, 1, varIsEmpty},
    {"assigned", 1, 1, assigned},       {nullptr, 0, 0, nullptr},
};

}  // namespace platform::pascal

// Ordinal routines: Chr, Ord, Succ, Pred, Inc, Dec, High, Low.
#include "platform/pascal/builtin_arguments.h"
#include "platform/pascal/builtins.h"
#include "platform/pascal/exception_classes.h"

namespace platform::pascal {

namespace {

// Gives a number back the kind of the model. Char keeps the low 8 bits, so 256 becomes 0, and Bool
// the lowest bit, so 2 becomes False. Enum is not checked here: step and incDec test its range
// before they call this.
Value ordinalLike(const Value &model, std::int64_t o)
{
    switch (model.kind()) {
    case VKind::Char:
        return Value::fromChar(static_cast<unsigned char>(o & 0xFF));
    case VKind::Bool:
        return Value::fromBool((o & 1) != 0);
    case VKind::Enum:
        return Value::fromEnum(model.type(), o);
    default:
        return Value::fromInt(o);
    }
}

// Codes beyond a byte wrap: 321 & 0xFF is 65, the letter A.
Value chr(Engine &engine, const Expr &call)
{
    return Value::fromChar(static_cast<unsigned char>(integerArg(engine, call, 0) & 0xFF));
}

Value ord(Engine &engine, const Expr &call) { return Value::fromInt(ordinalOf(engine.arg(call, 0), call.where)); }

Value step(Engine &engine, const Expr &call, std::int64_t by)
{
    const Value v = engine.arg(call, 0);
    const std::int64_t o = ordinalOf(v, call.where);
    // Enum ordinals run from 0 to high. With three values high is 2, so Succ of the last one asks
    // for 3 and fails. Char and Bool wrap in ordinalLike instead.
    if (v.kind() == VKind::Enum && (o + by < 0 || o + by > v.type()->high))
        throwRuntime(scriptText("Wartość poza zakresem"), call.where, error_class::range);
    // Added as unsigned, so that stepping past an end of Int64 wraps instead of being undefined.
    return ordinalLike(v, static_cast<std::int64_t>(static_cast<std::uint64_t>(o) + static_cast<std::uint64_t>(by)));
}

Value succ(Engine &engine, const Expr &call) { return step(engine, call, 1); }
Value pred(Engine &engine, const Expr &call) { return step(engine, call, -1); }

// Works on the place of the first argument, not on its value, because the result has to be written
// back. The step defaults to 1.
Value incDec(Engine &engine, const Expr &call, int sign)
{
    const Place p = engine.place(*call.args[0]);
    const std::int64_t by = call.args.size() > 1 ? integerArg(engine, call, 1) : 1;
    const Value &v = *p.loc;
    if (!v.isOrdinal())
        argumentMismatch(call, 0, v, "Integer");
    // Dec is an addition of the negated step in wrapping arithmetic: for 10 and a step of 3 the
    // delta is 2^64 - 3, and the sum wraps to 7.
    const auto delta = static_cast<std::uint64_t>(by) * static_cast<std::uint64_t>(static_cast<std::int64_t>(sign));
    const auto next = static_cast<std::int64_t>(static_cast<std::uint64_t>(v.integer()) + delta);
    if (v.kind() == VKind::Enum && (next < 0 || next > v.type()->high))
        throwRuntime(scriptText("Wartość poza zakresem"), call.where, error_class::range);
    engine.store(p, ordinalLike(v, next), call.where);
    return Value();
}

Value inc(Engine &engine, const Expr &call) { return incDec(engine, call, 1); }
Value dec(Engine &engine, const Expr &call) { return incDec(engine, call, -1); }

// High and Low of a type, of a variable's declared type, or of an array or string value.
Value bound(Engine &engine, const Expr &call, bool high)
{
    // The type is asked first, and the argument is evaluated only if the type can't answer.
    const Expr &a = *call.args[0];
    // Stays null for variables whose type doesn't fix the bounds, such as dynamic arrays and
    // strings; these are measured by value further down.
    const Type *type = nullptr;
    if (a.kind == EKind::TypeRef)
        type = a.type;
    else if ((a.kind == EKind::Global || a.kind == EKind::Local) && a.type
             && (a.type->isOrdinal() || a.type->kind == TKind::StaticArray))
        type = a.type;
    if (type) {
        if (type->kind == TKind::StaticArray)
            return Value::fromInt(high ? type->high : type->low);
        // Only a type name can get here with a non-ordinal type, since variables were filtered
        // above.
        if (!type->isOrdinal())
            throwRuntime(scriptText("High i Low wymagają typu porządkowego"), call.where);
        // The bound is returned in the type's own kind, so High(Boolean) is a Boolean and not a
        // number.
        const std::int64_t o = high ? type->ordinalHigh() : type->ordinalLow();
        switch (type->kind) {
        case TKind::Char:
            return Value::fromChar(static_cast<unsigned char>(o));
        case TKind::Bool:
            return Value::fromBool(o != 0);
        case TKind::Enum:
            return Value::fromEnum(type, o);
        default:
            return Value::fromInt(o);
        }
    }
    const Value v = engine.eval(a);
    if (v.kind() == VKind::Array) {
        const ArrayData *arr = v.array();
        // Three items starting at 0 give Low 0 and High 2. An empty array gives a High one below
        // its Low, so a loop from Low to High doesn't run.
        return Value::fromInt(high ? arr->low + static_cast<std::int64_t>(arr->items.size()) - 1 : arr->low);
    }
    // Characters count from 1, so High is the length, and 0 for an empty string.
    if (v.kind() == VKind::Str)
        return Value::fromInt(high ? v.string().size() : 1);
    // Reached for an Enum whose type wasn't taken from the expression above; its ordinals start at
    // 0.
    if (v.kind() == VKind::Enum)
        return Value::fromEnum(v.type(), high ? v.type()->high : 0);
    argumentMismatch(call, 0, v, "Array");
}

Value high(Engine &engine, const Expr &call) { return bound(engine, call, true); }
Value low(Engine &engine, const Expr &call) { return bound(engine, call, false); }

}  // namespace

// Inc and Dec write to their first argument, so they are not pure and 1u sets bit 0 of placeArgs.
// High and Low may be folded.
const Builtin ordinalBuiltins[] = {
    {"chr", 1, 1, chr},
    {"ord", 1, 1, ord},
    {"succ", 1, 1, succ},
    {"pred", 1, 1, pred},
    {"inc", 1, 2, inc, false, 1u},
    {"dec", 1, 2, dec, false, 1u},
    {"high", 1, 1, high},
    {"low", 1, 1, low},
    {nullptr, 0, 0, nullptr},
};

}  // namespace platform::pascal

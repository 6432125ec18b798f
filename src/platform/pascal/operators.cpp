// The operators of expressions on values. Integer arithmetic wraps instead of overflowing.
#include "platform/pascal/engine.h"
#include "platform/pascal/exception_classes.h"

#include <cmath>

namespace platform::pascal {

namespace {

// Ends only by throwing, so compareValues and binaryOp can finish with a call to it and need no
// return value after it.
[[noreturn]] void mismatch(const Value &a, const Value &b, SourcePosition where)
{
    throwRuntime(scriptText("Niezgodne typy: ") + a.kindName() + " i " + b.kindName(), where);
}

// The sum is formed unsigned, where overflow is defined to wrap modulo 2^64; overflowing a signed
// type would be undefined. The largest Int64 plus 1 thus comes out as the smallest Int64. wrapSub
// and wrapMul rest on the same rule.
std::int64_t wrapAdd(std::int64_t a, std::int64_t b)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
std::int64_t wrapSub(std::int64_t a, std::int64_t b)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
std::int64_t wrapMul(std::int64_t a, std::int64_t b)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

// An integer as the width keeps it: Integer wraps to 32 bits signed, Cardinal unsigned.
std::int64_t narrowed(std::int64_t v, IntWidth width)
{
    switch (width) {
    case IntWidth::Signed32:
        // 2147483648 comes out as -2147483648 here, while the unsigned case below turns -1 into
        // 4294967295.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    case IntWidth::Unsigned32:
        return static_cast<std::uint32_t>(v);
    case IntWidth::Wide:
        break;
    }
    return v;
}

// Both directions shift an unsigned copy, so shr fills with zeros and does not keep the sign: -8
// shr 1 at Signed32 is 0xFFFFFFF8 >> 1, which is 2147483644. The count is masked because C++
// leaves a shift by the full width or more undefined; a 32-bit shift by 33 therefore moves one
// bit.
std::int64_t shifted(Op op, std::int64_t value, std::int64_t by, IntWidth width)
{
    if (width == IntWidth::Wide) {
        const auto x = static_cast<std::uint64_t>(value);
        const auto n = static_cast<unsigned>(by & 63);
        return static_cast<std::int64_t>(op == Op::Shl ? x << n : x >> n);
    }
    const auto x = static_cast<std::uint32_t>(value);
    const auto n = static_cast<unsigned>(by & 31);
    return narrowed(op == Op::Shl ? x << n : x >> n, width);
}

bool isBlank(const Value &v) { return v.kind() == VKind::Empty || v.kind() == VKind::Null; }

// Unassigned counts as 0 or '' next to a number or a text.
Value fillBlank(const Value &v, const Value &other)
{
    // Null goes through unchanged: only an unassigned value is filled in. When both operands are
    // unassigned, both become 0.
    if (v.kind() != VKind::Empty)
        return v;
    if (other.isText())
        return Value::fromString(QByteArray());
    return Value::fromInt(0);
}

// Gives -1, 0 or 1, and throws when the kinds have no common order. Two integers are compared
// before the real branch because a double cannot tell 9007199254740993 from 9007199254740992; only
// a pair with a real in it takes that loss.
int compareValues(const Value &a, const Value &b, SourcePosition where)
{
    if (a.kind() == VKind::Int && b.kind() == VKind::Int)
        return a.integer() < b.integer() ? -1 : a.integer() > b.integer() ? 1 : 0;
    if (a.isNumber() && b.isNumber()) {
        const double x = a.real(), y = b.real();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (a.isText() && b.isText()) {
        if (a.kind() == VKind::Char && b.kind() == VKind::Char)
            return a.integer() < b.integer() ? -1 : a.integer() > b.integer() ? 1 : 0;
        const int c = a.text().compare(b.text());
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    if (a.kind() == b.kind() && (a.kind() == VKind::Bool || a.kind() == VKind::Enum))
        return a.integer() < b.integer() ? -1 : a.integer() > b.integer() ? 1 : 0;
    mismatch(a, b, where);
}

// Settles the kinds that have equality but no order, then leaves the rest to compareValues, which
// throws on a mismatch. Null equals only Null. Objects and exceptions are equal when they are the
// same instance, whatever their contents.
bool equalValues(const Value &a, const Value &b, SourcePosition where)
{
    if (a.kind() == VKind::Null || b.kind() == VKind::Null)
        return a.kind() == b.kind();
    if ((a.kind() == VKind::Object || a.kind() == VKind::Exception)
        && (b.kind() == VKind::Object || b.kind() == VKind::Exception)) {
        if (a.kind() == VKind::Exception && b.kind() == VKind::Exception)
            return a.exception() == b.exception();
        return a.kind() == b.kind() && a.object() == b.object();
    }
    if (a.kind() == VKind::Set && b.kind() == VKind::Set)
        return a.set()->bits == b.set()->bits;
    // An array compared with an object value that holds no object is equal to it exactly when the
    // array has no items.
    if (a.kind() == VKind::Array && b.kind() == VKind::Object && !b.object())
        return a.array()->items.empty();
    return compareValues(a, b, where) == 0;
}

// The result is a new set, so neither operand changes even if other values share it. With [1, 2]
// and [2, 3], Add gives [1, 2, 3], Sub gives [1], and Mul, which takes the default branch, gives
// [2].
std::shared_ptr<SetData> setOp(Op op, const SetData &x, const SetData &y)
{
    auto r = std::make_shared<SetData>();
    switch (op) {
    case Op::Add:
        r->bits = x.bits | y.bits;
        break;
    case Op::Sub:
        r->bits = x.bits & ~y.bits;
        break;
    default:
        r->bits = x.bits & y.bits;
        break;
    }
    return r;
}

}  // namespace

std::int64_t ordinalOf(const Value &in, SourcePosition where)
{
    const Value &v = in.deref();
    if (v.isOrdinal())
        return v.integer();
    // A string of one character stands in for that character, so 'A' gives 65. The cast to
    // unsigned keeps bytes above 127 positive: byte 0xE9 gives 233 instead of a negative ordinal.
    if (v.kind() == VKind::Str && v.string().size() == 1)
        return static_cast<unsigned char>(v.string()[0]);
    throwRuntime(scriptText("Oczekiwano wartości porządkowej, a jest ") + v.kindName(), where);
}

// Integers are accepted as conditions too, with anything but 0 being true. Other kinds throw, an
// unassigned value included, since fillBlank is not applied here.
bool truth(const Value &in, SourcePosition where)
{
    const Value &v = in.deref();
    if (v.kind() == VKind::Bool)
        return v.integer() != 0;
    if (v.kind() == VKind::Int)
        return v.integer() != 0;
    throwRuntime(scriptText("Oczekiwano wartości logicznej, a jest ") + v.kindName(), where);
}

Value unaryOp(Op op, const Value &in, SourcePosition where, IntWidth width)
{
    const Value &a = in.deref();
    if (a.kind() == VKind::Null)
        return a;
    switch (op) {
    case Op::Neg:
        // Negation is 0 - a with wrapping, so the smallest Int64, which has no positive
        // counterpart, yields itself.
        if (a.kind() == VKind::Int)
            return Value::fromInt(wrapSub(0, a.integer()));
        if (a.kind() == VKind::Real)
            return Value::fromReal(-a.real());
        break;
    case Op::Pos:
        if (a.isNumber())
            return a;
        break;
    case Op::Not:
        if (a.kind() == VKind::Bool)
            return Value::fromBool(!a.boolean());
        // On integers this is a bitwise complement, and the width decides how it reads: not 0 is
        // -1 for Signed32 but 4294967295 for Unsigned32.
        if (a.kind() == VKind::Int)
            return Value::fromInt(narrowed(~a.integer(), width));
        break;
    default:
        break;
    }
    throwRuntime(scriptText("Niezgodny typ: ") + a.kindName(), where);
}

Value binaryOp(Op op, const Value &inA, const Value &inB, SourcePosition where, IntWidth width)
{
    // Each side is filled by looking at the original other side, not at its filled copy, so the
    // outcome does not depend on the order of these two lines.
    const Value a = fillBlank(inA.deref(), inB.deref());
    const Value b = fillBlank(inB.deref(), inA.deref());
    if (op == Op::Eq)
        return Value::fromBool(equalValues(a, b, where));
    if (op == Op::Ne)
        return Value::fromBool(!equalValues(a, b, where));
    // Equality and membership are decided before the test for blanks because they have their own
    // answer for Null: Null = Null is true, whereas the code below would return Null.
    if (op == Op::In) {
        if (b.kind() != VKind::Set)
            mismatch(a, b, where);
        const std::int64_t o = ordinalOf(a, where);
        // The range test comes first, so an ordinal outside 0 to 255 is simply not a member: 300
        // in [1, 2] is false and raises nothing.
        return Value::fromBool(o >= 0 && o < 256 && b.set()->bits.test(static_cast<size_t>(o)));
    }
    // Unassigned operands were already replaced, so this catches Null. Ordering against Null is
    // false and other operators yield Null, even for a zero divisor, because the division checks
    // come later.
    if (isBlank(a) || isBlank(b)) {
        if (op == Op::Lt || op == Op::Le || op == Op::Gt || op == Op::Ge)
            return Value::fromBool(false);
        return Value::null();
    }
    // Two integers stay in exact 64-bit arithmetic; a single real operand moves the whole
    // operation to double.
    const bool ints = a.kind() == VKind::Int && b.kind() == VKind::Int;
    switch (op) {
    case Op::Add:
        if (ints)
            return Value::fromInt(wrapAdd(a.integer(), b.integer()));
        if (a.isNumber() && b.isNumber())
            return Value::fromReal(a.real() + b.real());
        if (a.isText() && b.isText())
            return Value::fromString(a.text() + b.text());
        if (a.kind() == VKind::Set && b.kind() == VKind::Set)
            return Value::fromSet(setOp(op, *a.set(), *b.set()));
        break;
    case Op::Sub:
        if (ints)
            return Value::fromInt(wrapSub(a.integer(), b.integer()));
        if (a.isNumber() && b.isNumber())
            return Value::fromReal(a.real() - b.real());
        if (a.kind() == VKind::Set && b.kind() == VKind::Set)
            return Value::fromSet(setOp(op, *a.set(), *b.set()));
        break;
    case Op::Mul:
        if (ints)
            return Value::fromInt(wrapMul(a.integer(), b.integer()));
        if (a.isNumber() && b.isNumber())
            return Value::fromReal(a.real() * b.real());
        if (a.kind() == VKind::Set && b.kind() == VKind::Set)
            return Value::fromSet(setOp(op, *a.set(), *b.set()));
        break;
    case Op::Divide:
        if (a.isNumber() && b.isNumber()) {
            // This operator gives a real even for two integers, so 7 / 2 is 3.5. Its zero divisor
            // raises a different exception class from the one for div and mod, and scripts can
            // tell them apart.
            if (b.real() == 0)
                throwRuntime("Dzielenie przez zero", where, error_class::zeroDivide);
            return Value::fromReal(a.real() / b.real());
        }
        break;
    case Op::IntDiv:
    case Op::Mod:
        if (ints) {
            if (b.integer() == 0)
                throwRuntime("Dzielenie przez zero", where, error_class::divByZero);
            // The smallest Int64 divided by -1 does not fit in Int64, which is undefined in C++
            // for both / and %. Here the quotient wraps and the remainder is 0.
            if (b.integer() == -1)
                return Value::fromInt(op == Op::Mod ? 0 : wrapSub(0, a.integer()));
            // C++ truncates towards zero, so -7 div 2 is -3 and -7 mod 2 is -1.
            return Value::fromInt(op == Op::Mod ? a.integer() % b.integer() : a.integer() / b.integer());
        }
        break;
    case Op::And:
    case Op::Or:
    case Op::Xor:
        if (a.kind() == VKind::Bool && b.kind() == VKind::Bool) {
            const bool x = a.boolean(), y = b.boolean();
            return Value::fromBool(op == Op::And ? (x && y) : op == Op::Or ? (x || y) : (x != y));
        }
        if (ints) {
            const std::int64_t x = a.integer(), y = b.integer();
            return Value::fromInt(op == Op::And ? (x & y) : op == Op::Or ? (x | y) : (x ^ y));
        }
        break;
    case Op::Shl:
    case Op::Shr:
        // Among the binary operators only the shifts look at the width; sums, differences and
        // products wrap at 64 bits.
        if (ints)
            return Value::fromInt(shifted(op, a.integer(), b.integer(), width));
        break;
    case Op::Lt:
        return Value::fromBool(compareValues(a, b, where) < 0);
    case Op::Le:
        return Value::fromBool(compareValues(a, b, where) <= 0);
    case Op::Gt:
        return Value::fromBool(compareValues(a, b, where) > 0);
    case Op::Ge:
        return Value::fromBool(compareValues(a, b, where) >= 0);
    default:
        break;
    }
    mismatch(a, b, where);
}

}  // namespace platform::pascal

/*
 * Answers what running a script needs to know of a type: its bounds, a fresh value, how a value is
 * copied and whether it fits. Built-in types live in one table made on first use, and types are
 * compared by address, so aliases share an entry. coerce converts a value to a target type, using
 * wrapInteger for integers, copyForStore for records, static arrays and sets, and defaultValue for
 * an empty dynamic array; what does not fit ends in a runtime error.
 */
#include "platform/pascal/types.h"

#include <QHash>

namespace platform::pascal {

// The match is exact, so the caller passes the key in the case it was stored in. The result is -1
// when the name is absent.
int Type::fieldIndex(const QByteArray &key) const
{
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == key)
            return static_cast<int>(i);
    return -1;
}

std::int64_t Type::ordinalLow() const
{
    if (subrange)
        return low;
    switch (kind) {
    case TKind::Int:
        if (!isSigned)
            return 0;
        // A signed 8-bit type starts at -(1 << 7) = -128. 64 bits are taken apart because 1 << 63
        // does not fit the signed type.
        return bits >= 64 ? INT64_MIN : -(std::int64_t(1) << (bits - 1));
    case TKind::Enum:
        return 0;
    default:
        return 0;
    }
}

std::int64_t Type::ordinalHigh() const
{
    if (subrange)
        return high;
    switch (kind) {
    case TKind::Int:
        if (bits >= 64)
            return INT64_MAX;
        // 8 bits give 127 signed and 255 unsigned; 32 unsigned bits give 4294967295, which fits as
        // the arithmetic is 64-bit.
        return isSigned ? (std::int64_t(1) << (bits - 1)) - 1 : (std::int64_t(1) << bits) - 1;
    case TKind::Bool:
        return 1;
    case TKind::Char:
        return 255;
    case TKind::Enum:
        // Elements count from 0, so three names give 2 and none gives -1.
        return static_cast<std::int64_t>(names.size()) - 1;
    default:
        return 0;
    }
}

namespace builtin_types {

namespace {

Type makeInt(const char *name, int bits, bool isSigned)
{
    Type t;
    t.kind = TKind::Int;
    t.name = name;
    t.bits = bits;
    t.isSigned = isSigned;
    return t;
}

Type make(TKind kind, const char *name)
{
    Type t;
    t.kind = kind;
    t.name = name;
    return t;
}

// byName points at the table's own members, so a Table must not be copied or moved: the pointers
// would still lead to the old one.
struct Table {
    Type integer = makeInt("Integer", 32, true);
    Type int64 = makeInt("Int64", 64, true);
    Type cardinal = makeInt("Cardinal", 32, false);
    Type byte = makeInt("Byte", 8, false);
    Type word = makeInt("Word", 16, false);
    Type shortint = makeInt("ShortInt", 8, true);
    Type smallint = makeInt("SmallInt", 16, true);
    Type real = make(TKind::Real, "Real");
    Type boolean = make(TKind::Bool, "Boolean");
    Type character = make(TKind::Char, "Char");
    Type string = make(TKind::Str, "String");
    Type variant = make(TKind::Variant, "Variant");
    Type object = make(TKind::Object, "TObject");
    Type exception = make(TKind::ExceptionClass, "Exception");
    QHash<QByteArray, const Type *> byName;

    Table()
    {
        // Several names lead to one Type: `longint` and `integer` are the same type to the pointer
        // comparisons in coerce, and `single` or `tdatetime` is simply `real`. Keys are lower
        // case, unlike the names shown in messages.
        const std::pair<const char *, const Type *> names[] = {
            {"integer", &integer},    {"longint", &integer},    {"int64", &int64},      {"cardinal", &cardinal},
            {"longword", &cardinal},  {"dword", &cardinal},     {"byte", &byte},        {"word", &word},
            {"shortint", &shortint},  {"smallint", &smallint},  {"real", &real},        {"double", &real},
            {"extended", &real},      {"single", &real},        {"currency", &real},    {"tdatetime", &real},
            {"boolean", &boolean},    {"bytebool", &boolean},   {"wordbool", &boolean}, {"longbool", &boolean},
            {"char", &character},     {"ansichar", &character}, {"string", &string},    {"ansistring", &string},
            {"shortstring", &string}, {"widestring", &string},  {"variant", &variant},  {"olevariant", &variant},
            {"tobject", &object},     {"tcomponent", &object},  {"tcontrol", &object},  {"exception", &exception},
        };
        for (const auto &[key, type] : names)
            byName.insert(key, type);
    }
};

const Table &table()
{
    // Built at the first call, which C++ makes thread-safe, and alive until exit, so the pointers
    // handed out stay valid.
    static const Table t;
    return t;
}

}  // namespace

const Type *integer() { return &table().integer; }
const Type *int64() { return &table().int64; }
const Type *real() { return &table().real; }
const Type *boolean() { return &table().boolean; }
const Type *character() { return &table().character; }
const Type *string() { return &table().string; }
const Type *variant() { return &table().variant; }
const Type *object() { return &table().object; }
const Type *exception() { return &table().exception; }
const Type *find(const QByteArray &key) { return table().byName.value(key, nullptr); }

}  // namespace builtin_types

Value defaultValue(const Type *type)
{
    switch (type->kind) {
    case TKind::Int:
        return Value::fromInt(0);
    case TKind::Real:
        return Value::fromReal(0);
    case TKind::Bool:
        return Value::fromBool(false);
    case TKind::Char:
        return Value::fromChar(0);
    case TKind::Str:
        return Value::fromString(QByteArray());
    case TKind::Variant:
        return Value();
    case TKind::Enum:
        return Value::fromEnum(type, 0);
    case TKind::Set:
        return Value::fromSet(std::make_shared<SetData>());
    case TKind::StaticArray: {
        auto a = std::make_shared<ArrayData>();
        a->type = type;
        a->low = type->low;
        // Both bounds are included: `array[1..3]` has 3 - 1 + 1 = 3 items. Each is made by its own
        // call, so nested arrays and records share no storage.
        const std::int64_t n = type->high - type->low + 1;
        a->items.reserve(static_cast<size_t>(n));
        for (std::int64_t i = 0; i < n; ++i)
            a->items.push_back(defaultValue(type->element));
        return Value::fromArray(std::move(a));
    }
    case TKind::DynArray: {
        auto a = std::make_shared<ArrayData>();
        a->type = type;
        return Value::fromArray(std::move(a));
    }
    case TKind::Record: {
        auto r = std::make_shared<RecordData>();
        r->type = type;
        r->fields.reserve(type->fields.size());
        for (const Type *f : type->fields)
            r->fields.push_back(defaultValue(f));
        return Value::fromRecord(std::move(r));
    }
    case TKind::Object:
        return Value::fromObject(nullptr);
    case TKind::ExceptionClass:
        return Value::fromObject(nullptr);
    }
    return Value();
}

// Gives records, static arrays and sets value semantics: they sit behind shared pointers, so
// without a new object a change through one variable would show in another. The copy goes down
// into fields and items. A dynamic array comes back as it is, and so does an array with no type.
Value copyForStore(const Value &value)
{
    if (value.kind() == VKind::Record) {
        auto r = std::make_shared<RecordData>();
        r->type = value.record()->type;
        r->fields.reserve(value.record()->fields.size());
        for (const Value &f : value.record()->fields)
            r->fields.push_back(copyForStore(f));
        return Value::fromRecord(std::move(r));
    }
    if (value.kind() == VKind::Array && value.array()->type && value.array()->type->kind == TKind::StaticArray) {
        auto a = std::make_shared<ArrayData>();
        a->type = value.array()->type;
        a->low = value.array()->low;
        a->items.reserve(value.array()->items.size());
        for (const Value &item : value.array()->items)
            a->items.push_back(copyForStore(item));
        return Value::fromArray(std::move(a));
    }
    if (value.kind() == VKind::Set)
        return Value::fromSet(std::make_shared<SetData>(*value.set()));
    // A reference is replaced by a copy of what it points at, so the result is a value of its own
    // kind.
    if (value.kind() == VKind::Ref)
        return copyForStore(*value.target());
    return value;
}

std::int64_t wrapInteger(const Type *type, std::int64_t v)
{
    if (type->bits >= 64)
        return v;
    // Keeps the low bits: 300 in a Byte becomes 44. The 64-bit types left above because a shift by
    // 64 is undefined.
    const auto u = static_cast<std::uint64_t>(v) & ((std::uint64_t(1) << type->bits) - 1);
    // A set top bit means negative: 200 in a ShortInt is 0xC8, and filling the upper bits with
    // ones gives -56.
    if (type->isSigned && (u >> (type->bits - 1)))
        return static_cast<std::int64_t>(u | ~((std::uint64_t(1) << type->bits) - 1));
    return static_cast<std::int64_t>(u);
}

// No type, or one that is not an integer, counts as Wide, so null may be passed.
IntWidth intWidth(const Type *type)
{
    if (!type || type->kind != TKind::Int || type->bits >= 64)
        return IntWidth::Wide;
    // Byte, Word and the short ones act as Integer; Cardinal stays unsigned.
    return type->bits == 32 && !type->isSigned ? IntWidth::Unsigned32 : IntWidth::Signed32;
}

// A class derives from itself. The walk compares addresses and ends at a null parent, so a null
// `cls` gives false.
bool derivesFrom(const Type *cls, const Type *ancestor)
{
    for (const Type *t = cls; t; t = t->parent)
        if (t == ancestor)
            return true;
    return false;
}

namespace {

[[noreturn]] void incompatible(const Type *type, const Value &value, SourcePosition where)
{
    throwRuntime(scriptText("Niezgodne typy: ") + value.kindName() + " i " + type->name, where);
}

}  // namespace

// A case returns when the value fits and breaks when it does not, so everything left over reaches
// incompatible, which does not return.
Value coerce(const Type *type, const Value &in, SourcePosition where)
{
    const Value &value = in.deref();
    const VKind k = value.kind();
    // Empty and Null turn into the zero value of simple types but are refused by enums, sets,
    // static arrays and records.
    const bool blank = k == VKind::Empty || k == VKind::Null;
    switch (type->kind) {
    case TKind::Int:
        if (k == VKind::Int)
            return type->bits >= 64 ? value : Value::fromInt(wrapInteger(type, value.integer()));
        if (blank)
            return Value::fromInt(0);
        break;
    case TKind::Real:
        if (k == VKind::Real)
            return value;
        // An integer widens to Real; the Int case above has no counterpart, so a Real is refused
        // there and not cut silently.
        if (k == VKind::Int)
            return Value::fromReal(static_cast<double>(value.integer()));
        if (blank)
            return Value::fromReal(0);
        break;
    case TKind::Bool:
        if (k == VKind::Bool)
            return value;
        if (blank)
            return Value::fromBool(false);
        break;
    case TKind::Char:
        if (k == VKind::Char)
            return value;
        if (k == VKind::Str && value.string().size() == 1)
            return Value::fromChar(static_cast<unsigned char>(value.string()[0]));
        if (blank)
            return Value::fromChar(0);
        break;
    case TKind::Str:
        if (k == VKind::Str)
            return value;
        if (k == VKind::Char || blank)
            return Value::fromString(value.text());
        break;
    case TKind::Variant:
        // A Variant takes any kind, yet must not share storage with the record, static array or
        // set it came from.
        if (k == VKind::Record || k == VKind::Array || k == VKind::Set)
            return copyForStore(value);
        return value;
    case TKind::Enum:
        if (k == VKind::Enum && value.type() == type)
            return value;
        break;
    case TKind::Set:
        if (k == VKind::Set)
            return copyForStore(value);
        break;
    case TKind::StaticArray:
        if (k == VKind::Array && value.array()->type == type)
            return copyForStore(value);
        break;
    case TKind::DynArray:
        if (k == VKind::Array && value.array()->type == type)
            return value;
        // Two separately declared dynamic array types fit when they have the same element type;
        // the array is passed on without a new ArrayData, as in copyForStore.
        if (k == VKind::Array && value.array()->type && value.array()->type->kind == TKind::DynArray
            && value.array()->type->element == type->element)
            return value;
        // A null object value stands for the empty array.
        if (blank || (k == VKind::Object && !value.object()))
            return defaultValue(type);
        break;
    case TKind::Record:
        if (k == VKind::Record && value.record()->type == type)
            return copyForStore(value);
        break;
    case TKind::Object:
        if (k == VKind::Object || k == VKind::Exception)
            return value;
        if (blank)
            return Value::fromObject(nullptr);
        break;
    case TKind::ExceptionClass:
        // Which exception class the value has is not compared here.
        if (k == VKind::Exception || (k == VKind::Object && !value.object()))
            return value;
        if (blank)
            return Value::fromObject(nullptr);
        break;
    }
    incompatible(type, value, where);
}

}  // namespace platform::pascal

// Declared types: what a variable holds, its default value and the conversion on store.
#pragma once

#include "platform/pascal/value.h"

#include <QByteArray>
#include <vector>

namespace platform::pascal {

enum class TKind : std::uint8_t {
    Int,  // with a width and sign: Integer, Int64, Byte, Word, Cardinal ...
    Real,
    Bool,
    Char,
    Str,
    Variant,
    Enum,
    Set,
    StaticArray,
    DynArray,
    Record,
    Object,  // TObject and the host's classes
    ExceptionClass,
};

// The width integer operations of a value take, as its static type gives it: shl, shr, not,
// IntToHex and Format's %x of an Integer work on 32 bits. Wide: 64 bits, or not known.
enum class IntWidth : std::uint8_t { Wide, Signed32, Unsigned32 };

struct Type {
    TKind kind = TKind::Variant;
    QByteArray name;  // as declared, for messages
    int bits = 64;  // Int
    bool isSigned = true;  // Int
    std::int64_t low = 0;  // StaticArray bounds; Enum range; a subrange's bounds
    std::int64_t high = 0;
    const Type *element = nullptr;  // arrays and sets
    std::vector<QByteArray> names;  // Enum names as written; Record field keys (lower case)
    std::vector<const Type *> fields;  // Record field types
    const Type *parent = nullptr;  // ExceptionClass: its base class
    bool subrange = false;  // Int and Char: only low .. high

    // Record field index of a lower-case key, or -1.
    int fieldIndex(const QByteArray &key) const;
    bool isOrdinal() const
    {
        return kind == TKind::Int || kind == TKind::Bool || kind == TKind::Char || kind == TKind::Enum;
    }
    bool isCompoundValue() const { return kind == TKind::StaticArray || kind == TKind::Record; }
    std::int64_t ordinalLow() const;
    std::int64_t ordinalHigh() const;
};

// The built-in types, alive for the whole program.
namespace builtin_types {
const Type *integer();
const Type *int64();
const Type *real();
const Type *boolean();
const Type *character();
const Type *string();
const Type *variant();
const Type *object();
const Type *exception();
// A built-in type by lower-case name ("integer", "longint", "double" ...), or nullptr.
const Type *find(const QByteArray &key);
}  // namespace builtin_types

// Limits the store and the allocations check against; shared by a run's arrays.
struct MemoryLimits {
    qsizetype maxStringBytes = 256 * 1024 * 1024;
    std::int64_t maxArrayItems = 16 * 1024 * 1024;
};

// The value a fresh variable of the type holds (0, '', False, an empty record ...).
Value defaultValue(const Type *type);
// A deep copy of a record or static array (dynamic arrays inside stay shared).
Value copyForStore(const Value &value);
// Converts a value for storing into a variable of the type; throws "Niezgodne typy" when it
// cannot. Records and static arrays come back as copies.
Value coerce(const Type *type, const Value &value, SourcePosition where);
// Wraps an integer into the width of an Int type.
std::int64_t wrapInteger(const Type *type, std::int64_t v);
// The width integer operations on a value of the type take (Wide for any but Int).
IntWidth intWidth(const Type *type);
// Whether the exception class `cls` is `ancestor` or derives from it.
bool derivesFrom(const Type *cls, const Type *ancestor);

}  // namespace platform::pascal

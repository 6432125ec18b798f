// A script value: the interpreter's Variant. Strings are 8-bit bytes (1-based in the language).
// Records and static arrays copy on assignment; dynamic arrays are shared, as in Delphi.
#pragma once

#include "platform/pascal/script_error.h"

#include <QByteArray>
#include <QPointer>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

class QObject;

namespace platform::pascal {

struct Type;
class Value;

enum class VKind : std::uint8_t {
    Empty,  // Unassigned
    Null,
    Int,  // Integer and Int64 alike; typed variables keep their width on store
    Real,
    Bool,
    Char,
    Str,
    Enum,
    Set,
    Array,
    Record,
    Object,  // a host object or nil
    Exception,
    Ref,  // a var parameter: points at the variable it names
};

struct Compound {
    virtual ~Compound() = default;
};

// Frees the values' compounds without recursion, so a chain of a million nested arrays
// cannot exhaust the stack when it goes.
void releaseValues(std::vector<Value> &values);

struct ArrayData : Compound {
    ~ArrayData() override;
    const Type *type = nullptr;
    std::int64_t low = 0;
    std::vector<Value> items;
};

struct RecordData : Compound {
    ~RecordData() override;
    const Type *type = nullptr;
    std::vector<Value> fields;
};

struct SetData : Compound {
    std::bitset<256> bits;
};

struct ObjectData : Compound {
    QPointer<QObject> object;
};

struct ExceptionData : Compound {
    std::shared_ptr<ExceptionObject> exception;
};

class Value {
public:
    Value() : m_i(0) {}

    static Value null();
    static Value fromInt(std::int64_t v);
    static Value fromReal(double v);
    static Value fromBool(bool v);
    static Value fromChar(unsigned char c);
    static Value fromString(QByteArray s);
    static Value fromEnum(const Type *type, std::int64_t ordinal);
    static Value fromSet(std::shared_ptr<SetData> set);
    static Value fromArray(std::shared_ptr<ArrayData> array);
    static Value fromRecord(std::shared_ptr<RecordData> record);
    static Value fromObject(QObject *object);  // nullptr gives nil
    static Value fromException(std::shared_ptr<ExceptionObject> exception);
    // A reference to *target, which `keep` (when set) holds alive.
    static Value reference(Value *target, const Type *type, std::shared_ptr<Compound> keep);

    VKind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == VKind::Empty; }
    bool isNull() const { return m_kind == VKind::Null; }
    bool isNumber() const { return m_kind == VKind::Int || m_kind == VKind::Real; }
    bool isOrdinal() const
    {
        return m_kind == VKind::Int || m_kind == VKind::Bool || m_kind == VKind::Char || m_kind == VKind::Enum;
    }
    bool isText() const { return m_kind == VKind::Str || m_kind == VKind::Char; }

    std::int64_t integer() const { return m_i; }  // Int, Char, Bool, Enum: the ordinal
    double real() const { return m_kind == VKind::Real ? m_r : static_cast<double>(m_i); }
    bool boolean() const { return m_i != 0; }
    const QByteArray &string() const { return m_s; }
    QByteArray &string() { return m_s; }
    // Str and Char as bytes; Empty and Null as ''.
    QByteArray text() const;
    const Type *type() const { return m_type; }  // Enum: its type; Ref: the variable's type

    SetData *set() const { return static_cast<SetData *>(m_c.get()); }
    ArrayData *array() const { return static_cast<ArrayData *>(m_c.get()); }
    RecordData *record() const { return static_cast<RecordData *>(m_c.get()); }
    QObject *object() const;
    const std::shared_ptr<ExceptionObject> &exception() const;
    const std::shared_ptr<Compound> &compound() const { return m_c; }

    Value *target() const { return m_ref; }  // Ref
    // A Ref's target, or the value itself.
    const Value &deref() const { return m_kind == VKind::Ref ? *m_ref : *this; }

    // "Integer", "String" ... for messages.
    QByteArray kindName() const;

    std::shared_ptr<Compound> takeCompound() { return std::move(m_c); }

private:
    VKind m_kind = VKind::Empty;
    union {
        std::int64_t m_i;
        double m_r;
        Value *m_ref;
    };
    const Type *m_type = nullptr;
    QByteArray m_s;
    std::shared_ptr<Compound> m_c;
};

}  // namespace platform::pascal

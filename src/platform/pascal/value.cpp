/*
 * Builds script values and reads them back. Each factory sets the kind and fills one slot: the
 * shared integer, real and pointer union, the byte string, or a shared compound for sets, arrays,
 * records, objects and exceptions. When the last owner of an array or record goes, its destructor
 * passes the children to releaseValues, which works them off a per-thread list.
 */
#include "platform/pascal/value.h"

#include <QObject>

namespace platform::pascal {

namespace {
// The list of the outermost releaseValues call running on this thread, or null when none is.
// Nested calls find it here and add to it.
thread_local std::vector<std::shared_ptr<Compound>> *pendingRelease = nullptr;
}

void releaseValues(std::vector<Value> &values)
{
    std::vector<std::shared_ptr<Compound>> local;
    const bool outermost = !pendingRelease;
    if (outermost)
        pendingRelease = &local;
    // Taking the compound leaves an empty pointer behind, so the clear below cannot start a nested
    // destructor.
    for (Value &v : values)
        if (auto c = v.takeCompound())
            pendingRelease->push_back(std::move(c));
    values.clear();
    if (!outermost)
        return;
    // If a holds b and b holds c, releasing a's items queues b. Resetting b runs its destructor,
    // which queues c and returns, and the next turn frees c. The stack depth stays the same for
    // any length of chain.
    while (!local.empty()) {
        // Moved out before the reset, because the destructor it triggers may push onto this vector
        // and reallocate it.
        std::shared_ptr<Compound> last = std::move(local.back());
        local.pop_back();
        last.reset();
    }
    pendingRelease = nullptr;
}

ArrayData::~ArrayData() { releaseValues(items); }

RecordData::~RecordData() { releaseValues(fields); }

Value Value::null()
{
    Value v;
    v.m_kind = VKind::Null;
    return v;
}

Value Value::fromInt(std::int64_t i)
{
    Value v;
    v.m_kind = VKind::Int;
    v.m_i = i;
    return v;
}

Value Value::fromReal(double r)
{
    Value v;
    v.m_kind = VKind::Real;
    v.m_r = r;
    return v;
}

Value Value::fromBool(bool b)
{
    Value v;
    v.m_kind = VKind::Bool;
    v.m_i = b ? 1 : 0;
    return v;
}

Value Value::fromChar(unsigned char c)
{
    Value v;
    v.m_kind = VKind::Char;
    v.m_i = c;
    return v;
}

Value Value::fromString(QByteArray s)
{
    Value v;
    v.m_kind = VKind::Str;
    v.m_s = std::move(s);
    return v;
}

Value Value::fromEnum(const Type *type, std::int64_t ordinal)
{
    Value v;
    v.m_kind = VKind::Enum;
    v.m_i = ordinal;
    v.m_type = type;
    return v;
}

Value Value::fromSet(std::shared_ptr<SetData> set)
{
    Value v;
    v.m_kind = VKind::Set;
    v.m_c = std::move(set);
    return v;
}

Value Value::fromArray(std::shared_ptr<ArrayData> array)
{
    Value v;
    v.m_kind = VKind::Array;
    v.m_c = std::move(array);
    return v;
}

Value Value::fromRecord(std::shared_ptr<RecordData> record)
{
    Value v;
    v.m_kind = VKind::Record;
    v.m_c = std::move(record);
    return v;
}

Value Value::fromObject(QObject *object)
{
    Value v;
    v.m_kind = VKind::Object;
    // Nil is an Object value without a compound, which object() checks before it casts.
    if (object) {
        auto data = std::make_shared<ObjectData>();
        data->object = object;
        v.m_c = std::move(data);
    }
    return v;
}

Value Value::fromException(std::shared_ptr<ExceptionObject> exception)
{
    Value v;
    v.m_kind = VKind::Exception;
    auto data = std::make_shared<ExceptionData>();
    data->exception = std::move(exception);
    v.m_c = std::move(data);
    return v;
}

Value Value::reference(Value *target, const Type *type, std::shared_ptr<Compound> keep)
{
    Value v;
    // The target pointer shares storage with the integer and the real, so a reference must go
    // through deref() before its value is read.
    v.m_kind = VKind::Ref;
    v.m_ref = target;
    v.m_type = type;
    v.m_c = std::move(keep);
    return v;
}

QByteArray Value::text() const
{
    // A Char keeps its byte in the integer slot and leaves the string empty, so the one-byte
    // string is built here.
    if (m_kind == VKind::Char)
        return QByteArray(1, static_cast<char>(m_i));
    return m_s;
}

QObject *Value::object() const
{
    if (m_kind != VKind::Object || !m_c)
        return nullptr;
    // The QPointer clears itself when the QObject is destroyed, so a dead object reads as nil.
    return static_cast<ObjectData *>(m_c.get())->object.data();
}

const std::shared_ptr<ExceptionObject> &Value::exception() const
{
    // The function returns a reference, so the empty answer needs storage that outlives the call.
    static const std::shared_ptr<ExceptionObject> none;
    if (m_kind != VKind::Exception)
        return none;
    return static_cast<ExceptionData *>(m_c.get())->exception;
}

QByteArray Value::kindName() const
{
    switch (m_kind) {
    case VKind::Empty:
        return "Unassigned";
    case VKind::Null:
        return "Null";
    case VKind::Int:
        return "Integer";
    case VKind::Real:
        return "Real";
    case VKind::Bool:
        return "Boolean";
    case VKind::Char:
        return "Char";
    case VKind::Str:
        return "String";
    case VKind::Enum:
        return "Enum";
    case VKind::Set:
        return "Set";
    case VKind::Array:
        return "Array";
    case VKind::Record:
        return "Record";
    case VKind::Object:
        return "Object";
    case VKind::Exception:
        return "Exception";
    case VKind::Ref:
        return m_ref->kindName();
    }
    return "?";
}

}  // namespace platform::pascal

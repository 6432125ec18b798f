/*
 * Connects script values with QObject instances through Qt's meta-object system. A value going out
 * becomes a QVariant and is then converted to the type the property or parameter declares; a value
 * coming back passes through fromVariant. Reading a name tries a declared property, then a dynamic
 * one, then a method without arguments, while writing reaches declared properties only. Failures
 * are raised as run-time errors at the given source position.
 */
#include "platform/pascal/host_objects.h"

#include "platform/pascal/text_form.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>

namespace platform::pascal {

QVariant toVariant(const Value &in)
{
    const Value &v = in.deref();
    switch (v.kind()) {
    case VKind::Int:
        // Values that fit 32 bits go out as int and the rest as qlonglong: 2147483647 is still an
        // int, 2147483648 no longer.
        if (v.integer() >= INT32_MIN && v.integer() <= INT32_MAX)
            return QVariant(static_cast<int>(v.integer()));
        return QVariant(static_cast<qlonglong>(v.integer()));
    case VKind::Real:
        return QVariant(v.real());
    case VKind::Bool:
        return QVariant(v.boolean());
    case VKind::Char:
    case VKind::Str:
        return QVariant(textFromScript(v.text()));
    case VKind::Enum:
        return QVariant(static_cast<int>(v.integer()));
    case VKind::Object:
        return QVariant::fromValue(v.object());
    // The remaining kinds become an invalid QVariant, which fromVariant would turn into null.
    default:
        return QVariant();
    }
}

Value fromVariant(const QVariant &v)
{
    if (!v.isValid())
        return Value::null();
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return Value::fromBool(v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
        return Value::fromInt(v.toLongLong());
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        // Values above the Int64 maximum wrap to negative ones: 18446744073709551615 arrives as
        // -1.
        return Value::fromInt(static_cast<std::int64_t>(v.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return Value::fromReal(v.toDouble());
    case QMetaType::QString:
        return Value::fromString(scriptFromText(v.toString()));
    case QMetaType::QByteArray:
        // The bytes pass unchanged, while QString text goes through scriptFromText.
        return Value::fromString(v.toByteArray());
    case QMetaType::QChar:
        return Value::fromString(scriptFromText(QString(v.toChar())));
    case QMetaType::QObjectStar:
        return Value::fromObject(v.value<QObject *>());
    default:
        break;
    }
    // A pointer to a class derived from QObject has a metatype id of its own, so the switch misses
    // it and the flag is needed.
    if (v.metaType().flags() & QMetaType::PointerToQObject)
        return Value::fromObject(v.value<QObject *>());
    if (v.canConvert<QString>())
        return Value::fromString(scriptFromText(v.toString()));
    return Value::null();
}

namespace {

// Indexes run from the root class down, so when two property names differ only in case, the one
// from the base class is found.
int findProperty(const QMetaObject *meta, const QByteArray &name)
{
    for (int i = 0; i < meta->propertyCount(); ++i)
        if (qstricmp(meta->property(i).name(), name.constData()) == 0)
            return i;
    return -1;
}

[[noreturn]] void unknownMember(QObject *object, const QByteArray &name, SourcePosition where)
{
    throwRuntime(scriptText("Obiekt ") + object->metaObject()->className() + scriptText(" nie ma składowej ") + name,
                 where);
}

}  // namespace

Value readProperty(QObject *object, const QByteArray &name, SourcePosition where)
{
    const int i = findProperty(object->metaObject(), name);
    if (i >= 0)
        return fromVariant(object->metaObject()->property(i).read(object));
    // Unlike the search above, QObject::property compares names exactly, so a dynamic property
    // must be written in its own case.
    const QVariant dynamic = object->property(name.constData());
    if (dynamic.isValid())
        return fromVariant(dynamic);
    // A method without arguments reads like a property in Pascal.
    return invokeMethod(object, name, {}, where);
}

void writeProperty(QObject *object, const QByteArray &name, const Value &v, SourcePosition where)
{
    const int i = findProperty(object->metaObject(), name);
    if (i < 0)
        unknownMember(object, name, where);
    const QMetaProperty property = object->metaObject()->property(i);
    QVariant value = toVariant(v);
    // The conversion happens in place, so write gets the declared type. A value that cannot be
    // converted and a read-only property both end in the same error.
    if (!value.convert(property.metaType()) || !property.write(object, value))
        throwRuntime(scriptText("Nie można zapisać właściwości ") + name, where);
}

Value invokeMethod(QObject *object, const QByteArray &name, const std::vector<Value> &args, SourcePosition where)
{
    const QMetaObject *meta = object->metaObject();
    for (int m = 0; m < meta->methodCount(); ++m) {
        const QMetaMethod method = meta->method(m);
        // Overloads are told apart by the number of parameters but not by their types. The first
        // match is used, and an argument that does not convert throws instead of trying the next
        // one. The limit of 9 keeps the arrays below within bounds.
        if (method.access() != QMetaMethod::Public || qstricmp(method.name().constData(), name.constData()) != 0
            || method.parameterCount() != static_cast<int>(args.size()) || args.size() > 9)
            continue;
        // QGenericArgument stores bare pointers, so these variants have to stay alive and
        // unchanged until invoke returns.
        QVariant values[9];
        QByteArray typeNames[9];  // the arguments point into these
        QGenericArgument generic[9];
        for (int i = 0; i < method.parameterCount(); ++i) {
            values[i] = toVariant(args[static_cast<size_t>(i)]);
            if (!values[i].convert(method.parameterMetaType(i)))
                throwRuntime(scriptText("Niezgodny parametr metody ") + name, where);
            typeNames[i] = method.parameterTypeName(i);
            generic[i] = QGenericArgument(typeNames[i].constData(), values[i].constData());
        }
        QVariant result;
        QGenericReturnArgument ret;
        if (method.returnMetaType().isValid() && method.returnMetaType().id() != QMetaType::Void) {
            // Creates a value of the return type for invoke to write into. For a void method ret
            // stays empty and the script gets null.
            result = QVariant(method.returnMetaType());
            ret = QGenericReturnArgument(method.typeName(), result.data());
        }
        // The direct connection runs the method before invoke returns, so result is ready to read.
        // Array entries beyond the parameter count stay default-made, which ends the argument list
        // for Qt.
        if (!method.invoke(object, Qt::DirectConnection, ret, generic[0], generic[1], generic[2], generic[3],
                           generic[4], generic[5], generic[6], generic[7], generic[8]))
            throwRuntime(scriptText("Nie można wywołać metody ") + name, where);
        return result.isValid() ? fromVariant(result) : Value::null();
    }
    unknownMember(object, name, where);
}

}  // namespace platform::pascal

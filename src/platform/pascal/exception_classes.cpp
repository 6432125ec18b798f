/*
 * Builds one table of exception types on first use and answers lookups by lower-case key from it.
 * Each added type links to a parent, so EDivByZero reaches the base exception type through
 * EIntError. Both public functions read the same static table, so the pointers they return stay
 * valid and identical between calls.
 */
#include "platform/pascal/exception_classes.h"

#include <QHash>
#include <deque>

namespace platform::pascal {

namespace {

struct Classes {
    // A deque leaves its elements in place when push_back grows it, so the pointers kept in byKey
    // and in the parent links stay valid; a vector could move them.
    std::deque<Type> types;
    QHash<QByteArray, const Type *> byKey;

    const Type *add(const char *name, const Type *parent)
    {
        Type t;
        t.kind = TKind::ExceptionClass;
        t.name = name;
        t.parent = parent;
        types.push_back(t);
        byKey.insert(QByteArray(name).toLower(), &types.back());
        return &types.back();
    }

    Classes()
    {
        const Type *base = builtin_types::exception();
        byKey.insert("exception", base);
        add("EAbort", base);
        add("EConvertError", base);
        add("EVariantError", base);
        add("EStackOverflow", base);
        add("EOutOfMemory", base);
        add("EAccessViolation", base);
        add("EInOutError", base);
        const Type *intError = add("EIntError", base);
        add("EDivByZero", intError);
        add("ERangeError", intError);
        add("EIntOverflow", intError);
        const Type *mathError = add("EMathError", base);
        add("EZeroDivide", mathError);
        add("EInvalidOp", mathError);
        add("EOverflow", mathError);
    }
};

const Classes &classes()
{
    static const Classes c;
    return c;
}

}  // namespace

const Type *standardExceptionClass(const QByteArray &key) { return classes().byKey.value(key, nullptr); }

std::vector<const Type *> standardExceptionClasses()
{
    std::vector<const Type *> all;
    // The order is that of the hash, so a parent may come after its children.
    for (const Type *t : classes().byKey)
        all.push_back(t);
    return all;
}

}  // namespace platform::pascal

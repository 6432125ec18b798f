/*
 * Merges the six group tables into one hash on the first call and answers later lookups from it;
 * the match is exact, so the key must be lower case.
 */
#include "platform/pascal/builtins.h"

#include <QHash>

namespace platform::pascal {

const Builtin *findBuiltin(const QByteArray &key)
{
    static const QHash<QByteArray, const Builtin *> table = [] {
        QHash<QByteArray, const Builtin *> t;
        for (const Builtin *group :
             {stringBuiltins, mathBuiltins, ordinalBuiltins, dateTimeBuiltins, dialogBuiltins, conversionBuiltins})
            for (const Builtin *b = group; b->name; ++b)
                t.insert(b->name, b);
        return t;
    }();
    return table.value(key, nullptr);
}

}  // namespace platform::pascal

// The run-time library: built-in routines by name.
#pragma once

#include <QByteArray>

namespace platform::pascal {

class Engine;
struct Expr;
class Value;

using BuiltinFn = Value (*)(Engine &engine, const Expr &call);

struct Builtin {
    const char *name;  // lower case
    int minArgs;
    int maxArgs;
    BuiltinFn fn;
    bool pure = true;  // may be folded in a constant expression
    unsigned placeArgs = 0;  // bit i: argument i names a variable (Inc, SetLength ...)
};

// A built-in by lower-case name, or nullptr.
const Builtin *findBuiltin(const QByteArray &key);

// The tables of each group, ending with an entry whose name is nullptr.
extern const Builtin stringBuiltins[];
extern const Builtin mathBuiltins[];
extern const Builtin ordinalBuiltins[];
extern const Builtin dateTimeBuiltins[];
extern const Builtin dialogBuiltins[];
extern const Builtin conversionBuiltins[];

}  // namespace platform::pascal

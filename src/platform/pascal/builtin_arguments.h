// Reading the arguments of a built-in call with the kind it needs.
#pragma once

#include "platform/pascal/engine.h"

namespace platform::pascal {

inline SourcePosition argWhere(const Expr &call, int i) { return call.args[static_cast<size_t>(i)]->where; }

// Numbers the parameter from 1 in the message, so index 0 reads as "parametru 1". Being noreturn,
// it can end a switch or a function that must return a value.
[[noreturn]] inline void argumentMismatch(const Expr &call, int i, const Value &v, const char *wanted)
{
    throwRuntime(scriptText("Niezgodny typ parametru ") + QByteArray::number(i + 1) + " " + call.name + ": "
                     + v.kindName() + scriptText(" zamiast ") + wanted,
                 argWhere(call, i));
}

inline QByteArray textArg(Engine &engine, const Expr &call, int i)
{
    const Value v = engine.arg(call, i);
    if (!v.isText() && !v.isEmpty() && !v.isNull())
        argumentMismatch(call, i, v, "String");
    return v.text();
}

// Takes the Int kind alone: a Real is refused even when its value is whole, such as 2.0.
inline std::int64_t integerArg(Engine &engine, const Expr &call, int i)
{
    const Value v = engine.arg(call, i);
    if (v.kind() != VKind::Int)
        argumentMismatch(call, i, v, "Integer");
    return v.integer();
}

// Looser than integerArg: whatever isNumber() accepts is read through real().
inline double realArg(Engine &engine, const Expr &call, int i)
{
    const Value v = engine.arg(call, i);
    if (!v.isNumber())
        argumentMismatch(call, i, v, "Real");
    return v.real();
}

}  // namespace platform::pascal

// The names a part of the source sees: variables as frame slots, constants, types, routines.
#pragma once

#include "platform/pascal/syntax_tree.h"

#include <QHash>

namespace platform::pascal {

struct Symbol {
    enum class Kind : std::uint8_t { Var, Const, Type, Routine };
    Kind kind = Kind::Var;
    int level = 0;  // 0: global
    int slot = 0;
    bool readOnly = false;  // const parameters, the for loop's own variable is not
    const Type *type = nullptr;
    Value value;  // Const
    Routine *routine = nullptr;
};

struct Scope {
    int level = 0;
    Routine *routine = nullptr;  // the routine whose frame the scope's variables live in
    QHash<QByteArray, Symbol> names;
};

}  // namespace platform::pascal

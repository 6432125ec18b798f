// The syntax tree the parser builds and the interpreter walks. Names are resolved while parsing:
// a variable is a frame slot, a call names its routine or built-in; an unknown identifier
// becomes a request to the host.
#pragma once

#include "platform/pascal/source_position.h"
#include "platform/pascal/types.h"
#include "platform/pascal/value.h"

#include <memory>
#include <vector>

namespace platform::pascal {

struct Builtin;
struct Routine;
struct Stmt;

enum class Op : std::uint8_t {
    Add,
    Sub,
    Mul,
    Divide,  // '/'
    IntDiv,
    Mod,
    And,
    Or,
    Xor,
    Shl,
    Shr,
    Eq,
    Ne,
    Lt,
    Le,
    Gt,
    Ge,
    In,
    Neg,
    Pos,
    Not,
};

enum class EKind : std::uint8_t {
    Literal,  // value
    Global,  // slot of the global frame
    Local,  // slot, hops up the static chain (0: the running routine)
    Unary,  // op a
    Binary,  // op a b
    Call,  // routine, args, hops from the caller to the routine's parent frame
    BuiltinCall,  // builtin, args
    HostCall,  // name as written, args: the host's PluginGetValue
    Index,  // a[args]
    Member,  // a.name
    MethodCall,  // a.name(args) on a host object
    SetLiteral,  // args: elements; a Range node for "lo..hi"
    Range,  // a..b inside a set literal
    TypeRef,  // type (High(Integer), Low(TEnum))
    Cast,  // type(a)
    NewException,  // type.Create(args) / CreateFmt(args)
};

struct Expr {
    EKind kind;
    Op op = Op::Add;
    IntWidth width = IntWidth::Wide;  // of the value; Shl, Shr: of the left operand
    SourcePosition where;
    int depth = 1;  // height of the subtree; the parser bounds it
    int slot = 0;
    int hops = 0;
    bool flag = false;  // NewException: CreateFmt
    Value value;
    const Type *type = nullptr;  // Global/Local: the variable's type; TypeRef, Cast, NewException
    Routine *routine = nullptr;
    const Builtin *builtin = nullptr;
    QByteArray name;  // as written
    QByteArray key;  // lower case
    std::unique_ptr<Expr> a, b;
    std::vector<std::unique_ptr<Expr>> args;
    mutable const Type *cachedRecord = nullptr;  // Member: record type of the last lookup
    mutable int cachedField = -1;

    Expr(EKind k, SourcePosition w) : kind(k), where(w) {}
};

using ExprPtr = std::unique_ptr<Expr>;

enum class SKind : std::uint8_t {
    Empty,
    Assign,  // target = a, value = b
    Call,  // expression a
    Compound,  // body
    If,  // cond, then = body[0], else = other
    While,  // cond, body[0]
    Repeat,  // body, cond
    For,  // target a, from b, to cond, down flag, body[0]
    Case,  // selector cond, branches, other
    TryExcept,  // body, handlers, other (else part), plain (except without handlers)
    TryFinally,  // body, other = finally part
    Raise,  // a (none: re-raise)
    Break,
    Continue,
    Exit,  // a: the value of Exit(x)
};

struct CaseBranch {
    std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
    std::unique_ptr<Stmt> body;
};

struct ExceptHandler {
    const Type *cls = nullptr;  // nullptr in the plain form
    int slot = -1;  // "on E: ..." binding, a slot of the running routine's frame
    std::unique_ptr<Stmt> body;
};

struct Stmt {
    SKind kind;
    SourcePosition where;
    bool flag = false;
    ExprPtr a, b, cond;
    std::vector<std::unique_ptr<Stmt>> body;
    std::vector<std::unique_ptr<Stmt>> other;
    std::vector<CaseBranch> branches;
    std::vector<ExceptHandler> handlers;

    Stmt(SKind k, SourcePosition w) : kind(k), where(w) {}
};

using StmtPtr = std::unique_ptr<Stmt>;

enum class ParamMode : std::uint8_t { Value, Var, Const, Out };

struct Param {
    QByteArray name;
    const Type *type = nullptr;  // nullptr: untyped
    ParamMode mode = ParamMode::Value;
};

// A frame slot that needs a fresh value of its type at entry.
struct SlotInit {
    int slot;
    const Type *type;
    Value initial;  // typed constants: their value; otherwise Empty (the type's default)
};

struct Routine {
    QByteArray name;
    SourcePosition where;
    std::vector<Param> params;  // slots 0 .. n-1
    const Type *result = nullptr;  // functions
    int resultSlot = -1;
    int level = 1;  // nesting level of the body (1: a routine of the program or a unit)
    int frameSize = 0;
    std::vector<SlotInit> locals;
    StmtPtr body;  // nullptr while only declared (forward, interface)
};

struct Program {
    std::vector<std::unique_ptr<Routine>> routines;
    std::vector<std::unique_ptr<Type>> types;
    std::vector<StmtPtr> statements;  // unit initializations, then the main block, in order
    int globalSlots = 0;
    std::vector<SlotInit> globals;
    Routine *entry = nullptr;  // a unit's "function main", run after its initialization
};

}  // namespace platform::pascal

// The tree-walking evaluator of one run.
#pragma once

#include "platform/pascal/run_limits.h"
#include "platform/pascal/script_host.h"
#include "platform/pascal/syntax_tree.h"

#include <QElapsedTimer>
#include <cstdint>
#include <random>

namespace platform::pascal {

struct Frame {
    Value *values = nullptr;
    Frame *parent = nullptr;  // the frame of the enclosing routine
};

// A variable's storage: where it is, its declared type, and what keeps it alive.
struct Place {
    Value *loc = nullptr;
    const Type *type = nullptr;
    std::shared_ptr<Compound> keep;
};

enum class Flow : std::uint8_t { Normal, Break, Continue, Exit };

class Engine {
public:
    // `program` may be nullptr to fold constants while parsing.
    Engine(const Program *program, ScriptHost *host, const RunLimits &limits);
    ~Engine();
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    // Runs the unit initializations, the main block and a unit's main function. Throws ScriptError.
    void run();

    Value eval(const Expr &e);
    Value arg(const Expr &call, int i) { return eval(*call.args[static_cast<size_t>(i)]); }
    Place place(const Expr &e);
    void store(const Place &p, const Value &v, SourcePosition where);
    // A step of the run: counts statements, polls the host, checks the budget.
    void tick(SourcePosition where)
    {
        if (++m_steps >= m_nextCheck)
            checkpoint(where);
    }

    ScriptHost *host() const { return m_host; }
    const RunLimits &limits() const { return m_limits; }
    std::mt19937 &random() { return m_random; }
    std::int64_t steps() const { return m_steps; }
    // Throws "Brak pamięci" when a string of that length would pass the limit.
    void checkStringSize(qint64 bytes, SourcePosition where) const;

private:
    const Program *m_program;
    ScriptHost *m_host;
    RunLimits m_limits;
    std::unique_ptr<Value[]> m_globals;
    Frame m_globalFrame;
    Frame *m_frame = nullptr;
    int m_callDepth = 0;
    std::uintptr_t m_stackBase = 0;
    std::size_t m_stackBudget = 0;
    std::int64_t m_steps = 0;
    std::int64_t m_nextCheck = 0;
    QElapsedTimer m_sincePoll;
    std::size_t m_heapAtStart = 0;
    std::mt19937 m_random;
    std::vector<std::vector<std::unique_ptr<Value[]>>> m_framePool;  // by size: arrays of finished calls
    std::vector<ScriptError> m_handlingErrors;  // what the running except blocks handle, for "raise;"

    friend struct EngineAccess;

    void checkpoint(SourcePosition where);
    void checkStack(SourcePosition where) const;
    Flow exec(const Stmt &s);
    Flow execList(const std::vector<StmtPtr> &list);
    Flow execFor(const Stmt &s);
    Flow execCase(const Stmt &s);
    Flow execTryExcept(const Stmt &s);
    Flow execTryFinally(const Stmt &s);
    void execAssign(const Stmt &s);
    [[noreturn]] void execRaise(const Stmt &s);
    Value binary(const Expr &e);
    Value call(const Expr &e);
    Value callRoutine(const Routine &r, const Expr &e, Frame *parent);
    Value hostCall(const Expr &e);
    Value index(const Expr &e);
    Value member(const Expr &e);
    Value methodCall(const Expr &e);
    Value setLiteral(const Expr &e);
    Value newException(const Expr &e);
    Value cast(const Expr &e);
    Frame *frameAt(int hops) const
    {
        Frame *f = m_frame;
        for (int i = 0; i < hops; ++i)
            f = f->parent;
        return f;
    }
    Value &slotOf(const Expr &e)
    {
        if (e.kind == EKind::Global)
            return m_globals[static_cast<size_t>(e.slot)];
        return frameAt(e.hops)->values[e.slot];
    }
    // The storage an expression names; with `required` false, an empty Place when it names none.
    Place locate(const Expr &e, bool required);
    Place placeOrNull(const Expr &e) { return locate(e, false); }
    Place elementPlace(const Place &base, const Expr &indexExpr);
    Place fieldPlace(const Place &base, const Expr &member);
    void assignStringChar(const Place &text, const Expr &indexExpr, const Value &v);
    void setMember(const Value &owner, const Expr &member, const Value &v);
};

// Unary and binary operators on values; not, shl and shr work on the width given.
Value unaryOp(Op op, const Value &a, SourcePosition where, IntWidth width = IntWidth::Wide);
Value binaryOp(Op op, const Value &a, const Value &b, SourcePosition where, IntWidth width = IntWidth::Wide);
// Ordinal of an Int, Char, Bool or Enum value; throws otherwise.
std::int64_t ordinalOf(const Value &v, SourcePosition where);
bool truth(const Value &v, SourcePosition where);

}  // namespace platform::pascal

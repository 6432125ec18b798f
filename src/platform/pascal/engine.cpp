// The run, its checkpoints and the statements.
#include "platform/pascal/engine.h"

#include "platform/pascal/exception_classes.h"

#include <malloc.h>
#include <optional>
#include <pthread.h>
#include <span>

namespace platform::pascal {

namespace {

// Runs a parsed program by walking its statement tree. run sets up the budgets, fills the globals,
// executes the top-level statements and then calls the entry routine if there is one. exec picks
// the action for a statement and returns a Flow: loops consume Break and Continue, while Exit
// travels up to the routine call. Script errors travel as C++ ScriptError exceptions, which the
// try statements catch. Each statement first passes through tick, which calls checkpoint at
// intervals to test the limits. Variables are found through m_frame, so it must be put back
// whenever a call is left.
std::size_t heapInUse()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = mallinfo2();
    // Blocks that malloc maps separately are not part of uordblks, so hblkhd is added to count
    // large allocations too.
    return info.uordblks + info.hblkhd;
#else
    // A constant 0 keeps the growth test in checkpoint false, so maxHeapGrowth has no effect on
    // such platforms.
    return 0;
#endif
}

// Bytes of stack left below `here` in the running thread; 0 when unknown.
std::size_t stackLeft(std::uintptr_t here)
{
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0)
        return 0;
    void *low = nullptr;
    std::size_t size = 0;
    const int got = pthread_attr_getstack(&attr, &low, &size);
    // The attributes are destroyed before the result is tested, so the failing path releases them
    // too.
    pthread_attr_destroy(&attr);
    const auto bottom = reinterpret_cast<std::uintptr_t>(low);
    if (got != 0 || here <= bottom)
        return 0;
    return here - bottom;
}

// What evaluation below the last check may still need: deep expressions, the host's calls.
constexpr std::size_t stackMargin = 1536 * 1024;

// An error can carry just a class name with a null cls, as the stop error in checkpoint does. An
// unknown name counts as the base exception class.
const Type *classOf(const ExceptionObject &e)
{
    if (e.cls)
        return e.cls;
    if (const Type *t = standardExceptionClass(e.className.toLower()))
        return t;
    return builtin_types::exception();
}

Value freshValue(const SlotInit &init)
{
    return init.initial.isEmpty() ? defaultValue(init.type) : copyForStore(init.initial);
}

}  // namespace

Engine::Engine(const Program *program, ScriptHost *host, const RunLimits &limits)
        : m_program(program), m_host(host), m_limits(limits)
{
    // Without a program there are no slots; eval then refuses variables before slotOf could index
    // the missing array.
    if (m_program) {
        m_globals.reset(new Value[static_cast<size_t>(m_program->globalSlots)]);
        m_globalFrame.values = m_globals.get();
    }
    m_frame = &m_globalFrame;
}

Engine::~Engine()
{
    if (m_program) {
        std::vector<Value> globals;
        globals.reserve(static_cast<size_t>(m_program->globalSlots));
        for (int i = 0; i < m_program->globalSlots; ++i)
            globals.push_back(std::move(m_globals[static_cast<size_t>(i)]));
        releaseValues(globals);
    }
}

void Engine::run()
{
    // The address of a local marks the current stack position, and checkStack measures later calls
    // from it.
    char probe = 0;
    m_stackBase = reinterpret_cast<std::uintptr_t>(&probe);
    m_stackBudget = m_limits.stackBytes;
    if (m_stackBudget == 0) {
        const std::size_t left = stackLeft(m_stackBase);
        // With 8 MiB left the budget is 8192 - 1536 = 6656 KiB. At 3 MiB or less, or when the size
        // is unknown, it is a fixed 512 KiB.
        m_stackBudget = left > 2 * stackMargin ? left - stackMargin : 512 * 1024;
    }
    m_sincePoll.start();
    m_heapAtStart = heapInUse();
    m_steps = 0;
    m_nextCheck = m_limits.pollEveryStatements;
    if (m_limits.maxStatements > 0 && m_limits.maxStatements < m_nextCheck)
        m_nextCheck = m_limits.maxStatements;
    for (const SlotInit &init : m_program->globals)
        m_globals[static_cast<size_t>(init.slot)] = freshValue(init);
    m_frame = &m_globalFrame;
    for (const StmtPtr &s : m_program->statements)
        exec(*s);
    if (m_program->entry) {
        // callRoutine takes arguments and the error position from a call expression, so an empty
        // one is built here. The entry routine must therefore have no parameters.
        const Expr noArguments(EKind::Call, m_program->entry->where);
        callRoutine(*m_program->entry, noArguments, &m_globalFrame);
    }
}

void Engine::checkpoint(SourcePosition where)
{
    // tick runs before the statement does, so with a limit of 1000 step 1000 throws and its
    // statement is not executed. A limit of 0 or less turns the test off.
    if (m_limits.maxStatements > 0 && m_steps >= m_limits.maxStatements)
        throwLimit(scriptText("Przekroczono limit instrukcji"), where);
    // The host is asked and the heap measured only when pollIntervalMs has passed, however many
    // checks fall in between.
    if (m_sincePoll.elapsed() >= m_limits.pollIntervalMs) {
        m_sincePoll.restart();
        if (m_host && m_host->poll())
            throw ScriptError(ScriptError::Kind::Stopped,
                              std::make_shared<ExceptionObject>(
                                  ExceptionObject{"EAbort", scriptText("Skrypt został zatrzymany"), nullptr}),
                              where);
        const std::size_t heap = heapInUse();
        // Growth counts from the start of the run, so earlier allocations are not charged to the
        // script. The first comparison keeps the unsigned subtraction from wrapping when the heap
        // has shrunk.
        if (heap > m_heapAtStart && heap - m_heapAtStart > m_limits.maxHeapGrowth)
            throwLimit(scriptText("Brak pamięci"), where);
    }
    // With polls every 1000 steps and a limit of 2500, checks fall on steps 1000, 2000 and 2500,
    // so the limit is met exactly and not at 3000.
    m_nextCheck = m_steps + m_limits.pollEveryStatements;
    if (m_limits.maxStatements > 0 && m_limits.maxStatements < m_nextCheck)
        m_nextCheck = m_limits.maxStatements;
}

void Engine::checkStack(SourcePosition where) const
{
    char probe = 0;
    const auto here = reinterpret_cast<std::uintptr_t>(&probe);
    // This relies on a stack that grows towards lower addresses: the deeper the call, the smaller
    // the address of probe.
    if (m_stackBase > here && m_stackBase - here > m_stackBudget)
        throwRuntime(scriptText("Przepełnienie stosu"), where, error_class::stack);
}

void Engine::checkStringSize(qint64 bytes, SourcePosition where) const
{
    if (bytes > m_limits.memory.maxStringBytes || bytes < 0)
        throwRuntime(scriptText("Brak pamięci: tekst jest zbyt długi"), where, error_class::memory);
}

Flow Engine::execList(const std::vector<StmtPtr> &list)
{
    for (const StmtPtr &s : list) {
        const Flow f = exec(*s);
        if (f != Flow::Normal)
            return f;
    }
    return Flow::Normal;
}

Flow Engine::exec(const Stmt &s)
{
    tick(s.where);
    switch (s.kind) {
    case SKind::Empty:
        return Flow::Normal;
    case SKind::Assign:
        execAssign(s);
        return Flow::Normal;
    case SKind::Call:
        eval(*s.a);
        return Flow::Normal;
    case SKind::Compound:
        return execList(s.body);
    case SKind::If:
        if (truth(eval(*s.cond), s.cond->where))
            return exec(*s.body[0]);
        if (!s.other.empty())
            return exec(*s.other[0]);
        return Flow::Normal;
    case SKind::While:
        while (truth(eval(*s.cond), s.cond->where)) {
            tick(s.where);
            const Flow f = exec(*s.body[0]);
            // Continue needs no case here: like Normal, it goes on to the next test of the
            // condition.
            if (f == Flow::Break)
                break;
            if (f == Flow::Exit)
                return f;
        }
        return Flow::Normal;
    case SKind::Repeat:
        for (;;) {
            // A repeat with an empty body executes no statement, so without this step an endless
            // one would never reach checkpoint and could not be stopped.
            tick(s.where);
            const Flow f = execList(s.body);
            if (f == Flow::Break)
                break;
            if (f == Flow::Exit)
                return f;
            if (truth(eval(*s.cond), s.cond->where))
                break;
        }
        return Flow::Normal;
    case SKind::For:
        return execFor(s);
    case SKind::Case:
        return execCase(s);
    case SKind::TryExcept:
        return execTryExcept(s);
    case SKind::TryFinally:
        return execTryFinally(s);
    case SKind::Raise:
        // execRaise does not return, so control cannot run on into the Break case.
        execRaise(s);
    case SKind::Break:
        return Flow::Break;
    case SKind::Continue:
        return Flow::Continue;
    case SKind::Exit:
        if (s.a) {
            const Value v = eval(*s.a);
            store(place(*s.b), v, s.where);
        }
        return Flow::Exit;
    }
    return Flow::Normal;
}

// Both bounds are evaluated once, so changes the body makes to variables used in them do not alter
// the number of passes. An empty range, such as 5 to 4, leaves the counter untouched.
Flow Engine::execFor(const Stmt &s)
{
    const Place counter = place(*s.a);
    const Value from = eval(*s.b);
    const Value to = eval(*s.cond);
    const std::int64_t lo = ordinalOf(from, s.b->where);
    const std::int64_t hi = ordinalOf(to, s.cond->where);
    const bool down = s.flag;
    if (down ? lo < hi : lo > hi)
        return Flow::Normal;
    const Type *type = counter.type;
    // Builds the counter's value in the declared type; for a Variant or untyped counter the kind
    // of the start value decides, so a loop from 'a' yields characters.
    auto make = [&](std::int64_t i) {
        const TKind k = type && type->kind != TKind::Variant ? type->kind
                        : from.kind() == VKind::Char         ? TKind::Char
                        : from.kind() == VKind::Bool         ? TKind::Bool
                        : from.kind() == VKind::Enum         ? TKind::Enum
                                                             : TKind::Int;
        switch (k) {
        case TKind::Char:
            return Value::fromChar(static_cast<unsigned char>(i));
        case TKind::Bool:
            return Value::fromBool(i != 0);
        case TKind::Enum:
            return Value::fromEnum(type && type->kind == TKind::Enum ? type : from.type(), i);
        default:
            return Value::fromInt(type && type->kind == TKind::Int ? wrapInteger(type, i) : i);
        }
    };
    // The variable is rewritten from i at each pass, so a body that assigns to it does not change
    // the sequence.
    for (std::int64_t i = lo;;) {
        *counter.loc = make(i);
        tick(s.where);
        const Flow f = exec(*s.body[0]);
        if (f == Flow::Break)
            break;
        if (f == Flow::Exit)
            return f;
        // The end is tested before stepping, because stepping past a hi at the edge of the 64-bit
        // range would overflow. From 3 down to 1 the passes are 3, 2, 1.
        if (i == hi)
            break;
        down ? --i : ++i;
    }
    return Flow::Normal;
}

Flow Engine::execCase(const Stmt &s)
{
    const std::int64_t o = ordinalOf(eval(*s.cond), s.cond->where);
    // The first branch with a range holding the value wins, both ends included. Without a match
    // the else list runs, and an empty one does nothing.
    for (const CaseBranch &b : s.branches)
        for (const auto &[lo, hi] : b.ranges)
            if (o >= lo && o <= hi)
                return exec(*b.body);
    return execList(s.other);
}

namespace {

// Keeps the exceptions an except block handles, for "raise;".
struct Handling {
    std::vector<ScriptError> &stack;
    // The destructor removes the entry on every way out, thrown errors included. Nested handlers
    // stack up, so the last entry belongs to the innermost one.
    Handling(std::vector<ScriptError> &s, const ScriptError &e) : stack(s) { stack.push_back(e); }
    ~Handling() { stack.pop_back(); }
};

}  // namespace

Flow Engine::execTryExcept(const Stmt &s)
{
    std::optional<ScriptError> caught;
    Frame *const frame = m_frame;
    const int depth = m_callDepth;
    try {
        return execList(s.body);
    } catch (const ScriptError &e) {
        if (!e.catchable())
            throw;
        // The error is copied out so that the handler runs after this catch has ended; what the
        // handler raises goes to an outer try.
        caught = e;
    }
    m_frame = frame;
    m_callDepth = depth;
    Handling handling(m_handlingErrors, *caught);
    // With the flag set, s.other is the whole handler and no class is compared.
    if (s.flag)
        return execList(s.other);
    const Type *cls = classOf(*caught->exception());
    // Handlers are tried in order and the first match wins, so one for a base class hides later
    // ones for its descendants.
    for (const ExceptHandler &h : s.handlers) {
        if (!derivesFrom(cls, h.cls))
            continue;
        if (h.slot >= 0)
            m_frame->values[h.slot] = Value::fromException(caught->exception());
        return exec(*h.body);
    }
    if (!s.other.empty())
        return execList(s.other);
    throw *caught;
}

Flow Engine::execTryFinally(const Stmt &s)
{
    Flow f;
    Frame *const frame = m_frame;
    const int depth = m_callDepth;
    try {
        f = execList(s.body);
    } catch (const ScriptError &e) {
        // A stop or a used-up budget ends the run at once, without the finally parts.
        if (!e.catchable())
            throw;
        m_frame = frame;
        m_callDepth = depth;
        // An error raised by the finally part replaces the current one; otherwise the original
        // goes on unchanged.
        execList(s.other);
        throw;
    }
    const Flow g = execList(s.other);
    // A jump in the finally part overrides the body's: Exit in the body and Break in finally give
    // Break.
    return g != Flow::Normal ? g : f;
}

void Engine::execRaise(const Stmt &s)
{
    if (!s.a) {
        if (m_handlingErrors.empty())
            throwRuntime(scriptText("'raise' bez wyjątku poza blokiem except"), s.where);
        // This throws a copy, which survives when unwinding removes the stack entry.
        throw m_handlingErrors.back();
    }
    const Value v = eval(*s.a);
    if (v.kind() != VKind::Exception)
        throwRuntime(scriptText("Oczekiwano obiektu wyjątku"), s.a->where);
    throw ScriptError(ScriptError::Kind::Runtime, v.exception(), s.where);
}

void Engine::execAssign(const Stmt &s)
{
    const Expr &t = *s.a;
    const Expr &rhs = *s.b;
    if (t.kind == EKind::Global || t.kind == EKind::Local) {
        // s := s + a + b ...: append in place instead of copying the whole text each time.
        if (rhs.kind == EKind::Binary && rhs.op == Op::Add && t.type
            && (t.type->kind == TKind::Str || t.type->kind == TKind::Variant)) {
            constexpr int maxPieces = 16;
            const Expr *left = &rhs;
            const Expr *pieceArray[maxPieces];
            int count = 0;
            // The tree for s + a + b is (s + a) + b, so going down the left side collects b, then
            // a, and ends at s. With more than 16 pieces the walk stops at another +, and the
            // ordinary path below is taken.
            while (left->kind == EKind::Binary && left->op == Op::Add && count < maxPieces) {
                pieceArray[count++] = left->b.get();
                left = left->a.get();
            }
            const auto pieces = std::span<const Expr *const>(pieceArray, static_cast<size_t>(count));
            if (left->kind == t.kind && left->slot == t.slot && left->hops == t.hops) {
                Value *slot = &slotOf(t);
                if (slot->kind() == VKind::Ref)
                    slot = slot->target();
                if (slot->kind() == VKind::Str) {
                    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
                        const Value piece = eval(**it);
                        if (!piece.isText())
                            throwRuntime(scriptText("Niezgodne typy: String i ") + piece.kindName(), (*it)->where);
                        // Evaluating a piece can call a routine that assigns to this variable, so
                        // its kind is tested again before appending.
                        if (slot->kind() != VKind::Str)
                            throwRuntime(scriptText("Niezgodne typy"), t.where);
                        checkStringSize(qint64(slot->string().size()) + piece.text().size(), rhs.where);
                        if (piece.kind() == VKind::Char)
                            slot->string().append(static_cast<char>(piece.integer()));
                        else
                            slot->string().append(piece.string());
                    }
                    return;
                }
            }
        }
        Value v = eval(rhs);
        Value &slot = slotOf(t);
        // Plain integers skip coerce and are only wrapped to the declared type. A reference is
        // excluded because the value must go to its target, not replace the reference.
        if (v.kind() == VKind::Int && t.type && t.type->kind == TKind::Int && slot.kind() != VKind::Ref) {
            slot = Value::fromInt(wrapInteger(t.type, v.integer()));
            return;
        }
        if (slot.kind() == VKind::Ref)
            *slot.target() = coerce(slot.type(), v, s.where);
        else
            slot = coerce(t.type, v, s.where);
        return;
    }
    if (t.kind == EKind::Index) {
        const Value v = eval(rhs);
        Place base = place(*t.a);
        // The last index is held back, because a character of a string is no Value that a Place
        // could point to. For a[2, 5] with strings in a, the loop stops at a[2] and 5 goes to
        // assignStringChar.
        for (size_t i = 0; i + 1 < t.args.size(); ++i)
            base = elementPlace(base, *t.args[i]);
        if (base.loc->kind() == VKind::Str) {
            assignStringChar(base, *t.args.back(), v);
            return;
        }
        store(elementPlace(base, *t.args.back()), v, s.where);
        return;
    }
    // Member: a record field or a host object's property.
    const Value v = eval(rhs);
    if (t.a->kind == EKind::Global || t.a->kind == EKind::Local || t.a->kind == EKind::Index
        || t.a->kind == EKind::Member) {
        // An owner that is not storage, such as an object's property, gives an empty Place here
        // instead of an error and is evaluated as a value below.
        const Place base = placeOrNull(*t.a);
        if (base.loc && base.loc->kind() == VKind::Record) {
            store(fieldPlace(base, t), v, s.where);
            return;
        }
        if (base.loc) {
            setMember(*base.loc, t, v);
            return;
        }
    }
    setMember(eval(*t.a), t, v);
}

}  // namespace platform::pascal

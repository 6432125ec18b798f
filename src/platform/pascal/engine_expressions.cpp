// Expressions, variables' storage and calls.
#include "platform/pascal/builtins.h"
#include "platform/pascal/engine.h"
#include "platform/pascal/exception_classes.h"
#include "platform/pascal/format.h"
#include "platform/pascal/host_objects.h"

namespace platform::pascal {

namespace {

// The running frame, restored however a call ends.
struct FrameSwitch {
    // These are references, so the destructor writes back into the engine's own m_frame and
    // m_callDepth.
    Frame *&current;
    int &depth;
    Frame *saved;
    // saved takes the old frame in the initializer list, before the body overwrites current.
    FrameSwitch(Frame *&c, int &d, Frame *next) : current(c), depth(d), saved(c)
    {
        current = next;
        ++depth;
    }
    ~FrameSwitch()
    {
        current = saved;
        --depth;
    }
};

[[noreturn]] void nilObject(SourcePosition where)
{
    throwRuntime(scriptText("Obiekt jest pusty (nil)"), where, error_class::nilObject);
}

[[noreturn]] void outOfRange(std::int64_t i, SourcePosition where)
{
    throwRuntime(scriptText("Indeks poza zakresem: ") + QByteArray::number(static_cast<qlonglong>(i)), where,
                 error_class::range);
}

// Turns a script index into an offset from the low bound: with low = 1 and three items, index 3
// gives 2, while 0 and 4 raise a range error.
std::size_t arrayIndex(const ArrayData &a, std::int64_t i, SourcePosition where)
{
    const std::int64_t at = i - a.low;
    if (i < a.low || at >= static_cast<std::int64_t>(a.items.size()))
        outOfRange(i, where);
    return static_cast<std::size_t>(at);
}

}  // namespace

Value Engine::eval(const Expr &e)
{
    switch (e.kind) {
    case EKind::Literal:
        return e.value;
    case EKind::Global:
    case EKind::Local: {
        // While constants are folded there is no program, so a variable is a syntax error instead
        // of a slot to read.
        if (!m_program)
            throwSyntax(scriptText("Oczekiwano stałej"), e.where);
        const Value &v = slotOf(e);
        // A var parameter's slot holds a reference, so the value is read from the variable it
        // stands for.
        return v.kind() == VKind::Ref ? *v.target() : v;
    }
    case EKind::Unary:
        return unaryOp(e.op, eval(*e.a), e.where, e.width);
    case EKind::Binary:
        return binary(e);
    case EKind::Call:
        return call(e);
    case EKind::BuiltinCall:
        return e.builtin->fn(*this, e);
    case EKind::HostCall:
        return hostCall(e);
    case EKind::Index:
        return index(e);
    case EKind::Member:
        return member(e);
    case EKind::MethodCall:
        return methodCall(e);
    case EKind::SetLiteral:
        return setLiteral(e);
    case EKind::Range:
        // Ranges belong in set literals, and setLiteral takes them apart without calling eval on
        // the range itself.
        throwRuntime(scriptText("Zakres poza zbiorem"), e.where);
    case EKind::TypeRef:
        throwRuntime(scriptText("Oczekiwano wartości, a jest typ ") + e.type->name, e.where);
    case EKind::Cast:
        return cast(e);
    case EKind::NewException:
        return newException(e);
    }
    return Value();
}

Value Engine::binary(const Expr &e)
{
    Value a = eval(*e.a);
    if ((e.op == Op::And || e.op == Op::Or) && a.kind() == VKind::Bool) {
        // A false left side of and, or a true one of or, decides the result, so calls on the right
        // side do not run.
        if (e.op == Op::And ? !a.boolean() : a.boolean())
            return a;
        Value b = eval(*e.b);
        if (b.kind() == VKind::Bool)
            return b;
        return binaryOp(e.op, a, b, e.where, e.width);
    }
    Value b = eval(*e.b);
    if (a.kind() == VKind::Int && b.kind() == VKind::Int) {
        const std::int64_t x = a.integer(), y = b.integer();
        // Unsigned arithmetic wraps where signed overflow would be undefined: the largest 64-bit
        // integer plus 1 becomes the smallest.
        const auto ux = static_cast<std::uint64_t>(x), uy = static_cast<std::uint64_t>(y);
        switch (e.op) {
        case Op::Add:
            return Value::fromInt(static_cast<std::int64_t>(ux + uy));
        case Op::Sub:
            return Value::fromInt(static_cast<std::int64_t>(ux - uy));
        case Op::Mul:
            return Value::fromInt(static_cast<std::int64_t>(ux * uy));
        case Op::Mod:
            // Zero and negative divisors go to binaryOp. Among them -1 matters, as the smallest
            // 64-bit integer divided by it does not fit. C++ truncates towards zero, so -7 mod 3
            // is -1 and -7 div 3 is -2.
            if (y > 0)
                return Value::fromInt(x % y);
            break;
        case Op::IntDiv:
            if (y > 0)
                return Value::fromInt(x / y);
            break;
        case Op::Lt:
            return Value::fromBool(x < y);
        case Op::Le:
            return Value::fromBool(x <= y);
        case Op::Gt:
            return Value::fromBool(x > y);
        case Op::Ge:
            return Value::fromBool(x >= y);
        case Op::Eq:
            return Value::fromBool(x == y);
        case Op::Ne:
            return Value::fromBool(x != y);
        default:
            break;
        }
    } else if (a.isNumber() && b.isNumber()) {
        const double x = a.real(), y = b.real();
        switch (e.op) {
        case Op::Add:
            return Value::fromReal(x + y);
        case Op::Sub:
            return Value::fromReal(x - y);
        case Op::Mul:
            return Value::fromReal(x * y);
        case Op::Lt:
            return Value::fromBool(x < y);
        case Op::Gt:
            return Value::fromBool(x > y);
        // The remaining operators on reals, equality and division among them, are left to
        // binaryOp.
        default:
            break;
        }
    } else if (e.op == Op::Add && a.isText() && b.isText()) {
        // The length is tested before the joined text is built, so a refused one is never
        // allocated.
        checkStringSize(qint64(a.text().size()) + b.text().size(), e.where);
    }
    return binaryOp(e.op, a, b, e.where, e.width);
}

Place Engine::place(const Expr &e) { return locate(e, true); }

// Resolves an expression to its storage, working from the outermost owner inwards. With required
// false an expression without storage gives an empty Place, but a bad index or an unknown field
// still throws.
Place Engine::locate(const Expr &e, bool required)
{
    switch (e.kind) {
    case EKind::Global:
    case EKind::Local: {
        Value &v = slotOf(e);
        // A reference is followed to its target, so a var parameter passed on as another var
        // parameter points at the original variable and no chain of references builds up.
        if (v.kind() == VKind::Ref)
            return Place{v.target(), v.type(), v.compound()};
        return Place{&v, e.type, nullptr};
    }
    case EKind::Index: {
        Place base = locate(*e.a, required);
        if (!base.loc)
            return base;
        for (const ExprPtr &i : e.args) {
            // A character in a string is a byte and not a Value, so nothing can refer to it;
            // execAssign handles assignment to one separately.
            if (base.loc->kind() == VKind::Str)
                throwRuntime(scriptText("Znaku tekstu nie można przekazać jako zmiennej"), e.where);
            base = elementPlace(base, *i);
        }
        return base;
    }
    case EKind::Member: {
        Place base = locate(*e.a, required);
        if (!base.loc)
            return base;
        if (base.loc->kind() == VKind::Record)
            return fieldPlace(base, e);
        if (required)
            throwRuntime(scriptText("Właściwości obiektu nie można przekazać jako zmiennej"), e.where);
        // A property has no Value in memory; the caller has to write it through setMember.
        return Place{};
    }
    default:
        break;
    }
    if (required)
        throwRuntime(scriptText("Oczekiwano zmiennej"), e.where);
    return Place{};
}

Place Engine::elementPlace(const Place &base, const Expr &indexExpr)
{
    // The index is evaluated before the holder is inspected, since a call inside it may change
    // what the variable holds.
    const std::int64_t i = ordinalOf(eval(indexExpr), indexExpr.where);
    const Value &holder = *base.loc;
    if (holder.kind() != VKind::Array)
        throwRuntime(scriptText("Tego nie można indeksować: ") + holder.kindName(), indexExpr.where);
    ArrayData *a = holder.array();
    const std::size_t at = arrayIndex(*a, i, indexExpr.where);
    // The last part of the Place shares ownership of the array, which keeps it alive if the
    // variable is given another array meanwhile.
    return Place{&a->items[at], a->type ? a->type->element : builtin_types::variant(), holder.compound()};
}

Place Engine::fieldPlace(const Place &base, const Expr &member)
{
    RecordData *r = base.loc->record();
    // The field number is kept on the tree node together with the record type it was found for, so
    // a loop looks the name up once. A different record type at the same node causes a new lookup.
    if (member.cachedRecord != r->type) {
        member.cachedField = r->type->fieldIndex(member.key);
        member.cachedRecord = r->type;
    }
    if (member.cachedField < 0)
        throwRuntime(scriptText("Nieznane pole: ") + member.name, member.where);
    const auto at = static_cast<std::size_t>(member.cachedField);
    return Place{&r->fields[at], r->type->fields[at], base.loc->compound()};
}

// A place without a declared type accepts values as a Variant does. p.loc must not be null, so the
// result of placeOrNull has to be tested first.
void Engine::store(const Place &p, const Value &v, SourcePosition where)
{
    *p.loc = coerce(p.type ? p.type : builtin_types::variant(), v, where);
}

void Engine::assignStringChar(const Place &text, const Expr &indexExpr, const Value &v)
{
    const std::int64_t i = ordinalOf(eval(indexExpr), indexExpr.where);
    QByteArray &s = text.loc->string();
    // Positions count bytes from 1: in a text of three bytes 1 to 3 are valid, and position 3 is
    // byte 2 of the array.
    if (i < 1 || i > s.size())
        outOfRange(i, indexExpr.where);
    s[static_cast<qsizetype>(i - 1)] = static_cast<char>(ordinalOf(v, indexExpr.where));
}

void Engine::setMember(const Value &owner, const Expr &member, const Value &v)
{
    // Only host objects are written here. execAssign stores record fields through fieldPlace, so a
    // record that arrives here, such as a function's result, has no storage and is an error.
    if (owner.kind() == VKind::Object) {
        QObject *object = owner.object();
        if (!object)
            nilObject(member.where);
        writeProperty(object, member.name, v, member.where);
        return;
    }
    throwRuntime(scriptText("Nie można przypisać składowej ") + member.name + " (" + owner.kindName() + ")",
                 member.where);
}

Value Engine::index(const Expr &e)
{
    Value base = eval(*e.a);
    for (const ExprPtr &arg : e.args) {
        const std::int64_t i = ordinalOf(eval(*arg), arg->where);
        if (base.kind() == VKind::Str) {
            if (i < 1 || i > base.string().size())
                outOfRange(i, arg->where);
            // Going through unsigned char keeps bytes above 127 from turning negative. The result
            // is a Char, so a further index on it raises an error.
            base = Value::fromChar(static_cast<unsigned char>(base.string()[static_cast<qsizetype>(i - 1)]));
        } else if (base.kind() == VKind::Array) {
            const ArrayData *a = base.array();
            // The item is copied out before base is overwritten: base may be the last owner of the
            // array, and assigning straight from it could read freed storage.
            Value item = a->items[arrayIndex(*a, i, arg->where)];
            base = std::move(item);
        } else {
            throwRuntime(scriptText("Tego nie można indeksować: ") + base.kindName(), arg->where);
        }
    }
    return base;
}

Value Engine::member(const Expr &e)
{
    const Value base = eval(*e.a);
    switch (base.kind()) {
    case VKind::Record: {
        const RecordData *r = base.record();
        // Shares the node's cache with fieldPlace under the same rule: the number is valid only
        // for the record type stored beside it.
        if (e.cachedRecord != r->type) {
            e.cachedField = r->type->fieldIndex(e.key);
            e.cachedRecord = r->type;
        }
        if (e.cachedField < 0)
            throwRuntime(scriptText("Nieznane pole: ") + e.name, e.where);
        return r->fields[static_cast<std::size_t>(e.cachedField)];
    }
    case VKind::Exception:
        if (e.key == "message")
            return Value::fromString(base.exception()->message);
        if (e.key == "classname")
            return Value::fromString(base.exception()->className);
        break;
    case VKind::Object:
        if (!base.object())
            nilObject(e.where);
        return readProperty(base.object(), e.name, e.where);
    default:
        break;
    }
    throwRuntime(scriptText("Nieznana składowa: ") + e.name, e.where);
}

Value Engine::methodCall(const Expr &e)
{
    const Value base = eval(*e.a);
    std::vector<Value> args;
    args.reserve(e.args.size());
    // Arguments are evaluated from left to right before the receiver is tested for nil, so their
    // side effects happen even when the call then fails.
    for (const ExprPtr &a : e.args)
        args.push_back(eval(*a));
    if (base.kind() == VKind::Object) {
        if (!base.object())
            nilObject(e.where);
        return invokeMethod(base.object(), e.name, args, e.where);
    }
    // Host objects have already returned above; on other values free without arguments is accepted
    // and does nothing.
    if (e.key == "free" && args.empty())
        return Value();
    if (base.kind() == VKind::Exception || base.kind() == VKind::Record)
        if (args.empty())
            return member(e);
    throwRuntime(scriptText("Nieznana metoda: ") + e.name, e.where);
}

Value Engine::setLiteral(const Expr &e)
{
    auto set = std::make_shared<SetData>();
    auto add = [&](std::int64_t o, SourcePosition where) {
        if (o < 0 || o > 255)
            throwRuntime(scriptText("Element zbioru poza zakresem 0..255"), where, error_class::range);
        set->bits.set(static_cast<size_t>(o));
    };
    for (const ExprPtr &item : e.args) {
        if (item->kind == EKind::Range) {
            const std::int64_t lo = ordinalOf(eval(*item->a), item->where);
            const std::int64_t hi = ordinalOf(eval(*item->b), item->where);
            // A reversed range adds nothing, and its ends are not checked against 0..255.
            if (lo > hi)
                continue;
            // Checking both ends first lets the loop set bits unchecked and makes a huge range
            // fail at once. For 3..5 it sets bits 3, 4 and 5.
            add(lo, item->where);
            add(hi, item->where);
            for (std::int64_t o = lo; o <= hi; ++o)
                set->bits.set(static_cast<size_t>(o));
        } else {
            add(ordinalOf(eval(*item), item->where), item->where);
        }
    }
    return Value::fromSet(std::move(set));
}

Value Engine::newException(const Expr &e)
{
    QByteArray message = eval(*e.args[0]).text();
    // With the flag set, the first argument is a format text and the second supplies the values to
    // put into it.
    if (e.flag) {
        std::vector<IntWidth> widths;
        const std::vector<Value> args = formatArguments(*this, *e.args[1], &widths);
        message = formatText(*this, message, args, e.where, widths);
    }
    // The class is stored as a pointer beside its name, so classOf needs no lookup by name for
    // these exceptions.
    return Value::fromException(std::make_shared<ExceptionObject>(ExceptionObject{e.type->name, message, e.type}));
}

Value Engine::cast(const Expr &e)
{
    const Value v = eval(*e.a);
    const Type *t = e.type;
    switch (t->kind) {
    case TKind::Int:
        return Value::fromInt(wrapInteger(t, ordinalOf(v, e.where)));
    case TKind::Char:
        // Only the low 8 bits are kept: 321 & 0xFF is 65, the letter A.
        return Value::fromChar(static_cast<unsigned char>(ordinalOf(v, e.where) & 0xFF));
    case TKind::Bool:
        return Value::fromBool(ordinalOf(v, e.where) != 0);
    case TKind::Enum: {
        const std::int64_t o = ordinalOf(v, e.where);
        // An enumeration refuses values outside 0 to high, where the character cast would cut them
        // down.
        if (o < 0 || o > t->high)
            outOfRange(o, e.where);
        return Value::fromEnum(t, o);
    }
    case TKind::Real:
        if (v.isNumber())
            return Value::fromReal(v.real());
        break;
    case TKind::Str:
        if (v.isText() || v.isEmpty() || v.isNull())
            return Value::fromString(v.text());
        break;
    case TKind::Variant:
        return v;
    default:
        return coerce(t, v, e.where);
    }
    // Real and Str casts arrive here when the value is of a kind their cases do not take, and
    // coerce then decides.
    return coerce(t, v, e.where);
}

// The parent is found by going e.hops frames out from the running one, not simply set to the
// caller. With 0 hops it is the running frame itself, which lets a nested routine reach its
// encloser's variables.
Value Engine::call(const Expr &e) { return callRoutine(*e.routine, e, frameAt(e.hops)); }

Value Engine::callRoutine(const Routine &r, const Expr &e, Frame *parent)
{
    if (!r.body)
        throwRuntime(scriptText("Brak treści procedury: ") + r.name, e.where);
    // The depth limit counts calls while checkStack measures bytes; large expressions can use up
    // the stack in few calls.
    if (m_callDepth >= m_limits.maxCallDepth)
        throwRuntime(scriptText("Przepełnienie stosu"), e.where, error_class::stack);
    checkStack(e.where);
    const auto size = static_cast<size_t>(r.frameSize);
    std::unique_ptr<Value[]> frameValues;
    if (size < m_framePool.size() && !m_framePool[size].empty()) {
        // The array leaves the pool while in use, so a recursive call cannot be given the same
        // one.
        frameValues = std::move(m_framePool[size].back());
        m_framePool[size].pop_back();
    } else {
        frameValues.reset(new Value[size]);
    }
    // Arguments are evaluated while m_frame is still the caller's, so their names resolve there;
    // switching frames before this loop would break that. The call must supply an expression for
    // each parameter.
    for (size_t i = 0; i < r.params.size(); ++i) {
        const Param &p = r.params[i];
        const Expr &a = *e.args[i];
        if (p.mode == ParamMode::Var || p.mode == ParamMode::Out) {
            Place pl = place(a);
            // The reference takes over keep, so an array element passed this way stays alive while
            // the callee runs. The parameter's type serves only when the place has none.
            frameValues[i] = Value::reference(pl.loc, pl.type ? pl.type : p.type, std::move(pl.keep));
        } else {
            frameValues[i] = coerce(p.type, eval(a), a.where);
        }
    }
    // The result slot and the locals are set anew at each call, so nothing carries over from an
    // earlier one.
    if (r.resultSlot >= 0)
        frameValues[static_cast<size_t>(r.resultSlot)] = defaultValue(r.result);
    for (const SlotInit &init : r.locals)
        frameValues[static_cast<size_t>(init.slot)] = init.initial.isEmpty() ? defaultValue(init.type)
                                                                             : copyForStore(init.initial);
    Frame frame{frameValues.get(), parent};
    {
        // The inner block ends the switch right after the body, also when an error leaves it. The
        // Flow from exec is dropped, which is where an Exit stops.
        FrameSwitch running(m_frame, m_callDepth, &frame);
        exec(*r.body);
    }
    // The result is moved out before the slots are emptied below.
    Value result = r.resultSlot >= 0 ? std::move(frameValues[static_cast<size_t>(r.resultSlot)]) : Value();
    // Small frames go back to a pool (emptied), so a call in a loop does not allocate.
    constexpr size_t pooledSizes = 32, pooledPerSize = 64;
    // Frames of 0 to 31 slots are pooled, up to 64 of each size. Others are freed by unique_ptr,
    // as is the frame of a call left by an exception.
    if (size < pooledSizes) {
        // Emptying the slots now releases what they held, instead of keeping it alive in the pool
        // until the next call of that size.
        for (size_t i = 0; i < size; ++i)
            frameValues[i] = Value();
        if (m_framePool.size() <= size)
            m_framePool.resize(size + 1);
        if (m_framePool[size].size() < pooledPerSize)
            m_framePool[size].push_back(std::move(frameValues));
    }
    return result;
}

Value Engine::hostCall(const Expr &e)
{
    std::vector<Value> args;
    args.reserve(e.args.size());
    for (const ExprPtr &a : e.args)
        args.push_back(eval(*a));
    Value result = Value::null();
    // With no host, or when it returns false, the name is reported as unknown. A reference
    // returned by the host becomes null, so none gets into the values of expressions.
    if (m_host && m_host->getValue(e.name, args, result))
        return result.kind() == VKind::Ref ? Value::null() : result;
    throwRuntime(scriptText("Nieznany identyfikator: ") + e.name, e.where);
}

}  // namespace platform::pascal

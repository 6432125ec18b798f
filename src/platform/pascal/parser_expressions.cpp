// Expressions, with names resolved to slots, routines, built-ins or host requests.
#include "platform/pascal/builtins.h"
#include "platform/pascal/engine.h"
#include "platform/pascal/parser.h"

#include <algorithm>

namespace platform::pascal {

// Turns tokens into an Expr tree by recursive descent, one method per precedence level:
// comparisons call sums, sums call terms, terms call factors, and a factor that starts with a name
// goes through the designator and identifier methods. They share m_pos, and each consumes the
// tokens it recognises and leaves the next one to its caller. Literal operands are folded as nodes
// are built. Width and depth are computed from the children, so children must be attached, with
// their own values set, before a node is measured and checked against maxExprDepth.
void Parser::checkDepth(const Expr &e)
{
    if (e.depth > maxExprDepth)
        failAt(scriptText("Wyrażenie jest zbyt złożone"), e.where);
}

namespace {

// Reads the stored depth of direct children instead of walking the tree, so building stays cheap
// but a child with an unset depth would spoil the result. Children of depth 1 and 2 give 3; a node
// without children gives 1.
int heightOf(const Expr &e)
{
    int h = 0;
    if (e.a)
        h = std::max(h, e.a->depth);
    if (e.b)
        h = std::max(h, e.b->depth);
    for (const ExprPtr &x : e.args)
        h = std::max(h, x->depth);
    return h + 1;
}

// Where the text of an expression begins: its leftmost operand.
SourcePosition startOf(const Expr &e)
{
    const Expr *x = &e;
    // These nodes carry the position of their operator, bracket or dot, so the walk goes down the
    // left side: an error about a[1].b points at a.
    while ((x->kind == EKind::Binary || x->kind == EKind::Index || x->kind == EKind::Member) && x->a)
        x = x->a.get();
    return x->where;
}

bool isPlace(const Expr &e)
{
    // Looks at the outermost node alone. A named constant fails because it has already become a
    // Literal, and parentheses leave no node, so (x) passes like x.
    return e.kind == EKind::Global || e.kind == EKind::Local || e.kind == EKind::Index || e.kind == EKind::Member;
}

// The declared type of what a designator names, where the parser knows it.
const Type *staticType(const Expr &e)
{
    // Null means the type is not known here, which is an ordinary answer and not an error.
    switch (e.kind) {
    case EKind::Global:
    case EKind::Local:
    case EKind::Cast:
        return e.type;
    case EKind::Call:
        return e.routine->result;
    case EKind::Index: {
        const Type *t = staticType(*e.a);
        // One step per index expression: for an array of array of Integer, a[i] gives the inner
        // array and a[i, j] gives Integer. Indexing anything else, such as a string, yields null
        // and ends the loop.
        for (size_t i = 0; t && i < e.args.size(); ++i)
            t = t->kind == TKind::StaticArray || t->kind == TKind::DynArray ? t->element : nullptr;
        return t;
    }
    case EKind::Member: {
        const Type *t = staticType(*e.a);
        // The key was lower-cased by parseDesignator. A base that is unknown or not a record gives
        // -1, hence null.
        const int field = t && t->kind == TKind::Record ? t->fieldIndex(e.key) : -1;
        return field >= 0 ? t->fields[static_cast<size_t>(field)] : nullptr;
    }
    default:
        return nullptr;
    }
}

IntWidth valueWidth(const Value &v)
{
    // 2147483647 is Signed32 and 2147483648 is Wide. Unsigned32 does not come from a bare value,
    // so a Cardinal plus the literal 1 is a mix and becomes Wide.
    return v.kind() == VKind::Int && v.integer() >= INT32_MIN && v.integer() <= INT32_MAX ? IntWidth::Signed32
                                                                                          : IntWidth::Wide;
}

// Integer with Integer stays Integer, Cardinal with Cardinal Cardinal; a mix is Int64.
IntWidth combined(IntWidth a, IntWidth b) { return a == b ? a : IntWidth::Wide; }

IntWidth binaryWidth(Op op, IntWidth a, IntWidth b)
{
    switch (op) {
    case Op::Add:
    case Op::Sub:
    case Op::Mul:
    case Op::IntDiv:
    case Op::Mod:
    case Op::And:
    case Op::Or:
    case Op::Xor:
        return combined(a, b);
    case Op::Shl:
    // The shift count has no say in the width: an Integer shifted by an Int64 stays Signed32.
    case Op::Shr:
        return a;
    default:
        return IntWidth::Wide;
    }
}

// Negating a Cardinal can go below zero, which Unsigned32 cannot hold, so that one case widens.
IntWidth unaryWidth(Op op, IntWidth a) { return op == Op::Neg && a == IntWidth::Unsigned32 ? IntWidth::Wide : a; }

// A folded constant keeps its width while its value fits it.
IntWidth foldedWidth(IntWidth rule, const Value &v)
{
    if (v.kind() != VKind::Int)
        return IntWidth::Wide;
    const std::int64_t n = v.integer();
    if (rule == IntWidth::Signed32 && n >= INT32_MIN && n <= INT32_MAX)
        return rule;
    if (rule == IntWidth::Unsigned32 && n >= 0 && n <= UINT32_MAX)
        return rule;
    return IntWidth::Wide;
}

IntWidth builtinWidth(const Expr &call)
{
    const QByteArray name = call.builtin->name;
    // A missing argument counts as Wide, so this can run on a call with fewer arguments than a
    // branch asks for.
    const auto arg = [&call](size_t i) { return i < call.args.size() ? call.args[i]->width : IntWidth::Wide; };
    if (name == "length" || name == "pos" || name == "ord" || name == "strtoint" || name == "strtointdef"
        || name == "random" || name == "comparetext")
        return IntWidth::Signed32;
    if (name == "abs" || name == "sqr" || name == "succ" || name == "pred")
        return arg(0);
    if (name == "max" || name == "min")
        return combined(arg(0), arg(1));
    if ((name == "high" || name == "low") && !call.args.empty()) {
        // The argument may be a type name, as in High(Integer), or a designator whose declared
        // type is looked up. A type that is not an integer, or not known, gives Signed32.
        const Type *t = call.args[0]->kind == EKind::TypeRef ? call.args[0]->type : staticType(*call.args[0]);
        return t && t->kind == TKind::Int ? intWidth(t) : IntWidth::Signed32;
    }
    return IntWidth::Wide;
}

}  // namespace

ExprPtr Parser::makeLiteral(Value v, SourcePosition where)
{
    auto e = std::make_unique<Expr>(EKind::Literal, where);
    // Must come before the move below, which leaves v without its value.
    e->width = valueWidth(v);
    e->value = std::move(v);
    return e;
}

ExprPtr Parser::makeBinary(Op op, ExprPtr a, ExprPtr b, SourcePosition where)
{
    const IntWidth width = binaryWidth(op, a->width, b->width);
    // Folding works from the bottom up: 2 * 3 + 4 becomes 6 + 4 and then 10. With a variable x, x
    // + 1 + 2 groups as (x + 1) + 2, so nothing folds.
    if (a->kind == EKind::Literal && b->kind == EKind::Literal) {
        try {
            // The operands are not moved here, so they are still intact for the ordinary node
            // below if the operation throws. The folded literal is placed at its left operand,
            // while an error reports the operator.
            ExprPtr folded = makeLiteral(binaryOp(op, a->value, b->value, where, width), a->where);
            // makeLiteral judged the width by value alone. This puts back the operation's rule:
            // 4294967296 - 4294967295 is 1, yet stays Wide because both operands were.
            folded->width = foldedWidth(width, folded->value);
            return folded;
        } catch (const ScriptError &) {
            // left for the run, where try/except can catch it
        }
    }
    auto e = std::make_unique<Expr>(EKind::Binary, where);
    e->op = op;
    e->width = width;
    e->a = std::move(a);
    e->b = std::move(b);
    e->depth = heightOf(*e);
    // A long chain such as a + b + c + ... is built in a loop, without adding to the nesting
    // count, but each operator makes the tree one level higher. This check is what bounds it.
    checkDepth(*e);
    return e;
}

ExprPtr Parser::variableRef(const Symbol &s, SourcePosition where)
{
    auto e = std::make_unique<Expr>(s.level == 0 ? EKind::Global : EKind::Local, where);
    e->slot = s.slot;
    // Counts the levels between the use and the declaration: code at level 2 using a level 1
    // variable gets 1, and a variable of the current level gets 0.
    e->hops = level() - s.level;
    e->type = s.type;
    e->width = intWidth(s.type);
    e->flag = s.readOnly;
    return e;
}

bool Parser::isConstantTree(const Expr &e) const
{
    // Variables, routine calls, host calls, indexing and members fall to the default and are
    // refused. TypeRef is accepted so that High(Integer) can be part of a constant.
    switch (e.kind) {
    case EKind::Literal:
    case EKind::TypeRef:
        return true;
    case EKind::Unary:
    case EKind::Binary:
    case EKind::SetLiteral:
    case EKind::Range:
    case EKind::Cast:
        break;
    case EKind::BuiltinCall:
        if (!e.builtin->pure)
            return false;
        break;
    default:
        return false;
    }
    if ((e.a && !isConstantTree(*e.a)) || (e.b && !isConstantTree(*e.b)))
        return false;
    return std::all_of(e.args.begin(), e.args.end(), [this](const ExprPtr &x) { return isConstantTree(*x); });
}

Value Parser::constantValue(ExprPtr e)
{
    if (!isConstantTree(*e))
        failAt(scriptText("Oczekiwano stałej"), e->where);
    // The engine gets null for its first two arguments, so the tree must have passed
    // isConstantTree first. An operation that threw during folding is evaluated again here, and
    // its error goes on to the caller.
    Engine folding(nullptr, nullptr, RunLimits{});
    return folding.eval(*e);
}

Value Parser::parseConstExpression() { return constantValue(parseExpression()); }

ExprPtr Parser::parseExpression()
{
    // Parentheses, indexes and arguments all recurse through this method, so counting here covers
    // them.
    enter();
    ExprPtr left = parseSimpleExpression();
    for (;;) {
        const SourcePosition where = tok().where;
        Op op;
        switch (tok().kind) {
        case Tok::Equal:
            op = Op::Eq;
            break;
        case Tok::NotEqual:
            op = Op::Ne;
            break;
        case Tok::Less:
            op = Op::Lt;
            break;
        case Tok::LessEqual:
            op = Op::Le;
            break;
        case Tok::Greater:
            op = Op::Gt;
            break;
        case Tok::GreaterEqual:
            op = Op::Ge;
            break;
        case Tok::KwIn:
            op = Op::In;
            break;
        default:
            leave();
            return left;
        }
        ++m_pos;
        // Comparisons share one level and group to the left: a = b = c is (a = b) = c. As "and"
        // belongs to terms, a > 0 and b > 0 reads as (a > (0 and b)) > 0, so conditions need
        // parentheses.
        left = makeBinary(op, std::move(left), parseSimpleExpression(), where);
    }
}

ExprPtr Parser::parseSimpleExpression()
{
    ExprPtr left = parseTerm();
    for (;;) {
        const SourcePosition where = tok().where;
        Op op;
        switch (tok().kind) {
        case Tok::Plus:
            op = Op::Add;
            break;
        case Tok::Minus:
            op = Op::Sub;
            break;
        case Tok::KwOr:
            op = Op::Or;
            break;
        case Tok::KwXor:
            op = Op::Xor;
            break;
        default:
            return left;
        }
        ++m_pos;
        // "or" and "xor" rank with plus and minus. Grouping is to the left, so 10 - 3 - 2 is 5.
        left = makeBinary(op, std::move(left), parseTerm(), where);
    }
}

ExprPtr Parser::parseTerm()
{
    ExprPtr left = parseFactor();
    for (;;) {
        const SourcePosition where = tok().where;
        Op op;
        switch (tok().kind) {
        case Tok::Star:
            op = Op::Mul;
            break;
        case Tok::Slash:
            op = Op::Divide;
            break;
        case Tok::KwDiv:
            op = Op::IntDiv;
            break;
        case Tok::KwMod:
            op = Op::Mod;
            break;
        case Tok::KwAnd:
            op = Op::And;
            break;
        case Tok::KwShl:
            op = Op::Shl;
            break;
        case Tok::KwShr:
            op = Op::Shr;
            break;
        default:
            return left;
        }
        ++m_pos;
        // "and" and the shifts rank with multiplication: 1 + 2 shl 3 is 1 + 16, that is 17.
        left = makeBinary(op, std::move(left), parseFactor(), where);
    }
}

ExprPtr Parser::parseFactor()
{
    // Refers to the token itself, not to the current position, so it still describes this token
    // after m_pos moves on.
    const Token &t = tok();
    const SourcePosition where = t.where;
    switch (t.kind) {
    case Tok::Integer:
        ++m_pos;
        return makeLiteral(Value::fromInt(t.integer), where);
    case Tok::Real:
        ++m_pos;
        return makeLiteral(Value::fromReal(t.real), where);
    case Tok::String:
        ++m_pos;
        // A one-byte literal is a Char, while '' and 'ab' are strings. The cast keeps codes above
        // 127 from turning negative.
        if (t.text.size() == 1)
            return makeLiteral(Value::fromChar(static_cast<unsigned char>(t.text[0])), where);
        return makeLiteral(Value::fromString(t.text), where);
    case Tok::KwNil:
        ++m_pos;
        return makeLiteral(Value::fromObject(nullptr), where);
    case Tok::LParen: {
        ++m_pos;
        ExprPtr e = parseExpression();
        expect(Tok::RParen);
        // Suffixes are read by parseDesignator, which starts from a name, so (a).b and (a)[1] are
        // rejected with a clear message.
        if (at(Tok::Dot) || at(Tok::LBracket))
            fail(scriptText("Oczekiwano operatora"));
        return e;
    }
    case Tok::LBracket:
        return parseSetLiteral();
    case Tok::KwNot:
    case Tok::Minus:
    case Tok::Plus: {
        ++m_pos;
        const Op op = t.kind == Tok::KwNot ? Op::Not : t.kind == Tok::Minus ? Op::Neg : Op::Pos;
        // A run of signs or "not" recurses straight into parseFactor, bypassing the count in
        // parseExpression, so it is counted here. The operand is a single factor: -x mod 3 is (-x)
        // mod 3.
        enter();
        ExprPtr operand = parseFactor();
        leave();
        const IntWidth width = unaryWidth(op, operand->width);
        if (operand->kind == EKind::Literal) {
            try {
                ExprPtr folded = makeLiteral(unaryOp(op, operand->value, where, width), where);
                // -2147483648 stays Wide although it fits an Integer, because its operand
                // 2147483648 was already Wide.
                folded->width = foldedWidth(width, folded->value);
                return folded;
            } catch (const ScriptError &) {
                // left for the run, where try/except can catch it
            }
        }
        auto e = std::make_unique<Expr>(EKind::Unary, where);
        e->op = op;
        e->width = width;
        e->a = std::move(operand);
        e->depth = heightOf(*e);
        checkDepth(*e);
        return e;
    }
    case Tok::Identifier:
        return parseDesignator();
    case Tok::At:
        fail(scriptText("Wskaźniki nie są obsługiwane"));
    default:
        break;
    }
    fail(scriptText("Oczekiwano wyrażenia, a jest ") + tokenName(t.kind));
}

ExprPtr Parser::parseSetLiteral()
{
    auto e = std::make_unique<Expr>(EKind::SetLiteral, tok().where);
    expect(Tok::LBracket);
    enter();
    if (!at(Tok::RBracket)) {
        do {
            const SourcePosition where = tok().where;
            ExprPtr item = parseExpression();
            if (accept(Tok::DotDot)) {
                auto range = std::make_unique<Expr>(EKind::Range, where);
                range->a = std::move(item);
                range->b = parseExpression();
                // The enclosing set reads this depth. The range needs no check of its own, since
                // the set is at least one level higher and is checked below.
                range->depth = heightOf(*range);
                item = std::move(range);
            }
            e->args.push_back(std::move(item));
        } while (accept(Tok::Comma));
    }
    expect(Tok::RBracket);
    leave();
    e->depth = heightOf(*e);
    checkDepth(*e);
    return e;
}

std::vector<ExprPtr> Parser::parseArguments()
{
    std::vector<ExprPtr> args;
    expect(Tok::LParen);
    enter();
    // Empty parentheses give no arguments, but a trailing comma is an error because an expression
    // must follow it. Callers check the count.
    if (!at(Tok::RParen)) {
        do {
            args.push_back(parseExpression());
        } while (accept(Tok::Comma));
    }
    expect(Tok::RParen);
    leave();
    return args;
}

ExprPtr Parser::parseDesignator()
{
    ExprPtr e = parseIdentifier();
    for (;;) {
        const SourcePosition where = tok().where;
        if (accept(Tok::LBracket)) {
            auto index = std::make_unique<Expr>(EKind::Index, where);
            // Each suffix wraps what was read so far, so a.b[1] is an Index over a Member over a.
            // Here a[i, j] makes one node with two arguments and a[i][j] makes two nodes;
            // staticType gives both the same type.
            index->a = std::move(e);
            enter();
            do {
                index->args.push_back(parseExpression());
            } while (accept(Tok::Comma));
            leave();
            expect(Tok::RBracket);
            e = std::move(index);
        } else if (accept(Tok::Dot)) {
            auto member = std::make_unique<Expr>(EKind::Member, where);
            member->a = std::move(e);
            member->name = expectIdentifier();
            member->key = member->name.toLower();
            // Parentheses decide the kind: x.Foo is a Member and x.Foo() a MethodCall, even with
            // no arguments.
            if (at(Tok::LParen)) {
                member->kind = EKind::MethodCall;
                member->args = parseArguments();
            }
            e = std::move(member);
        } else if (at(Tok::Caret)) {
            fail(scriptText("Wskaźniki nie są obsługiwane"));
        } else {
            return e;
        }
        e->width = intWidth(staticType(*e));
        e->depth = heightOf(*e);
        checkDepth(*e);
    }
}

ExprPtr Parser::parseIdentifier()
{
    const SourcePosition where = tok().where;
    const QByteArray name = expectIdentifier();
    const QByteArray key = name.toLower();
    ExprPtr e;
    // Names resolve in a fixed order: declared symbols, built-in types, built-in routines, then
    // the host. A script's own declaration therefore hides a built-in of the same name.
    const Symbol *sym = lookup(key);
    // Declared outside the "if" because sym may point to it for the rest of the method.
    Symbol builtinType;
    if (!sym) {
        // Integer, Int64, Char ... as type names: High(Integer), Integer(x).
        if (const Type *t = builtin_types::find(key); t && t->kind != TKind::ExceptionClass) {
            builtinType.kind = Symbol::Kind::Type;
            builtinType.type = t;
            sym = &builtinType;
        }
    }
    if (sym) {
        switch (sym->kind) {
        case Symbol::Kind::Var:
            return variableRef(*sym, where);
        case Symbol::Kind::Const:
            // The constant's value replaces its name, so it takes part in folding and fails
            // isPlace.
            return makeLiteral(sym->value, where);
        case Symbol::Kind::Type:
            if (at(Tok::LParen)) {
                e = std::make_unique<Expr>(EKind::Cast, where);
                e->type = sym->type;
                auto args = parseArguments();
                if (args.size() != 1)
                    failAt(scriptText("Rzutowanie bierze jeden argument"), where);
                e->a = std::move(args[0]);
            } else if (sym->type->kind == TKind::ExceptionClass && accept(Tok::Dot)) {
                const QByteArray method = expectIdentifier().toLower();
                if (method != "create" && method != "createfmt")
                    failAt(scriptText("Nieznana metoda: ") + method, where);
                e = std::make_unique<Expr>(EKind::NewException, where);
                e->type = sym->type;
                e->flag = method == "createfmt";
                if (at(Tok::LParen))
                    e->args = parseArguments();
                // Create takes one argument and CreateFmt two. Leaving out the parentheses counts
                // as none and fails here.
                if (e->args.size() != (e->flag ? 2u : 1u))
                    failAt(scriptText("Niepoprawna liczba parametrów: ") + method, where);
            } else {
                e = std::make_unique<Expr>(EKind::TypeRef, where);
                e->type = sym->type;
                return e;
            }
            break;
        case Symbol::Kind::Routine: {
            Routine *r = sym->routine;
            // Directly before ":=" a function's name means its result variable, provided the
            // function is among the open scopes, so a nested routine can also set the result of an
            // enclosing one. Elsewhere the name is a call, which is how recursion is written.
            if (r->result && at(Tok::Assign)) {
                for (const Scope &s : m_scopes)
                    if (s.routine == r) {
                        Symbol result;
                        result.level = r->level;
                        result.slot = r->resultSlot;
                        result.type = r->result;
                        return variableRef(result, where);
                    }
            }
            e = std::make_unique<Expr>(EKind::Call, where);
            e->routine = r;
            e->name = name;
            // r->level is the level of the routine's body, and its declaration sits one lower.
            // Calling a level 1 routine from level 0 gives 0 hops; calling it from its own body
            // gives 1.
            e->hops = level() - (r->level - 1);
            if (at(Tok::LParen))
                e->args = parseArguments();
            if (e->args.size() != r->params.size())
                failAt(scriptText("Niepoprawna liczba parametrów: ") + name, where);
            for (size_t i = 0; i < r->params.size(); ++i)
                if ((r->params[i].mode == ParamMode::Var || r->params[i].mode == ParamMode::Out)
                    && !isPlace(*e->args[i]))
                    failAt(scriptText("Parametr var wymaga zmiennej: ") + r->params[i].name, startOf(*e->args[i]));
            break;
        }
        }
    } else if (const Builtin *b = findBuiltin(key)) {
        e = std::make_unique<Expr>(EKind::BuiltinCall, where);
        e->builtin = b;
        e->name = name;
        if (at(Tok::LParen))
            e->args = parseArguments();
        const int n = static_cast<int>(e->args.size());
        if (n < b->minArgs || n > b->maxArgs)
            failAt(scriptText("Niepoprawna liczba parametrów: ") + name, where);
        // Bit i of placeArgs marks argument i as one that must be a variable: a mask of 5 marks
        // the first and third.
        for (int i = 0; i < n; ++i)
            if ((b->placeArgs >> i) & 1u) {
                if (!isPlace(*e->args[static_cast<size_t>(i)]))
                    failAt(scriptText("Parametr var wymaga zmiennej: ") + name,
                           startOf(*e->args[static_cast<size_t>(i)]));
                // variableRef sets this flag for read-only symbols, which pass isPlace and so need
                // a separate test.
                if (e->args[static_cast<size_t>(i)]->flag)
                    failAt(scriptText("Nie można przypisać do stałej"), e->args[static_cast<size_t>(i)]->where);
            }
    } else {
        // An unknown name is no syntax error here: it becomes a host request, with or without
        // parentheses, keeping both the written spelling and the lower-case key.
        e = std::make_unique<Expr>(EKind::HostCall, where);
        e->name = name;
        e->key = key;
        if (at(Tok::LParen))
            e->args = parseArguments();
    }
    // Has to wait until the arguments are attached, because builtinWidth reads their widths and
    // types.
    if (e->kind == EKind::BuiltinCall)
        e->width = builtinWidth(*e);
    else if (e->kind == EKind::Call || e->kind == EKind::Cast)
        e->width = intWidth(staticType(*e));
    e->depth = heightOf(*e);
    checkDepth(*e);
    return e;
}

}  // namespace platform::pascal

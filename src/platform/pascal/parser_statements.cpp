// Statements: assignment and calls, if, case, loops, try, raise, Break, Continue, Exit.
#include "platform/pascal/parser.h"

#include "platform/pascal/engine.h"

namespace platform::pascal {

StmtPtr Parser::parseCompound()
{
    auto s = std::make_unique<Stmt>(SKind::Compound, tok().where);
    expect(Tok::KwBegin);
    parseStatementList(s->body, Tok::KwEnd);
    expect(Tok::KwEnd);
    return s;
}

// Appends to `into` until one of the end tokens is next and leaves that token unread, because the
// caller decides what it means: parseTry tells `except` from `finally` by it.
void Parser::parseStatementList(std::vector<StmtPtr> &into, Tok end1, Tok end2, Tok end3)
{
    // Each round returns, consumes a semicolon or fails. parseStatement may consume nothing, as at
    // a stray `else`, so going round again without a semicolon would loop forever.
    for (;;) {
        if (at(end1) || at(end2) || at(end3))
            return;
        StmtPtr s = parseStatement();
        // Empty statements are dropped only in lists: `a;;b` stores two. A loop or branch keeps
        // its Empty node as the body.
        if (s->kind != SKind::Empty)
            into.push_back(std::move(s));
        if (accept(Tok::Semicolon))
            continue;
        if (at(end1) || at(end2) || at(end3))
            return;
        fail(scriptText("Oczekiwano ';', a jest ")
             + (at(Tok::Identifier) ? "'" + tok().text + "'" : tokenName(tok().kind)));
    }
}

StmtPtr Parser::parseStatement()
{
    enter();
    StmtPtr s;
    switch (tok().kind) {
    case Tok::KwBegin:
        s = parseCompound();
        break;
    case Tok::KwIf:
        s = parseIf();
        break;
    case Tok::KwWhile:
        s = parseWhile();
        break;
    case Tok::KwRepeat:
        s = parseRepeat();
        break;
    case Tok::KwFor:
        s = parseFor();
        break;
    case Tok::KwCase:
        s = parseCase();
        break;
    case Tok::KwTry:
        s = parseTry();
        break;
    case Tok::KwRaise:
        s = parseRaise();
        break;
    case Tok::KwWith:
        fail(scriptText("Instrukcja 'with' nie jest obsługiwana"));
    // These tokens end a statement, so nothing is consumed and the caller sees them. `while c do;`
    // and `if c then else x` thus still get a body node, and body[0] exists.
    case Tok::Semicolon:
    case Tok::KwEnd:
    case Tok::KwUntil:
    case Tok::KwExcept:
    case Tok::KwFinally:
    case Tok::KwElse:
        s = std::make_unique<Stmt>(SKind::Empty, tok().where);
        break;
    default:
        s = parseSimpleStatement();
        break;
    }
    leave();
    return s;
}

StmtPtr Parser::parseIf()
{
    auto s = std::make_unique<Stmt>(SKind::If, tok().where);
    expect(Tok::KwIf);
    s->cond = parseExpression();
    expect(Tok::KwThen);
    s->body.push_back(parseStatement());
    // The inner parseStatement has already run, so in `if a then if b then x else y` the `else`
    // belongs to `if b`. A semicolon is not skipped here: after `1: if a then x;` an `else` falls
    // to the enclosing case.
    if (accept(Tok::KwElse))
        s->other.push_back(parseStatement());
    return s;
}

StmtPtr Parser::parseWhile()
{
    auto s = std::make_unique<Stmt>(SKind::While, tok().where);
    expect(Tok::KwWhile);
    s->cond = parseExpression();
    expect(Tok::KwDo);
    // Saved and put back, not cleared, so a Break after an inner loop still counts as inside the
    // outer one.
    const bool saved = m_inLoop;
    m_inLoop = true;
    s->body.push_back(parseStatement());
    m_inLoop = saved;
    return s;
}

StmtPtr Parser::parseRepeat()
{
    auto s = std::make_unique<Stmt>(SKind::Repeat, tok().where);
    expect(Tok::KwRepeat);
    const bool saved = m_inLoop;
    m_inLoop = true;
    parseStatementList(s->body, Tok::KwUntil);
    m_inLoop = saved;
    expect(Tok::KwUntil);
    s->cond = parseExpression();
    return s;
}

// The loop variable must already be declared. `for i := 5 downto 1 do` leaves `i` in `a`, 5 in
// `b`, 1 in `cond` and sets `flag`.
StmtPtr Parser::parseFor()
{
    auto s = std::make_unique<Stmt>(SKind::For, tok().where);
    expect(Tok::KwFor);
    const SourcePosition where = tok().where;
    const QByteArray name = expectIdentifier();
    const Symbol *sym = lookup(name.toLower());
    if (!sym || sym->kind != Symbol::Kind::Var)
        failAt(scriptText("Nieznany identyfikator: ") + name, where);
    if (sym->type && !sym->type->isOrdinal() && sym->type->kind != TKind::Variant)
        failAt(scriptText("Zmienna pętli musi być typu porządkowego: ") + name, where);
    s->a = variableRef(*sym, where);
    expect(Tok::Assign);
    s->b = parseExpression();
    if (accept(Tok::KwDownto))
        s->flag = true;
    else
        expect(Tok::KwTo);
    s->cond = parseExpression();
    expect(Tok::KwDo);
    const bool saved = m_inLoop;
    m_inLoop = true;
    s->body.push_back(parseStatement());
    m_inLoop = saved;
    return s;
}

StmtPtr Parser::parseCase()
{
    auto s = std::make_unique<Stmt>(SKind::Case, tok().where);
    expect(Tok::KwCase);
    s->cond = parseExpression();
    expect(Tok::KwOf);
    // `otherwise` is an identifier, not a keyword, so it is matched by its lower-case key and
    // cannot start a label here. `case x of end` with no branches is accepted.
    while (!at(Tok::KwElse) && !at(Tok::KwEnd) && !(at(Tok::Identifier) && tok().key == "otherwise")) {
        CaseBranch branch;
        // `1, 3..5, 8:` gives the ranges (1,1), (3,5) and (8,8); a single label is a range of one.
        // `5..3` fails.
        do {
            const SourcePosition where = tok().where;
            const std::int64_t lo = ordinalOf(parseConstExpression(), where);
            std::int64_t hi = lo;
            if (accept(Tok::DotDot))
                hi = ordinalOf(parseConstExpression(), where);
            if (hi < lo)
                failAt(scriptText("Niepoprawny zakres"), where);
            branch.ranges.emplace_back(lo, hi);
        } while (accept(Tok::Comma));
        expect(Tok::Colon);
        branch.body = parseStatement();
        s->branches.push_back(std::move(branch));
        if (!accept(Tok::Semicolon))
            break;
    }
    if (accept(Tok::KwElse) || (at(Tok::Identifier) && tok().key == "otherwise" && (++m_pos, true)))
        parseStatementList(s->other, Tok::KwEnd);
    expect(Tok::KwEnd);
    return s;
}

StmtPtr Parser::parseTry()
{
    const SourcePosition where = tok().where;
    expect(Tok::KwTry);
    std::vector<StmtPtr> body;
    // Whether this is TryExcept or TryFinally shows only after the body, so the statements are
    // collected first and moved into a node built later with the saved position.
    parseStatementList(body, Tok::KwExcept, Tok::KwFinally);
    if (accept(Tok::KwFinally)) {
        auto s = std::make_unique<Stmt>(SKind::TryFinally, where);
        s->body = std::move(body);
        parseStatementList(s->other, Tok::KwEnd);
        expect(Tok::KwEnd);
        return s;
    }
    expect(Tok::KwExcept);
    auto s = std::make_unique<Stmt>(SKind::TryExcept, where);
    s->body = std::move(body);
    if (!at(Tok::KwOn)) {
        // Tells this form, whose statements land in `other`, from handlers with an else part,
        // which use `other` too.
        s->flag = true;  // plain: every exception
        parseStatementList(s->other, Tok::KwEnd);
        expect(Tok::KwEnd);
        return s;
    }
    while (accept(Tok::KwOn)) {
        ExceptHandler h;
        // This variable hides the method at() for the rest of the loop body; the token tests there
        // use accept.
        SourcePosition at = tok().where;
        QByteArray first = expectIdentifier();
        QByteArray className = first;
        QByteArray binding;
        // The first name is the class in `on EFoo do` and the variable in `on E: EFoo do`; only
        // the colon decides. The error position moves along with the class name.
        if (accept(Tok::Colon)) {
            binding = first;
            at = tok().where;
            className = expectIdentifier();
        }
        const Symbol *cls = lookup(className.toLower());
        if (!cls || cls->kind != Symbol::Kind::Type || cls->type->kind != TKind::ExceptionClass)
            failAt(scriptText("Oczekiwano klasy wyjątku: ") + className, at);
        h.cls = cls->type;
        expect(Tok::KwDo);
        if (!binding.isEmpty()) {
            // The scope makes the name visible in this handler alone. It keeps the current level
            // and routine, so the variable takes a slot in the running routine's frame and not a
            // frame of its own.
            Scope inner;
            inner.level = level();
            inner.routine = scope().routine;
            m_scopes.push_back(std::move(inner));
            Symbol e;
            e.kind = Symbol::Kind::Var;
            e.level = level();
            e.slot = newSlot();
            e.type = cls->type;
            h.slot = e.slot;
            scope().names.insert(binding.toLower(), e);
            h.body = parseStatement();
            m_scopes.pop_back();
        } else {
            h.body = parseStatement();
        }
        s->handlers.push_back(std::move(h));
        if (!accept(Tok::Semicolon))
            break;
    }
    if (accept(Tok::KwElse))
        parseStatementList(s->other, Tok::KwEnd);
    expect(Tok::KwEnd);
    return s;
}

StmtPtr Parser::parseRaise()
{
    auto s = std::make_unique<Stmt>(SKind::Raise, tok().where);
    expect(Tok::KwRaise);
    // These tokens end a statement, so a bare `raise` leaves `a` null, the mark for raising the
    // current exception again.
    if (!at(Tok::Semicolon) && !at(Tok::KwEnd) && !at(Tok::KwElse) && !at(Tok::KwUntil) && !at(Tok::KwExcept)
        && !at(Tok::KwFinally))
        s->a = parseExpression();
    return s;
}

StmtPtr Parser::parseSimpleStatement()
{
    const SourcePosition where = tok().where;
    // Break, Continue and Exit are plain identifiers, so a script's own declaration of such a name
    // wins and goes on to parseDesignator.
    if (at(Tok::Identifier) && !lookup(tok().key)) {
        const QByteArray key = tok().key;
        if (key == "break" || key == "continue") {
            if (!m_inLoop)
                fail(scriptText("Break i Continue tylko wewnątrz pętli"));
            ++m_pos;
            return std::make_unique<Stmt>(key == "break" ? SKind::Break : SKind::Continue, where);
        }
        if (key == "exit") {
            ++m_pos;
            auto s = std::make_unique<Stmt>(SKind::Exit, where);
            if (accept(Tok::LParen)) {
                if (!scope().routine || !scope().routine->result)
                    failAt(scriptText("Exit z wartością tylko w funkcji"), where);
                s->a = parseExpression();
                expect(Tok::RParen);
                // `Exit(5)` holds 5 in `a` and the target in `b`, the reverse of an Assign node.
                s->b = variableRef(*lookup("result"), where);
            }
            return s;
        }
    }
    ExprPtr target = parseDesignator();
    if (accept(Tok::Assign)) {
        auto s = std::make_unique<Stmt>(SKind::Assign, where);
        switch (target->kind) {
        case EKind::Global:
        case EKind::Local:
            if (target->flag)
                failAt(scriptText("Nie można przypisać do stałej"), where);
            break;
        case EKind::Index:
        case EKind::Member:
            break;
        case EKind::HostCall:
            // An undeclared name parses as a HostCall, so `foo := 1` reports an unknown
            // identifier, while `foo(2) := 1` gets the general message below.
            if (target->args.empty())
                failAt(scriptText("Nieznany identyfikator: ") + target->name, where);
            [[fallthrough]];
        default:
            failAt(scriptText("Tego nie można przypisać"), where);
        }
        s->a = std::move(target);
        s->b = parseExpression();
        return s;
    }
    switch (target->kind) {
    case EKind::Call:
    case EKind::BuiltinCall:
    case EKind::HostCall:
    case EKind::MethodCall:
        break;
    case EKind::Member:
        // `obj.Refresh` with no parentheses parses as a Member; standing alone it is a call.
        target->kind = EKind::MethodCall;
        break;
    default:
        failAt(scriptText("Oczekiwano instrukcji"), where);
    }
    auto s = std::make_unique<Stmt>(SKind::Call, where);
    s->a = std::move(target);
    return s;
}

}  // namespace platform::pascal

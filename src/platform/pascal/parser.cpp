/*
 * Reads tokens once, from left to right, and builds a Program from them: its types, routines,
 * global slots and top-level statements. parseMain fills the token list and the outer scopes, then
 * hands over to the program or unit grammar, whose methods call each other recursively. They share
 * one cursor and one stack of scopes, in which names are resolved to types, constants, routines
 * and slots while parsing. A used unit is parsed on the spot into the same Program by swapping the
 * token list for a while. The first error throws and ends the whole parse, so nothing tries to
 * recover.
 */
#include "platform/pascal/parser.h"

#include "platform/pascal/engine.h"
#include "platform/pascal/exception_classes.h"
#include "platform/pascal/lexer.h"
#include "platform/pascal/standard_units.h"

namespace platform::pascal {

// The parser fills the Program it is given and is discarded afterwards. If parsing throws, the
// half-built Program is freed with its owner and the caller gets nothing.
std::unique_ptr<Program> parseProgram(const QByteArray &source, ScriptHost *host)
{
    auto program = std::make_unique<Program>();
    Parser parser(*program, host);
    parser.parseMain(source);
    return program;
}

Parser::Parser(Program &program, ScriptHost *host) : m_program(program), m_host(host) {}

const Token &Parser::peek(size_t ahead) const
{
    // Looking past the end yields the last token, which tokenize makes Tok::End, so callers can
    // look ahead without a bounds check.
    const size_t i = m_pos + ahead;
    return i < m_tokens.size() ? m_tokens[i] : m_tokens.back();
}

bool Parser::accept(Tok k)
{
    if (!at(k))
        return false;
    // The end token is matched but not stepped over, so that the cursor keeps pointing at a real
    // token.
    if (k != Tok::End)
        ++m_pos;
    return true;
}

const Token &Parser::expect(Tok k)
{
    // An identifier is quoted by its own text in the message, since its token name alone would not
    // tell the reader what was found.
    if (!at(k))
        fail(scriptText("Oczekiwano ") + tokenName(k) + scriptText(", a jest ")
             + (at(Tok::Identifier) ? "'" + tok().text + "'" : tokenName(tok().kind)));
    const Token &t = tok();
    ++m_pos;
    return t;
}

QByteArray Parser::expectIdentifier() { return expect(Tok::Identifier).text; }

void Parser::fail(const QByteArray &message) const { failAt(message, tok().where); }

void Parser::failAt(const QByteArray &message, SourcePosition where) const { throwSyntax(message, where); }

// Bounds the recursion of the parser itself, as in a long chain of "array of array of", which
// would otherwise use up the native stack. Each call is paired with leave() on the normal path;
// after a throw the count no longer matters.
void Parser::enter()
{
    if (++m_nesting > maxNesting)
        fail(scriptText("Zbyt głębokie zagnieżdżenie"));
}

// Searches from the innermost scope outwards, so a local name hides an outer one. Keys must
// already be lower case, as the names were stored that way. The pointer leads into the scope's own
// table and must not outlive that scope.
const Symbol *Parser::lookup(const QByteArray &key) const
{
    for (auto it = m_scopes.rbegin(); it != m_scopes.rend(); ++it) {
        auto found = it->names.constFind(key);
        if (found != it->names.constEnd())
            return &found.value();
    }
    return nullptr;
}

void Parser::declare(const QByteArray &key, Symbol symbol, SourcePosition where)
{
    // Only the innermost scope is checked: a routine may reuse a global name, but the same scope
    // may not declare a name twice.
    if (scope().names.contains(key))
        failAt(scriptText("Powtórzony identyfikator: ") + key, where);
    scope().names.insert(key, std::move(symbol));
}

// Hands out the current count and then raises it, so slots start at 0 without gaps. Global slots
// are numbered across the main source and all its units together; deeper levels count in the frame
// of the routine that owns the scope.
int Parser::newSlot()
{
    if (level() == 0)
        return m_program.globalSlots++;
    return scope().routine->frameSize++;
}

// Records a variable twice: as a symbol, by which later code finds its slot, and as a SlotInit,
// which carries the type and starting value for that slot. Both must name the same slot.
void Parser::declareVariable(const QByteArray &name, const Type *type, Value initial, SourcePosition where)
{
    Symbol s;
    s.kind = Symbol::Kind::Var;
    s.level = level();
    s.slot = newSlot();
    s.type = type;
    declare(name.toLower(), s, where);
    SlotInit init{s.slot, type, std::move(initial)};
    if (level() == 0)
        m_program.globals.push_back(std::move(init));
    else
        scope().routine->locals.push_back(std::move(init));
}

void Parser::pushStandardScope()
{
    Scope standard;
    auto constant = [&](const char *key, Value v) {
        Symbol s;
        s.kind = Symbol::Kind::Const;
        s.value = std::move(v);
        standard.names.insert(key, s);
    };
    constant("true", Value::fromBool(true));
    constant("false", Value::fromBool(false));
    constant("maxint", Value::fromInt(2147483647));
    constant("maxlongint", Value::fromInt(2147483647));
    // Built by hand in the shape parseType gives an enum: names in ordinal order, and high as the
    // last ordinal.
    Type *flags = newType(TKind::Enum, "TReplaceFlag");
    flags->names = {"rfReplaceAll", "rfIgnoreCase"};
    flags->high = 1;
    constant("rfreplaceall", Value::fromEnum(flags, 0));
    constant("rfignorecase", Value::fromEnum(flags, 1));
    for (const Type *cls : standardExceptionClasses()) {
        Symbol s;
        s.kind = Symbol::Kind::Type;
        s.type = cls;
        standard.names.insert(cls->name.toLower(), s);
    }
    m_scopes.push_back(std::move(standard));
    // The script gets a scope of its own above the standard one. It may therefore declare a name
    // such as maxint itself, which hides the standard one instead of being refused as a duplicate.
    m_scopes.push_back(Scope{});
}

// The Program owns the type through a unique_ptr, so the raw pointer stays valid while the list
// grows and as long as the Program lives. Types and symbols can point at each other freely because
// of that.
Type *Parser::newType(TKind kind, const QByteArray &name)
{
    auto t = std::make_unique<Type>();
    t->kind = kind;
    t->name = name;
    Type *raw = t.get();
    m_program.types.push_back(std::move(t));
    return raw;
}

void Parser::parseMain(const QByteArray &source)
{
    m_tokens = tokenize(source);
    m_pos = 0;
    pushStandardScope();
    const bool isUnit = at(Tok::KwUnit);
    parseSource(isUnit);
    if (isUnit) {
        // A unit has no main block, so it must offer a routine called main with a body and no
        // parameters. The check has to wait until the whole unit is parsed, as the interface may
        // hold only its heading.
        const Symbol *main = lookup("main");
        if (!main || main->kind != Symbol::Kind::Routine || !main->routine->body || !main->routine->params.empty())
            failAt(scriptText("Moduł nie ma funkcji main"), m_tokens.front().where);
        m_program.entry = main->routine;
    }
}

void Parser::parseSource(bool isUnit)
{
    if (isUnit) {
        parseUnitBody();
        return;
    }
    if (accept(Tok::KwProgram)) {
        m_moduleName = expectIdentifier();
        // The list in a heading such as "program Demo(Input, Output);" is checked for form and
        // otherwise dropped.
        if (accept(Tok::LParen)) {
            expectIdentifier();
            while (accept(Tok::Comma))
                expectIdentifier();
            expect(Tok::RParen);
        }
        expect(Tok::Semicolon);
    }
    if (at(Tok::KwUses))
        parseUses();
    parseDeclarations(false);
    if (!at(Tok::KwBegin))
        fail(scriptText("Oczekiwano 'begin'"));
    // Units named in the uses clause were parsed before this point and have already added their
    // initialization blocks, so the main block stands after them in the statement list.
    m_program.statements.push_back(parseCompound());
    if (!accept(Tok::Dot))
        accept(Tok::Semicolon);
    // Delphi ignores whatever follows "end."; a bare block may end with "end;" and more blocks
    // are not allowed.
    if (!at(Tok::End) && m_tokens[m_pos - 1].kind != Tok::Dot)
        fail(scriptText("Oczekiwano końca programu"));
}

// Interface and implementation are parsed into the same scope. That is how a heading from the
// first part is found again and given its body in the second.
void Parser::parseUnitBody()
{
    expect(Tok::KwUnit);
    m_moduleName = expectIdentifier();
    expect(Tok::Semicolon);
    expect(Tok::KwInterface);
    if (at(Tok::KwUses))
        parseUses();
    parseDeclarations(true);
    expect(Tok::KwImplementation);
    if (at(Tok::KwUses))
        parseUses();
    parseDeclarations(false);
    // accept() steps over "initialization", while at() leaves "begin" in place for the test below
    // to tell the two forms apart. Only the first form may go on to a finalization part.
    if (accept(Tok::KwInitialization) || at(Tok::KwBegin)) {
        auto init = std::make_unique<Stmt>(SKind::Compound, tok().where);
        if (accept(Tok::KwBegin))
            parseStatementList(init->body, Tok::KwEnd);
        else
            parseStatementList(init->body, Tok::KwEnd, Tok::KwFinalization);
        if (accept(Tok::KwFinalization)) {
            // The finalization statements are parsed, so errors in them are still reported, but
            // they are dropped and do not reach the Program.
            std::vector<StmtPtr> ignored;
            parseStatementList(ignored, Tok::KwEnd);
        }
        m_program.statements.push_back(std::move(init));
    }
    expect(Tok::KwEnd);
    expect(Tok::Dot);
}

void Parser::parseUses()
{
    expect(Tok::KwUses);
    do {
        const SourcePosition where = tok().where;
        QByteArray name = expectIdentifier();
        // Dotted names are joined back together: the tokens System, dot and Classes become the
        // single unit name "System.Classes".
        while (accept(Tok::Dot))
            name += "." + expectIdentifier();
        // The file path of "Name in 'file.pas'" is required to be a string but is not used; the
        // host finds the unit by name alone.
        if (accept(Tok::KwIn))
            expect(Tok::String);
        takeUnit(name, where);
    } while (accept(Tok::Comma));
    expect(Tok::Semicolon);
}

void Parser::takeUnit(const QByteArray &name, SourcePosition where)
{
    const QByteArray key = name.toLower();
    if (isStandardUnit(key) || m_units.contains(key))
        return;
    // The name is noted before the unit is parsed. If A uses B and B uses A, the second visit to A
    // returns at once instead of parsing the two in circles. It also means a unit used from
    // several places is parsed once.
    m_units.insert(key);
    QByteArray source;
    // Without a host, only standard units can be used.
    if (!m_host || !m_host->unitSource(name, source))
        failAt(scriptText("Nie znaleziono modułu: ") + name, where);
    if (m_unitDepth >= maxUnitDepth)
        failAt(scriptText("Zbyt głębokie zagnieżdżenie modułów: ") + name, where);
    // What belongs to one source is set aside here: tokens, cursor, module name and nesting count.
    // The scopes are deliberately not, since the unit's declarations must stay visible to the
    // source that uses it.
    std::vector<Token> savedTokens = std::move(m_tokens);
    const size_t savedPos = m_pos;
    const QByteArray savedName = m_moduleName;
    const int savedNesting = m_nesting;
    ++m_unitDepth;
    try {
        m_tokens = tokenize(source);
        m_pos = 0;
        // Each unit gets the full nesting allowance; how deep units can nest in one another is
        // limited separately by m_unitDepth.
        m_nesting = 0;
        parseUnitBody();
    } catch (const ScriptError &e) {
        // The exception is copied so that the unit's name can be put in front of its message; the
        // position still refers to that unit's source. An error in B, used by A, reads "A: B: ..."
        // at the top. The saved state is not put back, as the error ends the parse.
        auto inner = std::make_shared<ExceptionObject>(*e.exception());
        inner->message = name + ": " + inner->message;
        throw ScriptError(e.kind(), inner, e.position());
    }
    --m_unitDepth;
    m_tokens = std::move(savedTokens);
    m_pos = savedPos;
    m_moduleName = savedName;
    m_nesting = savedNesting;
}

// Sections may come in any order and repeat. The first token that opens none of them ends the loop
// and is left unread, so the caller decides whether it is acceptable there.
void Parser::parseDeclarations(bool inInterface)
{
    for (;;) {
        switch (tok().kind) {
        case Tok::KwConst:
            parseConstSection();
            break;
        case Tok::KwType:
            parseTypeSection();
            break;
        case Tok::KwVar:
            parseVarSection();
            break;
        case Tok::KwProcedure:
        case Tok::KwFunction: {
            const bool isFunction = at(Tok::KwFunction);
            ++m_pos;
            parseRoutine(isFunction, inInterface);
            break;
        }
        default:
            return;
        }
    }
}

void Parser::parseConstSection()
{
    expect(Tok::KwConst);
    while (at(Tok::Identifier)) {
        const SourcePosition where = tok().where;
        const QByteArray name = expectIdentifier();
        if (accept(Tok::Colon)) {
            const Type *type = parseType();
            expect(Tok::Equal);
            Value initial;
            if (type->kind == TKind::StaticArray && at(Tok::LParen)) {
                ++m_pos;
                // The default value already has the right number of items, and the loop overwrites
                // them in order. The list must match that number exactly: array[1..3] takes three
                // values with two commas, the last item being recognised by its address.
                Value array = defaultValue(type);
                for (Value &item : array.array()->items) {
                    item = coerce(type->element, parseConstExpression(), tok().where);
                    if (&item != &array.array()->items.back())
                        expect(Tok::Comma);
                }
                expect(Tok::RParen);
                initial = array;
            } else {
                initial = coerce(type, parseConstExpression(), where);
            }
            // A constant with a type gets a slot and a starting value like a variable. One without
            // a type, handled below, is only a value in the symbol table and takes no slot.
            declareVariable(name, type, initial, where);
        } else {
            expect(Tok::Equal);
            Symbol s;
            s.kind = Symbol::Kind::Const;
            s.value = parseConstExpression();
            declare(name.toLower(), s, where);
        }
        expect(Tok::Semicolon);
    }
}

void Parser::parseTypeSection()
{
    expect(Tok::KwType);
    while (at(Tok::Identifier)) {
        const SourcePosition where = tok().where;
        const QByteArray name = expectIdentifier();
        expect(Tok::Equal);
        // Class types are handled only here because they need the declared name; parseType refuses
        // them anywhere else.
        const Type *type = at(Tok::KwClass) ? parseClassType(name, where) : parseType();
        if (type->kind == TKind::Enum || type->kind == TKind::Record || type->kind == TKind::ExceptionClass)
            const_cast<Type *>(type)->name = name;
        Symbol s;
        s.kind = Symbol::Kind::Type;
        s.type = type;
        // The name is declared after its type has been read, so a type cannot refer to itself by
        // the name being introduced.
        declare(name.toLower(), s, where);
        expect(Tok::Semicolon);
    }
}

void Parser::parseVarSection()
{
    expect(Tok::KwVar);
    while (at(Tok::Identifier)) {
        // Names are collected first because their type follows them. Each keeps its position, so a
        // duplicate is reported where it stands and not at the end of the list.
        std::vector<std::pair<QByteArray, SourcePosition>> names;
        do {
            const SourcePosition where = tok().where;
            names.emplace_back(expectIdentifier(), where);
        } while (accept(Tok::Comma));
        expect(Tok::Colon);
        const Type *type = parseType();
        Value initial;
        if (accept(Tok::Equal))
            initial = coerce(type, parseConstExpression(), tok().where);
        for (const auto &[name, where] : names)
            declareVariable(name, type, initial, where);
        expect(Tok::Semicolon);
    }
}

std::vector<Param> Parser::parseParams()
{
    std::vector<Param> params;
    expect(Tok::LParen);
    if (accept(Tok::RParen))
        return params;
    do {
        ParamMode mode = ParamMode::Value;
        if (accept(Tok::KwVar))
            mode = ParamMode::Var;
        else if (accept(Tok::KwConst))
            mode = ParamMode::Const;
        else if (accept(Tok::KwOut))
            mode = ParamMode::Out;
        std::vector<QByteArray> names;
        do {
            names.push_back(expectIdentifier());
        } while (accept(Tok::Comma));
        // Parameters passed as var, const or out may leave out the type and are then variants; a
        // value parameter must have one.
        const Type *type = builtin_types::variant();
        if (accept(Tok::Colon)) {
            if (at(Tok::KwArray)) {
                // open array parameter: any array of that element type
                ++m_pos;
                expect(Tok::KwOf);
                Type *open = newType(TKind::Variant, "array");
                // The element type is parsed only so that an unknown name is refused. The
                // parameter itself is treated as a variant called "array", which does not record
                // the element type.
                parseTypeName();
                type = open;
            } else {
                type = parseTypeName();
            }
        } else if (mode == ParamMode::Value) {
            fail(scriptText("Oczekiwano ':'"));
        }
        if (accept(Tok::Equal))
            fail(scriptText("Parametry domyślne nie są obsługiwane"));
        for (const QByteArray &n : names)
            params.push_back(Param{n, type, mode});
    } while (accept(Tok::Semicolon));
    expect(Tok::RParen);
    return params;
}

void Parser::parseRoutine(bool isFunction, bool headingOnly)
{
    const SourcePosition where = tok().where;
    const QByteArray name = expectIdentifier();
    const QByteArray key = name.toLower();
    std::vector<Param> params;
    const bool hasParams = at(Tok::LParen);
    if (hasParams)
        params = parseParams();
    const Type *result = nullptr;
    // The result type may be missing at this point: a body that completes an earlier heading can
    // omit it. A function met for the first time is checked further down.
    if (isFunction && accept(Tok::Colon))
        result = parseTypeName();
    expect(Tok::Semicolon);
    bool forward = false;
    for (;;) {
        if (accept(Tok::KwForward)) {
            forward = true;
        } else if (at(Tok::Identifier)
                   && (tok().key == "overload" || tok().key == "register" || tok().key == "stdcall"
                       || tok().key == "cdecl" || tok().key == "inline" || tok().key == "pascal")) {
            // Directives such as overload or stdcall are accepted and have no effect; only forward
            // changes what happens next.
            ++m_pos;
        } else {
            break;
        }
        expect(Tok::Semicolon);
    }

    Routine *routine = nullptr;
    auto existing = scope().names.find(key);
    if (existing != scope().names.end()) {
        // A name may come up again only to give a body to a routine that has none yet. A second
        // body, or a clash with another kind of symbol, is a duplicate.
        if (existing->kind != Symbol::Kind::Routine || existing->routine->body)
            failAt(scriptText("Powtórzony identyfikator: ") + name, where);
        // The first heading stays in force: the body is parsed with the parameters and result
        // stored there, and the repeated heading is only checked for the number of parameters.
        routine = existing->routine;
        if (hasParams && params.size() != routine->params.size())
            failAt(scriptText("Nagłówek różni się od deklaracji: ") + name, where);
    } else {
        if (isFunction && !result)
            failAt(scriptText("Oczekiwano typu wyniku funkcji ") + name, where);
        auto owned = std::make_unique<Routine>();
        routine = owned.get();
        routine->name = name;
        routine->where = where;
        routine->params = std::move(params);
        routine->result = result;
        routine->level = level() + 1;
        m_program.routines.push_back(std::move(owned));
        Symbol s;
        s.kind = Symbol::Kind::Routine;
        s.level = level();
        s.routine = routine;
        // Declared before its body is parsed, so the routine can call itself, and a forward
        // heading can be called before its body appears.
        declare(key, s, where);
    }
    if (headingOnly || forward)
        return;

    enter();
    Scope body;
    body.level = routine->level;
    body.routine = routine;
    m_scopes.push_back(std::move(body));
    // The frame is laid out as parameters, then the result, then locals. For a function with
    // parameters a and b, these take slots 0 and 1, Result takes 2 and the first local takes 3.
    routine->frameSize = 0;
    routine->locals.clear();
    for (const Param &p : routine->params) {
        Symbol s;
        s.kind = Symbol::Kind::Var;
        s.level = routine->level;
        s.slot = routine->frameSize++;
        s.type = p.type;
        s.readOnly = p.mode == ParamMode::Const;
        declare(p.name.toLower(), s, where);
    }
    if (routine->result) {
        routine->resultSlot = routine->frameSize++;
        Symbol s;
        s.kind = Symbol::Kind::Var;
        s.level = routine->level;
        s.slot = routine->resultSlot;
        s.type = routine->result;
        scope().names.insert("result", s);
    }
    parseDeclarations(false);
    if (!at(Tok::KwBegin))
        fail(scriptText("Oczekiwano 'begin'"));
    const bool savedLoop = m_inLoop;
    // The body starts outside any loop; the flag is restored afterwards for the code around it.
    m_inLoop = false;
    routine->body = parseCompound();
    m_inLoop = savedLoop;
    expect(Tok::Semicolon);
    m_scopes.pop_back();
    leave();
}

const Type *Parser::parseTypeName()
{
    const SourcePosition where = tok().where;
    if (accept(Tok::KwArray)) {
        // Steps back because parseType expects to read the "array" keyword itself.
        --m_pos;
        return parseType();
    }
    const QByteArray name = expectIdentifier();
    const QByteArray key = name.toLower();
    // Script types are searched before the built-in ones, so a script can give a built-in type
    // name its own meaning.
    if (const Symbol *s = lookup(key); s && s->kind == Symbol::Kind::Type)
        return s->type;
    if (const Type *t = builtin_types::find(key)) {
        // The length in "string[20]" must be a constant expression, but it is dropped and the
        // plain string type is returned.
        if (t->kind == TKind::Str && accept(Tok::LBracket)) {
            parseConstExpression();
            expect(Tok::RBracket);
        }
        return t;
    }
    failAt(scriptText("Nieznany typ: ") + name, where);
}

namespace {

// hi - lo + 1 would overflow for Int64's whole range: the span is taken unsigned.
bool spanTooLarge(std::int64_t lo, std::int64_t hi, std::int64_t limit)
{
    // The difference is one less than the number of items, hence >= and not >. With a limit of 10,
    // 1..10 gives 9 and passes, while 1..11 gives 10 and is refused. Reversed bounds are refused
    // as well.
    return hi < lo || static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) >= std::uint64_t(limit);
}

// Counts the values a type holds in place, with nested arrays multiplied out: array[1..3] of
// array[0..1] of Integer is 3 * 2 * 1 = 6. A record counts 1 for itself plus its fields. Dynamic
// arrays count as 1, since their length is not part of the type.
std::int64_t staticItems(const Type *t)
{
    if (t->kind == TKind::StaticArray)
        return (t->high - t->low + 1) * staticItems(t->element);
    if (t->kind == TKind::Record) {
        std::int64_t n = 1;
        for (const Type *f : t->fields)
            n += staticItems(f);
        return n;
    }
    return 1;
}

}  // namespace

const Type *Parser::parseType()
{
    const SourcePosition where = tok().where;
    enter();
    const Type *result = nullptr;
    if (accept(Tok::KwArray)) {
        if (accept(Tok::KwOf)) {
            Type *t = newType(TKind::DynArray, "array");
            t->element = parseType();
            result = t;
        } else {
            expect(Tok::LBracket);
            std::vector<std::pair<std::int64_t, std::int64_t>> dims;
            do {
                std::int64_t lo, hi;
                // A lone identifier is an index type, as in array[Boolean]; one followed by ".."
                // is the lower bound of a range. Index types are checked for size before their
                // bounds are used.
                if (at(Tok::Identifier) && peek().kind != Tok::DotDot) {
                    const Type *index = parseTypeName();
                    if (!index->isOrdinal() || spanTooLarge(index->ordinalLow(), index->ordinalHigh(), maxStaticItems))
                        failAt(scriptText("Niepoprawny typ indeksu"), where);
                    lo = index->ordinalLow();
                    hi = index->ordinalHigh();
                } else {
                    // Bounds may be any ordinal constants: 'a'..'z' becomes 97..122.
                    lo = ordinalOf(parseConstExpression(), where);
                    expect(Tok::DotDot);
                    hi = ordinalOf(parseConstExpression(), where);
                }
                if (spanTooLarge(lo, hi, maxStaticItems))
                    failAt(scriptText("Niepoprawny zakres tablicy"), where);
                dims.emplace_back(lo, hi);
            } while (accept(Tok::Comma));
            expect(Tok::RBracket);
            expect(Tok::KwOf);
            const Type *element = parseType();
            // Dimensions are wrapped from the last to the first, so array[1..2, 0..4] of T becomes
            // array[1..2] of array[0..4] of T. The size is checked after each layer, which stops
            // the product before further dimensions multiply it.
            for (auto it = dims.rbegin(); it != dims.rend(); ++it) {
                Type *t = newType(TKind::StaticArray, "array");
                t->low = it->first;
                t->high = it->second;
                t->element = element;
                if (staticItems(t) > maxStaticItems)
                    failAt(scriptText("Tablica jest zbyt duża"), where);
                element = t;
            }
            result = element;
        }
    } else if (accept(Tok::KwRecord)) {
        Type *t = newType(TKind::Record, "record");
        while (at(Tok::Identifier)) {
            std::vector<QByteArray> names;
            do {
                const SourcePosition at = tok().where;
                const QByteArray key = expectIdentifier().toLower();
                // The names of the current group are not in the record yet, so both lists are
                // searched: the first finds a clash with an earlier group, the second one within
                // "a, a: Integer". Field names are kept in lower case.
                if (t->fieldIndex(key) >= 0 || std::find(names.begin(), names.end(), key) != names.end())
                    failAt(scriptText("Powtórzone pole: ") + key, at);
                names.push_back(key);
            } while (accept(Tok::Comma));
            expect(Tok::Colon);
            const Type *fieldType = parseType();
            for (const QByteArray &n : names) {
                t->names.push_back(n);
                t->fields.push_back(fieldType);
            }
            if (!accept(Tok::Semicolon))
                break;
        }
        if (at(Tok::KwCase))
            fail(scriptText("Rekordy z wariantami nie są obsługiwane"));
        expect(Tok::KwEnd);
        if (staticItems(t) > maxStaticItems)
            failAt(scriptText("Rekord jest zbyt duży"), where);
        result = t;
    } else if (accept(Tok::KwSet)) {
        expect(Tok::KwOf);
        Type *t = newType(TKind::Set, "set");
        t->element = parseType();
        // These bounds match the 0 to 255 that binaryOp tests for the in operator.
        if (!t->element->isOrdinal() || t->element->ordinalLow() < 0 || t->element->ordinalHigh() > 255)
            failAt(scriptText("Zbiór może mieć najwyżej 256 elementów porządkowych od 0"), where);
        result = t;
    } else if (accept(Tok::LParen)) {
        Type *t = newType(TKind::Enum, "enum");
        do {
            const SourcePosition at = tok().where;
            const QByteArray name = expectIdentifier();
            Symbol s;
            s.kind = Symbol::Kind::Const;
            // The ordinal is the number of names so far, so the name may only be appended
            // afterwards. The members become constants of the surrounding scope and can clash with
            // other names there.
            s.value = Value::fromEnum(t, static_cast<std::int64_t>(t->names.size()));
            declare(name.toLower(), s, at);
            t->names.push_back(name);
        } while (accept(Tok::Comma));
        expect(Tok::RParen);
        t->high = static_cast<std::int64_t>(t->names.size()) - 1;
        result = t;
    } else if (at(Tok::Caret)) {
        fail(scriptText("Wskaźniki nie są obsługiwane"));
    } else if (at(Tok::KwProcedure) || at(Tok::KwFunction)) {
        fail(scriptText("Typy proceduralne nie są obsługiwane"));
    } else if (at(Tok::KwClass)) {
        fail(scriptText("Klasy nie są obsługiwane"));
    } else if (at(Tok::Identifier) && peek().kind != Tok::DotDot
               && !(lookup(tok().key) && lookup(tok().key)->kind == Symbol::Kind::Const)) {
        // A name that is a known constant does not come here, as it begins a subrange such as Max
        // - 1..Max.
        result = parseTypeName();
    } else {
        // subrange lo..hi
        const Value lo = parseConstExpression();
        expect(Tok::DotDot);
        const Value hi = parseConstExpression();
        if (lo.kind() == VKind::Enum && hi.kind() == VKind::Enum && hi.type() == lo.type()) {
            // A range between two members of one enum yields that enum itself, without a new type
            // or narrower bounds.
            result = lo.type();
        } else if ((lo.kind() == VKind::Char && hi.kind() == VKind::Char)
                   || (lo.kind() == VKind::Int && hi.kind() == VKind::Int)) {
            if (lo.integer() > hi.integer())
                failAt(scriptText("Niepoprawny zakres"), where);
            const bool chars = lo.kind() == VKind::Char;
            // Characters and integers get a type of their own with the bounds kept. 0..9 fits 32
            // bits, while 0..3000000000 exceeds INT32_MAX and takes 64.
            Type *t = newType(chars ? TKind::Char : TKind::Int, "subrange");
            t->subrange = true;
            t->low = lo.integer();
            t->high = hi.integer();
            // Stored with the width of the smallest of Integer and Int64 that holds it.
            t->bits = chars || (t->low >= INT32_MIN && t->high <= INT32_MAX) ? 32 : 64;
            result = t;
        } else {
            failAt(scriptText("Niepoprawny zakres"), where);
        }
    }
    leave();
    return result;
}

// Accepts only new exception classes without members; every other class ends in an error that says
// why.
const Type *Parser::parseClassType(const QByteArray &name, SourcePosition where)
{
    expect(Tok::KwClass);
    QByteArray parentKey;
    if (accept(Tok::LParen)) {
        parentKey = expectIdentifier().toLower();
        while (accept(Tok::Comma))
            expectIdentifier();
        expect(Tok::RParen);
    }
    // A form class is refused either way. The host is asked for the form file only to choose
    // between the two messages.
    if (parentKey == "tform") {
        const QByteArray file = m_moduleName + ".dfm";
        QString found;
        if (m_host && m_host->dfmFileName(m_moduleName, found))
            failAt(scriptText("Formularze nie są obsługiwane: ") + file, where);
        failAt(scriptText("Nie znaleziono pliku formularza: ") + file, where);
    }
    const Symbol *parent = parentKey.isEmpty() ? nullptr : lookup(parentKey);
    // The parent must already be declared and be an exception class itself, whether standard or
    // from the script. A class without a parent fails this test too.
    if (parent && parent->kind == Symbol::Kind::Type && parent->type->kind == TKind::ExceptionClass) {
        Type *t = newType(TKind::ExceptionClass, name);
        t->parent = parent->type;
        // Both "class(Exception);" and "class(Exception) end;" are allowed. The semicolon is left
        // for parseTypeSection, which expects it after any type.
        if (!at(Tok::Semicolon))
            expect(Tok::KwEnd);
        return t;
    }
    failAt(scriptText("Klasy nie są obsługiwane: ") + name, where);
}

}  // namespace platform::pascal

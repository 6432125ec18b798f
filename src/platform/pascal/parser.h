// Builds a Program from source in any of the three forms: "program ...; ... begin ... end.",
// a bare block ("var ...; begin ... end;") and "unit ...; interface ... implementation ... end."
// (whose "function main" runs). Units named in "uses" come from the host.
#pragma once

#include "platform/pascal/scope.h"
#include "platform/pascal/script_host.h"
#include "platform/pascal/tokens.h"

#include <QSet>
#include <memory>

namespace platform::pascal {

// Throws a syntax ScriptError.
std::unique_ptr<Program> parseProgram(const QByteArray &source, ScriptHost *host);

class Parser {
public:
    Parser(Program &program, ScriptHost *host);

    void parseMain(const QByteArray &source);

    // Nesting of statements and parenthesised expressions, and the height of an expression.
    static constexpr int maxNesting = 400;
    static constexpr int maxExprDepth = 1000;
    static constexpr int maxUnitDepth = 16;
    static constexpr std::int64_t maxStaticItems = 1 << 20;

private:
    Program &m_program;
    ScriptHost *m_host;
    std::vector<Token> m_tokens;
    size_t m_pos = 0;
    std::vector<Scope> m_scopes;
    QSet<QByteArray> m_units;  // lower-case names of the units taken in
    QByteArray m_moduleName;  // the program's or unit's name, for the form-file request
    int m_nesting = 0;
    int m_unitDepth = 0;
    bool m_inLoop = false;

    // tokens
    const Token &tok() const { return m_tokens[m_pos]; }
    const Token &peek(size_t ahead = 1) const;
    bool at(Tok k) const { return tok().kind == k; }
    bool accept(Tok k);
    const Token &expect(Tok k);
    QByteArray expectIdentifier();
    [[noreturn]] void fail(const QByteArray &message) const;
    [[noreturn]] void failAt(const QByteArray &message, SourcePosition where) const;
    void enter();
    void leave() { --m_nesting; }

    // scopes
    Scope &scope() { return m_scopes.back(); }
    int level() const { return m_scopes.back().level; }
    const Symbol *lookup(const QByteArray &key) const;
    void declare(const QByteArray &key, Symbol symbol, SourcePosition where);
    int newSlot();
    void declareVariable(const QByteArray &name, const Type *type, Value initial, SourcePosition where);
    void pushStandardScope();

    // source forms
    void parseSource(bool isUnit);
    void parseUnitBody();
    void parseUses();
    void takeUnit(const QByteArray &name, SourcePosition where);
    void parseDeclarations(bool inInterface);
    StmtPtr parseBlockBody();

    // declarations
    void parseConstSection();
    void parseTypeSection();
    void parseVarSection();
    void parseRoutine(bool isFunction, bool headingOnly);
    std::vector<Param> parseParams();
    const Type *parseType();
    const Type *parseTypeName();
    const Type *parseClassType(const QByteArray &name, SourcePosition where);
    Type *newType(TKind kind, const QByteArray &name);
    Value constantValue(ExprPtr e);
    Value parseConstExpression();

    // statements
    StmtPtr parseStatement();
    StmtPtr parseCompound();
    void parseStatementList(std::vector<StmtPtr> &into, Tok end1, Tok end2 = Tok::End, Tok end3 = Tok::End);
    StmtPtr parseIf();
    StmtPtr parseWhile();
    StmtPtr parseRepeat();
    StmtPtr parseFor();
    StmtPtr parseCase();
    StmtPtr parseTry();
    StmtPtr parseRaise();
    StmtPtr parseSimpleStatement();

    // expressions
    ExprPtr parseExpression();
    ExprPtr parseSimpleExpression();
    ExprPtr parseTerm();
    ExprPtr parseFactor();
    ExprPtr parseDesignator();
    ExprPtr parseIdentifier();
    ExprPtr parseSetLiteral();
    std::vector<ExprPtr> parseArguments();
    ExprPtr makeBinary(Op op, ExprPtr a, ExprPtr b, SourcePosition where);
    ExprPtr makeLiteral(Value v, SourcePosition where);
    ExprPtr variableRef(const Symbol &s, SourcePosition where);
    void checkDepth(const Expr &e);
    bool isConstantTree(const Expr &e) const;
};

}  // namespace platform::pascal

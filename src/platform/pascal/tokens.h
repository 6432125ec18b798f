// The tokens of the script language. Keywords and identifiers are matched without regard to case.
#pragma once

#include "platform/pascal/source_position.h"

#include <QByteArray>
#include <cstdint>

namespace platform::pascal {

enum class Tok : std::uint8_t {
    End,
    Identifier,
    Integer,
    Real,
    String,  // a literal with its quotes and #codes resolved
    // symbols
    Plus,
    Minus,
    Star,
    Slash,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    LParen,
    RParen,
    LBracket,
    RBracket,
    Dot,
    DotDot,
    Comma,
    Semicolon,
    Colon,
    Assign,
    Caret,
    At,
    // keywords
    KwAnd,
    KwArray,
    KwBegin,
    KwCase,
    KwClass,
    KwConst,
    KwDiv,
    KwDo,
    KwDownto,
    KwElse,
    KwEnd,
    KwExcept,
    KwFinally,
    KwFor,
    KwForward,
    KwFunction,
    KwIf,
    KwImplementation,
    KwIn,
    KwInitialization,
    KwFinalization,
    KwInterface,
    KwMod,
    KwNil,
    KwNot,
    KwOf,
    KwOn,
    KwOr,
    KwOut,
    KwProcedure,
    KwProgram,
    KwRaise,
    KwRecord,
    KwRepeat,
    KwSet,
    KwShl,
    KwShr,
    KwThen,
    KwTo,
    KwTry,
    KwType,
    KwUnit,
    KwUntil,
    KwUses,
    KwVar,
    KwWhile,
    KwWith,
    KwXor,
};

struct Token {
    Tok kind = Tok::End;
    QByteArray text;  // identifier as written, or the string literal's bytes
    QByteArray key;  // identifier in lower case
    std::int64_t integer = 0;
    double real = 0;
    SourcePosition where;
};

// "begin", "':='" ... for messages.
QByteArray tokenName(Tok kind);

}  // namespace platform::pascal

// Byte searches over 8-bit HTML text, shared by the tokenizer and its readers.
// Each takes the text, its length and a start offset and answers an offset, or -1 when the
// start lies outside the text or nothing is found. Blanks are tab, LF, CR and space.
// A quoted run opens at " or ' (anywhere, inside words too) and closes at the next byte of the
// same kind; there is no escape. A quoted run that reaches the end of the text fails the search.
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace authoring {

inline bool isHtmlBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

inline bool isHtmlQuote(char c) { return c == '"' || c == '\''; }

// First occurrence of pattern, ASCII letters compared without regard to case; every other byte
// must match exactly. An empty pattern is never found.
qsizetype PosText(const char *text, qsizetype length, qsizetype from, QByteArrayView pattern);
// Next occurrence of c; quotes mean nothing here.
qsizetype PosChar(const char *text, qsizetype length, qsizetype from, char c);
// Next occurrence of c outside quoted runs.
qsizetype PosCharOutsideQuotes(const char *text, qsizetype length, qsizetype from, char c);
// Next blank outside quoted runs.
qsizetype PosBlankOutsideQuotes(const char *text, qsizetype length, qsizetype from);
// First non-blank at or after from.
qsizetype SkipBlanks(const char *text, qsizetype length, qsizetype from);
// Last non-blank at or before from, walking back at most to offset 0.
qsizetype SkipBlanksBack(const char *text, qsizetype length, qsizetype from);
// True when the text holds "<html", "<script" or "<body" anywhere (any letter case).
bool IsHTMLText(const char *text, qsizetype length);

// True when the length bytes at text equal pattern, ASCII letters without regard to case.
bool sameTextAt(const char *text, QByteArrayView pattern);

}  // namespace authoring

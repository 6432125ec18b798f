/*
 * Turns source bytes into a flat list of tokens that closes with an end token. One cursor moves
 * through the text, along with the line number and the offset where that line starts. In each
 * round blanks and comments are skipped, the position is noted, and lexOne picks a branch by the
 * first byte and consumes one token. Malformed text throws at once, so no partial list is
 * returned.
 */
#include "platform/pascal/lexer.h"

#include "platform/pascal/script_error.h"

#include <QHash>
#include <cmath>

namespace platform::pascal {

namespace {

struct Keyword {
    const char *name;
    Tok kind;
};

// Serves both directions: keywordTable finds a kind by name, tokenName a name by kind. Names have
// to be in lower case, because lexOne looks them up by the lowered key.
const Keyword keywords[] = {
    {"and", Tok::KwAnd},
    {"array", Tok::KwArray},
    {"begin", Tok::KwBegin},
    {"case", Tok::KwCase},
    {"class", Tok::KwClass},
    {"const", Tok::KwConst},
    {"div", Tok::KwDiv},
    {"do", Tok::KwDo},
    {"downto", Tok::KwDownto},
    {"else", Tok::KwElse},
    {"end", Tok::KwEnd},
    {"except", Tok::KwExcept},
    {"finally", Tok::KwFinally},
    {"for", Tok::KwFor},
    {"forward", Tok::KwForward},
    {"function", Tok::KwFunction},
    {"if", Tok::KwIf},
    {"implementation", Tok::KwImplementation},
    {"in", Tok::KwIn},
    {"initialization", Tok::KwInitialization},
    {"finalization", Tok::KwFinalization},
    {"interface", Tok::KwInterface},
    {"mod", Tok::KwMod},
    {"nil", Tok::KwNil},
    {"not", Tok::KwNot},
    {"of", Tok::KwOf},
    {"on", Tok::KwOn},
    {"or", Tok::KwOr},
    {"out", Tok::KwOut},
    {"procedure", Tok::KwProcedure},
    {"program", Tok::KwProgram},
    {"raise", Tok::KwRaise},
    {"record", Tok::KwRecord},
    {"repeat", Tok::KwRepeat},
    {"set", Tok::KwSet},
    {"shl", Tok::KwShl},
    {"shr", Tok::KwShr},
    {"then", Tok::KwThen},
    {"to", Tok::KwTo},
    {"try", Tok::KwTry},
    {"type", Tok::KwType},
    {"unit", Tok::KwUnit},
    {"until", Tok::KwUntil},
    {"uses", Tok::KwUses},
    {"var", Tok::KwVar},
    {"while", Tok::KwWhile},
    {"with", Tok::KwWith},
    {"xor", Tok::KwXor},
};

// The table is filled on the first call and shared by later ones.
const QHash<QByteArray, Tok> &keywordTable()
{
    static const QHash<QByteArray, Tok> table = [] {
        QHash<QByteArray, Tok> t;
        for (const Keyword &k : keywords)
            t.insert(k.name, k.kind);
        return t;
    }();
    return table;
}

// ASCII letters only, so an accented letter outside strings and comments ends in the error for a
// character that is not allowed.
bool isIdentStart(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isHex(unsigned char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

class Lexer {
public:
    explicit Lexer(const QByteArray &source) : m_s(source) {}

    std::vector<Token> run()
    {
        std::vector<Token> out;
        for (;;) {
            skipBlanksAndComments();
            Token t;
            t.where = here();
            // The token pushed here is left as constructed and marks the end, so even an empty
            // source gives a list of one element.
            if (m_i >= m_s.size()) {
                out.push_back(t);
                return out;
            }
            lexOne(t);
            out.push_back(std::move(t));
        }
    }

private:
    // A reference, not a copy: the source has to outlive the lexer.
    const QByteArray &m_s;
    qsizetype m_i = 0;
    int m_line = 1;
    qsizetype m_lineStart = 0;

    // Columns count bytes from 1: with m_i at 12 and the line starting at 10, the column is 3.
    SourcePosition here() const { return {m_line, static_cast<int>(m_i - m_lineStart) + 1}; }
    // Past the end this gives 0, which is no letter, digit or sign, so looking one or two bytes
    // ahead needs no bounds check.
    unsigned char at(qsizetype i) const { return i < m_s.size() ? static_cast<unsigned char>(m_s[i]) : 0; }

    // The only place that counts lines. Code that raises m_i directly must not step over a line
    // feed, or later positions would be wrong. A carriage return starts no line, so "\r\n" counts
    // once.
    void advance()
    {
        if (m_s[m_i] == '\n') {
            ++m_line;
            m_lineStart = m_i + 1;
        }
        ++m_i;
    }

    void skipBlanksAndComments()
    {
        while (m_i < m_s.size()) {
            const unsigned char c = at(m_i);
            // Takes in tabs, line ends, other control characters and zero bytes. The byte is
            // unsigned, so values from 128 up are not mistaken for blanks.
            if (c <= ' ') {
                advance();
            } else if (c == '/' && at(m_i + 1) == '/') {
                // Stops in front of the line feed, so that advance counts it in the next round.
                while (m_i < m_s.size() && m_s[m_i] != '\n')
                    ++m_i;
            } else if (c == '{') {
                // Kept so that an unclosed comment is reported where it opens, not at the end of
                // the text. Comments do not nest: the first closing mark ends them.
                const SourcePosition start = here();
                while (m_i < m_s.size() && m_s[m_i] != '}')
                    advance();
                if (m_i >= m_s.size())
                    throwSyntax(scriptText("Niezamknięty komentarz"), start);
                ++m_i;
            } else if (c == '(' && at(m_i + 1) == '*') {
                const SourcePosition start = here();
                // Both characters are passed first, so that in "(*)" the star does not also serve
                // as the start of the closing mark.
                m_i += 2;
                while (m_i < m_s.size() && !(m_s[m_i] == '*' && at(m_i + 1) == ')'))
                    advance();
                if (m_i >= m_s.size())
                    throwSyntax(scriptText("Niezamknięty komentarz"), start);
                m_i += 2;
            } else {
                return;
            }
        }
    }

    void lexOne(Token &t)
    {
        const unsigned char c = at(m_i);
        if (isIdentStart(c)) {
            const qsizetype start = m_i;
            while (isIdentStart(at(m_i)) || isDigit(at(m_i)))
                ++m_i;
            // The text keeps the spelling of the source while the key is lowered, so "Begin" and
            // "BEGIN" both give KwBegin. A key outside the table is an identifier.
            t.text = m_s.mid(start, m_i - start);
            t.key = t.text.toLower();
            t.kind = keywordTable().value(t.key, Tok::Identifier);
            return;
        }
        if (isDigit(c)) {
            lexNumber(t);
            return;
        }
        if (c == '$') {
            ++m_i;
            if (!isHex(at(m_i)))
                throwSyntax(scriptText("Niepoprawna liczba szesnastkowa"), t.where);
            std::uint64_t v = 0;
            while (isHex(at(m_i))) {
                const unsigned char h = at(m_i++);
                // Setting the 0x20 bit lowers the letter, so 'A' and 'a' both give 10.
                const int d = isDigit(h) ? h - '0' : (h | 0x20) - 'a' + 10;
                // Tested before multiplying: a larger v would lose its top digit. Sixteen digits
                // still fit and a seventeenth significant one throws.
                if (v > (~std::uint64_t(0) >> 4))
                    throwSyntax(scriptText("Liczba poza zakresem"), t.where);
                v = v * 16 + static_cast<std::uint64_t>(d);
            }
            t.kind = Tok::Integer;
            // The bits are kept as they are, so $FFFFFFFFFFFFFFFF becomes -1.
            t.integer = static_cast<std::int64_t>(v);
            return;
        }
        if (c == '\'' || c == '#') {
            lexString(t);
            return;
        }
        // The first byte is consumed before the switch, so n is the one after it, and two consumes
        // that one as well when both form a single sign.
        ++m_i;
        const unsigned char n = at(m_i);
        auto two = [&](Tok kind) {
            ++m_i;
            t.kind = kind;
        };
        switch (c) {
        case '+':
            t.kind = Tok::Plus;
            return;
        case '-':
            t.kind = Tok::Minus;
            return;
        case '*':
            t.kind = Tok::Star;
            return;
        case '/':
            t.kind = Tok::Slash;
            return;
        case '=':
            t.kind = Tok::Equal;
            return;
        case '(':
            t.kind = Tok::LParen;
            return;
        case ')':
            t.kind = Tok::RParen;
            return;
        case '[':
            t.kind = Tok::LBracket;
            return;
        case ']':
            t.kind = Tok::RBracket;
            return;
        case ',':
            t.kind = Tok::Comma;
            return;
        case ';':
            t.kind = Tok::Semicolon;
            return;
        case '^':
            t.kind = Tok::Caret;
            return;
        case '@':
            t.kind = Tok::At;
            return;
        case '<':
            if (n == '=')
                two(Tok::LessEqual);
            else if (n == '>')
                two(Tok::NotEqual);
            else
                t.kind = Tok::Less;
            return;
        case '>':
            if (n == '=')
                two(Tok::GreaterEqual);
            else
                t.kind = Tok::Greater;
            return;
        case ':':
            if (n == '=')
                two(Tok::Assign);
            else
                t.kind = Tok::Colon;
            return;
        case '.':
            if (n == '.')
                two(Tok::DotDot);
            else
                t.kind = Tok::Dot;
            return;
        default:
            break;
        }
        throwSyntax(scriptText("Niedozwolony znak"), t.where);
    }

    void lexNumber(Token &t)
    {
        const qsizetype start = m_i;
        while (isDigit(at(m_i)))
            ++m_i;
        bool real = false;
        // The point belongs to the number only when a digit follows. In "1..5" the number ends
        // after 1, and the range sign and 5 become tokens of their own.
        if (at(m_i) == '.' && isDigit(at(m_i + 1))) {
            real = true;
            ++m_i;
            while (isDigit(at(m_i)))
                ++m_i;
        }
        // An exponent needs at least one digit, so "2e" gives the number 2 and then the identifier
        // e. The step of 2 passes the letter and either the sign or the first digit.
        if ((at(m_i) | 0x20) == 'e'
            && (isDigit(at(m_i + 1)) || ((at(m_i + 1) == '+' || at(m_i + 1) == '-') && isDigit(at(m_i + 2))))) {
            real = true;
            m_i += 2;
            while (isDigit(at(m_i)))
                ++m_i;
        }
        const QByteArray text = m_s.mid(start, m_i - start);
        bool ok = false;
        if (real) {
            t.kind = Tok::Real;
            t.real = text.toDouble(&ok);
            if (!ok || !std::isfinite(t.real))
                throwSyntax(scriptText("Liczba poza zakresem"), t.where);
            return;
        }
        t.kind = Tok::Integer;
        // A minus is a token of its own, so the text here has no sign, and 9223372036854775808 is
        // already too big even when a minus stands before it.
        t.integer = text.toLongLong(&ok);
        if (!ok) {
            // Too big for Int64: Delphi reads it as a real constant.
            t.kind = Tok::Real;
            t.real = text.toDouble(&ok);
        }
    }

    // Joins quoted parts and character codes that touch into one token: 'a'#13#10'b' gives four
    // bytes. The first byte that is neither a quote nor '#' ends it.
    void lexString(Token &t)
    {
        t.kind = Tok::String;
        for (;;) {
            if (at(m_i) == '\'') {
                ++m_i;
                for (;;) {
                    // A quoted part cannot cross a line end, so a forgotten quote is reported for
                    // the token it belongs to and does not swallow the following lines.
                    if (m_i >= m_s.size() || m_s[m_i] == '\n' || m_s[m_i] == '\r')
                        throwSyntax(scriptText("Niezamknięty tekst"), t.where);
                    if (m_s[m_i] == '\'') {
                        // A doubled quote has to be tested before the closing one: 'it''s' gives
                        // it's.
                        if (at(m_i + 1) == '\'') {
                            t.text += '\'';
                            m_i += 2;
                            continue;
                        }
                        ++m_i;
                        break;
                    }
                    t.text += m_s[m_i++];
                }
            } else if (at(m_i) == '#') {
                ++m_i;
                int code = 0;
                if (at(m_i) == '$') {
                    ++m_i;
                    if (!isHex(at(m_i)))
                        throwSyntax(scriptText("Niepoprawny kod znaku"), t.where);
                    while (isHex(at(m_i))) {
                        const unsigned char h = at(m_i++);
                        code = code * 16 + (isDigit(h) ? h - '0' : (h | 0x20) - 'a' + 10);
                        // Tested after each digit, so code cannot overflow however many digits
                        // follow, and the result fits one byte.
                        if (code > 255)
                            throwSyntax(scriptText("Niepoprawny kod znaku"), t.where);
                    }
                } else {
                    if (!isDigit(at(m_i)))
                        throwSyntax(scriptText("Niepoprawny kod znaku"), t.where);
                    while (isDigit(at(m_i))) {
                        code = code * 10 + (at(m_i++) - '0');
                        if (code > 255)
                            throwSyntax(scriptText("Niepoprawny kod znaku"), t.where);
                    }
                }
                // The code is stored as a raw byte of the script's text, with no conversion of
                // character set.
                t.text += static_cast<char>(code);
            } else {
                return;
            }
        }
    }
};

}  // namespace

// The lexer lives only for this call, and the tokens own their text, so the source need not
// outlive the result.
std::vector<Token> tokenize(const QByteArray &source) { return Lexer(source).run(); }

// Gives the Polish wording or the quoted sign for a token kind. Integer and real share one word.
QByteArray tokenName(Tok kind)
{
    switch (kind) {
    case Tok::End:
        return "koniec tekstu";
    case Tok::Identifier:
        return "identyfikator";
    case Tok::Integer:
    case Tok::Real:
        return "liczba";
    case Tok::String:
        return "tekst";
    case Tok::Plus:
        return "'+'";
    case Tok::Minus:
        return "'-'";
    case Tok::Star:
        return "'*'";
    case Tok::Slash:
        return "'/'";
    case Tok::Equal:
        return "'='";
    case Tok::NotEqual:
        return "'<>'";
    case Tok::Less:
        return "'<'";
    case Tok::LessEqual:
        return "'<='";
    case Tok::Greater:
        return "'>'";
    case Tok::GreaterEqual:
        return "'>='";
    case Tok::LParen:
        return "'('";
    case Tok::RParen:
        return "')'";
    case Tok::LBracket:
        return "'['";
    case Tok::RBracket:
        return "']'";
    case Tok::Dot:
        return "'.'";
    case Tok::DotDot:
        return "'..'";
    case Tok::Comma:
        return "','";
    case Tok::Semicolon:
        return "';'";
    case Tok::Colon:
        return "':'";
    case Tok::Assign:
        return "':='";
    case Tok::Caret:
        return "'^'";
    case Tok::At:
        return "'@'";
    default:
        break;
    }
    // Keywords are not in the switch and are searched here, so KwBegin gives 'begin' in quotes; a
    // kind found in neither gives "?".
    for (const Keyword &k : keywords)
        if (k.kind == kind)
            return QByteArray("'") + k.name + "'";
    return "?";
}

}  // namespace platform::pascal

/*
 * Widens the word lists of the HTML lexer. The constructor joins the tag and attribute words once,
 * adding WML's on request, and keywords hands that list out as set 1.
 */
#include "shell/highlighting/html_lexer.h"

#include "shell/highlighting/html_words.h"
#include "shell/highlighting/php_keywords.h"

namespace shell::highlighting {

namespace {

const char *const kSlowaWML = "wml card do go noop onevent optgroup postfield prev refresh setvar timer anchor access "
                              "template fieldset ordered newcontext onenterforward onenterbackward ontimer onpick "
                              "sendreferer forua cache-control emptyok format iname ivalue localsrc mode domain path "
                              "xml:lang";

}  // namespace

TLexerHTML::TLexerHTML(bool wml, QObject *parent) : QsciLexerHTML(parent), m_wml(wml)
{
    // The spaces keep the last word of one list from merging with the first of the next.
    m_slowa = QByteArray(QsciLexerHTML::keywords(1)) + ' ' + SlowaHTML();
    if (m_wml)
        m_slowa += QByteArray(" ") + kSlowaWML;
}

const char *TLexerHTML::keywords(int set) const
{
    // The pointer leads into m_slowa, so it is valid only while this lexer lives.
    if (set == 1)
        return m_slowa.constData();
    if (set == 5)
        return SlowaPHP();
    return QsciLexerHTML::keywords(set);
}

}  // namespace shell::highlighting

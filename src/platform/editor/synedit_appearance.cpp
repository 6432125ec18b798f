/*
 * Keeps the editor's look: fonts, colours, margins, caret shapes and edge line, and reads styles
 * back to find the token at a place. Settings are stored in members and then pushed to the
 * control, because a change of highlighter or a clearing of styles wipes what was set and it must
 * be applied again. Without a highlighter, applyPlainStyles() dresses all text alike; with one,
 * the highlighter owns the text styles and only the gutter is set from here. Both routes end in
 * applyGutter(), which must come after the text styles.
 */
#include "platform/editor/synedit.h"

#include "platform/editor/synedit_internal.h"
#include "platform/text/cp1250_utf8.h"

#include <Qsci/qscilexer.h>

#include <QToolTip>

using namespace synedit;

void TSynEdit::setStyleFont(int style, const QFont &font)
{
    const QByteArray family = font.family().toUtf8();
    // A font sized in pixels reports a point size of -1 and gets 10 points instead. The control
    // takes hundredths of a point, so 10.5 is sent as 1050.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
    SendScintilla(SCI_STYLESETFONT, style, family.constData());
    SendScintilla(SCI_STYLESETSIZEFRACTIONAL, style, long(std::lround(points * int(SC_FONT_SIZE_MULTIPLIER))));
    SendScintilla(SCI_STYLESETBOLD, style, long(font.bold()));
    SendScintilla(SCI_STYLESETITALIC, style, long(font.italic()));
}

void TSynEdit::applyPlainStyles()
{
    if (lexer())
        return;
    setStyleFont(STYLE_DEFAULT, m_font);
    SendScintilla(SCI_STYLESETCHARACTERSET, STYLE_DEFAULT, SC_CHARSET_EASTEUROPE);
    SendScintilla(SCI_STYLESETFORE, STYLE_DEFAULT, sciColour(m_fontColor));
    SendScintilla(SCI_STYLESETBACK, STYLE_DEFAULT, sciColour(m_background));
    // Copies the default style over all the others, so the default must be complete before this
    // call and the gutter's style can only be set after it.
    SendScintilla(SCI_STYLECLEARALL);
    applyGutter();
}

void TSynEdit::setEditorFont(const QFont &font)
{
    m_font = font;
    // The font is stored even when a highlighter is present, since setHighlighter() gives it to
    // the next one.
    if (lexer())
        lexer()->setFont(font);
    applyPlainStyles();
}

// With a highlighter the colour is only stored; it shows once the highlighter is removed.
void TSynEdit::setFontColor(const QColor &colour)
{
    m_fontColor = colour;
    applyPlainStyles();
}

void TSynEdit::setBackgroundColor(const QColor &colour)
{
    m_background = colour;
    if (lexer())
        lexer()->setPaper(colour);
    applyPlainStyles();
}

void TSynEdit::setHighlighter(QsciLexer *highlighter)
{
    // The font is set before attaching, so the control takes over the styles with the right font
    // already in them.
    if (highlighter)
        highlighter->setFont(m_font);
    setLexer(highlighter);
    applyPlainStyles();
    // Needed when there is a highlighter, because applyPlainStyles() then returns before it
    // reaches the gutter.
    applyGutter();
}

QString TSynEdit::gutterLineNumber(int line) const
{
    QString number = QString::number(m_gutter.zeroStart ? line - 1 : line);
    if (m_gutter.leadingZeros)
        number = number.rightJustified(m_gutter.digitCount, QLatin1Char('0'));
    return number;
}

// Styles and margins: each of these calls makes the control measure and paint everything
// again, so they run only when the appearance changes, never on an edit.
void TSynEdit::applyGutter()
{
    // Clearing the styles and a new highlighter both reset the margins' own style.
    setMarginsBackgroundColor(m_gutter.color);
    setStyleFont(STYLE_LINENUMBER, m_gutter.font);
    SendScintilla(SCI_STYLESETFORE, STYLE_LINENUMBER, sciColour(m_gutter.fontColor));
    // The control's own numbers start at 1 and have no padding, so the other forms need a margin
    // of right-aligned text.
    const bool custom = m_gutter.leadingZeros || m_gutter.zeroStart;
    SendScintilla(SCI_SETMARGINTYPEN, kNumberMargin, custom ? SC_MARGIN_RTEXT : SC_MARGIN_NUMBER);
    SendScintilla(SCI_SETMARGINTYPEN, kBookmarkMargin, SC_MARGIN_SYMBOL);
    // A marker that is in no margin's mask is painted as the background of its line, so the masks
    // admit bookmarks alone, and to the bookmark margin alone.
    SendScintilla(SCI_SETMARGINMASKN, kBookmarkMargin, kBookmarkMask);
    SendScintilla(SCI_SETMARGINMASKN, kNumberMargin, 0L);
    const int bookmarkWidth = m_gutter.visible ? 16 : 0;
    if (SendScintilla(SCI_GETMARGINWIDTHN, kBookmarkMargin) != bookmarkWidth)
        SendScintilla(SCI_SETMARGINWIDTHN, kBookmarkMargin, bookmarkWidth);
    // Forces a new measurement: the font or offset may have changed while the number of digits did
    // not, and updateGutterWidth() would otherwise return early.
    m_gutterDigits = -1;
    updateGutterWidth();
}

// The number margin grows with the digits of the line count; measured only when they change.
void TSynEdit::updateGutterWidth()
{
    // With a digitCount of 4, 250 lines need 4 digits and 12000 lines need 5, so the width changes
    // only at a power of ten.
    const int digits = std::max<int>(m_gutter.digitCount, int(QString::number(lineCount()).size()));
    if (digits == m_gutterDigits)
        return;
    m_gutterDigits = digits;
    const bool numbers = m_gutter.visible && m_gutter.showLineNumbers;
    const QByteArray widest(digits, '9');
    const int width = numbers ? int(SendScintilla(SCI_TEXTWIDTH, STYLE_LINENUMBER, widest.constData()))
                                    + m_gutter.leftOffset + 4
                              : 0;
    // Setting a width causes a new layout, so an unchanged one is not sent.
    if (SendScintilla(SCI_GETMARGINWIDTHN, kNumberMargin) != width)
        SendScintilla(SCI_SETMARGINWIDTHN, kNumberMargin, width);
}

void TSynEdit::setGutter(const Gutter &gutter)
{
    m_gutter = gutter;
    // At least one digit and no negative offset, as the width is computed from both.
    m_gutter.digitCount = std::max(m_gutter.digitCount, 1);
    m_gutter.leftOffset = std::max(m_gutter.leftOffset, 0);
    applyGutter();
    viewport()->update();
}

void TSynEdit::setExtraLineSpacing(int pixels)
{
    // An odd amount puts the extra pixel below: 5 gives 2 above and 3 below, so the sum stays
    // exact.
    SendScintilla(SCI_SETEXTRAASCENT, pixels / 2);
    SendScintilla(SCI_SETEXTRADESCENT, pixels - pixels / 2);
}

void TSynEdit::setInsertCaret(CaretShape shape)
{
    m_insertCaret = shape;
    applyCaretShape();
}

void TSynEdit::setOverwriteCaret(CaretShape shape)
{
    m_overwriteCaret = shape;
    applyCaretShape();
}

// The control draws a line, a block, or (while overwriting) a bar under the character.
void TSynEdit::applyCaretShape()
{
    // Only the current mode's shape is sent, so this must run again whenever the mode changes.
    const CaretShape shape = insertMode() ? m_insertCaret : m_overwriteCaret;
    const bool block = shape == CaretShape::Block || shape == CaretShape::HalfBlock;
    SendScintilla(SCI_SETCARETSTYLE, block ? CARETSTYLE_BLOCK : CARETSTYLE_LINE);
    SendScintilla(SCI_SETCARETWIDTH, shape == CaretShape::HorizontalLine ? 1 : 2);
}

void TSynEdit::setOptions(Options options)
{
    m_options = options;
    // Column blocks may reach past line ends whatever the options; the plain caret may do so only
    // with ScrollPastEol. Options such as WantTabs and GroupUndo need no call here, as the key
    // handling reads m_options itself.
    SendScintilla(SCI_SETVIRTUALSPACEOPTIONS,
                  SCVS_RECTANGULARSELECTION | ((options & ScrollPastEol) ? SCVS_USERACCESSIBLE : 0));
    viewport()->setAcceptDrops(options & DragDropEditing);
    if (!(options & ScrollHint))
        QToolTip::hideText();
}

void TSynEdit::setRightEdge(int column)
{
    // Zero or a negative column removes the line.
    setEdgeMode(column > 0 ? EdgeLine : EdgeNone);
    setEdgeColumn(std::max(column, 0));
}

void TSynEdit::setRightEdgeColor(const QColor &colour) { setEdgeColor(colour); }

void TSynEdit::setSelectedColors(const QColor &foreground, const QColor &background)
{
    setSelectionForegroundColor(foreground);
    setSelectionBackgroundColor(background);
}

void TSynEdit::setMaxLeftChar(int columns)
{
    m_maxLeftChar = std::max(columns, 1);
    // Columns are measured by the width of "M" in the default style. The scroll width only grows
    // here, so a smaller value later does not narrow it.
    const long width = long(m_maxLeftChar) * SendScintilla(SCI_TEXTWIDTH, STYLE_DEFAULT, "M");
    if (SendScintilla(SCI_GETSCROLLWIDTH) < width)
        SendScintilla(SCI_SETSCROLLWIDTH, width);
}

// Widens from the given place to the neighbours of the same style, so adjoining tokens that share
// a style come back as one, and a token that spans lines is cut to this line.
TSynEdit::Token TSynEdit::tokenAt(const BufferCoord &pos) const
{
    Token token;
    token.start = pos;
    long virt = 0;
    const long p = positionOf(pos, &virt);
    const long start = lineStart(pos.line);
    const long end = lineEnd(pos.line);
    // Past the end of the line there is no token: the text stays empty and the start is the place
    // asked for.
    if (virt > 0 || p >= end)
        return token;
    // Styling is done lazily, so a place not yet reached would report a stale style. The text is
    // styled from where it stopped up to the end of this line.
    if (lexer() && SendScintilla(SCI_GETENDSTYLED) <= p)
        SendScintilla(SCI_COLOURISE, SendScintilla(SCI_GETENDSTYLED), end);
    const int style = int(SendScintilla(SCI_GETSTYLEAT, p));
    long a = p;
    while (a > start && SendScintilla(SCI_GETSTYLEAT, a - 1) == style)
        --a;
    long b = p;
    while (b < end && SendScintilla(SCI_GETSTYLEAT, b) == style)
        ++b;
    token.text = range(a, b);
    token.start = coordOf(a);
    token.style = style;
    if (QsciLexer *lex = lexer()) {
        token.attribute = lex->description(style);
        token.foreground = lex->color(style);
        token.font = lex->font(style);
    } else {
        // Without a highlighter the attribute stays empty.
        token.foreground = m_fontColor;
        token.font = m_font;
    }
    return token;
}

QString TSynEdit::highlighterAttributeAt(const BufferCoord &pos) const { return tokenAt(pos).attribute; }

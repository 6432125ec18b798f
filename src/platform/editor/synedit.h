// The editor control of every document, hint pane and script pane: a QsciScintilla that takes
// and gives the document's bytes in its byte form (8-bit Windows-1250 text, or UTF-8 passed
// through as it stands), holds UTF-8 inside, and counts lines and columns from 1 in characters.
// Every byte, NUL included, survives the trip in and out.
//
// No edit costs time in proportion to where it happens: the control's own text-change notices
// (whose accessibility hook counts characters from the start of the text) stay off; changes
// are seen through the notices that come before them, and changed() is sent once when the
// operation that made them ends. Screen readers get the text through our own accessible
// interface, which finds character offsets from a line index.
//
// The control is split by concern: synedit.cpp (construction, change notices, undo, flags),
// synedit_lines.cpp (the line list and text in and out), synedit_selection.cpp (positions,
// caret and selection), synedit_keys.cpp (keys, input methods, mouse, context menu),
// synedit_search.cpp (search and replace, bookmarks), synedit_appearance.cpp (fonts, gutter,
// caret shapes, options, tokens), synedit_painting.cpp (line colours, transient painting).
#pragma once

#include "platform/editor/synedit_letters.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QKeyCombination>
#include <QList>
#include <QPoint>

#include <array>
#include <optional>

class QMenu;
class QPainter;
class TSynEdit;

// A place in the text: line and column, both from 1; a column past the line's end is virtual space.
struct BufferCoord {
    int line = 1;
    int column = 1;
    friend bool operator==(const BufferCoord &, const BufferCoord &) = default;
};

// The editor's text as a list of lines, numbered from 1. Changes are undoable steps.
// A final line end adds no empty line: "a\r\n" holds one line.
class TSynEditLines {
public:
    explicit TSynEditLines(TSynEdit *editor) : m_editor(editor) {}
    int count() const;
    QByteArray line(int i) const;  // without its line end; empty when out of range
    void setLine(int i, const QByteArray &text);
    void add(const QByteArray &text);  // a new last line
    void insert(int i, const QByteArray &text);  // a new line before line i (count() + 1: add)
    void remove(int i);
    // Lines first to last (clamped) become the given lines, joined by the editor's line end,
    // as one undoable step; the caret goes to the start of line first.
    void replace(int first, int last, const QList<QByteArray> &lines);
    void clear();
    QByteArray text() const;
    void setText(const QByteArray &text);
    bool loadFromFile(const QString &path);  // the file's bytes as they stand; undo history cleared
    [[nodiscard]] bool saveToFile(const QString &path) const;
    // The lines of a text as the editor counts them (platform::splitLines).
    static QList<QByteArray> split(const QByteArray &text);

private:
    TSynEdit *m_editor;
};

class TSynEdit : public QsciScintilla {
    Q_OBJECT

public:
    enum class SelectionMode { Normal, Line, Column };
    enum class CaretShape { VerticalLine, HorizontalLine, HalfBlock, Block };
    enum class TransientType { Before, After };
    enum class ReplaceAction { Replace, Skip, ReplaceAll, Cancel };
    // How the document's bytes stand for its characters.
    enum class ByteForm { Windows1250, Utf8 };

    enum Option {
        ScrollHint = 0x01,  // "Linia: %d" while the scroll bar is dragged
        DragDropEditing = 0x02,
        AltSetsColumnMode = 0x04,  // Alt with the mouse selects a column block
        GroupUndo = 0x08,  // typed characters form one undo step
        WantTabs = 0x10,  // Tab is typed, not a focus move
        ScrollPastEol = 0x20,  // the caret may stand past a line's end
    };
    Q_DECLARE_FLAGS(Options, Option)

    enum SearchOption {
        MatchCase = 0x01,
        WholeWord = 0x02,
        Backwards = 0x04,
        EntireScope = 0x08,  // from the text's start (or end) instead of the caret
        SelectedOnly = 0x10,
        Replace = 0x20,
        ReplaceAll = 0x40,
        Prompt = 0x80,  // replaceText() is asked for each match
        TypedText = 0x100,  // search and replacement are typed text, mapped by letters().typed
    };
    Q_DECLARE_FLAGS(SearchOptions, SearchOption)

    enum StatusChange {
        CaretMoved = 0x01,
        SelectionChanged = 0x02,
        TopLineChanged = 0x04,
        ModifiedChanged = 0x08,
        InsertModeChanged = 0x10,
        ReadOnlyChanged = 0x20,
    };
    Q_DECLARE_FLAGS(StatusChanges, StatusChange)

    // The command of the completion component (Ctrl+E).
    static constexpr int ecAutoCompletion = 650;
    static constexpr int BookmarkCount = 10;

    explicit TSynEdit(QWidget *parent = nullptr);
    ~TSynEdit() override;

    // Text
    ByteForm byteForm() const { return m_byteForm; }
    // Sets how the bytes in and out are read; the characters held stay as they are. The
    // UTF-8 form also sets the letters to TSynEditLetters::utf8(), the other to Windows-1250.
    void setByteForm(ByteForm form);
    // A UTF-8 text that began with a byte-order mark: the mark is not among the characters
    // and text() gives it back first. Set by loadText() and setText() from the text's start.
    bool byteOrderMark() const { return m_byteOrderMark; }
    // The document's bytes of Windows-1250 text, and back (a character the table lacks: '?').
    QByteArray fromWindows1250(const QByteArray &text) const;
    QByteArray toWindows1250(const QByteArray &bytes) const;
    // The characters of the document's bytes, and the bytes of characters: in the 8-bit form
    // through the letters table of the document's code page (a character Windows-1250 lacks
    // gives '?').
    QString textOf(const QByteArray &bytes) const;
    QByteArray bytesOf(const QString &text) const;
    // Line i one byte a character, so that columns index it: the line's bytes in the 8-bit form,
    // its Windows-1250 form in UTF-8 ('?' for what the table lacks). For reading, not writing back.
    QByteArray lineCharacters(int i) const;
    // The index (from 0) in line(pos.line) of the first byte of column pos.column; a column
    // past the line's end gives the line's size plus the columns beyond it.
    int byteIndexOf(const BufferCoord &pos) const;
    // The column (from 1) of the character holding byte index (from 0) of line; past the end:
    // the line's character count plus the bytes beyond it, plus 1.
    int columnOfByte(int line, int index) const;
    TSynEditLines lines() const { return TSynEditLines(const_cast<TSynEdit *>(this)); }
    QByteArray text() const;
    void setText(const QByteArray &text);  // one undoable step
    // Replaces the text and starts a fresh undo history, as when a file is opened.
    void loadText(const QByteArray &text);
    QByteArray lineText() const;  // the caret line
    // Lines first to last (from 1, clamped) with the line ends between them, in one read.
    QByteArray linesText(int first, int last) const;
    // Characters of line i without its line end, from the line index; 0 out of range.
    int lineLength(int i) const;
    // Rewrites the caret line; the caret keeps its column, clamped to the new line's end.
    void setLineText(const QByteArray &text);
    // The text from from up to just before to becomes text, as one undoable step. The caret,
    // the selection and the bookmarks stay on the text around it, moved along with it.
    void replaceSpan(const BufferCoord &from, const BufferCoord &to, const QByteArray &text);
    // The place of byte offset (from 0) of text, a copy of text() read since the last change.
    BufferCoord coordOfOffset(const QByteArray &text, qsizetype offset) const;
    int lineCount() const { return lines().count(); }
    // Characters in the text, line ends as the control holds them; found from the line index.
    qint64 characterCount() const;
    // Grows with every insertion and deletion, whoever makes it: an equal count means the
    // text has not changed since it was read.
    quint64 changeCount() const { return m_changeCount; }

    // Caret and selection
    int caretX() const;
    int caretY() const;
    BufferCoord caretXY() const;
    void setCaretX(int column);
    void setCaretY(int line);
    void setCaretXY(const BufferCoord &pos);  // collapses the selection there
    BufferCoord selStart() const;  // the first selected place (top left of a column block)
    BufferCoord selEnd() const;  // just past the last selected place
    // The block begins at pos; its end stays when it lies behind pos, else it is pos too.
    void setSelStart(const BufferCoord &pos);
    void setSelEnd(const BufferCoord &pos);  // the block ends at pos, from selStart()
    void setSelection(const BufferCoord &start, const BufferCoord &end);  // in selectionMode()
    bool selAvail() const;
    QByteArray selText() const;  // a column block gives its lines joined by CR LF
    // Replaces the selection, or inserts at the caret, as one undoable step; a column
    // selection takes the text's lines one per block line.
    void setSelText(const QByteArray &text);
    void selectAll() { QsciScintilla::selectAll(true); }
    SelectionMode selectionMode() const { return m_selectionMode; }
    void setSelectionMode(SelectionMode mode);
    QByteArray wordAtRowCol(const BufferCoord &pos) const;
    BufferCoord wordStartAt(const BufferCoord &pos) const;
    // Pixel places are in viewport() coordinates, as the mouse signals give them.
    QPoint caretPixelPos() const;  // top left of the caret
    QPoint pixelPosOf(const BufferCoord &pos) const;
    BufferCoord coordAtPixel(const QPoint &point) const;
    int lineHeight() const;
    int topLine() const;
    void setTopLine(int line);
    int linesInWindow() const;
    void invalidateLine(int line);
    // The bracket matching the one at pos (of the same style, as the highlighter sees it);
    // with maxDistance above 0 only that many bytes either side are searched.
    std::optional<BufferCoord> matchingBracket(const BufferCoord &pos, long maxDistance = 0) const;

    // Undo and repainting
    void beginUndoBlock();
    void endUndoBlock();
    bool canUndo() const { return isUndoAvailable(); }
    bool canRedo() const { return isRedoAvailable(); }
    bool canPaste() const;
    void clearUndo();
    int maxUndo() const { return m_maxUndo; }
    void setMaxUndo(int steps) { m_maxUndo = steps; }
    void beginUpdate();
    void endUpdate();

    // Flags
    bool modified() const;
    void setModified(bool on);
    bool readOnly() const { return isReadOnly(); }
    void setReadOnly(bool on) override;
    bool insertMode() const { return !overwriteMode(); }
    void setInsertMode(bool on);

    // Appearance
    void setEditorFont(const QFont &font);  // every style; a highlighter keeps its colours
    QFont editorFont() const { return m_font; }
    void setFontColor(const QColor &colour);
    void setBackgroundColor(const QColor &colour);
    QColor backgroundColor() const { return m_background; }
    struct Gutter {
        QColor color = QColor(0xF0, 0xF0, 0xF0);
        int digitCount = 4;
        int leftOffset = 16;  // pixels before the numbers
        bool visible = true;
        bool showLineNumbers = true;
        bool leadingZeros = false;
        bool zeroStart = false;  // the first line is numbered 0
        QFont font;
        QColor fontColor = Qt::black;
    };
    Gutter gutter() const { return m_gutter; }
    void setGutter(const Gutter &gutter);
    QString gutterLineNumber(int line) const;  // as the gutter shows it
    void setExtraLineSpacing(int pixels);
    void setInsertCaret(CaretShape shape);
    void setOverwriteCaret(CaretShape shape);
    Options options() const { return m_options; }
    void setOptions(Options options);
    void setRightEdge(int column);  // 0: none
    void setRightEdgeColor(const QColor &colour);
    void setSelectedColors(const QColor &foreground, const QColor &background);
    int maxLeftChar() const { return m_maxLeftChar; }
    void setMaxLeftChar(int columns);
    void setPopupMenu(QMenu *menu) { m_popupMenu = menu; }
    QsciLexer *highlighter() const { return lexer(); }
    void setHighlighter(QsciLexer *highlighter);
    // The highlighter's name for the text at pos; empty without a highlighter.
    QString highlighterAttributeAt(const BufferCoord &pos) const;
    struct Token {
        QByteArray text;
        BufferCoord start;
        int style = 0;
        QString attribute;
        QColor foreground;
        QFont font;
    };
    // The run of text of one style around pos; empty text past the line's end.
    Token tokenAt(const BufferCoord &pos) const;

    // Search and bookmarks
    // Runs one search or replace; returns the replacements made, or 1 when a plain search found
    // a match (which is then selected), 0 otherwise. A run that replaces is one undo step and
    // sends changed() once, at its end. Selected only with a column block searches the stream
    // between its corners. When the run ends by replacing the rest without questions, the
    // caret goes after the last replacement and the view stays where it was. Replacing the rest
    // is refused, with nothing of it made, when the text would pass platform::kEditorCapacity: then the
    // run returns ReplaceRefused.
    static constexpr int ReplaceRefused = -1;
    int searchReplace(const QByteArray &search, const QByteArray &replacement, SearchOptions options);
    // The letters of the document's code page: case folding and word characters of search, and
    // how typed Windows-1250 text is written in the document. Windows-1250 until set.
    const TSynEditLetters &letters() const { return m_letters; }
    void setLetters(const TSynEditLetters &letters) { m_letters = letters; }
    // Typed Windows-1250 text as the document's bytes (UTF-8 in the UTF-8 form).
    QByteArray typedText(const QByteArray &text) const;
    void setBookmark(int number, const BufferCoord &pos);
    void clearBookmark(int number);
    bool getBookmark(int number, BufferCoord &pos) const;
    bool gotoBookmark(int number);

    // The key whose keyDown() or keyUp() is being sent: its Windows virtual-key code by its place
    // on the keyboard (platform::virtualKey; 0 for other keys), and whether the press or release
    // is an auto-repeat.
    int keyVirtualKey() const { return m_keyVirtualKey; }
    bool keyAutoRepeat() const { return m_keyAutoRepeat; }

    // Commands bound to keystrokes; executeCommand() raises userCommand().
    void addKeystroke(QKeyCombination keys, int command);
    void removeKeystroke(QKeyCombination keys);
    void executeCommand(int command) { emit userCommand(command); }

    // Character offsets (from 0) of byte positions of the control, from the line index.
    qint64 characterOffsetOf(long position) const;
    long positionOfCharacter(qint64 offset) const;

public slots:
    // Each sends changed() at its end when it changed the text.
    void undo() override;
    void redo() override;
    void cut() override;
    void paste() override;

signals:
    void changed();
    void clicked();
    void doubleClicked();
    void gutterClicked(int line);
    // While these two are sent, keyVirtualKey() and keyAutoRepeat() describe the key.
    void keyDown(int &key, Qt::KeyboardModifiers modifiers);  // key 0: the editor ignores it
    void keyUp(int &key, Qt::KeyboardModifiers modifiers);
    // A typed character (a key or an input method's commit) as its Windows-1250 byte: change it
    // to type another, 0 to swallow it. The byte left is stored as it stands.
    void keyPressed(char &key);
    // Right before the context menu shows: the place clicked (viewport coordinates; the caret's
    // place when the menu key opened it), so the owner can fill the menu in time.
    void popupMenuRequested(QPoint pos);
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseMoved(Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void statusChanged(TSynEdit::StatusChanges changes);
    void paintTransient(QPainter &painter, TSynEdit::TransientType type);
    void specialLineColors(int line, bool &special, QColor &foreground, QColor &background);
    void placeBookmark(int number, const BufferCoord &pos, bool &accept);
    void replaceText(const QByteArray &found, const QByteArray &replacement, int line, int column,
                     TSynEdit::ReplaceAction &action);
    void userCommand(int command);
    // Local files were dropped on the editor (a uri-list, with or without text); the drop is
    // not inserted as text.
    void filesDropped(const QStringList &paths);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;  // synedit_drop.cpp
    void dragMoveEvent(QDragMoveEvent *event) override;
    bool dropFiles(QDropEvent *event);  // local files handed on by filesDropped
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void dropEvent(QDropEvent *event) override;

private:
    friend class TSynEditLines;

    // Held while an operation edits: changed() goes out once, when the outermost one ends.
    class ChangeScope {
    public:
        explicit ChangeScope(const TSynEdit *editor);
        ~ChangeScope();
        ChangeScope(const ChangeScope &) = delete;
        ChangeScope &operator=(const ChangeScope &) = delete;

    private:
        TSynEdit *m_editor;
    };
    struct AccessibleChange {
        bool insert = true;
        qint64 offset = 0;
        long position = 0;  // of a pending insertion, whose text is read once it is in
        long length = 0;
        QString text;
    };
    // A replace-all run made without the control's undo record (one small record per match
    // would cost more than the replacing): one step of the control's undo stands for it, and
    // undoing or redoing that step puts the matches back from here (synedit_search.cpp).
    struct QuietReplacement {
        QList<long> at;  // each match's position before the run, in text order
        QList<int> length;  // its length
        QByteArray found;  // the matches' text, one after another
        QByteArray with;  // the replacement
    };
    void textAboutToChange(long position, int type, long length);
    void queueFlush();
    void takePendingInsertion();
    void flushChanges();
    void ownUndoStep(int token, bool undo);
    void applyOwnUndoSteps();
    void replaceQuietly(const QuietReplacement &run, bool undo);
    struct SearchRun;  // one run of searchReplace (synedit_search.cpp)
    void replaceAllAt(const QList<std::pair<long, long>> &places, const QByteArray &with);
    void notifyAccessibleCaret();
    bool typeCharacter(QChar typed, QKeyEvent *event);
    void insertTypedByte(char byte, QKeyEvent *event);
    bool extendSelectionByKey(QKeyEvent *event);
    void snapToLines();

    long docLength() const;
    long lineStart(int line) const;  // line from 1, clamped
    long lineEnd(int line) const;
    // Byte position of a place; the columns past the line's end go to *virtualSpace.
    long positionOf(const BufferCoord &pos, long *virtualSpace = nullptr) const;
    BufferCoord coordOf(long position, long virtualSpace = 0) const;
    QByteArray range(long from, long to) const;  // the document's bytes
    QByteArray toControl(const QByteArray &bytes) const;  // the document's bytes as UTF-8
    void appendToControl(const char *bytes, qsizetype size, QByteArray &out) const;
    qsizetype controlSize(const char *bytes, qsizetype size) const;
    int characters(const QByteArray &bytes) const;  // characters in the document's bytes
    bool typeUnicode(const QString &typed);
    QByteArray rangeUtf8(long from, long to) const;
    void replaceRange(long from, long to, const QByteArray &utf8);
    void appendChunked(QByteArrayView bytes);  // at the end, in pieces
    void toStart();  // the caret and the view to the start of the text
    QByteArrayView withoutMark(const QByteArray &text);
    void setCaretPosition(long position, long virtualSpace);
    void replaceColumnBlock(const QByteArray &text);
    std::pair<BufferCoord, BufferCoord> selectionBounds() const;
    QByteArray eol() const;
    void removeCollidingKeys();
    void applyCaretShape();
    void applyGutter();
    void updateGutterWidth();
    void applyPlainStyles();
    void setStyleFont(int style, const QFont &font);
    void refreshVisibleLines();
    int markerForBackground(const QColor &colour);
    void checkStatus();
    void showScrollHint(int value);

    SelectionMode m_selectionMode = SelectionMode::Normal;
    Options m_options = Options(ScrollHint | DragDropEditing | AltSetsColumnMode | WantTabs | ScrollPastEol);
    CaretShape m_insertCaret = CaretShape::VerticalLine;
    CaretShape m_overwriteCaret = CaretShape::Block;
    QFont m_font;
    QColor m_fontColor = Qt::black;
    QColor m_background = Qt::white;
    Gutter m_gutter;
    int m_maxUndo = 256;
    int m_maxLeftChar = 1024;
    int m_updateDepth = 0;
    bool m_forcedModified = false;
    QMenu *m_popupMenu = nullptr;
    QHash<QKeyCombination, int> m_keystrokes;
    int m_keyVirtualKey = 0;
    bool m_keyAutoRepeat = false;
    std::array<int, BookmarkCount> m_bookmarkColumns{};
    QList<QRgb> m_backgroundMarkers;  // colour of each line-colour marker in use
    bool m_mouseMoved = false;
    BufferCoord m_lastCaret;
    BufferCoord m_lastAnchor;
    int m_lastTopLine = 1;
    bool m_lastModified = false;
    bool m_lastInsertMode = true;
    bool m_lastReadOnly = false;
    TSynEditLetters m_letters = TSynEditLetters::windows1250();
    ByteForm m_byteForm = ByteForm::Windows1250;
    bool m_byteOrderMark = false;
    int m_gutterDigits = -1;
    int m_changeDepth = 0;
    bool m_changePending = false;
    quint64 m_changeCount = 0;
    bool m_flushQueued = false;
    QList<AccessibleChange> m_accessibleChanges;
    qint64 m_accessibleCaret = -1;
    int m_undoDepth = 0;  // undo blocks begun by us and open
    int m_nextOwnUndo = 1;
    QHash<int, QuietReplacement> m_ownUndo;  // by the token of their undo step
    QList<std::pair<int, bool>> m_ownUndoPending;  // undone (true) or redone, to be put back
    // The line selection being extended by keys: its anchor line and logical caret.
    struct LineSelection {
        int anchorLine = 0;
        BufferCoord caret;
        long selAnchor = -1;  // the control's selection as set, to tell whether it still stands
        long selCaret = -1;
    } m_lineSelection;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TSynEdit::Options)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSynEdit::SearchOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSynEdit::StatusChanges)

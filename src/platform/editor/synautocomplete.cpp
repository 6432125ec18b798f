/*
 * Expands a keyword before the caret into a block of text from a completion list.
 * setCompletionList parses the list into entries; execute, called directly or by the editor's
 * auto-completion command, looks up the word and either expands a single match or shows a choice
 * list, whose pick comes back through choose. expand then replaces the word and places the caret.
 * Keywords and texts are held as Windows-1250 bytes, so case folding and the choice list go
 * through Unicode.
 */
#include "platform/editor/synautocomplete.h"

#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"

#include <QFile>
#include <QStringList>

namespace {

QByteArray lowered(const QByteArray &bytes)
{
    // Going through Unicode also folds the code page's accented letters, which a bytewise
    // QByteArray::toLower would leave alone.
    return platform::cp1250::encode(platform::cp1250::decode(bytes).toLower());
}

}  // namespace

TSynAutoComplete::TSynAutoComplete(QObject *parent) : QObject(parent) {}

TSynEdit *TSynAutoComplete::editor() const { return m_editor; }

void TSynAutoComplete::setEditor(TSynEdit *editor)
{
    // Connecting the same editor again would make one command run execute twice.
    if (editor == m_editor)
        return;
    // Connections to the old editor must go, or its commands would still run execute, which works
    // on the new one.
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_editor = editor;
    if (!editor)
        return;
    m_connections.append(connect(editor, &TSynEdit::userCommand, this, [this](int command) {
        if (command == TSynEdit::ecAutoCompletion)
            execute();
    }));
    m_connections.append(connect(editor, &QsciScintilla::userListActivated, this, &TSynAutoComplete::choose));
}

void TSynAutoComplete::setCompletionList(const QList<QByteArray> &lines)
{
    m_list = lines;
    m_entries.clear();
    Entry *current = nullptr;
    for (const QByteArray &line : lines) {
        const QByteArray trimmed = line.trimmed();
        // "[for | loop]" opens an entry with keyword "for" and comment "loop"; "[]" is too short
        // for a header and counts as an ordinary line.
        if (trimmed.startsWith('[') && trimmed.endsWith(']') && trimmed.size() > 2) {
            const QByteArray inner = trimmed.mid(1, trimmed.size() - 2);
            const qsizetype bar = inner.indexOf('|');
            Entry entry;
            entry.keyword = (bar < 0 ? inner : inner.left(bar)).trimmed();
            entry.comment = bar < 0 ? QByteArray() : inner.mid(bar + 1).trimmed();
            if (entry.keyword.isEmpty()) {
                // A header without a keyword, such as "[|text]", also ends the entry before it, so
                // the lines that follow are dropped and not added there.
                current = nullptr;
                continue;
            }
            m_entries.append(entry);
            // Taken anew after each append, because growing the list may move its elements.
            current = &m_entries.last();
        } else if (current) {
            // The untrimmed line is stored, so the indentation inside an expansion is kept.
            current->lines.append(line);
        }
    }
    // Trailing empty lines separate entries; they are not part of an expansion.
    for (Entry &entry : m_entries)
        while (!entry.lines.isEmpty() && entry.lines.last().trimmed().isEmpty())
            entry.lines.removeLast();
}

bool TSynAutoComplete::loadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that cannot be opened empties the list, so entries of an earlier file do not stay
        // in use.
        setCompletionList({});
        return false;
    }
    setCompletionList(TSynEditLines::split(file.readAll()));
    return true;
}

// Returns a column counted from 1 and needs an editor, which both callers check first. For "ab
// for" with the caret at column 7 the scan starts at 6, stops behind the blank at 3 and returns 4.
int TSynAutoComplete::wordStartColumn() const
{
    const QByteArray line = m_editor->lineCharacters(m_editor->caretY());
    int column = std::min<int>(m_editor->caretX() - 1, int(line.size()));
    while (column > 0) {
        const char c = line[column - 1];
        // Without the cast, bytes from 0x80 up could be negative where char is signed, and an
        // accented letter would end the word.
        if (static_cast<unsigned char>(c) <= ' ' || m_endOfToken.contains(c))
            break;
        --column;
    }
    return column + 1;
}

QByteArray TSynAutoComplete::wordBeforeCaret() const
{
    if (!m_editor)
        return {};
    const QByteArray line = m_editor->lineCharacters(m_editor->caretY());
    const int start = wordStartColumn();
    const int end = std::min<int>(m_editor->caretX() - 1, int(line.size()));
    return line.mid(start - 1, end - (start - 1));
}

QList<const TSynAutoComplete::Entry *> TSynAutoComplete::matches(const QByteArray &word) const
{
    const QByteArray key = lowered(word);
    QList<const Entry *> exact;
    QList<const Entry *> prefix;
    for (const Entry &entry : m_entries) {
        const QByteArray name = lowered(entry.keyword);
        if (name == key)
            exact.append(&entry);
        else if (name.startsWith(key))
            prefix.append(&entry);
    }
    // An exact name beats longer ones: with "for" and "forall" listed, "for" finds only the first
    // and "fo" finds both. An empty word is a prefix of every name and so offers the whole list.
    // The pointers last until the list is set again.
    return exact.isEmpty() ? prefix : exact;
}

bool TSynAutoComplete::execute()
{
    if (!m_editor || m_editor->readOnly() || m_entries.isEmpty())
        return false;
    const QList<const Entry *> found = matches(wordBeforeCaret());
    if (found.isEmpty())
        return false;
    if (found.size() == 1) {
        expand(*found.first());
        return true;
    }
    QStringList names;
    for (const Entry *entry : found)
        names.append(platform::cp1250::decode(entry->keyword));
    // Entries sharing a keyword show up once, and choose then expands the first of them.
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    m_editor->SendScintilla(QsciScintillaBase::SCI_AUTOCSETIGNORECASE, 1);
    // Scintilla searches the list while the user types and needs it in its own order, which may
    // differ from Qt's sort above.
    m_editor->SendScintilla(QsciScintillaBase::SCI_AUTOCSETORDER, QsciScintillaBase::SC_ORDER_PERFORMSORT);
    m_editor->showUserList(kChoiceListId, names);
    return true;
}

void TSynAutoComplete::choose(int id, const QString &keyword)
{
    // The signal reports every user list of this editor, so a list shown under another id must be
    // ignored.
    if (id != kChoiceListId)
        return;
    const QByteArray bytes = platform::cp1250::encode(keyword);
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.keyword == bytes) {
            expand(entry);
            return;
        }
    }
}

void TSynAutoComplete::expand(const Entry &entry)
{
    if (!m_editor)
        return;
    const QByteArray line = m_editor->lineCharacters(m_editor->caretY());
    const int start = wordStartColumn();
    const int caretLine = m_editor->caretY();
    qsizetype indentLength = 0;
    while (indentLength < line.size() && (line[indentLength] == ' ' || line[indentLength] == '\t'))
        ++indentLength;
    const QByteArray indent = line.left(indentLength);

    // An entry without lines expands to its keyword, so body has at least one line and the calls
    // to last() below are valid.
    QList<QByteArray> body = entry.lines.isEmpty() ? QList<QByteArray>{entry.keyword} : entry.lines;
    // The caret goes to the first "|", or after the expansion when there is none.
    int caretRow = int(body.size()) - 1;
    int caretColumn = -1;
    // Only the first "|" is a caret mark and is removed; later ones stay in the text.
    for (int i = 0; i < body.size() && caretColumn < 0; ++i) {
        const qsizetype bar = body[i].indexOf('|');
        if (bar >= 0) {
            body[i].remove(bar, 1);
            caretRow = i;
            caretColumn = int(bar);
        }
    }
    if (caretColumn < 0)
        caretColumn = int(body.last().size());
    QByteArray text;
    for (int i = 0; i < body.size(); ++i) {
        // Each further line repeats the blanks and tabs that begin the caret's line, so the block
        // lines up with it.
        if (i > 0)
            text += "\r\n" + indent;
        text += body[i];
    }

    const TSynEdit::SelectionMode mode = m_editor->selectionMode();
    // The word is replaced as ordinary running text, whatever selection mode the user has on; that
    // mode is put back afterwards.
    m_editor->setSelectionMode(TSynEdit::SelectionMode::Normal);
    m_editor->setSelection({caretLine, start}, m_editor->caretXY());
    m_editor->setSelText(m_editor->fromWindows1250(text));
    m_editor->setSelectionMode(mode);
    // The first row continues from the word's column, later rows from the copied indent. With
    // start 4 and the mark at index 5 the column is 9; on a later row with 2 blanks of indent and
    // the mark at 3 it is 2 + 3 + 1 = 6.
    const int column = caretRow == 0 ? start + caretColumn : int(indent.size()) + caretColumn + 1;
    // This has to follow the insertion, as the target row may not exist before it.
    m_editor->setCaretXY({caretLine + caretRow, column});
    emit expanded(entry.keyword);
}

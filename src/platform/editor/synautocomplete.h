// The completion component: on its editor's completion command (Ctrl+E) it expands the word
// before the caret from its completion list. One matching entry replaces the word at once;
// several are offered in a choice list.
//
// List format (Windows-1250 lines): an entry starts with a line "[keyword]" or
// "[keyword|comment]"; the lines up to the next entry are its expansion, and the first "|" in
// them marks where the caret goes. An entry with no lines expands to its keyword. Lines before
// the first entry are ignored. The word and the expansion are the line's characters as
// Windows-1250 (editor's lineCharacters), so a UTF-8 document gets its expansion as UTF-8.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

class TSynEdit;

class TSynAutoComplete : public QObject {
    Q_OBJECT

public:
    struct Entry {
        QByteArray keyword;
        QByteArray comment;
        QList<QByteArray> lines;
    };

    explicit TSynAutoComplete(QObject *parent = nullptr);

    TSynEdit *editor() const;
    void setEditor(TSynEdit *editor);
    QList<QByteArray> completionList() const { return m_list; }
    void setCompletionList(const QList<QByteArray> &lines);
    bool loadFromFile(const QString &path);  // false when unreadable; the list is then empty
    const QList<Entry> &entries() const { return m_entries; }
    // Characters that end the word before the caret, besides blanks and control characters.
    QByteArray endOfTokenChars() const { return m_endOfToken; }
    void setEndOfTokenChars(const QByteArray &chars) { m_endOfToken = chars; }

    QByteArray wordBeforeCaret() const;
    // Expands the word before the caret; false when nothing in the list matches it.
    bool execute();
    // Replaces the word before the caret by the entry's expansion, as one undo step.
    void expand(const Entry &entry);

signals:
    void expanded(const QByteArray &keyword);

private:
    static constexpr int kChoiceListId = 650;
    QList<const Entry *> matches(const QByteArray &word) const;
    int wordStartColumn() const;
    void choose(int id, const QString &keyword);

    QPointer<TSynEdit> m_editor;
    QList<QByteArray> m_list;
    QList<Entry> m_entries;
    QByteArray m_endOfToken = "()[]{}<>.,;:\"'=+-*/\\!?&|%#@^~`$";
    QList<QMetaObject::Connection> m_connections;
};

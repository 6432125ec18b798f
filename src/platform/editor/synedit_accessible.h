// What screen readers see of the editor control: its text, caret and selection, with character
// offsets found from the control's line index, so no question costs time in proportion to
// where in the text it falls.
#pragma once

#include <QAccessibleWidget>

class TSynEdit;

class TSynEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TSynEditAccessible(TSynEdit *editor);
    // Puts the interface in place of the control's own for every TSynEdit (once per program).
    static void install();

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    TSynEdit *editor() const;
    // The byte range of the piece of text of that kind around a byte position; false for none.
    bool boundaries(long position, QAccessible::TextBoundaryType type, long &start, long &end) const;
    QString pieceAt(long position, QAccessible::TextBoundaryType type, int *startOffset, int *endOffset) const;
};

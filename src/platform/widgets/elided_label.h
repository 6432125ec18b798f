// A label its text never sizes: the text wraps into the lines the label was made for, a word
// longer than a line breaks anywhere, and the last line ends in "…" when text is left over.
#pragma once

#include <QLabel>
#include <QStringList>

namespace platform {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    ElidedLabel(const QString &text, int lines, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The lines as they are shown at the label's present width.
    QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_lines;
};

}  // namespace platform

/*
 * Lays the text out again at each paint for the width the label has then, and draws the resulting
 * lines itself instead of leaving it to QLabel. The size hints depend on the font, the margins and
 * the line count but not on the text, so a new text asks for no other size.
 */
#include "platform/widgets/elided_label.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace platform {

ElidedLabel::ElidedLabel(const QString &text, int lines, QWidget *parent)
        : QLabel(text, parent), m_lines(std::max(lines, 1))
{
    // Ignored lets the layout set the width freely, while Fixed holds the height to that of
    // sizeHint.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setTextFormat(Qt::PlainText);
}

QSize ElidedLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    return {fontMetrics().averageCharWidth() * 20 + m.left() + m.right(),
            fontMetrics().lineSpacing() * m_lines + m.top() + m.bottom()};
}

QSize ElidedLabel::minimumSizeHint() const { return {0, sizeHint().height()}; }

QStringList ElidedLabel::shownLines() const
{
    QStringList shown;
    const QString all = text();
    const int width = std::max(contentsRect().width(), 1);
    QTextLayout layout(all, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (int n = 0; n < m_lines; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const bool last = n + 1 == m_lines;
        const int end = line.textStart() + line.textLength();
        // Text remains after the last permitted line. If that line covers characters 12 to 22 of
        // 30, everything from 12 on is handed to elidedText, which needs more than fits in order
        // to cut it.
        if (last && end < all.size()) {
            // What is left goes on the last line, cut short.
            QString rest = all.mid(line.textStart());
            // Line feeds become blanks so that the remainder stays on one row.
            rest.replace(u'\n', u' ');
            shown << fontMetrics().elidedText(rest, Qt::ElideRight, width);
        } else {
            shown << all.mid(line.textStart(), line.textLength()).trimmed();
        }
    }
    layout.endLayout();
    return shown;
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QRect area = contentsRect();
    const int step = fontMetrics().lineSpacing();
    int y = area.top();
    for (const QString &line : shownLines()) {
        painter.drawText(QRect(area.left(), y, area.width(), step), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += step;
    }
}

}  // namespace platform

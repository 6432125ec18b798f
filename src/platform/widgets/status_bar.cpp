/*
 * Builds one sunken label for each width and keeps the labels and their raised flags in two
 * vectors that share an index. The getters answer an index out of range with an empty, false or
 * null value, and the setters ignore it.
 */
#include "platform/widgets/status_bar.h"

#include <QLabel>

namespace platform {

TStatusBar::TStatusBar(const QVector<int> &widths, QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(true);
    for (int i = 0; i < widths.size(); ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Panel%1").arg(i));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        if (widths[i] > 0)
            label->setMinimumWidth(widths[i]);
        // Stretch 0 leaves a panel at its own size, stretch 1 hands it the spare room: widths {80,
        // 0} give the second panel the rest.
        addPermanentWidget(label, widths[i] > 0 ? 0 : 1);
        m_panels.append(label);
        m_raised.append(false);
    }
}

QString TStatusBar::panelText(int index) const
{
    return index >= 0 && index < m_panels.size() ? m_panels[index]->text() : QString();
}

void TStatusBar::setPanelText(int index, const QString &text)
{
    if (index >= 0 && index < m_panels.size() && m_panels[index]->text() != text)
        m_panels[index]->setText(text);
}

bool TStatusBar::panelRaised(int index) const { return index >= 0 && index < m_raised.size() && m_raised[index]; }

void TStatusBar::setPanelRaised(int index, bool raised)
{
    // Testing against m_panels bounds m_raised too, because the constructor appends to both
    // together; keep the two the same length.
    if (index < 0 || index >= m_panels.size() || m_raised[index] == raised)
        return;
    m_raised[index] = raised;
    m_panels[index]->setFrameShadow(raised ? QFrame::Raised : QFrame::Sunken);
    m_panels[index]->setEnabled(raised);
}

QLabel *TStatusBar::panel(int index) const { return index >= 0 && index < m_panels.size() ? m_panels[index] : nullptr; }

}  // namespace platform

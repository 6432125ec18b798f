// A status bar of fixed panels addressed by index, each with a text, a width and a raised look
// (the lock-key panels are raised while the key is on).
#pragma once

#include <QStatusBar>
#include <QVector>

class QLabel;

namespace platform {

class TStatusBar : public QStatusBar {
    Q_OBJECT
public:
    // widths: one entry a panel; 0 makes the panel take the remaining room.
    explicit TStatusBar(const QVector<int> &widths, QWidget *parent = nullptr);

    int panelCount() const { return static_cast<int>(m_panels.size()); }
    QString panelText(int index) const;
    void setPanelText(int index, const QString &text);
    bool panelRaised(int index) const;
    void setPanelRaised(int index, bool raised);
    QLabel *panel(int index) const;

private:
    QVector<QLabel *> m_panels;
    QVector<bool> m_raised;
};

}  // namespace platform

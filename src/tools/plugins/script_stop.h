// What keeps a script run on the main thread stoppable: while it lives, the user's input to the
// program's windows is held back, except Esc, which asks the run to stop, and the clicks of one
// stop button; poll() lets the window repaint and answers whether the run is to end (Esc, the
// button, or a termination signal).
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace tools {

class ScriptStop : public QObject {
    Q_OBJECT
public:
    // przycisk: the button whose clicks reach it during the run (nullptr: none).
    explicit ScriptStop(QWidget *przycisk = nullptr);
    ~ScriptStop() override;
    ScriptStop(const ScriptStop &) = delete;
    ScriptStop &operator=(const ScriptStop &) = delete;

    void zatrzymaj() { m_zatrzymaj = true; }
    bool zatrzymany() const { return m_zatrzymaj; }
    // Repaints and looks at the input that came; true when the run is to end.
    bool poll();

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    bool doPrzycisku(QObject *obj) const;

    QPointer<QWidget> m_przycisk;
    bool m_zatrzymaj = false;
};

}  // namespace tools

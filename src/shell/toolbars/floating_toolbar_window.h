// The small tool window a floating toolbar lives in: titled with the toolbar's caption, it
// follows the toolbar's visibility, and its close box hides the toolbar.
#pragma once

#include <QWidget>

class QToolBar;

namespace shell {

class OknoPaska : public QWidget {
    Q_OBJECT
public:
    OknoPaska(QToolBar *pasek, QWidget *wlasciciel);
    QToolBar *pasek() const { return m_pasek; }
    // The toolbar leaves the window (which then goes); the caller docks it.
    QToolBar *oddajPasek();

signals:
    void zamkniete(QToolBar *pasek);  // the close box: the toolbar is hidden

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolBar *m_pasek;
};

}  // namespace shell

/*
 * Hangs a helper object on a window that sets its minimum size once at creation and again at each
 * layout request or show of that window.
 */
#include "platform/widgets/window_minimum.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace platform {

namespace {

class NajmniejszyRozmiar : public QObject {
public:
    NajmniejszyRozmiar(QWidget *okno, QSize najmniej) : QObject(okno), m_okno(okno), m_najmniej(najmniej)
    {
        // Returning false from the filter lets the window still handle the event itself.
        okno->installEventFilter(this);
        ustaw();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The layout has taken the change by the time the window sees these.
        if (watched == m_okno && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show))
            ustaw();
        return false;
    }

private:
    void ustaw()
    {
        QSize rozmiar = m_najmniej;
        if (QLayout *uklad = m_okno->layout()) {
            // Activating redoes a stale layout first, so the size read next is current. Each
            // dimension grows separately: 400x300 with a layout needing 350x420 gives 400x420.
            uklad->activate();
            rozmiar = rozmiar.expandedTo(uklad->totalMinimumSize());
        }
        if (m_okno->minimumSize() != rozmiar)
            m_okno->setMinimumSize(rozmiar);
    }

    QWidget *m_okno;
    QSize m_najmniej;
};

}  // namespace

// The window is the new object's parent and deletes it, so no pointer is kept.
void najmniejszyRozmiar(QWidget *okno, QSize najmniej) { new NajmniejszyRozmiar(okno, najmniej); }

}  // namespace platform

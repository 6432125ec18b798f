/*
 * Shows tool tips in a window of its own. An event filter on the application catches
 * QEvent::ToolTip and passes the widget's text to pokaz(), which measures it, places the window
 * near the pointer and starts a single-shot timer. The timer, a key, a click, the wheel or the
 * pointer leaving the widget ends in ukryj(). m_nad remembers the widget the tip is for and turns
 * null by itself when that widget is destroyed.
 */
#include "shell/hints_window/hint_window.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

namespace shell {

namespace {

constexpr int SzerokoscStrzalki = 12;
constexpr int Margines = 4;

// As long as a tool tip stays: 10 s, and longer for a long text.
int czasPokazu(const QString &text, const QWidget *nad)
{
    if (nad && nad->toolTipDuration() > 0)
        return nad->toolTipDuration();
    // In milliseconds: up to 100 characters give 10000, 350 give 10000 + 40 * 250 = 20000.
    return 10000 + 40 * qMax(0, int(text.size()) - 100);
}

}  // namespace

HintWindow::HintWindow(QWidget *owner) : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Hinty"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFont(QToolTip::font());
    m_czas.setSingleShot(true);
    connect(&m_czas, &QTimer::timeout, this, &HintWindow::ukryj);
    qApp->installEventFilter(this);
}

HintWindow::~HintWindow() { qApp->removeEventFilter(this); }

void HintWindow::ustawKolory(const QColor &strzalka, const QColor &tloStrzalki, const QColor &ramka, const QColor &tlo)
{
    m_strzalka = strzalka;
    m_tloStrzalki = tloStrzalki;
    m_ramka = ramka;
    m_tlo = tlo;
    update();
}

QRect HintWindow::obszarStrzalki() const { return QRect(1, 1, SzerokoscStrzalki, height() - 2); }

QRect HintWindow::obszarTekstu() const
{
    return rect().adjusted(1 + SzerokoscStrzalki + Margines, 1 + Margines / 2, -1 - Margines, -1 - Margines / 2);
}

void HintWindow::pokaz(const QPoint &globalny, const QString &text, QWidget *nad)
{
    if (text.isEmpty()) {
        ukryj();
        return;
    }
    m_tekst = text;
    m_nad = nad;
    const QScreen *ekran = QGuiApplication::screenAt(globalny);
    if (!ekran)
        ekran = QGuiApplication::primaryScreen();
    const QRect dostepne = ekran ? ekran->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect tekst = fontMetrics().boundingRect(QRect(0, 0, dostepne.width() / 2, 10000),
                                                   Qt::TextWordWrap | Qt::TextExpandTabs, text);
    // The extra width of 22 and height of 6 are exactly what obszarTekstu() takes off again; if
    // the two disagree, the text can wrap differently when painted than when measured.
    const QSize rozmiar(tekst.width() + SzerokoscStrzalki + 2 * Margines + 2,
                        qMax(tekst.height() + Margines + 2, SzerokoscStrzalki + 4));
    QPoint miejsce = globalny + QPoint(2, 16);
    if (miejsce.x() + rozmiar.width() > dostepne.right())
        miejsce.setX(qMax(dostepne.left(), dostepne.right() - rozmiar.width()));
    // Near the lower edge the window goes above the pointer: with the bottom at 1079, the pointer
    // at 1070 and a height of 20, 1086 + 20 is too far down, so y becomes 1046.
    if (miejsce.y() + rozmiar.height() > dostepne.bottom())
        miejsce.setY(globalny.y() - rozmiar.height() - 4);
    setGeometry(QRect(miejsce, rozmiar));
    show();
    raise();
    update();
    m_czas.start(czasPokazu(text, nad));
}

void HintWindow::ukryj()
{
    m_czas.stop();
    m_nad = nullptr;
    hide();
}

bool HintWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget == this || widget->toolTip().isEmpty())
            break;
        const auto *help = static_cast<QHelpEvent *>(event);
        pokaz(help->globalPos(), widget->toolTip(), widget);
        // True stops the event here, so Qt's own tool tip doesn't appear as well.
        return true;
    }
    case QEvent::Leave:
        if (isVisible() && watched == m_nad)
            ukryj();
        break;
    case QEvent::MouseMove:
        // The pointer left the widget the tip is for.
        if (isVisible() && m_nad) {
            // The filter sees moves sent to other widgets too, so the global position is mapped
            // into m_nad instead of using the event's local one.
            const QPoint tam = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            if (!m_nad->rect().contains(m_nad->mapFromGlobal(tam)))
                ukryj();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
        if (isVisible() && watched != this && watched->isWidgetType())
            ukryj();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void HintWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_tlo);
    const QRect strzalka = obszarStrzalki();
    p.fillRect(strzalka, m_tloStrzalki);
    // The arrow mark points left, at the pointer.
    const int srodek = strzalka.top() + qMin(strzalka.height() / 2, 9);
    // The mark is 12 wide from x = 1, so the triangle's tip is at x = 4 and its base at x = 9,
    // reaching 5 up and 5 down from the middle.
    const int lewy = strzalka.left() + 3;
    const int prawy = strzalka.right() - 3;
    const QPoint trojkat[] = {QPoint(lewy, srodek), QPoint(prawy, srodek - (prawy - lewy)),
                              QPoint(prawy, srodek + (prawy - lewy))};
    p.setPen(Qt::NoPen);
    p.setBrush(m_strzalka);
    p.drawPolygon(trojkat, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(m_ramka);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(QToolTip::palette().color(QPalette::ToolTipText));
    p.drawText(obszarTekstu(), Qt::TextWordWrap | Qt::TextExpandTabs | Qt::AlignLeft | Qt::AlignVCenter, m_tekst);
}

// The search relies on the object name set in the constructor. A new window becomes a child of the
// main window, which deletes it.
HintWindow &oknoHintow(QWidget &window)
{
    if (auto *okno = window.findChild<HintWindow *>(QStringLiteral("Hinty"), Qt::FindDirectChildrenOnly))
        return *okno;
    return *new HintWindow(&window);
}

}  // namespace shell

/*
 * Keeps a child widget over the left margin of a menu. ustawPasekMenu creates, updates or removes
 * it and sets that margin; the widget watches the menu's events and takes its place from the
 * margin and the frame whenever the menu is shown or resized.
 */
#include "platform/widgets/menu_side_bar.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace platform {

TPasekMenu::TPasekMenu(QMenu *menu) : QWidget(menu)
{
    setObjectName(QStringLiteral("PasekMenu"));
    // The band lies over the menu, so mouse events have to pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    menu->installEventFilter(this);
}

bool TPasekMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        dopasuj();
    return QWidget::eventFilter(watched, event);
}

void TPasekMenu::dopasuj()
{
    auto *menu = static_cast<QMenu *>(parentWidget());
    QStyleOption opcja;
    opcja.initFrom(menu);
    const int ramka = menu->style()->pixelMetric(QStyle::PM_MenuPanelWidth, &opcja, menu);
    // The width is the menu's left margin. With a frame of 1 and a menu 200 high, the band is 198
    // high.
    setGeometry(ramka, ramka, menu->contentsMargins().left(), std::max(0, menu->height() - 2 * ramka));
    raise();
}

void TPasekMenu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient gradient(0, height(), 0, 0);
    gradient.setColorAt(0, poczatek);
    gradient.setColorAt(1, koniec);
    p.fillRect(rect(), gradient);
    if (tekst.isEmpty())
        return;
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // With the origin at the bottom left and a turn of -90 degrees, x runs upwards and y to the
    // right. The text rectangle therefore takes the band's height as its width, less 4 pixels at
    // either end.
    p.translate(0, height());
    p.rotate(-90);
    p.drawText(QRect(4, 0, height() - 8, width()), Qt::AlignLeft | Qt::AlignVCenter, tekst);
}

void ustawPasekMenu(QMenu &menu, int szerokosc, const QString &tekst, const QColor &poczatek, const QColor &koniec)
{
    TPasekMenu *pasek = pasekMenu(menu);
    QMargins marginesy = menu.contentsMargins();
    if (szerokosc <= 0) {
        if (pasek) {
            marginesy.setLeft(0);
            menu.setContentsMargins(marginesy);
            delete pasek;
        }
        return;
    }
    if (!pasek)
        pasek = new TPasekMenu(&menu);
    pasek->tekst = tekst;
    pasek->poczatek = poczatek;
    pasek->koniec = koniec;
    marginesy.setLeft(szerokosc);
    menu.setContentsMargins(marginesy);
    pasek->show();  // with the menu
    pasek->update();
}

// Only direct children are searched, so the band of a submenu is not taken for this menu's own.
TPasekMenu *pasekMenu(const QMenu &menu) { return menu.findChild<TPasekMenu *>(QString(), Qt::FindDirectChildrenOnly); }

}  // namespace platform

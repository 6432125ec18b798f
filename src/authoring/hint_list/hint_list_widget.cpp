/*
 * Holds the hint entries and answers which one is selected. Entries come in as Windows-1250 bytes,
 * are shown as Unicode and are encoded again when read, with the tag-case flag kept as item data.
 * The editor moves the selection through przesun, while keys typed into the list itself go out
 * through the `klawisz` signal, whose receiver may set the key to 0 to stop further handling.
 */
#include "authoring/hint_list/hint_list_widget.h"

#include "platform/text/cp1250.h"

#include <QKeyEvent>

namespace authoring {

TPoleHint::TPoleHint(QWidget *parent) : QListWidget(parent)
{
    resize(kSzerokosc, kWysokosc);
    setCursor(Qt::PointingHandCursor);
    setFrameShape(QFrame::Box);
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    hide();
}

void TPoleHint::dodaj(const QByteArray &wpis, bool slowo)
{
    auto *item = new QListWidgetItem(platform::cp1250::decode(wpis), this);
    item->setData(kRolaSlowa, slowo);
}

QByteArray TPoleHint::wpis(int i) const
{
    const QListWidgetItem *it = item(i);
    return it ? platform::cp1250::encode(it->text()) : QByteArray();
}

QByteArray TPoleHint::wybrany() const
{
    const int i = currentRow();
    // A row can be current without being selected, so both are checked.
    return i >= 0 && item(i) && item(i)->isSelected() ? wpis(i) : QByteArray();
}

bool TPoleHint::wybranySlowem() const
{
    const QListWidgetItem *it = currentItem();
    return it && it->data(kRolaSlowa).toBool();
}

int TPoleHint::indeksWpisu(const QByteArray &szukany) const
{
    for (int i = 0; i < count(); ++i)
        if (wpis(i) == szukany)
            return i;
    return -1;
}

bool TPoleHint::przesun(int key)
{
    // On an empty list the moving keys still count as handled, though nothing moves.
    if (count() == 0)
        return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageDown;
    int i = currentRow();
    const bool zaznaczony = i >= 0 && currentItem() && currentItem()->isSelected();
    // One row less than fits, and at least 1: a 90-pixel view with 16-pixel rows gives 5 - 1 = 4.
    // The inner qMax prevents division by zero.
    const int strona = qMax(1, viewport()->height() / qMax(1, sizeHintForRow(0)) - 1);
    switch (key) {
    case Qt::Key_Down:
        // The first Down selects the top entry instead of skipping it.
        i = zaznaczony ? qMin(i + 1, count() - 1) : 0;
        break;
    case Qt::Key_Up:
        i = zaznaczony ? qMax(i - 1, 0) : 0;
        break;
    case Qt::Key_PageDown:
        i = zaznaczony ? qMin(i + strona, count() - 1) : qMin(strona, count() - 1);
        break;
    default:
        return false;
    }
    setCurrentRow(i);
    scrollToItem(item(i));
    return true;
}

void TPoleHint::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        char key = event->key() == Qt::Key_Escape ? char(27) : char(13);
        emit klawisz(key);
        if (key == 0)
            return;
    } else if (!text.isEmpty()) {
        char key = platform::cp1250::encode(text).at(0);
        emit klawisz(key);
        if (key == 0)
            return;
    }
    QListWidget::keyPressEvent(event);
}

}  // namespace authoring

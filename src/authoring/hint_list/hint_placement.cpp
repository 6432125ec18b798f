/*
 * Works out a pane's top left corner from the caret, pulling it back 30 pixels from an edge it
 * would cross and never going below 0.
 */
#include "authoring/hint_list/hint_placement.h"

#include <QtGlobal>

namespace authoring {

QPoint polozenieListy(QPoint kursor, int wysokoscLinii, QSize edytor, QSize lista)
{
    QPoint p(kursor.x() + 15, kursor.y() + wysokoscLinii + 25);
    // With an editor 400 wide, the caret at 250 and a list 217 wide, 482 exceeds 400, so x becomes
    // 153.
    if (edytor.width() < kursor.x() + lista.width() + 15)
        p.setX(edytor.width() - lista.width() - 30);
    if (edytor.height() < kursor.y() + wysokoscLinii + lista.height() + 25)
        p.setY(edytor.height() - lista.height() - 30);
    return {qMax(p.x(), 0), qMax(p.y(), 0)};
}

QPoint polozeniePodpowiedzi(QPoint kursor, int wysokoscLinii, QSize edytor, QSize pole)
{
    QPoint p(kursor.x() + 10, kursor.y() + wysokoscLinii - 10);
    if (p.x() + pole.width() > edytor.width())
        p.setX(edytor.width() - pole.width() - 30);
    if (p.y() + pole.height() > edytor.height())
        p.setY(edytor.height() - pole.height() - 30);
    return {qMax(p.x(), 0), qMax(p.y(), 0)};
}

}  // namespace authoring

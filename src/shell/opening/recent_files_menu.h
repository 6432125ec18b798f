// The recent-files actions HISA1 .. HISA10 (category "Historia"), the File menu's
// "Ostatnio otwarte" with its items HIS1 .. HIS10, and the Open button's drop-down PopupOtworz
// with entries 1 to 5.
#pragma once

#include <QList>
#include <QStringList>

class QAction;
class QMenu;
class QObject;
class QToolBar;

namespace shell {

struct MenuHistorii {
    QList<QAction *> HISA;  // ten actions, caption the entry's path
    QMenu *ostatnie = nullptr;  // "Ostatnio otwarte"
    QList<QAction *> HIS;  // its items, item n showing entry n
    QMenu *PopupOtworz = nullptr;
};

// The actions belong to owner; "Ostatnio otwarte" goes into the File menu before its item
// przed; PopupOtworz hangs on the toolbar's button of otworz.
MenuHistorii ZbudujMenuHistorii(QObject *owner, QMenu *menuPliku, QAction *przed, QToolBar *pasek, QAction *otworz);

// Captions from the entries; an action is visible when its caption is not empty (HistoriaUpdate).
void UstawHistorie(const MenuHistorii &m, const QStringList &historia);
void HistoriaUpdate(const MenuHistorii &m);

}  // namespace shell

// The items the settings put into menus: the language and profile files as menu captions.
#pragma once

#include <QString>
#include <QStringList>

class QAction;
class QMenu;

namespace shell {

// A file name as its menu item shows it: without the four-character extension, the first
// letter upper-cased and the rest lower-cased ("polski.lng" gives "Polski").
QString podpisPliku(const QString &fileName);
// A caption lower-cased, without "&" (the language's name).
QString nazwaZPodpisu(const QString &caption);

// Inserts one item a file at the top of menu, each above the one before (so the last file
// stands highest); the item's data is the file name. Answers the items in the order of files.
QList<QAction *> wstawPozycjePlikow(QMenu *menu, const QStringList &files);

}  // namespace shell

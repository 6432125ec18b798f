/*
 * Converts between file names, menu captions and lower-case names, and puts one item per file into
 * a menu, keeping the full file name as the item's data because the caption loses the extension
 * and the letter case.
 */
#include "shell/settings/settings_menus.h"

#include "shell/forms/form_builder.h"

#include <QAction>
#include <QMenu>

namespace shell {

namespace {

// Case changes touch A to Z only.
QChar wielkaWMenu(QChar c) { return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c; }
QChar mala(QChar c) { return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c; }

}  // namespace

QString podpisPliku(const QString &fileName)
{
    // A name of four characters or fewer gives an empty caption.
    const QString name = fileName.left(qMax(0, fileName.size() - 4));
    QString caption;
    for (qsizetype i = 0; i < name.size(); ++i)
        caption += i == 0 ? wielkaWMenu(name[i]) : mala(name[i]);
    return caption;
}

QString nazwaZPodpisu(const QString &caption)
{
    QString name;
    for (QChar c : caption) {
        if (c != u'&')
            name += mala(c);
    }
    return name;
}

QList<QAction *> wstawPozycjePlikow(QMenu *menu, const QStringList &files)
{
    QList<QAction *> items;
    for (const QString &file : files) {
        QAction *item = nazwanaAkcja(menu, QString(), podpisPliku(file));
        item->setData(file);
        // Read anew on each pass so that the next item goes above the one just inserted; in an
        // empty menu the null position appends.
        const QList<QAction *> present = menu->actions();
        menu->insertAction(present.isEmpty() ? nullptr : present.first(), item);
        items << item;
    }
    return items;
}

}  // namespace shell

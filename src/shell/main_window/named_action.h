// A menu or toolbar action with its object name, caption and shortcut.
#pragma once

#include <QAction>
#include <QKeySequence>

namespace shell {

inline QAction *nazwanaAkcja(QObject *owner, const QString &name, const QString &caption,
                             const QKeySequence &shortcut = QKeySequence())
{
    auto *action = new QAction(caption, owner);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

}  // namespace shell

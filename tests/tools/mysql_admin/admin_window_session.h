// The MySQL administration window opened by its real menu item from a main window without
// documents, with scripted dialogs and a secret store in memory.
#pragma once

#include "platform/secrets/secret_store.h"
#include "platform/widgets/status_bar.h"
#include "support/active_window.h"
#include "support/shown_main_window.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "tools/mysql_admin/tadministruj.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <functional>

// Presses "Administruj MySQL"; once the window is on screen, job runs on it and the window is
// closed with Esc. Answers whether the window opened.
inline bool workAdminWindow(TMGlowny &window, const std::function<void(TAdministruj &)> &job)
{
    bool opened = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *a = qobject_cast<TAdministruj *>(QApplication::activeModalWidget());
        if (!a || !a->isVisible() || opened)
            return;
        opened = true;
        poll.stop();
        vtest::activate(a);
        job(*a);
        if (a->isVisible())
            vtest::pressKey(QApplication::focusWidget(), Qt::Key_Escape);
    });
    poll.start();
    QAction *item = window.findChild<QAction *>(QStringLiteral("MPol3027"));
    if (!item || !item->isEnabled())
        return false;
    vtest::choose(item);
    return opened;
}

struct AdminWindowSession {
    vtest::ShownMainWindow shown;
    std::shared_ptr<platform::MemorySecretStore> secrets = std::make_shared<platform::MemorySecretStore>();
    std::shared_ptr<platform::SecretStore> previous = platform::setSecrets(secrets);

    AdminWindowSession()
    {
        while (shown.window().AktualnyDokument())
            shown.window().OpcZamknijExecute();
    }
    ~AdminWindowSession() { platform::setSecrets(previous); }
    AdminWindowSession(const AdminWindowSession &) = delete;
    AdminWindowSession &operator=(const AdminWindowSession &) = delete;

    TMGlowny &window() { return shown.window(); }
    vtest::DialogScript &dialogs() { return shown.dialogs(); }

    bool work(const std::function<void(TAdministruj &)> &job) { return workAdminWindow(window(), job); }
};

// Double-clicks the item of that text; false when the list holds none.
inline bool doubleClick(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    const QPoint at = list->visualItemRect(found.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    return true;
}

// Chooses an item of a pop-up menu as the user does: the menu is shown, then the item taken.
inline void choose(QMenu *menu, QAction *item)
{
    menu->popup(QPoint(10, 10));
    vtest::chooseFrom(menu, item);
}

inline QStringList items(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

inline QString statusText(const TAdministruj &a) { return a.StatusBar1->panelText(0); }

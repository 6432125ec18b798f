// The table of every window: each entry's window shows from its item on a shown main window,
// is the active window while it shows, and closes as a user closes it.
#include "shell/language/language_controller.h"
#include "support/every_window.h"
#include "support/shown_main_window.h"
#include "support/user_choice.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

class TestEveryWindow : public QObject {
    Q_OBJECT
private slots:
    void everyWindowShowsAndCloses()
    {
        vtest::ShownMainWindow shown;
        QStringList seen;
        const QStringList faults = vtest::showEveryWindow(shown, [&](const vtest::WindowEntry &entry, QWidget *window) {
            seen << entry.window;
            QVERIFY2(window->isVisible(), qPrintable(entry.window));
            QVERIFY2(window->isActiveWindow() || entry.closing == vtest::Closing::Itself, qPrintable(entry.window));
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u' ')));
        // A window that closes itself may be gone before it is looked at.
        QStringList all;
        for (const vtest::WindowEntry &entry : vtest::everyWindow())
            if (entry.closing != vtest::Closing::Itself || seen.contains(entry.window))
                all << entry.window;
        QCOMPARE(seen, all);
        // Only the main window is left.
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible() || window == &shown.window(), window->metaObject()->className());
    }

    // In English every window takes its section as it opens: a text set on one component
    // (a text field's) may delete others that the language walk had listed.
    void everyWindowShowsInEnglish()
    {
        vtest::ShownMainWindow shown;
        QAction *english = nullptr;
        for (QAction *item : shown.window().jezyk().Jzyk1->actions())
            if (item->text().remove(u'&') == QStringLiteral("English"))
                english = item;
        QVERIFY(english);
        QVERIFY(vtest::choose(english));
        QCOMPARE(shown.window().OpcNowy->text(), QStringLiteral("New"));
        const QStringList faults = vtest::showEveryWindow(shown, [](const vtest::WindowEntry &entry, QWidget *window) {
            QVERIFY2(window->isVisible(), qPrintable(entry.window));
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u' ')));
    }
};

VORNIK_TEST_MAIN(TestEveryWindow)
#include "tst_every_window.moc"

// Every key a menu of the main window shows, pressed on the editor that has the focus, reaches
// its item: the main menus and the editor's context menu, with a document open. The items are
// caught at the shortcut, so nothing they do runs.
#include "app/main_window/tmglowny.h"
#include "shell/language/language_controller.h"
#include "support/shown_main_window.h"
#include "support/user_choice.h"

#include <QAction>
#include <QApplication>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QShortcut>

namespace {

// Records the item a shortcut reached and stops it there.
class ShortcutCatcher : public QObject {
public:
    QList<QAction *> reached;
    bool ambiguous = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        auto *shortcut = static_cast<QShortcutEvent *>(event);
        ambiguous = ambiguous || shortcut->isAmbiguous();
        if (auto *action = qobject_cast<QAction *>(watched))
            reached.append(action);
        return true;
    }
};

void collect(QMenu *menu, QList<QAction *> &items, QSet<QMenu *> &seen)
{
    if (!menu || seen.contains(menu))
        return;
    seen.insert(menu);
    emit menu->aboutToShow();  // menus filled on showing get their items
    for (QAction *a : menu->actions()) {
        if (a->menu())
            collect(a->menu(), items, seen);
        else if (!a->isSeparator() && !a->shortcuts().isEmpty() && !items.contains(a))
            items.append(a);
    }
}

// Keys the editor binds itself, to the same effect as the item: it takes them before the menus.
const QStringList kEditorsOwnKeys = {QStringLiteral("OpcWklej"), QStringLiteral("GMN55")};

bool editorTakes(QWidget *focus, const QKeySequence &key)
{
    const QKeyCombination combination = key[0];
    QKeyEvent override(QEvent::ShortcutOverride, combination.key(), combination.keyboardModifiers());
    override.ignore();
    QApplication::sendEvent(focus, &override);
    return override.isAccepted();
}

QString describe(const QAction *a, const QKeySequence &key)
{
    return QStringLiteral("%1 \"%2\" (%3)").arg(a->objectName(), a->text(), key.toString());
}

// The letter after the "&" of a caption, lower case; null without one.
QChar mnemonic(const QString &caption)
{
    for (qsizetype i = caption.indexOf(u'&'); i >= 0 && i + 1 < caption.size(); i = caption.indexOf(u'&', i + 2)) {
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
    }
    return QChar();
}

// Top-level menus of the bar whose Alt letters meet (hidden ones too: the settings show them).
QStringList clashingMenus(TMGlowny &w)
{
    QMap<QChar, QString> taken;
    QStringList clashes;
    for (QAction *top : w.menuBar()->actions()) {
        const QChar letter = mnemonic(top->text());
        if (letter.isNull())
            continue;
        if (taken.contains(letter))
            clashes << taken[letter] + QStringLiteral(" / ") + top->text();
        else
            taken.insert(letter, top->text());
    }
    return clashes;
}

}  // namespace

class TestMenuShortcuts : public QObject {
    Q_OBJECT

private slots:
    void everyShownKeyReachesItsItem()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &w = shown.window();
        auto *nowy = w.findChild<QAction *>(QStringLiteral("OpcNowy"));
        QVERIFY(nowy);
        QVERIFY(vtest::choose(nowy));
        QTRY_VERIFY(w.IloscDokumentow() == 1);
        w.activateWindow();
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->inherits("QsciScintilla"));

        QList<QAction *> items;
        QSet<QMenu *> seen;
        for (QAction *top : w.menuBar()->actions())
            collect(top->menu(), items, seen);
        collect(w.findChild<QMenu *>(QStringLiteral("PopupEkran")), items, seen);
        QVERIFY(items.size() > 20);

        // Every item and shortcut of the window is caught, so a key that reaches the wrong one
        // runs nothing either.
        ShortcutCatcher catcher;
        for (QAction *any : w.findChildren<QAction *>())
            any->installEventFilter(&catcher);
        for (QShortcut *any : w.findChildren<QShortcut *>())
            any->installEventFilter(&catcher);
        for (QAction *a : std::as_const(items))
            a->installEventFilter(&catcher);
        QStringList failures;
        int pressed = 0;
        for (QAction *a : std::as_const(items)) {
            if (!a->isEnabled() || !a->isVisible())
                continue;
            for (const QKeySequence &key : a->shortcuts()) {
                QWidget *focus = QApplication::focusWidget();
                QVERIFY2(focus, qPrintable(describe(a, key)));
                catcher.reached.clear();
                catcher.ambiguous = false;
                QTest::keySequence(focus, key);
                ++pressed;
                if (catcher.ambiguous)
                    failures << describe(a, key) + QStringLiteral(": the key is taken twice");
                else if (kEditorsOwnKeys.contains(a->objectName()) && !catcher.reached.contains(a)) {
                    if (!editorTakes(focus, key))
                        failures << describe(a, key) + QStringLiteral(": neither the editor nor the item takes it");
                } else if (!catcher.reached.contains(a)) {
                    failures << describe(a, key) + QStringLiteral(": nothing happens");
                }
            }
        }
        QVERIFY(pressed > 20);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void theMenuBarsAltLettersDifferInBothLanguages()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &w = shown.window();
        QVERIFY2(clashingMenus(w).isEmpty(), qPrintable(clashingMenus(w).join(", ")));
        QAction *english = nullptr;
        for (QAction *a : w.jezyk().Jzyk1->actions())
            english = a->text().remove(u'&') == QStringLiteral("English") ? a : english;
        QVERIFY(english);
        QVERIFY(vtest::choose(english));
        QCOMPARE(w.jezyk().NazwaJezyka, QStringLiteral("english"));
        QVERIFY2(clashingMenus(w).isEmpty(), qPrintable(clashingMenus(w).join(", ")));
        QVERIFY(vtest::choose(w.jezyk().Polski1));
    }
};

VORNIK_TEST_MAIN(TestMenuShortcuts)
#include "tst_menu_shortcuts.moc"

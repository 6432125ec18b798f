// Keys a Linux desktop takes before any program sees them: no menu item, button or shortcut of
// the program's windows may need one. The documents' keys of the "Dokument" menu work as a user
// presses them, and leave Alt with a digit to the private slots.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "shell/clipboard_slots/clipboard_slots.h"
#include "shell/clipboard_slots/clipboard_slots_controller.h"
#include "shell/documents/tedytor.h"
#include "support/shown_main_window.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

namespace {

bool isFunctionKey(int key, int first, int last)
{
    return key >= Qt::Key_F1 + first - 1 && key <= Qt::Key_F1 + last - 1;
}

// Why an X11 or Wayland desktop (GNOME, KDE Plasma, Xfce, Cinnamon, MATE, LXQt, openbox) takes
// the key first; empty when none does by default.
QString reservedBy(QKeyCombination combination)
{
    const Qt::KeyboardModifiers mods = combination.keyboardModifiers() & ~Qt::KeypadModifier;
    const int key = combination.key();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    const bool shift = mods & Qt::ShiftModifier;
    if (mods & Qt::MetaModifier)
        return "the Super key belongs to the desktop";
    if (ctrl && alt) {
        if (isFunctionKey(key, 1, 12))
            return "switches to a text console";
        switch (key) {
        case Qt::Key_Delete:
            return "log out";
        case Qt::Key_Backspace:
            return "ends the X server";
        case Qt::Key_Escape:
            return "kills a window";
        case Qt::Key_T:
            return "opens a terminal";
        case Qt::Key_L:
            return "locks the screen";
        case Qt::Key_D:
            return "shows the desktop";
        case Qt::Key_Tab:
            return "moves between the desktop's panels";
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            return "switches workspaces";
        default:
            break;
        }
        if (shift && key == Qt::Key_R)
            return "records the screen";
    }
    if (alt && !ctrl) {
        if (isFunctionKey(key, 1, 10))
            return "the window manager's window keys";
        switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_QuoteLeft:
            return "switches windows";
        case Qt::Key_Space:
            return "opens the window menu";
        default:
            break;
        }
    }
    if (ctrl && !alt && !shift && key == Qt::Key_Escape)
        return "opens the desktop's menu";
    if (key == Qt::Key_Print || key == Qt::Key_SysReq)
        return "takes a screenshot";
    return {};
}

void checkKeys(const QString &owner, const QList<QKeySequence> &keys, QStringList &taken)
{
    for (const QKeySequence &sequence : keys)
        for (int i = 0; i < sequence.count(); ++i)
            if (const QString why = reservedBy(sequence[i]); !why.isEmpty())
                taken << owner + ": " + sequence.toString() + " (" + why + ")";
}

// Every key the open windows set, actions (menus, context menus, toolbars), shortcuts and
// editor commands alike: how many there are, and those a desktop takes.
int checkOpenWindows(QStringList &taken)
{
    int checked = 0;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        QList<QAction *> actions = top->findChildren<QAction *>();
        actions += top->actions();
        for (QAction *a : std::as_const(actions)) {
            checkKeys(top->objectName() + "/" + a->objectName() + " " + a->text(), a->shortcuts(), taken);
            checked += int(a->shortcuts().size());
        }
        for (QShortcut *s : top->findChildren<QShortcut *>()) {
            checkKeys(top->objectName() + "/" + s->objectName(), s->keys(), taken);
            checked += int(s->keys().size());
        }
        // The editors' own keys: the commands they keep of the editing component's.
        for (TSynEdit *editor : top->findChildren<TSynEdit *>())
            for (QsciCommand *command : editor->standardCommands()->commands())
                for (const int binding : {command->key(), command->alternateKey()})
                    if (binding) {
                        checkKeys(editor->objectName() + " " + command->description(), {QKeySequence(binding)}, taken);
                        ++checked;
                    }
    }
    return checked;
}

QAction *action(TMGlowny &window, const char *name)
{
    auto *a = window.findChild<QAction *>(name);
    if (!a)
        qWarning("no action %s", name);
    return a;
}

}  // namespace

class TestDesktopKeys : public QObject {
    Q_OBJECT
private slots:
    void theTableKnowsTheReservedKeys_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<bool>("reserved");
        QTest::newRow("Ctrl+Alt+F1") << QKeySequence("Ctrl+Alt+F1") << true;
        QTest::newRow("Ctrl+Alt+Shift+F5") << QKeySequence("Ctrl+Alt+Shift+F5") << true;
        QTest::newRow("Alt+F4") << QKeySequence("Alt+F4") << true;
        QTest::newRow("Alt+Tab") << QKeySequence("Alt+Tab") << true;
        QTest::newRow("Ctrl+Alt+T") << QKeySequence("Ctrl+Alt+T") << true;
        QTest::newRow("Ctrl+Alt+L") << QKeySequence("Ctrl+Alt+L") << true;
        QTest::newRow("Ctrl+Alt+Backspace") << QKeySequence("Ctrl+Alt+Backspace") << true;
        QTest::newRow("Meta+E") << QKeySequence("Meta+E") << true;
        QTest::newRow("Ctrl+Shift+F1") << QKeySequence("Ctrl+Shift+F1") << false;
        QTest::newRow("Ctrl+1") << QKeySequence("Ctrl+1") << false;
        QTest::newRow("Alt+Z") << QKeySequence("Alt+Z") << false;
        QTest::newRow("Ctrl+Alt+E") << QKeySequence("Ctrl+Alt+E") << false;
        QTest::newRow("F9") << QKeySequence("F9") << false;
    }

    void theTableKnowsTheReservedKeys()
    {
        QFETCH(QKeySequence, key);
        QFETCH(bool, reserved);
        QCOMPARE(!reservedBy(key[0]).isEmpty(), reserved);
    }

    // The main window with its plug-ins, eleven documents and the script window open, and the
    // picture browser while it runs: none of their keys is one a desktop takes first.
    void noKeyADesktopTakesFirst()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        for (int i = 0; i < 11; ++i)
            QVERIFY(vtest::choose(window.OpcNowy));
        QAction *script = action(window, "Interpreter1");
        QVERIFY(script);
        QVERIFY(vtest::choose(script));
        QVERIFY(window.findChild<QWidget *>("Interpreter"));
        QStringList taken;
        const int checked = checkOpenWindows(taken);
        QVERIFY2(checked > 60, qPrintable(QString::number(checked)));
        int inBrowser = 0;
        auto *poll = new QTimer(&window);
        connect(poll, &QTimer::timeout, poll, [poll, &inBrowser, &taken] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                poll->stop();
                inBrowser = checkOpenWindows(taken);
                modal->close();
            }
        });
        poll->start(10);
        QAction *browser = action(window, "MPol3026");
        QVERIFY(browser);
        QVERIFY(vtest::choose(browser));
        QVERIFY(inBrowser > checked);
        QVERIFY2(taken.isEmpty(), qPrintable(taken.join('\n')));
    }

    // The documents' keys are Ctrl+1 ... Ctrl+9 and Ctrl+0, shown in the "Dokument" menu and
    // pressed in the editor; Alt with a digit still pastes a private slot.
    void theDocumentsKeys()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        for (int i = 0; i < 3; ++i)
            QVERIFY(vtest::choose(window.OpcNowy));
        auto *menu = window.findChild<QMenu *>("Dokument");
        QVERIFY(menu);
        QStringList keys;
        for (QAction *a : menu->actions())
            if (a->objectName().startsWith("OknoMenu"))
                keys << a->shortcut().toString(QKeySequence::PortableText);
        keys.sort();
        QCOMPARE(keys, (QStringList{"Ctrl+1", "Ctrl+2", "Ctrl+3"}));
        TEdytor *third = window.AktualnyDokument();
        window.schowki().SchowkiPrywatne->ustaw(2, "slot");
        third->Edytor->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), third->Edytor);
        vtest::pressKey(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(window.Page->currentIndex(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), window.AktualnyDokument()->Edytor);
        vtest::pressKey(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
        QCOMPARE(window.Page->currentIndex(), 0);
        QCOMPARE(window.AktualnyDokument()->Edytor->text(), QByteArray("slot"));
        vtest::pressKey(QApplication::focusWidget(), Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(window.AktualnyDokument(), third);
        QCOMPARE(third->Edytor->text(), QByteArray());
    }
};

VORNIK_TEST_MAIN(TestDesktopKeys)
#include "tst_desktop_keys.moc"

// The slot toolbar's state and hints, and the viewer TSchowek with its tabs and keys, on the
// real editor offscreen.
#include "platform/editor/synedit.h"
#include "shell/clipboard_slots/clipboard_slots.h"
#include "shell/clipboard_slots/slot_toolbar.h"
#include "shell/clipboard_slots/tschowek.h"
#include "shell/main_window/tag.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

namespace {

// Parses the hint as HTML and returns the text a user would read, so an escaped angle bracket
// comes back as the plain character. Slot text put into a hint unescaped would lose its tags here
// and fail the comparison.
QString shownHint(const QString &tooltip)
{
    QTextDocument document;
    document.setHtml(tooltip);
    return document.toPlainText();
}

}  // namespace

// Three numberings meet here: tab k shows slot k, its caption counts from S0, and digit key d
// means slot d+1. So slot 3 is tab index 3, captioned S2, and is reached with Ctrl+2 or Alt+2. Tab
// 0 is the system clipboard.
class TestSlotViewer : public QObject {
    Q_OBJECT
private:
    // The viewer works on the caller's slots, which the tests read back afterwards, so the slots
    // have to be declared before the viewer and outlive it.
    std::unique_ptr<TSchowek> open(shell::Schowki &schowki, int tab)
    {
        auto viewer = std::make_unique<TSchowek>(schowki, QGuiApplication::clipboard());
        viewer->Page->setCurrentIndex(tab);
        viewer->show();
        return viewer;
    }

private slots:
    void buttonsFollowTheSlots()
    {
        QMainWindow window;
        QList<int> pressed;
        shell::PasekSchowkow bar(&window, [&](QObject *sender) { pressed << shell::tag(sender); });
        QCOMPARE(bar.pasek()->objectName(), QStringLiteral("PasekNarzedzi_Schowki"));
        shell::Schowki schowki;
        schowki.ustaw(1, QByteArray(250, 'a'));
        schowki.ustaw(2, "<b>bold?</b> & more");
        schowki.ustaw(4, "line one\r\nline two");
        bar.StanSchowkow(schowki);
        for (int k = 1; k <= 10; ++k) {
            // Button names run one ahead of the slots: slot 1 is SpeedButton2 and slot 10 is
            // SpeedButton11.
            QToolButton *button = window.findChild<QToolButton *>(QStringLiteral("SpeedButton%1").arg(k + 1));
            QVERIFY(button);
            QCOMPARE(button->isEnabled(), k == 1 || k == 2 || k == 4);
            QCOMPARE(button->toolTip().isEmpty(), !button->isEnabled());
        }
        QCOMPARE(shownHint(bar.przycisk(1)->toolTip()), QString(100, 'a') + "...");
        // The dots follow a short text too, so they are no sign of a cut at 100 characters.
        QCOMPARE(shownHint(bar.przycisk(2)->toolTip()), QStringLiteral("<b>bold?</b> & more..."));
        QCOMPARE(shownHint(bar.przycisk(4)->toolTip()), QStringLiteral("line one\nline two..."));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(vtest::click(bar.przycisk(4)));
        QVERIFY(vtest::click(bar.przycisk(2)));
        // The tag is 8020 plus the slot number, recorded in click order, 4 before 2.
        QCOMPARE(pressed, QList<int>({8024, 8022}));

        schowki.ustaw(1, QByteArray());
        // The bar is brought up to date by this call, and the second pass has to undo the first:
        // button 1 was enabled and had a hint until now.
        bar.StanSchowkow(schowki);
        QVERIFY(!bar.przycisk(1)->isEnabled());
        QVERIFY(bar.przycisk(1)->toolTip().isEmpty());
    }

    void tabsShowSlotsAndTakeEditsBack()
    {
        vtest::TestEnvironment env;
        shell::Schowki schowki;
        // Filling a slot through wczytany leaves it unmarked, which the zmieniony check below
        // relies on.
        schowki.wczytany(1, "first\r\n");
        schowki.wczytany(3, "\xb9\xe6\xea");
        auto viewer = open(schowki, 1);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Podgląd schowków"));
        QVERIFY(viewer->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(viewer->Page->count(), 11);
        QCOMPARE(viewer->Page->tabText(0), QStringLiteral("Schowek:"));
        QCOMPARE(viewer->Page->tabText(10), QStringLiteral("S9:"));
        QCOMPARE(viewer->Edytor->text(), QByteArray("first\r\n"));
        viewer->Page->setCurrentIndex(3);
        QCOMPARE(viewer->Edytor->text(), QByteArray("\xb9\xe6\xea"));
        QVERIFY(!schowki.zmieniony(1));  // shown and left unedited: no change
        viewer->Edytor->setText("edited");
        viewer->Page->setCurrentIndex(1);
        QCOMPARE(schowki.tekst(3), QByteArray("edited"));
        // Emptying the editor counts as an edit: slot 1 ends up empty and marked as changed, which
        // tells it from a slot that was never filled.
        viewer->Edytor->setText(QByteArray());
        viewer->reject();  // closing takes the page back too
        QVERIFY(schowki.pusty(1));
        QVERIFY(schowki.zmieniony(1));
    }

    void systemClipboardWrittenOnlyAfterAnEdit()
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("zażółć"));
        shell::Schowki schowki;
        auto viewer = open(schowki, 0);
        // The editor holds Windows-1250 bytes: ż is BF, ó is F3, ł is B3 and ć is E6.
        QCOMPARE(viewer->Edytor->text(), QByteArray("za\xbf\xf3\xb3\xe6"));
        // Something else fills the clipboard while the page shows, unedited.
        clipboard->setText(QStringLiteral("newer"));
        // Leaving tab 0 unedited must not write the old text back over "newer".
        viewer->Page->setCurrentIndex(2);
        QCOMPARE(clipboard->text(), QStringLiteral("newer"));
        viewer->Page->setCurrentIndex(0);
        QCOMPARE(viewer->Edytor->text(), QByteArray("newer"));
        // The blank after B9 also ends the hex escape; an e directly behind it would be read as
        // one more hex digit.
        viewer->Edytor->setText("\xb9 edited");
        viewer->accept();
        QCOMPARE(clipboard->text(), QStringLiteral("ą edited"));
    }

    void ctrlDigitStoresTheSelection()
    {
        // On tab "S0:", Ctrl+2 stores the selection in slot 3.
        shell::Schowki schowki;
        schowki.wczytany(1, "hello world");
        auto viewer = open(schowki, 1);
        // Positions are line, then column, both counted from 1, with the end column excluded:
        // columns 7 to 11 of "hello world" are "world".
        viewer->Edytor->setSelection({1, 7}, {1, 12});
        vtest::pressKey(viewer->Edytor, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(schowki.tekst(3), QByteArray("world"));
        QCOMPARE(schowki.tekst(1), QByteArray("hello world"));
        QCOMPARE(viewer->Edytor->text(), QByteArray("hello world"));  // the key typed nothing

        // On tab "S2:" itself the tab's whole text is taken back after the selection.
        viewer->Page->setCurrentIndex(3);
        viewer->Edytor->setText("whole text");
        viewer->Edytor->setSelection({1, 1}, {1, 6});
        vtest::pressKey(viewer->Edytor, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(schowki.tekst(3), QByteArray("whole text"));
        QCOMPARE(viewer->Edytor->text(), QByteArray("whole text"));

        // Ctrl+0 is slot 1; with other modifiers the key is no slot key.
        viewer->Edytor->setSelection({1, 1}, {1, 6});
        vtest::pressKey(viewer->Edytor, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(schowki.tekst(1), QByteArray("whole"));
        // Ctrl+5 alone would fill slot 6, so slot 6 staying empty shows that Shift turned the
        // shortcut off.
        vtest::pressKey(viewer->Edytor, Qt::Key_5, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(schowki.pusty(6));
    }

    void altDigitInsertsASlot()
    {
        shell::Schowki schowki;
        schowki.wczytany(10, "<slot ten>");
        auto viewer = open(schowki, 2);
        viewer->Edytor->setText("a X b");
        viewer->Edytor->setSelection({1, 3}, {1, 4});
        // Alt+9 is slot 10, and its text replaces the selected X in column 3; the angle brackets
        // go in as plain characters.
        vtest::pressKey(viewer->Edytor, Qt::Key_9, Qt::AltModifier);
        QCOMPARE(viewer->Edytor->text(), QByteArray("a <slot ten> b"));
        // An empty slot leaves the selection alone.
        viewer->Edytor->setSelection({1, 1}, {1, 2});
        vtest::pressKey(viewer->Edytor, Qt::Key_4, Qt::AltModifier);
        QCOMPARE(viewer->Edytor->text(), QByteArray("a <slot ten> b"));
        viewer->accept();
        QCOMPARE(schowki.tekst(2), QByteArray("a <slot ten> b"));
    }
};

VORNIK_TEST_MAIN(TestSlotViewer)
#include "tst_slot_viewer.moc"

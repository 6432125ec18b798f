// The hint window over a shown main window: a toolbar button's tip comes up in it with its
// arrow, in the four colours the settings give, and goes on a key, a press or leaving.
#include "app/main_window/tmglowny.h"
#include "shell/hints_window/hint_window.h"
#include "shell/settings/settings_record.h"
#include "support/shown_main_window.h"
#include "support/typed_keys.h"

#include <QHelpEvent>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

namespace {

// A shown toolbar button of window with a tip.
QToolButton *buttonWithTip(TMGlowny &window)
{
    for (QToolBar *bar : window.findChildren<QToolBar *>())
        if (bar->isVisible())
            for (QToolButton *button : bar->findChildren<QToolButton *>())
                if (button->isVisible() && button->isEnabled() && !button->toolTip().isEmpty() && button->width() > 8)
                    return button;
    return nullptr;
}

// The pointer moved over widget's centre, and the tip event the platform sends after the delay.
void hover(QWidget *widget)
{
    const QPoint centre = widget->rect().center();
    QTest::mouseMove(widget, centre);
    const QPoint global = widget->mapToGlobal(centre);
    QWidget *under = QApplication::widgetAt(global);
    QVERIFY(under);
    QCoreApplication::postEvent(under, new QHelpEvent(QEvent::ToolTip, under->mapFromGlobal(global), global));
}

shell::HintWindow *hintWindow(TMGlowny &window)
{
    return window.findChild<shell::HintWindow *>(QStringLiteral("Hinty"));
}

}  // namespace

class TestHintWindow : public QObject {
    Q_OBJECT

private slots:
    void aButtonsTipShowsInTheSettingsColours()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        window.ustawienia().XKonf_Hint_ColorArrow = 0x000000FF;  // red
        window.ustawienia().XKonf_Hint_ColorArrowBG = 0x0000FF00;  // green
        window.ustawienia().XKonf_Hint_ColorBorder = 0x00FF0000;  // blue
        window.ustawienia().XKonf_Hint_BG = 0x0000FFFF;  // yellow
        window.Zatwierdz_Zmiany();
        shell::HintWindow *hint = hintWindow(window);
        QVERIFY(hint);
        QVERIFY(!hint->isVisible());
        QToolButton *button = buttonWithTip(window);
        QVERIFY(button);

        hover(button);
        QTRY_VERIFY(hint->isVisible());
        QCOMPARE(hint->tekst(), button->toolTip());
        QVERIFY(QTest::qWaitForWindowExposed(hint));
        const QImage image = hint->grab().toImage();
        const QRect arrow = hint->obszarStrzalki();
        const QPoint tip(arrow.left() + 5, arrow.top() + qMin(arrow.height() / 2, 9));
        QCOMPARE(image.pixelColor(tip), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(arrow.left() + 1, arrow.bottom() - 1), QColor(0, 255, 0));
        QCOMPARE(image.pixelColor(0, image.height() / 2), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(image.width() / 2, 0), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(image.width() - 2, 2), QColor(255, 255, 0));
        QVERIFY(!QToolTip::isVisible());
    }

    // Each of these ends the tip as it ends a tool tip.
    void itGoesOnAKeyAPressOrLeaving_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("key") << 0;
        QTest::newRow("press") << 1;
        QTest::newRow("leaving") << 2;
    }

    void itGoesOnAKeyAPressOrLeaving()
    {
        QFETCH(int, way);
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        shell::HintWindow *hint = hintWindow(window);
        QVERIFY(hint);
        QToolButton *button = buttonWithTip(window);
        QVERIFY(button);
        hover(button);
        QTRY_VERIFY(hint->isVisible());
        const QPoint middle = window.mapToGlobal(window.rect().center());
        QWidget *elsewhere = QApplication::widgetAt(middle);
        QVERIFY(elsewhere && elsewhere != button);
        if (way == 0)
            vtest::pressInWindow(&window, Qt::Key_Shift);
        else if (way == 1)
            QTest::mouseClick(elsewhere, Qt::LeftButton, {}, elsewhere->mapFromGlobal(middle));
        else
            QTest::mouseMove(elsewhere, elsewhere->mapFromGlobal(middle));
        QTRY_VERIFY(!hint->isVisible());
    }
};

VORNIK_TEST_MAIN(TestHintWindow)
#include "tst_hint_window.moc"

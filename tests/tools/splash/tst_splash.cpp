// The start-up splash: its fade as a stepper on counted ticks, and the window with its sound
// on the recording player.
#include "platform/registry/registry.h"
#include "shell/settings/settings_key.h"
#include "support/recording_player.h"
#include "support/test_environment.h"
#include "tools/splash/splash_fade.h"
#include "tools/splash/twizytowka.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace {

void writeSoundStart(platform::RegRoot root, bool on)
{
    platform::Registry r(root);
    QVERIFY(r.openKey(shell::settingsKey(), true));
    r.writeBool(QStringLiteral("SoundStart"), on);
}

}  // namespace

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    // Without a notice of the player: the label goes while the opacity is between 191 and 199,
    // the Tag becomes 1 below 5, closing is allowed at the end of tick 2001 and tick 2002 closes.
    void fadesAndClosesOnTick2002()
    {
        tools::ZanikanieWizytowki z;
        int labelGone = 0;
        int faded = 0;
        int closed = 0;
        for (int tick = 1; tick <= 3000 && !closed; ++tick) {
            const int before = z.przezroczystosc;
            if (z.krok())
                closed = tick;
            if (!z.etykieta && !labelGone) {
                labelGone = tick;
                QVERIFY(before > 190 && before < 200);
            }
            if (z.Tag == 1 && !faded) {
                faded = tick;
                QVERIFY(z.przezroczystosc < 5);
            }
        }
        QCOMPARE(labelGone, 13);  // 255 - 12 * 5 = 195
        QCOMPARE(faded, 52);  // 0 after tick 51
        QCOMPARE(closed, 2002);
    }

    // A notice of the player lets the splash close as soon as it has faded.
    void aNoticeAllowsClosing()
    {
        tools::ZanikanieWizytowki z;
        for (int i = 0; i < 10; ++i)
            QVERIFY(!z.krok());
        z.powiadomienie();
        int closed = 0;
        for (int tick = 11; tick <= 100 && !closed; ++tick)
            if (z.krok())
                closed = tick;
        QCOMPARE(closed, 51);  // the tick that brings the opacity to 0
        QCOMPARE(z.Tag, 0);  // closing came before the faded mark
    }

    // "SoundStart" of the user, else of the machine, on when missing; the window plays
    // "Data/vornik.mp3", shows the progress while its label shows, hides once faded and
    // closes when the sound has ended.
    void windowPlaysTheSoundAndHides_data()
    {
        QTest::addColumn<int>("user");  // -1 no key, 0 off, 1 on
        QTest::addColumn<int>("machine");
        QTest::addColumn<bool>("plays");
        QTest::newRow("nothing written") << -1 << -1 << true;
        QTest::newRow("user off") << 0 << 1 << false;
        QTest::newRow("user on") << 1 << 0 << true;
        QTest::newRow("no user key, machine off") << -1 << 0 << false;
    }
    void windowPlaysTheSoundAndHides()
    {
        QFETCH(int, user);
        QFETCH(int, machine);
        QFETCH(bool, plays);
        vtest::TestEnvironment env;
        if (user >= 0)
            writeSoundStart(platform::RegRoot::CurrentUser, user == 1);
        if (machine >= 0)
            writeSoundStart(platform::RegRoot::LocalMachine, machine == 1);
        QCOMPARE(tools::TWizytowka::dzwiekStartu(), plays);
        QStringList calls;
        vtest::PlayerScope scope(&calls);
        QPointer<tools::TWizytowka> w = new tools::TWizytowka;
        tools::ustawWizytowke(w);
        w->show();
        w->Timer1->stop();  // the test counts the ticks
        QCOMPARE(w->Label1->text(), QStringLiteral("Loading..."));
        tools::postepStartu(QStringLiteral("Settings..."));
        QCOMPARE(w->Label1->text(), QStringLiteral("Settings..."));
        QCOMPARE(calls, plays ? QStringList({"open vornik.mp3", "play"}) : QStringList());
        for (int i = 0; i < 13; ++i)
            w->Timer1Timer();
        QVERIFY(w->Label1->isHidden());
        tools::postepStartu(QStringLiteral("Finalize..."));
        QCOMPARE(w->Label1->text(), QStringLiteral("Settings..."));
        for (int i = 0; i < 40; ++i)
            w->Timer1Timer();
        QCOMPARE(w->Tag(), 1);
        QVERIFY(w->isHidden());
        if (plays) {
            vtest::PlayerScope::last()->end();
            w->Timer1Timer();
            QTRY_VERIFY(!w);
            QCOMPARE(calls.last(), QStringLiteral("close"));
            QVERIFY(!tools::wizytowka());
        } else {
            delete w;
        }
        QVERIFY(!tools::wizytowka());
    }

    // A double click closes the splash at once.
    void doubleClickCloses()
    {
        vtest::TestEnvironment env;
        writeSoundStart(platform::RegRoot::CurrentUser, false);
        QPointer<tools::TWizytowka> w = new tools::TWizytowka;
        w->show();
        QTest::mouseDClick(w->Image1, Qt::LeftButton);
        QTRY_VERIFY(!w);
    }
};

VORNIK_TEST_MAIN(TestSplash)
#include "tst_splash.moc"

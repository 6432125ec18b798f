// The main window's place across a real restart of the program under a window manager
// (openbox on an X display of the test's own, 1920x1080): a window closed maximised opens
// maximised at the same size, a normal one at its own size and place.
#include "platform/registry/registry.h"
#include "shell/settings/settings_key.h"
#include "support/driven_program.h"
#include "support/test_environment.h"

#include <QRect>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

struct Place {
    QRect rect;
    bool maximised = false;
    bool framed = false;
};

Place parsed(const QString &line)
{
    const QStringList f = line.split(u' ');
    Place p;
    if (f.size() == 7) {
        p.rect = QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt());
        p.maximised = f[5] == QLatin1String("maximised");
        p.framed = f[6] == QLatin1String("framed");
    }
    return p;
}

QString shown(const Place &p)
{
    return QStringLiteral("%1,%2 %3x%4 %5 %6")
        .arg(p.rect.x())
        .arg(p.rect.y())
        .arg(p.rect.width())
        .arg(p.rect.height())
        .arg(p.maximised ? "maximised" : "normal", p.framed ? "framed" : "bare");
}

// The window's place once the window manager has framed it, wanted holds and two answers a
// second apart agree (the manager has done placing it).
bool settled(vtest::DrivenProgram &program, Place &place, const std::function<bool(const Place &)> &wanted)
{
    Place last;
    int alike = 0;
    return vtest::waitFor(
        [&] {
            const qsizetype before = program.linesStarting(QStringLiteral("place ")).size();
            program.send(QStringLiteral("place"));
            if (!vtest::waitFor([&] { return program.linesStarting(QStringLiteral("place ")).size() > before; }, 10000))
                return false;
            place = parsed(program.linesStarting(QStringLiteral("place ")).constLast());
            alike = place.framed && wanted(place) && place.rect == last.rect ? alike + 1 : 0;
            last = place;
            if (alike >= 2)
                return true;
            QTest::qWait(500);
            return false;
        },
        vtest::DrivenProgram::kWait);
}

}  // namespace

class TestWindowPlaceRestart : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<vtest::TestEnvironment> m_env;
    std::unique_ptr<vtest::VirtualDisplay> m_display;
    std::unique_ptr<vtest::WindowManager> m_manager;

    std::unique_ptr<vtest::DrivenProgram> started()
    {
        auto program = std::make_unique<vtest::DrivenProgram>(m_env->root(), QStringList(), QString(),
                                                              m_display->name());
        if (!program->answers())
            qWarning("the program did not answer: %s", qPrintable(program->lines().join('\n')));
        return program;
    }

    static void close(vtest::DrivenProgram &program)
    {
        program.send(QStringLiteral("close"));
        QVERIFY2(program.ended(), qPrintable(program.lines().join('\n')));
    }

private slots:
    void init()
    {
        m_env = std::make_unique<vtest::TestEnvironment>();
        m_env->writeLanguageOnly();
        m_display = std::make_unique<vtest::VirtualDisplay>(QSize(1920, 1080));
        QVERIFY2(m_display->running(), "Xvfb did not start");
        m_manager = std::make_unique<vtest::WindowManager>(m_display->name(), m_env->file(QStringLiteral("wm")));
        QVERIFY2(m_manager->running(), "openbox did not start (scripts/install-deps installs it)");
    }
    void cleanup()
    {
        m_manager.reset();
        m_display.reset();
        m_env.reset();
    }

    // The first start opens maximised; closed so, the next start is maximised at that size.
    void maximisedComesBackMaximised()
    {
        Place first;
        {
            std::unique_ptr<vtest::DrivenProgram> program = started();
            QVERIFY2(settled(*program, first, [](const Place &p) { return p.maximised; }), qPrintable(shown(first)));
            QVERIFY2(first.rect.width() == 1920 && first.rect.height() > 900, qPrintable(shown(first)));
            close(*program);
        }
        std::unique_ptr<vtest::DrivenProgram> program = started();
        Place again;
        QVERIFY2(settled(*program, again, [](const Place &) { return true; }), qPrintable(shown(again)));
        QVERIFY2(again.maximised, qPrintable(shown(again)));
        QCOMPARE(again.rect.size(), first.rect.size());
        close(*program);
    }

    void normalSizeComesBack_data()
    {
        QTest::addColumn<bool>("centred");
        QTest::newRow("centred by the setting") << true;
        QTest::newRow("where it was") << false;
    }
    // Made normal and sized, then closed: the next start has that size, centred on the screen
    // while "Konf_NaSrodku" is on (its default) and where it was when the settings turned it off.
    void normalSizeComesBack()
    {
        QFETCH(bool, centred);
        Place first;
        {
            std::unique_ptr<vtest::DrivenProgram> program = started();
            QVERIFY2(settled(*program, first, [](const Place &p) { return p.maximised; }), qPrintable(shown(first)));
            program->send(QStringLiteral("resize 1000 700"));
            QVERIFY2(settled(*program, first,
                             [](const Place &p) { return !p.maximised && p.rect.size() == QSize(1000, 700); }),
                     qPrintable(shown(first)));
            close(*program);
        }
        {
            platform::Registry registry;
            QVERIFY(registry.openKey(shell::settingsKey(), true));
            registry.writeBool(QStringLiteral("Konf_NaSrodku"), centred);
        }
        std::unique_ptr<vtest::DrivenProgram> program = started();
        Place again;
        QVERIFY2(settled(*program, again, [](const Place &) { return true; }), qPrintable(shown(again)));
        QVERIFY2(!again.maximised, qPrintable(shown(again)));
        QCOMPARE(again.rect.size(), QSize(1000, 700));
        if (centred)
            QCOMPARE(again.rect.x(), (1920 - 1000) / 2);
        else
            QCOMPARE(again.rect.topLeft(), first.rect.topLeft());
        close(*program);
    }
};

VORNIK_TEST_MAIN(TestWindowPlaceRestart)
#include "tst_window_place_restart.moc"

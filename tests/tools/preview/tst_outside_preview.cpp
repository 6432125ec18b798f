// The outside-browser items of the main window: which are shown, and what each hands the
// launcher for the current document's preview copy.
#include "app/main_window/tmglowny.h"
#include "platform/services/launcher.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"
#include "shell/timer/timer_controller.h"
#include "support/test_environment.h"
#include "tools/preview/preview_controller.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>
#include <QUrl>

namespace {

struct Launcher {
    std::shared_ptr<platform::RecordingLauncher> recorder = std::make_shared<platform::RecordingLauncher>();
    std::shared_ptr<platform::Launcher> previous = platform::setLauncher(recorder);
    ~Launcher() { platform::setLauncher(previous); }
};

QAction *item(TMGlowny &window, const char *name) { return window.findChild<QAction *>(QLatin1String(name)); }

}  // namespace

class TestOutsidePreview : public QObject {
    Q_OBJECT
private slots:
    void itemsFollowTheBrowserPaths()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.czas().RozneCzas->stop();
        const char *const items[][2] = {
            {"MN_EXP", "MN_EXP2"}, {"MN_NETS", "MN_NETS2"}, {"MN_OPER", "MN_OPER2"}, {"MN_MOZ", "MN_MOZ2"}};
        const int programs[] = {0, 1, 2, 17};
        for (const auto &pair : items)
            for (const char *name : pair) {
                QVERIFY2(item(window, name), name);
                QVERIFY2(!item(window, name)->isVisible(), name);
            }
        QVERIFY(item(window, "Przegldarkadomylna1")->isVisible());
        for (int i = 0; i < 4; ++i) {
            window.ustawienia().Konf_PRGP[programs[i]] = "/opt/browser" + QString::number(i);
            window.Zatwierdz_Zmiany();
            for (const char *name : items[i])
                QVERIFY2(item(window, name)->isVisible(), name);
        }
        QCOMPARE(item(window, "Przegldarkadomylna1")->shortcut(), QKeySequence(Qt::Key_F9));
        QCOMPARE(item(window, "MN_OPER")->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_O));
        QCOMPARE(item(window, "MN_OPER2")->shortcut(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_O));
        QVERIFY(window.podglad().PopupIE->actions().contains(item(window, "MN_MOZ2")));
        QCOMPARE(window.podglad().GMNT6->menu(), window.podglad().PopupIE);
    }

    void browsersGetThePreviewCopy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("program");
        QTest::newRow("tool button") << "GMNT6"
                                     << "open"
                                     << "";
        QTest::newRow("default browser") << "Przegldarkadomylna1"
                                         << "open"
                                         << "";
        QTest::newRow("Internet Explorer") << "MN_EXP2"
                                           << "open"
                                           << "";
        QTest::newRow("Netscape") << "MN_NETS"
                                  << "start"
                                  << "/opt/netscape";
        QTest::newRow("Opera") << "MN_OPER2"
                               << "start"
                               << "/opt/opera";
        QTest::newRow("Mozilla") << "MN_MOZ"
                                 << "start"
                                 << "/opt/mozilla";
    }
    void browsersGetThePreviewCopy()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, program);
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.czas().RozneCzas->stop();
        window.ustawienia().Konf_PRGP[1] = "/opt/netscape";
        window.ustawienia().Konf_PRGP[2] = "/opt/opera";
        window.ustawienia().Konf_PRGP[17] = "/opt/mozilla";
        window.Zatwierdz_Zmiany();
        window.PrzejdzDoDokumentu(env.write("my site/strona.html", "<html><body>x</body></html>"), true);
        Launcher launcher;
        if (name == "GMNT6")
            window.podglad().GMNT6->click();
        else
            item(window, name.toLatin1().constData())->trigger();
        const QString copy = window.AktualnyDokument()->NazwaTemp;
        QVERIFY(copy.startsWith(env.file("my site/VrnTmp")));
        const QString url = QUrl::fromLocalFile(copy).toString(QUrl::FullyEncoded);
        QCOMPARE(launcher.recorder->calls.size(), 1);
        const platform::LaunchCall &call = launcher.recorder->calls.first();
        QCOMPARE(call.kind, kind);
        if (kind == "open") {
            QCOMPARE(call.program, url);
        } else {
            QCOMPARE(call.program, program);
            QCOMPARE(call.arguments, QStringList(url));
            QCOMPARE(call.workingFolder, QString());
        }
    }

    void webAddressTemplateIsNoFile()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.czas().RozneCzas->stop();
        window.ustawienia().Konf_WywolaniePodglad = "http://localhost/test/%p";
        window.PrzejdzDoDokumentu(env.write("s/a.php", "<?php echo 1; ?>"), true);
        QCOMPARE(window.AktualnyDokument()->TypPliku, 6);
        Launcher launcher;
        item(window, "Przegldarkadomylna1")->trigger();
        const QString name = QFileInfo(window.AktualnyDokument()->NazwaTemp).fileName();
        QCOMPARE(launcher.recorder->calls.size(), 1);
        QCOMPARE(launcher.recorder->calls.first().program, "http://localhost/test/" + name);
    }

    void otherTypesAreNotOpenedInABrowser()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.czas().RozneCzas->stop();
        window.PrzejdzDoDokumentu(env.write("s/notatka.txt", "tekst"), true);
        Launcher launcher;
        item(window, "Przegldarkadomylna1")->trigger();
        QVERIFY(launcher.recorder->calls.isEmpty());
    }
};

VORNIK_TEST_MAIN(TestOutsidePreview)
#include "tst_outside_preview.moc"

// The injectable services: dialogs, program starts and the clock.
#include "platform/services/clock.h"
#include "platform/services/dialogs.h"
#include "platform/services/launcher.h"
#include "support/test_environment.h"
#include "support/user_choice.h"
#include <QAbstractButton>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

using namespace platform;

namespace {

// Answers the next modal dialog from inside its own event loop, once it is up.
template <typename Widget, typename F>
void whenShown(F answer)
{
    // The caller goes on to block in a modal call after whenShown() has returned, so the timer
    // cannot live on this stack. Its parent qApp owns it until the handler disposes of it.
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        // A tick that finds no modal widget, or one of another type, does nothing and the next
        // tick looks again. The poll therefore has to be armed before the call that opens the
        // dialog.
        if (auto *w = qobject_cast<Widget *>(QApplication::activeModalWidget())) {
            // The timer must be stopped before answer() runs, since answering may spin the event
            // loop and a further tick would answer a second time. deleteLater() rather than
            // delete, because the lambda being run, with its copy of answer, belongs to this
            // timer's connection.
            timer->deleteLater();
            timer->stop();
            answer(w);
        }
    });
    timer->start(5);
}

}  // namespace

// Each test either puts a fake behind dialogs(), launcher() or clock() through the matching
// setter, or drives the real Qt and process classes directly. The setters change state shared by
// the whole process, so the tests depend on cleanup() to separate them.
class TestServices : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and every data row, also when a check failed
    // and left the function early. A null service brings the default one back, so no fake leaks
    // into the next test.
    void cleanup()
    {
        setDialogs(nullptr);
        setLauncher(nullptr);
        setClock(nullptr);
    }

    void scriptedAnswersAndRecords()
    {
        auto scripted = std::make_shared<ScriptedDialogs>();
        // The queues are used up from the front: the first question gets No, the second Yes, and
        // the third finds nothing left and gets Cancel.
        scripted->answers = {Answer::No, Answer::Yes};
        scripted->inputs = {"wpisane"};
        // One entry answers one openFiles() call, hence the double braces: a single call returns
        // both files.
        scripted->openResults = {{"/a.htm", "/b.htm"}};
        scripted->saveResults = {"/c.htm"};
        scripted->folderResults = {"/tmp"};
        setDialogs(scripted);

        QCOMPARE(askYesNoCancel(nullptr, "Zapisać zmiany?"), Answer::No);
        QCOMPARE(askYesNo(nullptr, "Na pewno?"), Answer::Yes);
        QCOMPARE(askYesNo(nullptr, "Jeszcze raz?"), Answer::Cancel);  // empty queue
        showError(nullptr, "Nie można zapisać pliku.");
        showWarning(nullptr, "Ostrożnie.");
        bool ok = false;
        // The one queued input answers this call and sets ok to true. The same call below meets an
        // empty queue, so it returns the default text and turns ok to false, as a cancelled dialog
        // would.
        QCOMPARE(dialogs().input(nullptr, "Tytuł", "Podaj:", "domyślny", &ok), QString("wpisane"));
        QVERIFY(ok);
        QCOMPARE(dialogs().input(nullptr, "Tytuł", "Podaj:", "domyślny", &ok), QString("domyślny"));
        QVERIFY(!ok);
        FileDialogRequest request{"Otwórz", "/", "x.htm", "HTML (*.htm)", 0, true, {}};
        QCOMPARE(dialogs().openFiles(nullptr, request), (QStringList{"/a.htm", "/b.htm"}));
        // The second call has no entry left; an empty list stands for a cancelled choice.
        QVERIFY(dialogs().openFiles(nullptr, request).isEmpty());
        QCOMPARE(dialogs().saveFile(nullptr, request), QString("/c.htm"));
        QCOMPARE(dialogs().folder(nullptr, "Folder", "/start"), QString("/tmp"));

        // Calls are recorded whether or not an answer was queued: three questions were asked with
        // two answers in the script, and two inputs with one.
        QCOMPARE(scripted->count("question"), 3);
        QCOMPARE(scripted->count("message"), 2);
        QCOMPARE(scripted->count("input"), 2);
        QCOMPARE(scripted->count("open"), 2);
        const DialogCall &first = scripted->calls.first();
        QCOMPARE(first.caption, QStringLiteral("Uwaga!"));
        QCOMPARE(first.text, QStringLiteral("Zapisać zmiany?"));
        // The records keep the order of the calls over all kinds: 0 to 2 are the questions, 3 is
        // showError() and 4 is showWarning().
        QCOMPARE(scripted->calls[3].caption, QStringLiteral("Błąd!"));
        QCOMPARE(scripted->calls[3].text, QStringLiteral("Nie można zapisać pliku."));
        QCOMPARE(scripted->calls[4].caption, QStringLiteral("Uwaga!"));
        // The last call was folder(), whose start folder is kept in the text field.
        QCOMPARE(scripted->calls.last().text, QString("/start"));
    }

    void replacingTheService()
    {
        auto scripted = std::make_shared<ScriptedDialogs>();
        // The setter hands back the service it replaces, which shows here that the Qt dialogs were
        // in place by default.
        const auto real = setDialogs(scripted);
        QVERIFY(dynamic_cast<QtDialogs *>(real.get()));
        QCOMPARE(&dialogs(), scripted.get());
        QCOMPARE(setDialogs(nullptr).get(), scripted.get());
        QVERIFY(dynamic_cast<QtDialogs *>(&dialogs()));
    }

    void qtQuestionMapsButtons_data()
    {
        // The enums travel through the table as int; the test casts them back before use.
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(Buttons::YesNoCancel) << int(QMessageBox::Yes) << int(Answer::Yes);
        QTest::newRow("no") << int(Buttons::YesNoCancel) << int(QMessageBox::No) << int(Answer::No);
        QTest::newRow("cancel") << int(Buttons::YesNoCancel) << int(QMessageBox::Cancel) << int(Answer::Cancel);
        QTest::newRow("ok") << int(Buttons::OkCancel) << int(QMessageBox::Ok) << int(Answer::Ok);
    }

    void qtQuestionMapsButtons()
    {
        QFETCH(int, buttons);
        QFETCH(int, press);
        QFETCH(int, answer);
        QString caption;
        // Armed first, since ask() does not return until the box is closed. The lambda runs inside
        // that call, so its reference to caption is still valid.
        whenShown<QMessageBox>([&caption, press](QMessageBox *box) {
            caption = box->windowTitle();
            QVERIFY(vtest::click(box->button(static_cast<QMessageBox::StandardButton>(press))));
        });
        QtDialogs real;
        QCOMPARE(int(real.ask(nullptr, "Uwaga!", "Zapisać?", Buttons(buttons), MessageKind::Question)), answer);
        QCOMPARE(caption, QStringLiteral("Uwaga!"));
    }

    void qtInputAnswersDefaultWhenCancelled()
    {
        QtDialogs real;
        // Starts as true, so the check below passes only if input() itself writes false on cancel.
        // The second round begins from that false and needs true to be written.
        bool ok = true;
        whenShown<QInputDialog>([](QInputDialog *d) { d->reject(); });
        QCOMPARE(real.input(nullptr, "T", "P", "domyślny", &ok), QString("domyślny"));
        QVERIFY(!ok);
        whenShown<QInputDialog>([](QInputDialog *d) {
            d->setTextValue("nowy");
            d->accept();
        });
        QCOMPARE(real.input(nullptr, "T", "P", "domyślny", &ok), QString("nowy"));
        QVERIFY(ok);
    }

    // A text with tags, or with "<" in a file name, shows as it stands in every box.
    void qtBoxesShowTheirTextAsItStands()
    {
        // The tags at the start make Qt's automatic format detection take this for rich text,
        // while the bare "<" and "&" would be damaged by HTML parsing.
        const QString text = QStringLiteral("<b>x</b> a<b & <i>c:\\a<b>.htm");
        QtDialogs real;
        QList<std::pair<Qt::TextFormat, QString>> shown;
        // Only a label holding exactly this text is recorded. A box that escaped the text instead
        // of showing it as plain would not match, and the count at the end would fall short.
        const auto record = [&shown, &text](QWidget *w) {
            for (QLabel *label : w->findChildren<QLabel *>())
                if (label->text() == text)
                    shown.append({label->textFormat(), label->text()});
        };
        whenShown<QMessageBox>([&record](QMessageBox *box) {
            record(box);
            QVERIFY(vtest::click(box->button(QMessageBox::Ok)));
        });
        real.show(nullptr, "Uwaga!", text, MessageKind::Information);
        whenShown<QMessageBox>([&record](QMessageBox *box) {
            record(box);
            QVERIFY(vtest::click(box->button(QMessageBox::Yes)));
        });
        QCOMPARE(real.ask(nullptr, "Uwaga!", text, Buttons::YesNo, MessageKind::Question), Answer::Yes);
        whenShown<QInputDialog>([&record](QInputDialog *d) {
            record(d);
            d->reject();
        });
        bool ok = true;
        real.input(nullptr, "T", text, "d", &ok);
        // One label from each of show(), ask() and input(). Without this count the loop below
        // would pass on an empty list.
        QCOMPARE(shown.size(), 3);
        for (const auto &[format, label] : shown)
            QCOMPARE(format, Qt::PlainText);
    }

    void runCapturesOutput()
    {
        ProcessLauncher launcher;
        // A shell in between would expand $HOME and end the command at the semicolon. echo joins
        // its two arguments with one space.
        const RunResult echo = launcher.run("/bin/echo", {"a b", "$HOME;x"}, {}, {}, 10000);
        QVERIFY(echo.started);
        QVERIFY(echo.finished);
        QCOMPARE(echo.exitCode, 0);
        QCOMPARE(echo.output, QByteArray("a b $HOME;x\n"));  // arguments reach it untouched

        // The length 11 is given because the text holds a zero byte, where a plain C string would
        // end. Repeated 20000 times it makes 220000 bytes, more than a pipe normally buffers, so
        // run() has to feed the input and drain the output together or cat would stall.
        const QByteArray input = QByteArray("linia 1\r\n\0\xB9", 11).repeated(20000);
        const RunResult cat = launcher.run("/bin/cat", {}, {}, input, 10000);
        QVERIFY(cat.finished);
        QCOMPARE(cat.output, input);
    }

    void runMergesErrorsAndExitCode()
    {
        vtest::TestEnvironment env;
        ProcessLauncher launcher;
        // ls reports the missing file on its error stream, so finding the name in output proves
        // that both streams are merged. A non-zero exit still counts as finished.
        const RunResult ls = launcher.run("/bin/ls", {"brak-pliku"}, env.root(), {}, 10000);
        QVERIFY(ls.finished);
        QVERIFY(ls.exitCode != 0);
        QVERIFY(ls.output.contains("brak-pliku"));

        const RunResult pwd = launcher.run("/bin/pwd", {}, env.root(), {}, 10000);
        // pwd prints the path with symbolic links resolved, and the temporary folder may be
        // reached through one, so the expected side is made canonical too.
        QCOMPARE(pwd.output.trimmed(), QFileInfo(env.root()).canonicalFilePath().toLocal8Bit());
    }

    void runKillsOnTimeout()
    {
        ProcessLauncher launcher;
        // The limit of 200 ms runs out long before the 30 seconds of sleep. A run that is cut off
        // is told by started without finished, and by the exit code -1.
        const RunResult sleep = launcher.run("/bin/sleep", {"30"}, {}, {}, 200);
        QVERIFY(sleep.started);
        QVERIFY(!sleep.finished);
        QCOMPARE(sleep.exitCode, -1);
    }

    void runMissingProgram()
    {
        // A program that cannot be started leaves both flags false, unlike a timeout, where
        // started is true.
        const RunResult none = ProcessLauncher().run("/nonexistent/program", {}, {}, {}, 1000);
        QVERIFY(!none.started);
        QVERIFY(!none.finished);
    }

    void startDetached()
    {
        vtest::TestEnvironment env;
        ProcessLauncher launcher;
        // The relative name lands in env.root() only if the working folder is honoured, and stays
        // one file only if the space does not split the argument.
        QVERIFY(launcher.start("/bin/touch", {"zrobiony plik"}, env.root()));
        // start() does not wait for the program to end, so the file may appear a little later and
        // is polled for.
        QTRY_VERIFY(QFileInfo::exists(env.file("zrobiony plik")));
        QVERIFY(!launcher.start("/nonexistent/program", {}, {}));
    }

    // The entries reach the detached program; the rest of the environment is inherited.
    void startDetachedWithEnvironment()
    {
        vtest::TestEnvironment env;
        ProcessLauncher launcher;
        // The script writes to wynik.tmp and renames it, so once wynik exists its content is
        // complete and the poll below cannot read half a line. ${PATH:+dom} gives "dom" only when
        // PATH is set and not empty, which shows the inherited part; the $(x) in the value must
        // arrive as text and not be run.
        QVERIFY(launcher.start("/bin/sh", {"-c", "echo \"$WARTOSC|${PATH:+dom}\" > wynik.tmp; mv wynik.tmp wynik"},
                               env.root(), {"WARTOSC=a b;$(x)"}));
        QTRY_VERIFY(QFileInfo::exists(env.file("wynik")));
        QFile result(env.file("wynik"));
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(result.readAll(), QByteArray("a b;$(x)|dom\n"));
    }

    void openTargets_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("http") << "http://example.com/a?b=c" << QUrl("http://example.com/a?b=c");
        QTest::newRow("mailto") << "mailto:a@example.com" << QUrl("mailto:a@example.com");
        QTest::newRow("file url") << "file:///tmp/a.htm" << QUrl("file:///tmp/a.htm");
        // Parsed as a URL, the part after "#" would become a fragment; as a local file it stays in
        // the name.
        QTest::newRow("absolute path") << "/tmp/a b#c.htm" << QUrl::fromLocalFile("/tmp/a b#c.htm");
        // A relative name is taken against the current folder of the process.
        QTest::newRow("relative path") << "strona.htm" << QUrl::fromLocalFile(QDir::currentPath() + "/strona.htm");
    }

    void openTargets()
    {
        QFETCH(QString, given);
        QFETCH(QUrl, url);
        QCOMPARE(openTarget(given), url);
    }

    void recordingLauncher()
    {
        auto recording = std::make_shared<RecordingLauncher>();
        // run() hands this result back whatever program is asked for, and start() returns
        // startResult, so nothing is really launched.
        recording->runResult.output = "wynik";
        recording->startResult = false;
        QVERIFY(dynamic_cast<ProcessLauncher *>(setLauncher(recording).get()));
        QVERIFY(!launcher().start("php", {"-f", "a b.php"}, "/srv"));
        QCOMPARE(launcher().run("perl", {"x.pl"}, {}, "in", 100).output, QByteArray("wynik"));
        QVERIFY(launcher().open("http://example.com"));
        QCOMPARE(recording->calls.size(), 3);
        QCOMPARE(recording->calls[0].kind, QString("start"));
        QCOMPARE(recording->calls[0].arguments, (QStringList{"-f", "a b.php"}));
        QCOMPARE(recording->calls[0].workingFolder, QString("/srv"));
        QCOMPARE(recording->calls[1].program, QString("perl"));
        QCOMPARE(recording->calls[2].kind, QString("open"));
        // For open() the target is recorded in the program field.
        QCOMPARE(recording->calls[2].program, QString("http://example.com"));
    }

    void clockIsReplaceable()
    {
        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime now = platform::clock().now();
        // The real clock moves between readings, so its value is checked to lie between one taken
        // before and one taken after.
        QVERIFY(now >= before && now <= QDateTime::currentDateTime());

        // 2004 is a leap year, so two seconds after 23:59:58 on 29 February is midnight on 1
        // March.
        const QDateTime fixed(QDate(2004, 2, 29), QTime(23, 59, 58));
        auto fake = std::make_shared<FixedClock>(fixed);
        setClock(fake);
        QCOMPARE(platform::clock().now(), fixed);
        // The test and the service share one object, so the new time shows through clock() without
        // another setClock().
        fake->set(fixed.addSecs(2));
        QCOMPARE(platform::clock().now(), QDateTime(QDate(2004, 3, 1), QTime(0, 0)));
        QCOMPARE(setClock(nullptr).get(), fake.get());
        // The fixed time in 2004 would fail this, so passing means the real clock is back.
        QVERIFY(platform::clock().now() >= before);
    }
};

VORNIK_TEST_MAIN(TestServices)
#include "tst_services.moc"

// Remarks to the author: the report on the computer line by line, and "Uwagi do autora" from
// its menu item mailing through a stand-in xdg-email with the attachments that were checked
// and exist.
#include "app/main_window/tmglowny.h"
#include "platform/services/clock.h"
#include "platform/system/program_folder.h"
#include "platform/system/system_info.h"
#include "platform/text/cp1250.h"
#include "shell/language/own_messages.h"
#include "shell/settings/settings_record.h"
#include "support/dialog_item.h"
#include "support/fake_xdg_email.h"
#include "support/shown_main_window.h"
#include "tools/feedback/computer_report.h"
#include "tools/feedback/tuwagi.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

namespace {

// The memory figures count in kB while the report prints whole MB, so they are picked to show the
// division and its rounding down.
TSystemInfo przykladowy()
{
    TSystemInfo i;
    i.NumberOfProcessors = 8;
    i.TotalPhysMemory = 16 * 1024 * 1024;
    // One kB short of 1025 MB: 1049599 / 1024 is 1024.99, and the report must say 1024 MB.
    i.AvailPhysMemory = 1024 * 1024 + 1023;
    i.TotalSwapMemory = 0;
    // 2047 kB is just under 2 MB and must come out as 1 MB, while the zero above stays "0 MB"
    // instead of being left out.
    i.AvailSwapMemory = 2047;
    i.ComputerName = "stacja";
    i.NetworkUserName = "ola";
    i.SystemDirectory = "/usr/lib";
    i.WindowsDirectory = "/etc";
    i.TempDirectory = "/tmp";
    i.MajorVersion = "6";
    i.MinorVersion = "1";
    i.BuildNumber = "6.1.0-18-amd64";
    i.Platform = "Debian GNU/Linux 12 (bookworm)";
    return i;
}

// Presses "Uwagi do autora"; w works the window before "WYŚLIJ" is pressed (unless it closed it).
void uwagi(TMGlowny &window, const std::function<void(TUwagi *)> &w)
{
    // The last argument names the button the helper presses once w returns. TUwagi needs it
    // spelled out because its sending button is SpeedButton1; the formatter windows are opened
    // without such a selector.
    vtest::wOknie<TUwagi>(window, "MPol3041", w, [](TUwagi *okno) -> QWidget * { return okno->SpeedButton1; });
}

// Collects the value after each "--attach", in command-line order, so {"--attach", "a",
// "--attach", "b"} gives {"a", "b"}. The bound i + 1 < size keeps the look-ahead inside the list:
// an "--attach" at the very end adds nothing, and an empty list gives an empty result.
QStringList attachments(const QStringList &args)
{
    QStringList wynik;
    for (int i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--attach")
            wynik << args[i + 1];
    return wynik;
}

// Holds the program's clock at a fixed moment for as long as the object lives. The destructor puts
// the earlier clock back, so a test that returns early on a failed check doesn't leave its time to
// the next one.
struct Zegar {
    std::shared_ptr<platform::FixedClock> clock = std::make_shared<platform::FixedClock>(
        QDateTime(QDate(2026, 12, 16), QTime(21, 45, 7)));
    // Must stay declared after clock: members are initialised in declaration order, and this
    // initialiser both installs clock and keeps the one it replaced.
    std::shared_ptr<platform::Clock> previous = platform::setClock(clock);
    ~Zegar() { platform::setClock(previous); }
};

}  // namespace

// The first tests call the report's building blocks with fixed input. The later ones open the real
// window from its menu item and read back the arguments that the fake xdg-email was given. Each of
// those makes its own main window and environment, so files written by one test don't turn up as
// attachments in another.
class TestFeedback : public QObject {
    Q_OBJECT
private slots:
    void reportLineByLine()
    {
        // The values are positional and appear in the report's last block in the same order:
        // MonitorCount, FormCount, PixelsPerInch, Width, Height.
        tools::EkranRaportu ekran{2, 3, 96, 1920, 1080};
        const QStringList r = tools::raportKomputera(przykladowy(), "16.12.2026 21:45:07", "/opt/vornik/", ekran);
        // Labels followed by a blank after the colon are padded one column shorter than those
        // without it, so all values start in the same column. IDV seems to have two blanks because
        // its number brings its own sign column.
        const QStringList expected{
            "Raport programu Vornik na temat tego komputera.",
            "  Informacje zostaną wykorzystane tylko w celach diagnostycznych.",
            QString(70, '-'),
            "",
            "                        Name: Vornik v5.0",
            "                    DateTime: 16.12.2026 21:45:07",
            "                         IDV:  5.01000000000000E+0000",
            "                        Path: /opt/vornik/",
            "",
            "          NumberOfProcessors: 8",
            "",
            "              TotalPhysMemory:16384 MB",
            "              AvailPhysMemory:1024 MB",
            "              TotalSwapMemory:0 MB",
            "              AvailSwapMemory:1 MB",
            "",
            "                 ComputerName:stacja",
            "              NetworkUserName:ola",
            "",
            "              SystemDirectory:/usr/lib",
            "             WindowsDirectory:/etc",
            "                TempDirectory:/tmp",
            "",
            "                 MajorVersion:6",
            "                 MinorVersion:1",
            "                  BuildNumber:6.1.0-18-amd64",
            "                     Platform:Debian GNU/Linux 12 (bookworm)",
            "",
            "                 MonitorCount:2",
            "                    FormCount:3",
            "                PixelsPerInch:96",
            "                        Width:1920",
            "                       Height:1080",
        };
        QCOMPARE(r, expected);
    }

    void scientificForm_data()
    {
        QTest::addColumn<double>("liczba");
        QTest::addColumn<QString>("tekst");
        // The form has a fixed width: sign or blank, one digit, the point, 14 decimals, "E", the
        // exponent's sign and four exponent digits, which makes 1 + 1 + 1 + 14 + 1 + 1 + 4 = 23
        // characters.
        QTest::newRow("5.01") << 5.01 << " 5.01000000000000E+0000";
        QTest::newRow("zero") << 0.0 << " 0.00000000000000E+0000";
        QTest::newRow("large") << 12345.678 << " 1.23456780000000E+0004";
        QTest::newRow("negative small") << -0.5 << "-5.00000000000000E-0001";
        // Rounding to 14 decimals turns 9.999999999999999 into 10, which has two digits before the
        // point, so the result has to be shifted to 1.0 with the exponent raised by one.
        QTest::newRow("carry") << 9.999999999999999 << " 1.00000000000000E+0001";
    }
    void scientificForm()
    {
        QFETCH(double, liczba);
        QFETCH(QString, tekst);
        QCOMPARE(tools::postacNaukowa(liczba), tekst);
        QCOMPARE(tools::postacNaukowa(liczba).size(), 23);
    }

    void dateAndTimeWithoutZone()
    {
        const QDateTime kiedy(QDate(2026, 12, 16), QTime(21, 45, 7));
        QCOMPARE(tools::dataCzasRaportu(kiedy, QLocale(QLocale::Polish, QLocale::Poland)),
                 QStringLiteral("16.12.2026 21:45:07"));
        // The date's layout depends on the locale, so for the C locale only the time is pinned
        // down: 24-hour, with seconds and no zone after it.
        QVERIFY(tools::dataCzasRaportu(kiedy, QLocale::c()).endsWith("21:45:07"));
    }

    // The live values differ between machines, so only relations that hold on each of them are
    // checked. The parsers are then given fixed text, where exact results can be expected.
    void systemInfoReadsThisMachine()
    {
        const TSystemInfo i = TSystemInfo::read();
        QVERIFY(i.NumberOfProcessors > 0);
        QVERIFY(i.TotalPhysMemory > 0);
        QVERIFY(i.AvailPhysMemory > 0 && i.AvailPhysMemory <= i.TotalPhysMemory);
        QVERIFY(!i.ComputerName.isEmpty());
        QVERIFY(!i.NetworkUserName.isEmpty());
        QVERIFY(!i.BuildNumber.isEmpty());
        // The build number is the full release string, so "6.1.0-18-amd64" has to go with major
        // "6" and minor "1".
        QVERIFY(i.BuildNumber.startsWith(i.MajorVersion + "." + i.MinorVersion));
        QCOMPARE(platform::processorModel("processor\t: 0\nmodel name\t: Test CPU @ 3GHz\n"), "Test CPU @ 3GHz");
        QCOMPARE(platform::processorModel("processor : 0\n"), "Unknown");
        QCOMPARE(platform::meminfoValue("MemTotal:  100 kB\nMemAvailable:   42 kB\n", "MemAvailable"), 42);
        // An absent entry gives -1, which keeps it apart from an entry whose value really is 0.
        QCOMPARE(platform::meminfoValue("MemTotal: 100 kB\n", "MemAvailable"), -1);
        QCOMPARE(platform::architectureName("x86_64"), "Intel Processor Architecture");
        QCOMPARE(platform::architectureName("arm64"), "Unknown Processor Architecture");
    }

    void mailsRemarksWithTheCheckedAttachments()
    {
        vtest::ShownMainWindow shown;
        // Built from the window's environment and declared after it, so it is destroyed first,
        // while that environment still exists.
        vtest::FakeXdgEmail fake(shown.env());
        Zegar zegar;
        TMGlowny &w = shown.window();
        w.ustawienia().Konf_AdresUwag = "autor@example.org";
        // Creates the log that is attached later. It also shows a message, which matters to tests
        // that count dialogs.
        w.LogException("błąd próbny");  // the error log, as the program writes it
        const QString log = platform::findInProgramFolder("Data\\Error\\vornik.log");
        // An empty path here would mean that no log was written, and the attachment list below
        // would then be compared with a wrong expectation.
        QVERIFY(!log.isEmpty());
        // The user dictionary has to exist before the window sends, because only files found on
        // disk are attached. Its content isn't examined.
        const QString slownik = platform::writePath("Data/user-sl.dat");
        QFile s(slownik);
        QVERIFY(s.open(QIODevice::WriteOnly));
        s.write("vornik\r\n");
        s.close();

        uwagi(w, [](TUwagi *okno) {
            QCOMPARE(okno->windowTitle(), QStringLiteral("Uwagi do autora"));
            QCOMPARE(okno->focusWidget(), okno->Memo2);
            QCOMPARE(okno->Memo2->toPlainText(),
                     QStringLiteral("Cześć!\n\n  Piszę w sprawie Twojego programu... mam co do niego kilka uwag..."));
            QVERIFY(okno->CheckBox1->isChecked() && okno->CheckBox2->isChecked() && okno->CheckBox3->isChecked());
            QCOMPARE(okno->SpeedButton1->text(), QStringLiteral("  &WYŚLIJ"));
            // Two lines, so that the change from "\n" to "\r\n" shows in the body handed to the
            // mailer.
            okno->Memo2->setPlainText("Dzień dobry!\nDziała.");
        });
        const QString raport = platform::writePath("Temp\\InfoUser.txt");
        const QStringList args = fake.arguments();
        // Compares the order as well as the content: log, report, dictionary.
        QCOMPARE(attachments(args), (QStringList{log, raport, slownik}));
        QVERIFY(args.contains("Uwagi na temat programu Vornik"));
        // contains() on a string list matches a whole element, so the body must arrive as one
        // argument, with its line break inside.
        QVERIFY(args.contains("Dzień dobry!\r\nDziała."));
        QCOMPARE(args.last(), QStringLiteral("autor@example.org"));
        const QByteArray tekst = vtest::readAll(raport);
        QVERIFY(tekst.startsWith("Raport programu Vornik na temat tego komputera.\r\n"));
        // The letter "ą" is one byte in CP1250 and two in UTF-8, so this fails if the file is
        // written in UTF-8.
        QVERIFY(tekst.contains(platform::cp1250::encode("zostaną")));
        QVERIFY(tekst.contains("  DateTime: " + tools::dataCzasRaportu(zegar.clock->now(), QLocale()).toLatin1()));

        // A second sending writes the report anew with the new time.
        zegar.clock->set(QDateTime(QDate(2026, 12, 17), QTime(8, 0, 1)));
        uwagi(w, [](TUwagi *) {});
        QVERIFY(vtest::readAll(raport).contains(tools::dataCzasRaportu(zegar.clock->now(), QLocale()).toLatin1()));
    }

    void clearedBoxesSendTheMessageAlone()
    {
        vtest::ShownMainWindow shown;
        vtest::FakeXdgEmail fake(shown.env());
        TMGlowny &w = shown.window();
        w.LogException("błąd");
        uwagi(w, [](TUwagi *okno) {
            okno->CheckBox1->setChecked(false);
            okno->CheckBox2->setChecked(false);
            okno->CheckBox3->setChecked(false);
        });
        const QStringList args = fake.arguments();
        // Shows that a message really went out. Without this, the empty attachment list checked
        // next would also hold if nothing had been sent.
        QVERIFY(!args.isEmpty());
        QVERIFY(attachments(args).isEmpty());
        QVERIFY(!args.contains("autor@example.org"));  // no address set: the composer asks
        QVERIFY(QFile::exists(platform::writePath("Temp\\InfoUser.txt")));  // written all the same
        QCOMPARE(shown.dialogs()->count("message"), 1);  // the error's, none for the mail
    }

    void missingFilesAreNotAttached()
    {
        vtest::ShownMainWindow shown;
        vtest::FakeXdgEmail fake(shown.env());
        uwagi(shown.window(), [](TUwagi *) {});
        // The boxes start checked, but this fresh environment has neither a log nor a user
        // dictionary. Only the report is left, because the program writes that itself just before
        // sending.
        QCOMPARE(attachments(fake.arguments()), QStringList{platform::writePath("Temp\\InfoUser.txt")});
    }

    void aRefusedHandOverIsTold()
    {
        vtest::ShownMainWindow shown;
        // The second argument makes the fake refuse the message; the other tests leave it out and
        // get a normal hand-over.
        vtest::FakeXdgEmail fake(shown.env(), 3);
        TMGlowny &w = shown.window();
        uwagi(w, [](TUwagi *) {});
        // Nothing is logged in this test, so the single message can only be the one about the
        // failed sending.
        QCOMPARE(shown.dialogs()->count("message"), 1);
        QCOMPARE(shown.dialogs()->calls.last().text, w.Komunikat(shell::SlotUwagiNieWyslane));
    }
};

// The Q_OBJECT class is defined in this .cpp, so its generated moc code has to be included after
// it, at the end.
VORNIK_TEST_MAIN(TestFeedback)
#include "tst_feedback.moc"

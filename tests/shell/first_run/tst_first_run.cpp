// The first-run wizard: the language list, OK after and without the searches, the questions,
// the close refused during a search, what OK stores and associates, and the starts that find
// a key without settings.
#include "app/main_window/startup_probe.h"
#include "app/main_window/tmglowny.h"
#include "platform/desktop/desktop_integration.h"
#include "platform/desktop/xdg_desktop.h"
#include "platform/registry/registry.h"
#include "platform/system/program_folder.h"
#include "shell/first_run/language_choice.h"
#include "shell/first_run/tinstall.h"
#include "shell/first_run/unwritten_settings.h"
#include "shell/settings/settings_key.h"
#include "shell/settings/settings_record.h"
#include "support/active_window.h"
#include "support/desktop_home.h"
#include "support/dialog_script.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "tools/splash/twizytowka.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <csignal>

using platform::Answer;
using shell::TInstall;

// Lets QTest::addColumn and QFETCH carry a list of answers. It must stand at global scope, so it
// cannot move into the namespace below.
Q_DECLARE_METATYPE(QList<platform::Answer>)

namespace {

// Writes a stub and then sets its permissions. The set replaces the earlier one as a whole: the
// owner may read, write and run the file, and others may do nothing.
void program(vtest::TestEnvironment &env, const QString &nazwa)
{
    const QString plik = env.write(nazwa, "#!/bin/sh\n");
    QFile::setPermissions(plik, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Reads the store itself and not the window's record. A missing key and a missing value both give
// an empty string, so a check for a non-empty result proves that both exist.
QString zapisane(const QString &nazwa)
{
    platform::Registry registry(platform::RegRoot::CurrentUser);
    QString wartosc;
    if (registry.openKeyReadOnly(shell::settingsKey()))
        registry.tryReadString(nazwa, wartosc);
    return wartosc;
}

// One start of the window whose wizard the test drives; the window goes at once.
struct Start {
    // Members are destroyed in reverse order, so the window goes first, while the environment, the
    // desktop home and the dialog script it works with still exist. Keep okno below them.
    vtest::TestEnvironment env;
    vtest::DesktopHome home;
    vtest::DialogScript dialogs;
    std::unique_ptr<TMGlowny> okno;
    // Filled in when the wizard's steps have run, and still false if the wizard never came up.
    bool przyjety = false;

    // Sets the hook and then builds the window, whose constructor hands the wizard to it. The
    // steps in kreator therefore run before uruchom returns, and okno is still empty during them;
    // checks on the window belong after the call.
    void uruchom(const std::function<void(TInstall &)> &kreator)
    {
        KreatorTest() = [this, kreator](TInstall &k) {
            // The searches are confined to a tree inside the test's own folder, so what they find
            // does not depend on the programs installed on the machine.
            k.ustawienia()->KorzenieSzukania = {{env.file("drzewo"), 3}};
            k.show();  // shown as its own loop shows it, for the clicks to reach it
            // Failing to show is only a warning: the steps run all the same, and the clicks that
            // do not arrive then fail their own checks.
            if (!QTest::qWaitForWindowExposed(&k) || !vtest::activate(&k))
                qWarning("the wizard did not show");
            kreator(k);
            // Taken after the steps, because it is their clicks that decide whether the wizard was
            // accepted.
            przyjety = k.result() == QDialog::Accepted;
            k.hide();
        };
        okno = std::make_unique<TMGlowny>(QStringList());
    }
    // Closes the documents while all members are still alive, since a destructor's body runs
    // before its members go. The check covers a test that stopped before calling uruchom.
    ~Start()
    {
        if (okno)
            okno->OpcZamknijWszystkieExecute(nullptr);
    }
};

// One program for each of the two searches: php for the servers and interpreters, gimp for the
// tools.
void programy(vtest::TestEnvironment &env)
{
    program(env, "drzewo/a/bin/php");
    program(env, "drzewo/a/bin/gimp");
}

bool skojarzone(const char *rozszerzenie)
{
    return platform::desktop::desktop().isAssociated(QLatin1String(rozszerzenie));
}

}  // namespace

// The steps given to uruchom are lambdas, and a failed QVERIFY there leaves only the lambda. That
// is why results are gathered in local variables and checked after the window is built.
class TestFirstRun : public QObject {
    Q_OBJECT
private slots:
    // The rows spell out the rule: a Polish system takes the built-in Polish whatever files there
    // are, another one takes the first language file, and without a file Polish is all that is
    // left.
    void pickLanguage_data()
    {
        QTest::addColumn<bool>("polski");
        QTest::addColumn<QStringList>("pliki");
        QTest::addColumn<QString>("pozycja");
        QTest::addColumn<QString>("jezyk");
        // The built-in language has no file name of its own, so its stored form is the folder and
        // the extension with nothing between them.
        QTest::newRow("Polish, no file") << true << QStringList() << "Polski"
                                         << "Data\\.lng";
        QTest::newRow("Polish, one file") << true << QStringList{"English.lng"} << "Polski"
                                          << "Data\\.lng";
        QTest::newRow("Polish, two files") << true << QStringList{"deutsch.lng", "English.lng"} << "Polski"
                                           << "Data\\.lng";
        QTest::newRow("other, no file") << false << QStringList() << "Polski"
                                        << "Data\\.lng";
        QTest::newRow("other, one file") << false << QStringList{"English.lng"} << "English"
                                         << "Data\\English.lng";
        // The file deutsch.lng becomes the entry "Deutsch" with a capital letter, and the stored
        // path is built from the entry, not from the file's own spelling.
        QTest::newRow("other, two files") << false << QStringList{"deutsch.lng", "English.lng"} << "Deutsch"
                                          << "Data\\Deutsch.lng";
    }
    void pickLanguage()
    {
        QFETCH(bool, polski);
        QFETCH(QStringList, pliki);
        QFETCH(QString, pozycja);
        QFETCH(QString, jezyk);
        const QStringList pozycje = shell::pozycjeJezykow(pliki);
        // Polski is always put before the files, so two files make three entries and even an empty
        // folder leaves one to choose.
        QCOMPARE(pozycje.size(), pliki.size() + 1);
        QCOMPARE(pozycje.first(), QString("Polski"));
        const int wybrana = shell::wybierzJezyk(pozycje, polski);
        // value() gives an empty string for an index outside the list, so a bad choice fails the
        // comparison here and does not stop the whole program.
        QCOMPARE(pozycje.value(wybrana), pozycja);
        QCOMPARE(shell::jezykPozycji(pozycje.value(wybrana)), jezyk);
    }

    // The wizard's own list from a program folder of two language files, stored on the first tick.
    void theListComesFromTheProgramFolder()
    {
        Start s;
        // Goes to the user's data folder, not the program's. The list must merge it with the
        // English file that is already there, in alphabetical order after Polski.
        s.env.write("../user/Data/deutsch.lng", "[install]\r\nFC: Install = Einrichtung\r\n");
        QStringList lista;
        s.uruchom([&](TInstall &k) {
            for (int i = 0; i < k.ComboBox1->count(); ++i)
                lista << k.ComboBox1->itemText(i);
            k.ComboBox1->setCurrentIndex(int(lista.indexOf("Deutsch")));
            // Calls the tick directly instead of waiting for the timer. The tick is what stores
            // the chosen language, so it has to come after the choice.
            k.Timer1Timer();
        });
        QCOMPARE(lista, QStringList({"Polski", "Deutsch", "English"}));
        QCOMPARE(zapisane("Jezyk"), QString("Data\\Deutsch.lng"));
        // Beyond the language, the start must have saved the full settings, or the next start
        // would find the key incomplete.
        QVERIFY(!shell::ustawieniaNiezapisane(platform::RegRoot::CurrentUser));
    }

    // The language chosen in the list is the wizard's at once: its own captions, the search
    // buttons among them, and Qt's texts of its questions' buttons; back to Polski, Polish again.
    void theChosenLanguageIsTheWizardsWhole()
    {
        // Qt's own Polish texts come from a separate package. Their presence is noted first, so
        // that only the one check which needs them is left out.
        const bool qtPolski = QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_pl.qm");
        Start s;
        struct Widziane {
            QString szukaj, narzedzia, tak;
        };
        QList<Widziane> widziane;
        s.uruchom([&](TInstall &k) {
            k.show();
            QVERIFY(QTest::qWaitForWindowExposed(&k));
            QVERIFY(vtest::activate(&k));
            // Makes a new message box at each call, since its button texts are set when the box is
            // made. The box is never shown; its Yes button is only read for the caption.
            const auto zapamietaj = [&] {
                QMessageBox pytanie(QMessageBox::Warning, "x", "y", QMessageBox::Yes | QMessageBox::No);
                widziane << Widziane{k.SpeedButton13->text(), k.SpeedButton14->text(),
                                     pytanie.button(QMessageBox::Yes)->text()};
            };
            // From the other language to each, so that every choice is a change.
            for (const QString &jezyk :
                 {QStringLiteral("Polski"), QStringLiteral("English"), QStringLiteral("Polski")}) {
                vtest::focusOn(k.ComboBox1);
                // The entry must exist before the loop below starts: with -1 as the goal the arrow
                // keys would never reach it and the loop would not end.
                const int cel = k.ComboBox1->findText(jezyk);
                QVERIFY(cel >= 0);
                // Arrow keys change the list as a user does, one entry at a time in the direction
                // of the goal, so the wizard's reaction to a real change is tested.
                while (k.ComboBox1->currentIndex() != cel)
                    vtest::pressKey(k.ComboBox1, k.ComboBox1->currentIndex() < cel ? Qt::Key_Down : Qt::Key_Up);
                zapamietaj();
            }
            k.Timer1Timer();
            k.hide();
        });
        // The three records follow the order of the choices: Polish, English, Polish. The last one
        // shows that going back restores the built-in texts and does not leave English behind.
        QCOMPARE(widziane.size(), 3);
        QCOMPARE(widziane[1].szukaj, QStringLiteral("Find servers"));
        QCOMPARE(widziane[1].narzedzia, QStringLiteral("Find tools"));
        QCOMPARE(widziane[1].tak, QStringLiteral("&Yes"));
        QCOMPARE(widziane[2].szukaj, QStringLiteral("Autolokalizacja"));
        QCOMPARE(widziane[2].narzedzia, QString::fromUtf8("Wyszukaj narzędzia"));
        // Stands last so that the comparisons above have already counted. QSKIP leaves the
        // function, so nothing that must be checked on all machines may follow it.
        if (!qtPolski)
            QSKIP("Qt's Polish texts (qtbase_pl.qm of Debian's qt6-translations-l10n) are not installed");
        QCOMPARE(widziane[2].tak, QStringLiteral("&Tak"));
    }

    // Both searches clicked at once, then the language loaded again: OK asks nothing, keeps
    // what they found, turns the tools menu on, stores the choices and associates as chosen.
    void okAfterBothSearchesAsksNothing()
    {
        Start s;
        programy(s.env);
        QVERIFY(!skojarzone("HTML"));
        s.uruchom([&](TInstall &k) {
            QTRY_VERIFY(!k.Timer1->isActive());  // the starting language is loaded
            const QString tytul = k.windowTitle();
            QVERIFY(vtest::click(k.SpeedButton13));
            QVERIFY(vtest::click(k.SpeedButton14));
            // A search changes the title while it runs, so the old caption must be back once both
            // are done, and the OK button usable again.
            QCOMPARE(k.windowTitle(), tytul);
            QVERIFY(k.SpeedButton1->isEnabled());
            // Loading the language a second time must not make the wizard forget that the searches
            // were done, otherwise OK would ask about them again.
            k.Timer1Timer();
            // These two clicks change the defaults. In the first-start test, which touches
            // neither, CSS files end up associated; here they must not.
            QVERIFY(vtest::click(k.CheckBox64));
            QVERIFY(vtest::click(k.W4));
            QVERIFY(vtest::click(k.SpeedButton1));
        });
        QVERIFY(s.przyjety);
        QCOMPARE(s.dialogs->count("question"), 0);
        QCOMPARE(s.dialogs->count("message"), 0);
        shell::Ustawienia &u = s.okno->ustawienia();
        // For PHP the folder is stored, with its closing slash, while the tool in slot 6 is stored
        // with its full file name.
        QCOMPARE(u.Konf_PathPHP, s.env.file("drzewo/a/bin/"));
        QCOMPARE(u.Konf_PRGP[6], s.env.file("drzewo/a/bin/gimp"));
        QVERIFY(u.Konf_PokazDodatki);
        QCOMPARE(zapisane("Konf_PathPHP"), s.env.file("drzewo/a/bin/"));
        QVERIFY(!shell::ustawieniaNiezapisane(platform::RegRoot::CurrentUser));
        QVERIFY(skojarzone("PHP") && skojarzone("CGI") && skojarzone("SQL") && skojarzone("PRJ"));
        QVERIFY(!skojarzone("CSS"));
        QVERIFY(!skojarzone("HTML"));
        QVERIFY(!platform::desktop::desktop().autostartIsOn());
        const QString pulpit = platform::desktop::desktop().shortcutFolder(platform::desktop::ShortcutFolder::Desktop);
        // File names are case-sensitive here, so both spellings of the shortcut are looked for.
        QVERIFY(!QFile::exists(pulpit + "/Vornik.desktop"));
        QVERIFY(!QFile::exists(pulpit + "/vornik.desktop"));
    }

    // OK without the searches asks about each: Cancel keeps the wizard open, Yes runs the
    // search, No leaves it out.
    void okWithoutSearchesAsks_data()
    {
        // The answers are used in the order of the questions: first the servers, then the tools. A
        // Cancel ends the row, because after it nothing more is asked.
        QTest::addColumn<QList<Answer>>("odpowiedzi");
        QTest::addColumn<bool>("przyjety");
        QTest::addColumn<bool>("narzedzia");
        QTest::newRow("Cancel") << QList<Answer>{Answer::Cancel} << false << false;
        QTest::newRow("No, Cancel") << QList<Answer>{Answer::No, Answer::Cancel} << false << false;
        QTest::newRow("No twice") << QList<Answer>{Answer::No, Answer::No} << true << false;
        QTest::newRow("Yes twice") << QList<Answer>{Answer::Yes, Answer::Yes} << true << true;
    }
    void okWithoutSearchesAsks()
    {
        QFETCH(QList<Answer>, odpowiedzi);
        QFETCH(bool, przyjety);
        QFETCH(bool, narzedzia);
        Start s;
        programy(s.env);
        s.dialogs->answers = odpowiedzi;
        s.uruchom([&](TInstall &k) {
            // The expected questions are in Polish, so the language is fixed here whatever the
            // system's own is. The tick afterwards loads it before OK is clicked.
            k.ComboBox1->setCurrentIndex(0);  // the built-in texts
            k.Timer1Timer();
            QVERIFY(vtest::click(k.SpeedButton1));
        });
        QCOMPARE(s.przyjety, przyjety);
        // As many questions as answers: after a Cancel to the first the second must not appear,
        // and after two answers there must be no third.
        QCOMPARE(s.dialogs->count("question"), int(odpowiedzi.size()));
        QCOMPARE(s.dialogs->calls.value(0).caption, QString("Uwaga!"));
        QCOMPARE(s.dialogs->calls.value(0).text,
                 QString::fromUtf8("Nie wyszukano serwerów i interpreterów. Czy dokonać teraz AUTOLOKALIZACJI?"));
        // A cancelled wizard has made no choices to compare, and after a Cancel to the first
        // question there is no second one to read.
        if (!przyjety)
            return;
        QCOMPARE(s.dialogs->calls.value(1).text,
                 QString::fromUtf8("Nie wyszukano narzędzi. Czy chcesz teraz dokonać wyszukiwania?"));
        shell::Ustawienia &u = s.okno->ustawienia();
        // One flag serves both searches, because the accepted rows answer both questions alike.
        // Two times No must leave the paths empty and the tools menu off.
        QCOMPARE(u.Konf_PokazDodatki, narzedzia);
        QCOMPARE(u.Konf_PRGP[6], narzedzia ? s.env.file("drzewo/a/bin/gimp") : QString());
        QCOMPARE(u.Konf_PathPHP, narzedzia ? s.env.file("drzewo/a/bin/") : QString());
        QVERIFY(!shell::ustawieniaNiezapisane(platform::RegRoot::CurrentUser));
    }

    // While a search runs the wizard refuses to close, and the three buttons are off.
    void closingIsRefusedDuringASearch()
    {
        Start s;
        programy(s.env);
        QList<bool> odmowy;
        s.uruchom([&](TInstall &k) {
            QTRY_VERIFY(!k.Timer1->isActive());  // the starting language is loaded
            const QString czekaj = k.windowTitle() + QStringLiteral(": Please wait");
            // The search calls this function for the folders it lists, which gives the test a
            // moment inside a running search. Passing the call on to listujFolder lets the search
            // continue as usual.
            k.ustawienia()->ListowanieSzukania = [&k, &odmowy, czekaj](const QString &folder) {
                // A close event starts out as accepted, so finding it not accepted proves that the
                // wizard refused it. sendEvent delivers it at once, and the answer can be read on
                // the next line.
                QCloseEvent zamkniecie;
                QCoreApplication::sendEvent(&k, &zamkniecie);
                odmowy << (!zamkniecie.isAccepted() && !k.SpeedButton1->isEnabled() && k.Tag == 1
                           && k.windowTitle() == czekaj);
                return shell::listujFolder(folder);
            };
            QVERIFY(vtest::click(k.SpeedButton13));
            // The Tag is 1 while a search runs and 0 when it is over, and from then on the same
            // close event must be accepted.
            QCOMPARE(k.Tag, 0);
            QCloseEvent zamkniecie;
            QCoreApplication::sendEvent(&k, &zamkniecie);
            QVERIFY(zamkniecie.isAccepted());
        });
        // An empty list holds no false either, so without this line the next check would pass even
        // if the search had never listed a folder.
        QVERIFY(!odmowy.isEmpty());
        QVERIFY(!odmowy.contains(false));
    }

    // A language chosen while a search runs: the title goes on saying so, in that language, and
    // shows that language's caption when the search ends.
    void aLanguageChosenDuringASearchKeepsTheTitle()
    {
        Start s;
        programy(s.env);
        QStringList tytuly;
        QString drugi;
        s.uruchom([&](TInstall &k) {
            QTRY_VERIFY(!k.Timer1->isActive());  // the starting language is loaded
            // Takes whichever of the two languages is not in use at the start, so the choice
            // during the search is a real change on any system.
            drugi = k.ComboBox1->currentText() == QStringLiteral("English") ? QStringLiteral("Polski")
                                                                            : QStringLiteral("English");
            // The language is changed once, in the first folder listed. Later folders only record
            // the title, which must stay in the new language.
            bool wybrany = false;
            k.ustawienia()->ListowanieSzukania = [&](const QString &folder) {
                if (!wybrany) {
                    wybrany = true;
                    vtest::focusOn(k.ComboBox1);
                    const int cel = k.ComboBox1->findText(drugi);
                    while (cel >= 0 && k.ComboBox1->currentIndex() != cel)
                        vtest::pressKey(k.ComboBox1, k.ComboBox1->currentIndex() < cel ? Qt::Key_Down : Qt::Key_Up);
                }
                // Recorded after the change, so the first entry is already in the new language
                // too.
                tytuly << k.windowTitle();
                return shell::listujFolder(folder);
            };
            QVERIFY(vtest::click(k.SpeedButton13));
            tytuly << k.windowTitle();
        });
        const QString tytul = drugi == QStringLiteral("English") ? QStringLiteral("Setup")
                                                                 : QStringLiteral("Instalator");
        // At least two titles from the running search and the one read after it. Fewer would mean
        // that the search was too short to show that the title holds.
        QVERIFY(tytuly.size() >= 3);
        // takeLast removes the title read after the search, so the loop below sees only those from
        // the time it was running.
        QCOMPARE(tytuly.takeLast(), tytul);
        for (const QString &t : std::as_const(tytuly))
            QCOMPARE(t, tytul + QStringLiteral(": Please wait"));
    }

    // Closing without OK leaves "Jezyk", and start-up saves every default.
    void closingWithoutOkStoresTheDefaults()
    {
        Start s;
        // A single tick and no click on OK: the tick stores the language, and the dialog's result
        // stays at rejected.
        s.uruchom([](TInstall &k) { k.Timer1Timer(); });
        QVERIFY(!s.przyjety);
        QVERIFY(!zapisane("Jezyk").isEmpty());
        QVERIFY(!shell::ustawieniaNiezapisane(platform::RegRoot::CurrentUser));
        QVERIFY(!skojarzone("PHP"));
    }

    // SIGTERM (a logout) while the wizard is open closes it as cancelled, and the start ends.
    void terminationClosesTheWizard()
    {
        Start s;
        bool fallback = false;
        s.uruchom([&fallback](TInstall &k) {
            // Queued with no delay, so the signal is raised only once the loop of exec below is
            // running and not before the wizard waits.
            QTimer::singleShot(0, &k, [] { std::raise(SIGTERM); });
            // Keeps the test from hanging if the signal does not close the wizard. The flag tells
            // this way out from the real one, as both end with the wizard rejected.
            QTimer::singleShot(30000, &k, [&k, &fallback] {
                fallback = true;
                // Names the base class to skip the wizard's own handling of the close, which could
                // refuse it.
                k.QDialog::done(QDialog::Rejected);
            });
            k.exec();
        });
        QVERIFY(!fallback);
        QVERIFY(!s.przyjety);
        // The window is built all the same but reports that it has ended, and the defaults are
        // saved even on this path.
        QVERIFY(s.okno->Zakonczony());
        QVERIFY(!shell::ustawieniaNiezapisane(platform::RegRoot::CurrentUser));
    }

    // The real first start: the wizard shows modally, fixed and centred, stores the language on
    // its own first tick, and OK (No to both questions) builds and saves the configuration.
    void theFirstStartShowsTheWizardModally()
    {
        vtest::TestEnvironment env;
        vtest::DesktopHome home;
        vtest::DialogScript dialogs;
        dialogs->answers = {Answer::No, Answer::No};
        // The earlier tests leave their hook set. It is emptied so that the window runs the wizard
        // in its own modal loop, which is what is tested here.
        KreatorTest() = {};
        QPointer<TInstall> widziany;
        bool modalny = false, staly = false, jezyk = false;
        QTimer szukaj;
        // The window's constructor does not return while the wizard is open, so the test acts from
        // a timer that looks every 10 ms.
        szukaj.setInterval(10);
        connect(&szukaj, &QTimer::timeout, &szukaj, [&] {
            auto *k = qobject_cast<TInstall *>(QApplication::activeModalWidget());
            // Waits for the wizard to be visible and for its own first tick to have stored the
            // language. Clicking OK sooner would not show that the tick comes by itself.
            if (!k || !k->isVisible() || zapisane("Jezyk").isEmpty())
                return;
            // Stopped before the click, because OK opens questions with loops of their own, and a
            // timer still running could start these steps again inside them.
            szukaj.stop();
            widziany = k;
            modalny = k->isModal();
            // A fixed size shows as equal minimum and maximum with the present size between them.
            staly = k->minimumSize() == k->maximumSize() && k->size() == k->minimumSize();
            jezyk = !k->Timer1->isActive();
            k->ustawienia()->KorzenieSzukania = {{env.file("drzewo"), 3}};
            QVERIFY(vtest::click(k->SpeedButton1));
        });
        szukaj.start();
        QTimer awaryjny;
        awaryjny.setSingleShot(true);
        connect(&awaryjny, &QTimer::timeout, &awaryjny, [] {
            if (auto *k = qobject_cast<TInstall *>(QApplication::activeModalWidget()))
                k->QDialog::done(QDialog::Rejected);
        });
        // The way out if the steps above never happen. It must still be waiting once the window is
        // built: that proves that the wizard ended by OK and not by this timer.
        awaryjny.start(30000);
        {
            TMGlowny okno({});
            QVERIFY(awaryjny.isActive());
            // The pointer clears itself when the wizard is deleted, so this checks that the start
            // does not keep the wizard.
            QVERIFY(widziany.isNull());  // gone with Napraw
            QVERIFY(modalny);
            QVERIFY(staly);
            QVERIFY(jezyk);
            QCOMPARE(dialogs->count("question"), 2);
            QVERIFY(!shell::ustawieniaNiezapisane(platform::RegRoot::CurrentUser));
            QVERIFY(skojarzone("PHP") && skojarzone("CSS"));
            okno.OpcZamknijWszystkieExecute(nullptr);
        }
        KreatorTest() = {};
    }

    // OK stores the standard profile over the defaults, then the wizard's choices over both.
    void okStoresTheProfileThenTheChoices()
    {
        Start s;
        const QString profil = QStringLiteral("Data\\Export\\Vornik v5.0 - STANDARD.exp");
        QFile wysylany(platform::readPath(profil));
        QVERIFY(wysylany.open(QIODevice::ReadOnly));
        QByteArray tresc = wysylany.readAll();
        // Makes sure that both lines stand in the shipped profile in exactly this form. Otherwise
        // the replacement below would change nothing and the test would compare the wrong values.
        QVERIFY(tresc.contains("KonfTab=8\r\n") && tresc.contains("KonfPMargVis=FALSE\r\n"));
        tresc.replace("KonfTab=8\r\n", "KonfTab=3\r\n");
        // The changed copy goes to the user's folder and is taken before the shipped profile of
        // the same name. Its value 3 can only come from there, so finding it proves that the
        // profile was applied.
        s.env.write("../user/Data/Export/Vornik v5.0 - STANDARD.exp", tresc);
        s.uruchom([](TInstall &k) {
            QVERIFY(vtest::click(k.SpeedButton13));
            QVERIFY(vtest::click(k.SpeedButton14));
            QVERIFY(vtest::click(k.CheckBox14));  // the right margin, off in the profile
            QVERIFY(vtest::click(k.CheckBox10));  // no colouring, on in the profile
            QVERIFY(vtest::click(k.SpeedButton1));
        });
        QVERIFY(s.przyjety);
        platform::Registry r;
        QVERIFY(r.openKeyReadOnly(shell::settingsKey()));
        QCOMPARE(r.readInteger("KonfTab"), 3);
        // The profile says FALSE and the wizard's click says on, so 1 here shows that the choices
        // are written after the profile. Konf_Kolorowac is the same case the other way round.
        QCOMPARE(r.readInteger("KonfPMargVis"), 1);
        QCOMPARE(r.readInteger("Konf_Kolorowac"), 0);
        QCOMPARE(s.okno->ustawienia().KonfTab, 3);
    }

    // OK leaves the HTML group as the wizard found it: associated when it was, else not.
    void okKeepsTheHtmlGroupAsItWas_data()
    {
        // Both states are tried, because a wizard that always associated HTML, or always removed
        // it, would pass with one of them.
        QTest::addColumn<bool>("przedtem");
        QTest::newRow("ours before") << true;
        QTest::newRow("not ours") << false;
    }
    void okKeepsTheHtmlGroupAsItWas()
    {
        QFETCH(bool, przedtem);
        Start s;
        if (przedtem)
            for (const char *e : {"htm", "html", "shtml"})
                platform::desktop::desktop().associate(QLatin1String(e), 1);
        // Checks the starting state before the wizard runs, so that the comparison at the end is
        // about something kept and not something made.
        QCOMPARE(skojarzone("shtml"), przedtem);
        s.uruchom([](TInstall &k) {
            QVERIFY(vtest::click(k.SpeedButton13));
            QVERIFY(vtest::click(k.SpeedButton14));
            QVERIFY(vtest::click(k.SpeedButton1));
        });
        QVERIFY(s.przyjety);
        for (const char *e : {"htm", "html", "shtml"})
            QVERIFY2(skojarzone(e) == przedtem, e);
        QVERIFY(skojarzone("php"));
    }

    // A save that fails on OK is told in an error box and the wizard still closes; start-up
    // then writes the settings once the store works again.
    void aFailedSaveIsToldAndTheWizardCloses()
    {
        Start s;
        // An ordinary file used as if it were a folder: no registry can be created below it, so
        // the save fails without changing any permissions.
        const QString blokada = s.env.write("plik", "not a folder");
        QStringList bledy;
        s.uruchom([&](TInstall &k) {
            k.ComboBox1->setCurrentIndex(0);
            k.Timer1Timer();
            QVERIFY(vtest::click(k.SpeedButton13));
            QVERIFY(vtest::click(k.SpeedButton14));
            // Forgets earlier boxes, so the ones collected afterwards come from the click on OK
            // alone.
            s.dialogs->calls.clear();
            qputenv("VORNIK_REGISTRY", (blokada + "/registry").toLocal8Bit());
            QVERIFY(vtest::click(k.SpeedButton1));
            // Put back before the steps end, because start-up writes the settings right after the
            // wizard and needs a working store for that.
            qputenv("VORNIK_REGISTRY", s.env.registryFolder().toLocal8Bit());
            for (const platform::DialogCall &c : std::as_const(s.dialogs->calls))
                bledy << c.text;
        });
        QVERIFY(s.przyjety);
        QVERIFY(!bledy.isEmpty());
        QVERIFY2(bledy.first().startsWith(QString::fromUtf8("Nie można zapisać ustawień")), qPrintable(bledy.first()));
        QVERIFY(!shell::ustawieniaNiezapisane(platform::RegRoot::CurrentUser));
        // Both searches were run, so the tools menu must be on. It is checked in the window and
        // then in the store, as a start that fell back to the defaults would lose it.
        QVERIFY(s.okno->ustawienia().Konf_PokazDodatki);
        platform::Registry r;
        QVERIFY(r.openKeyReadOnly(shell::settingsKey()));
        QCOMPARE(r.readInteger("Konf_PokazDodatki"), 1);  // the wizard's choices, not the defaults
    }

    // An association file that cannot be read, or written (immutable, its folder gone), is
    // told once with its name; the wizard goes on, never as if the associations were made.
    void associationsThatFailAreToldOnce_data()
    {
        QTest::addColumn<bool>("czytelne");
        QTest::addColumn<QString>("blad");
        QTest::newRow("unreadable") << false << QString::fromUtf8("Błąd! Wystąpił błąd wzwiązany z rejestrem!");
        QTest::newRow("unwritable") << true << QString::fromUtf8("Błąd! Wystąpił błąd przy rejestracji plików!");
    }
    void associationsThatFailAreToldOnce()
    {
        QFETCH(bool, czytelne);
        QFETCH(QString, blad);
        Start s;
        // The configuration folder is placed below an ordinary file, so it cannot be created and
        // the association file cannot be written.
        if (czytelne)  // DesktopHome puts it back
            qputenv("XDG_CONFIG_HOME", (s.env.write("plik", "not a folder") + "/config").toLocal8Bit());
        // Asked for only after the variable is set, since the path depends on it and must be the
        // one the error message names.
        const QString mimeapps = platform::desktop::XdgDesktop::mimeappsFile();
        // A folder in the place of the file makes it impossible to read. The check at the end
        // confirms that the wizard did not replace it.
        if (!czytelne)
            QVERIFY(QDir().mkpath(mimeapps));
        QStringList komunikaty;
        s.uruchom([&](TInstall &k) {
            QVERIFY(vtest::click(k.SpeedButton13));
            QVERIFY(vtest::click(k.SpeedButton14));
            s.dialogs->calls.clear();
            QVERIFY(vtest::click(k.SpeedButton1));
            for (const platform::DialogCall &c : std::as_const(s.dialogs->calls))
                komunikaty << c.text;
        });
        QVERIFY(s.przyjety);
        // OK handles many extensions, all of them through the same file, and the failure must
        // still be reported in a single box.
        QCOMPARE(komunikaty.size(), 1);
        QVERIFY2(komunikaty[0].startsWith(blad), qPrintable(komunikaty[0]));
        QVERIFY2(komunikaty[0].contains(mimeapps), qPrintable(komunikaty[0]));
        QCOMPARE(QFileInfo(mimeapps).isDir(), !czytelne);
        if (czytelne)
            QVERIFY(!skojarzone("php"));
    }

    // The splash goes on the wizard's second timer once it has faded, not before.
    void theFadedSplashIsFreed()
    {
        Start s;
        {
            platform::Registry maszyna(platform::RegRoot::LocalMachine);  // the user has no key yet
            QVERIFY(maszyna.openKey(shell::settingsKey(), true));
            maszyna.writeBool(QStringLiteral("SoundStart"), false);
        }
        QPointer<tools::TWizytowka> w = new tools::TWizytowka;
        // Registers the window as the program's splash, which is where the wizard finds it. Its
        // own timer is stopped below so that it fades only when the test says so.
        tools::ustawWizytowke(w);
        w->show();
        w->Timer1->stop();
        bool przedZanikiem = false;
        s.uruchom([&](TInstall &k) {
            QVERIFY(k.Timer2->isActive());
            QCOMPARE(k.Timer2->interval(), 1000);
            // A tick while the splash has not faded must leave it alone. The result is kept in a
            // variable, as the pointer will be null later.
            k.Timer2Timer();
            przedZanikiem = !w.isNull();
            // Drives the fade by hand until the Tag reaches 1, the sign that it is done. The
            // pointer is tested as well, so the loop ends if the splash goes early.
            while (w && w->Tag() != 1)
                w->Timer1Timer();
            QVERIFY(w);
            // This time a real tick is awaited. The timer runs at 1000 ms, so 3000 ms leaves room
            // for a slow machine.
            QSignalSpy tik(k.Timer2, &QTimer::timeout);
            QVERIFY(tik.wait(3000));
        });
        QVERIFY(przedZanikiem);
        QVERIFY(w.isNull());
        // The registered pointer must be cleared along with the window, or later code would reach
        // for a splash that is gone.
        QVERIFY(!tools::wizytowka());
    }

    // A key holding only "Jezyk" shows no wizard and gets every default at the next start.
    void aLanguageOnlyKeyGetsTheDefaults()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        env.writeLanguageOnly();
        // A key with nothing but the language still counts as not written. This is the state the
        // start has to recognise and repair.
        QVERIFY(shell::ustawieniaNiezapisane(platform::RegRoot::CurrentUser));
        bool pokazany = false;
        // Replaces the hook with one that only notes that it was called. If the wizard did come
        // up, the test would fail here instead of waiting for a click.
        KreatorTest() = [&pokazany](TInstall &) { pokazany = true; };
        {
            TMGlowny okno({});
            okno.OpcZamknijWszystkieExecute(nullptr);
        }
        QVERIFY(!pokazany);
        QVERIFY(!shell::ustawieniaNiezapisane(platform::RegRoot::CurrentUser));
    }
};

VORNIK_TEST_MAIN(TestFirstRun)
#include "tst_first_run.moc"

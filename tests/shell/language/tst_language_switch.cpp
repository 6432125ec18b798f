// Switching the language of the running program from the language menu, end to end in a
// temporary program folder: the main window, the message table, "Jezyk", the tips and Qt's own
// texts, to English and back to the built-in Polish, and what the next start shows.
#include "app/main_window/tmglowny.h"
#include "platform/registry/registry.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/widgets/status_bar.h"
#include "shell/language/language_controller.h"
#include "shell/language/message_slots.h"
#include "shell/settings/settings_key.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

namespace {

// Drives a real main window through language changes and compares the texts it shows with fixed
// Polish and English sets. A test sets up its environment before it builds a window, picks a
// language through the menu item, then has shown() gather the texts and compare() check them.
// jezyk() reads the stored choice back separately, so what is kept for the next start and what is
// on screen are checked apart. toEnglishAndBack runs three windows over one environment, each
// starting from what the previous one stored.
QString jezyk()
{
    platform::Registry registry;
    // This text stays when the settings key cannot be opened, so a setting that was never written
    // is not mistaken for the built-in language's "Data\\.lng".
    QString value = QStringLiteral("(none)");
    if (registry.openKeyReadOnly(shell::settingsKey()))
        registry.tryReadString(QStringLiteral("Jezyk"), value);
    return value;
}

QAction *languageItem(TMGlowny &window, const QString &caption)
{
    // The mark is removed from a copy of the text, so the menu itself is not changed. The caption
    // must then match exactly, case included; the result is null when no item does.
    for (QAction *item : window.jezyk().Jzyk1->actions())
        if (item->text().remove('&') == caption)
            return item;
    return nullptr;
}

QString qtYes()
{
    // The box is never shown. A new one is built on each call because a button gets its text when
    // it is made, so an older box would keep the previous language.
    QMessageBox box(QMessageBox::Question, "x", "y", QMessageBox::Yes);
    return box.button(QMessageBox::Yes)->text();
}

// What the main window shows in the language of a test case.
struct Shown {
    QString nowy, tab, message0, message54, tipsTitle, qtYes, warning, error;
};

Shown shown(TMGlowny &window)
{
    // The values must stand in the order of the members of Shown. They are all strings, so two
    // swapped lines would still compile and the wrong texts would be compared.
    return {window.OpcNowy->text(),
            window.PageControl2->tabText(2),
            window.Komunikat(shell::SlotBezNazwy),
            window.Komunikat(shell::SlotZamianaJezyka),
            window.jezyk().JvTip.Title,
            qtYes(),
            platform::captionWarning(),
            platform::captionError()};
}

// Qt's button text keeps its menu mark here, as in "&Tak", because shown() takes the texts as they
// are and strips nothing.
const Shown kPolish{"Nowy",          "Tabele ASCII", "Bez nazwy", "Zamiana języka...",
                    "Tipsy i Triki", "&Tak",         "Uwaga!",    "Błąd!"};
const Shown kEnglish{"New",  "ASCII table", "Untitled", "Changing the language...", "Tips and Tricks",
                     "&Yes", "Warning!",    "Error!"};

void compare(const Shown &actual, const Shown &expected)
{
    // A failed QCOMPARE returns from this function only. The calling test is marked as failed but
    // goes on with its next line.
    QCOMPARE(actual.nowy, expected.nowy);
    QCOMPARE(actual.tab, expected.tab);
    QCOMPARE(actual.message0, expected.message0);
    QCOMPARE(actual.message54, expected.message54);
    QCOMPARE(actual.tipsTitle, expected.tipsTitle);
    QCOMPARE(actual.qtYes, expected.qtYes);
    QCOMPARE(actual.warning, expected.warning);
    QCOMPARE(actual.error, expected.error);
}

}  // namespace

class TestLanguageSwitch : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each test function, so no test starts with the
    // dialogs another one has used.
    void init() { platform::setDialogs(std::make_shared<platform::ScriptedDialogs>()); }
    void cleanup() { platform::setDialogs(nullptr); }

    void menuOffersTheShippedLanguageAboveTheBuiltInOne()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QAction *english = languageItem(window, QStringLiteral("English"));
        // This check has to come before the order is compared: for a missing item indexOf gives
        // -1, which is less than any position and would pass as "above".
        QVERIFY(english);
        QVERIFY(window.jezyk().Polski1);
        QCOMPARE(window.jezyk().Polski1->text(), QStringLiteral("Polski"));
        QVERIFY(window.jezyk().Jzyk1->actions().indexOf(english)
                < window.jezyk().Jzyk1->actions().indexOf(window.jezyk().Polski1));
        QCOMPARE(window.jezyk().AktualnyJezyk, window.jezyk().Polski1);
        QVERIFY(window.jezyk().Polski1->isChecked());
        QCOMPARE(window.jezyk().NazwaJezyka, QStringLiteral("polski"));
    }

    void toEnglishAndBack()
    {
        // The environment outlives the three inner blocks, while each window is destroyed at the
        // end of its own. The settings are therefore all that passes from one start to the next.
        vtest::TestEnvironment env;
        {
            TMGlowny window({});
            QVERIFY(vtest::showStarted(window));
            window.show();
            compare(shown(window), kPolish);
            QCOMPARE(window.jezyk().JvTip.Tips.size() > 2, true);
            const QStringList polishTips = window.jezyk().JvTip.Tips;

            QVERIFY(vtest::startedUp(window));
            QVERIFY(vtest::choose(languageItem(window, QStringLiteral("English"))));
            QCOMPARE(jezyk(), QStringLiteral("Data\\English.lng"));
            QCOMPARE(window.jezyk().NazwaJezyka, QStringLiteral("english"));
            QVERIFY(window.jezyk().AktualnyJezyk->isChecked());
            QVERIFY(!window.jezyk().Polski1->isChecked());
            // The flag must be down again once the choice has been carried out.
            QVERIFY(!window.jezyk().ZmianaJezyka);
            compare(shown(window), kEnglish);
            QVERIFY(window.jezyk().JvTip.Tips != polishTips);
            // The "%s" must survive translation, since the searched word is put in its place
            // later.
            QCOMPARE(window.Komunikat(shell::SlotPytanie), QStringLiteral("Replace the word \"%s\"?"));
            QCOMPARE(window.Komunikat(shell::SlotPozaKatalogiem),
                     QStringLiteral("The chosen file lies lower in the folder structure. \r\n"
                                    "An absolute path will be inserted."));
            // The panel shows the message in the language just chosen, not in the one being left;
            // on the way back to Polish the same panel reads "Zamiana języka...".
            QCOMPARE(window.Status->panelText(7), QStringLiteral("Changing the language..."));
        }
        {
            // The next start shows English from its first showing on.
            TMGlowny window({});
            QVERIFY(vtest::showStarted(window));
            // The item is looked up again because this window has a menu of its own; the English
            // item of the first window is gone.
            QCOMPARE(window.jezyk().AktualnyJezyk, languageItem(window, QStringLiteral("English")));
            window.show();
            compare(shown(window), kEnglish);

            // Back to Polski: the Polish texts come back at once.
            QVERIFY(vtest::startedUp(window));
            QVERIFY(vtest::choose(window.jezyk().Polski1));
            QCOMPARE(jezyk(), QStringLiteral("Data\\.lng"));
            QCOMPARE(window.jezyk().NazwaJezyka, QStringLiteral("polski"));
            QCOMPARE(window.jezyk().AktualnyJezyk, window.jezyk().Polski1);
            compare(shown(window), kPolish);
            QCOMPARE(window.Status->panelText(7), QStringLiteral("Zamiana języka..."));
        }
        {
            TMGlowny window({});
            QVERIFY(vtest::showStarted(window));
            window.show();
            compare(shown(window), kPolish);
            QVERIFY(window.jezyk().Polski1->isChecked());
        }
    }

    void aFileWithoutTheMainSectionKeepsTheMessages()
    {
        vtest::TestEnvironment env;
        // A language file in the user's own Data folder is offered in the menu as well. The folder
        // and the file must exist before the window is built, and "Pusty.lng" then appears as
        // "Pusty".
        QDir(env.userFolder()).mkpath(QStringLiteral("Data"));
        QFile file(env.userFolder() + QStringLiteral("/Data/Pusty.lng"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The only section is not the main window's, so its entry must change nothing there. The
        // choice is still stored, and the texts remain the built-in Polish ones.
        file.write("[inne]\r\nOC: x = Obcy\r\n");
        file.close();
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.show();
        QAction *item = languageItem(window, QStringLiteral("Pusty"));
        QVERIFY(item);
        QVERIFY(vtest::startedUp(window));
        QVERIFY(vtest::choose(item));
        QCOMPARE(jezyk(), QStringLiteral("Data\\Pusty.lng"));
        QCOMPARE(window.Komunikat(shell::SlotBezNazwy), QStringLiteral("Bez nazwy"));
        QCOMPARE(window.OpcNowy->text(), QStringLiteral("Nowy"));
        // There are no tips under this language's name, so the list is empty even though the
        // messages stay Polish.
        QVERIFY(window.jezyk().JvTip.Tips.isEmpty());
    }

    // A choice the settings cannot keep (no folder can be made for them) is told once, by the
    // settings store, and the window still shows the chosen language.
    void aChoiceThatCannotBeKeptIsToldAndStillShown()
    {
        vtest::TestEnvironment env;
        // This object replaces the one from init, and the test keeps a pointer to it to read the
        // recorded calls afterwards.
        auto dialogs = std::make_shared<platform::ScriptedDialogs>();
        platform::setDialogs(dialogs);
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // A plain file stands where a folder would be needed, so no folder can be made below it.
        // The path is switched after the window has started, which leaves the start itself
        // undisturbed.
        const QString blocker = env.write("plik", "not a folder");
        qputenv("VORNIK_REGISTRY", (blocker + "/registry").toLocal8Bit());
        // The variable belongs to the whole process and would reach later tests. The guard puts it
        // back even when a check ends the test early, and it runs before env is destroyed because
        // it was declared later.
        const auto restore = qScopeGuard([&] { qputenv("VORNIK_REGISTRY", env.registryFolder().toLocal8Bit()); });
        QVERIFY(vtest::choose(languageItem(window, QStringLiteral("English"))));
        compare(shown(window), kEnglish);
        QStringList told;
        // Only messages that name the blocked path are counted, so other dialogs do not disturb
        // the expected count of one.
        for (const platform::DialogCall &call : std::as_const(dialogs->calls))
            if (call.text.contains(blocker))
                told << call.text;
        QCOMPARE(told.size(), 1);
    }
};

VORNIK_TEST_MAIN_APP(TestLanguageSwitch, platform::Application)
#include "tst_language_switch.moc"

// The profiles in the running main window, through the items of its "Profile" menu: export,
// import into open editors, the standard profile, and imports and exports that fail.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_store.h"
#include "platform/system/program_folder.h"
#include "shell/documents/tedytor.h"
#include "shell/highlighting/highlighter_colours.h"
#include "shell/language/message_slots.h"
#include "shell/settings/settings_controller.h"
#include "shell/settings/settings_key.h"
#include "shell/settings/settings_record.h"
#include "support/dialog_script.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRandomGenerator>
#include <Qsci/qscilexer.h>

using shell::highlighting::AtrybutKoloru;
using shell::highlighting::Kolorowanie;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file behind the whole current-user root. Comparing its bytes before and after catches a
// write to any value in it, not only to the ones a test names.
QString registryFile() { return platform::registry_store::rootFile(platform::RegRoot::CurrentUser); }

// Reads through a Registry object of its own and not from the window's record, so a match shows
// that the value reached the store and not just memory.
int storedInteger(const QString &name)
{
    platform::Registry registry;
    registry.openKeyReadOnly(shell::settingsKey());
    return registry.readInteger(name);
}

// Matches on the item's data, which holds the file name, because the label is recased: "zly.exp"
// is shown as "Zly". Gives null when no item carries that file.
QAction *profileItem(TMGlowny &window, const QString &file)
{
    for (QAction *item : window.konfiguracja().Profile1->actions())
        if (item->data().toString() == file)
            return item;
    return nullptr;
}

// The script logs name prompts in the same list as messages, so the kind is filtered here. An
// export that goes well logs a prompt and then a message, and only the message comes back.
QStringList messages(const vtest::DialogScript &dialogs)
{
    QStringList texts;
    for (const platform::DialogCall &call : std::as_const(dialogs->calls))
        if (call.kind == "message")
            texts << call.text;
    return texts;
}

// The CSS highlighter's second attribute, in another colour.
AtrybutKoloru changedCssAttribute(TMGlowny &window)
{
    // A copy, so the window's own attribute stays as it is until the caller hands this one to
    // ustaw(). Name and style number are left alone, since the tests look the attribute up by them
    // afterwards.
    AtrybutKoloru a = window.koloryKolorowania().atrybuty(Kolorowanie::CSS).at(1);
    a.Przod = QColor(0x12, 0x34, 0x56);
    // With this value the editor's font for the style is expected to be bold.
    a.Wyglad = 1;
    return a;
}

}  // namespace

// Each test builds the dialog script, then the environment, then the window, so the window is
// destroyed first, while the other two still stand. The log of calls is cleared just before the
// action under test wherever a test counts dialogs, which keeps those of start-up and of opening
// documents out of the count.
class TestMainWindowProfiles : public QObject {
    Q_OBJECT
private slots:
    void anExportedProfileIsImportedIntoTheOpenEditors()
    {
        vtest::DialogScript dialogs;
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.PrzejdzDoDokumentu(env.write("a.css", "a { color: red }"), true);
        window.PrzejdzDoDokumentu(env.write("b.css", "b { }"), true);
        const AtrybutKoloru original = window.koloryKolorowania().atrybuty(Kolorowanie::CSS).at(1);
        const AtrybutKoloru changed = changedCssAttribute(window);
        // Set in memory only, without Zatwierdz_Zmiany(). The export has to take these values from
        // the window's current record, or the import further down could not bring back 3.
        window.ustawienia().KonfTab = 3;
        window.koloryKolorowania().ustaw(Kolorowanie::CSS, changed);

        // The answer must be queued before the item is chosen; with an empty queue the name prompt
        // counts as cancelled.
        dialogs->inputs << "Mój profil";
        dialogs->calls.clear();
        QVERIFY(vtest::choose(window.konfiguracja().Exportujprofil1));
        QCOMPARE(messages(dialogs), QStringList({window.Komunikat(shell::SlotEksportUdany)}));
        // The first call is the name prompt, which messages() leaves out; the success message
        // comes after it.
        QCOMPARE(dialogs->calls.first().caption, window.Komunikat(shell::SlotNazwaEksportu));
        QCOMPARE(dialogs->calls.first().text, window.Komunikat(shell::SlotPodajNazweEksportu));
        // The pointer is used again for the import, so the item has to outlive the
        // Zatwierdz_Zmiany() in between.
        QAction *item = window.konfiguracja().Profile1->actions().first();
        // Only the label is in capitals. The data and the file on disk keep the name as it was
        // typed.
        QCOMPARE(item->text(), QString("MÓJ PROFIL"));
        QCOMPARE(item->data().toString(), QString("Mój profil.exp"));
        QVERIFY(QFile::exists(env.userFolder() + "/Data/Export/Mój profil.exp"));

        // Back to the old values, then the profile's item.
        window.ustawienia().KonfTab = 8;
        window.koloryKolorowania().ustaw(Kolorowanie::CSS, original);
        // Both values must really differ from the profile's before the import, otherwise the
        // checks after it would pass without anything having been imported.
        window.Zatwierdz_Zmiany();
        QCOMPARE(window.Dokumenty(0)->Edytor->tabWidth(), 8);
        dialogs->calls.clear();
        QVERIFY(vtest::choose(item));
        QCOMPARE(messages(dialogs), QStringList({window.Komunikat(shell::SlotImportUdany)}));
        QCOMPARE(window.ustawienia().KonfTab, 3);
        // The import saves as well as applies: 3 is in the record above and in the registry here.
        QCOMPARE(storedInteger("KonfTab"), 3);
        // Document 1 was opened last, so document 0 shows that an editor which is not in front is
        // updated too.
        for (int i = 0; i < 2; ++i) {
            TSynEdit *editor = window.Dokumenty(i)->Edytor;
            QCOMPARE(editor->tabWidth(), 3);
            QCOMPARE(editor->highlighter()->color(changed.Styl), changed.Przod);
            QVERIFY(editor->highlighter()->font(changed.Styl).bold());
        }
    }

    void theStandardProfileIsImportedSilently()
    {
        vtest::DialogScript dialogs;
        vtest::TestEnvironment env;
        TMGlowny window({});
        // The window is not shown in this test, so the profile items must be there once it is
        // constructed.
        QVERIFY(profileItem(window, "Vornik v5.0 - STANDARD.exp"));
        window.ustawienia().KonfTab = 3;
        window.ustawienia().Konf_AdresWWW = "http://example.invalid/";
        dialogs->calls.clear();
        // A null item stands for the standard profile. Even the success message is left out on
        // this path.
        window.ImportujUstawienia(nullptr);
        QCOMPARE(dialogs->calls.size(), 0);
        QCOMPARE(window.ustawienia().KonfTab, 8);
        QCOMPARE(storedInteger("KonfTab"), 8);
        QCOMPARE(window.ustawienia().Konf_AdresWWW, QString("http://example.invalid/"));  // not carried

        // Its files missing: nothing happens, nothing is told.
        qputenv("VORNIK_SHIPPED", env.root().toLocal8Bit());
        // Set away from 8 again, so that an import that still took place would be seen.
        window.ustawienia().KonfTab = 3;
        window.ImportujUstawienia(nullptr);
        QCOMPARE(dialogs->calls.size(), 0);
        QCOMPARE(window.ustawienia().KonfTab, 3);
    }

    void aBadValueChangesNothing()
    {
        vtest::DialogScript dialogs;
        vtest::TestEnvironment env;
        // Folder and file come before the window, because the menu is filled by the time the
        // window is constructed.
        QDir().mkpath(env.userFolder() + "/Data/Export");
        QFile f(env.userFolder() + "/Data/Export/zly.exp");
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Two good lines stand before the bad one on purpose. Settings applied line by line would
        // leave font size 14 and a hidden margin behind; the checks below expect 10 and a visible
        // one.
        f.write("KonfCzcionkaS=14\r\nKonfMargVis=FALSE\r\nKonfTab=x\r\n");
        f.close();
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.PrzejdzDoDokumentu(env.write("a.css", "a { }"), true);
        QAction *item = profileItem(window, "zly.exp");
        QVERIFY(item);
        QCOMPARE(item->text(), QString("Zly"));
        const QByteArray registryBefore = fileBytes(registryFile());
        dialogs->calls.clear();
        QVERIFY(vtest::choose(item));
        // Counts calls of every kind, so a prompt or a second dialog beside the failure message
        // would be noticed too.
        QCOMPARE(dialogs->calls.size(), 1);
        QCOMPARE(messages(dialogs), QStringList({window.Komunikat(shell::SlotImportNieudany)}));
        QCOMPARE(fileBytes(registryFile()), registryBefore);
        QCOMPARE(window.ustawienia().KonfCzcionkaS, 10);
        QVERIFY(window.ustawienia().KonfMargVis);
        QCOMPARE(window.AktualnyEdytor()->editorFont().pointSize(), 10);

        // The file gone while its item stays: the item does nothing.
        QVERIFY(QFile::remove(f.fileName()));
        dialogs->calls.clear();
        QVERIFY(vtest::choose(item));
        QCOMPARE(dialogs->calls.size(), 0);
    }

    // A file that sets nothing (random bytes) imports nothing and says so.
    void aProfileThatSetsNothingIsAFailedImport()
    {
        vtest::DialogScript dialogs;
        vtest::TestEnvironment env;
        QDir().mkpath(env.userFolder() + "/Data/Export");
        // A fixed seed gives the same bytes on each run, so a failure can be repeated.
        QRandomGenerator random(84);
        QByteArray garbage(1024 * 1024, Qt::Uninitialized);
        // fillRange() counts 32-bit words, not bytes: 1048576 / 4 = 262144 words. They cover the
        // whole array, which is why it may start uninitialized.
        random.fillRange(reinterpret_cast<quint32 *>(garbage.data()), garbage.size() / 4);
        QFile f(env.userFolder() + "/Data/Export/smieci.exp");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(garbage);
        f.close();
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QAction *item = profileItem(window, "smieci.exp");
        QVERIFY(item);
        const QByteArray registryBefore = fileBytes(registryFile());
        dialogs->calls.clear();
        QVERIFY(vtest::choose(item));
        QCOMPARE(messages(dialogs), QStringList({window.Komunikat(shell::SlotImportNieudany)}));
        QCOMPARE(fileBytes(registryFile()), registryBefore);
    }

    // Writes a profile with tab 3 and a changed colour, puts the window back to 8 and the original
    // colour, then imports while the registry cannot be written. Record, colours and editor must
    // all end at the values from before the import.
    void aFailedSavePutsTheOldValuesBack()
    {
        vtest::DialogScript dialogs;
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.PrzejdzDoDokumentu(env.write("a.css", "a { }"), true);
        const AtrybutKoloru original = window.koloryKolorowania().atrybuty(Kolorowanie::CSS).at(1);
        window.ustawienia().KonfTab = 3;
        window.koloryKolorowania().ustaw(Kolorowanie::CSS, changedCssAttribute(window));
        dialogs->inputs << "p";
        QVERIFY(vtest::choose(window.konfiguracja().Exportujprofil1));
        window.ustawienia().KonfTab = 8;
        window.koloryKolorowania().ustaw(Kolorowanie::CSS, original);
        window.Zatwierdz_Zmiany();

        const QString blocker = env.write("plik", "not a folder");
        // The path leads through a plain file, so no folder can be made there whatever rights the
        // test runs with.
        qputenv("VORNIK_REGISTRY", (blocker + "/registry").toLocal8Bit());
        dialogs->calls.clear();
        QVERIFY(vtest::choose(profileItem(window, "p.exp")));
        // Put back before the checks, as a check that fails returns at once and would leave the
        // broken path set.
        qputenv("VORNIK_REGISTRY", env.registryFolder().toLocal8Bit());
        // Only the last message is fixed, so others may come before it, but none of them may
        // announce success.
        QCOMPARE(messages(dialogs).last(), window.Komunikat(shell::SlotImportNieudany));
        QVERIFY(!messages(dialogs).contains(window.Komunikat(shell::SlotImportUdany)));
        QCOMPARE(window.ustawienia().KonfTab, 8);
        QCOMPARE(*window.koloryKolorowania().atrybut(Kolorowanie::CSS, original.Nazwa), original);
        QCOMPARE(window.AktualnyEdytor()->tabWidth(), 8);
        QCOMPARE(window.AktualnyEdytor()->highlighter()->color(original.Styl), original.Przod);
    }

    // The rows fail for different reasons: a folder that cannot be made, names that are no plain
    // file name, and a setting whose text the Windows-1250 profile file cannot hold.
    void aFailedExportWritesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("phpPath");
        QTest::newRow("folder below a file") << "p" << true << "";
        QTest::newRow("../x") << "../x" << false << "";
        QTest::newRow("..") << ".." << false << "";
        QTest::newRow("a\\b") << "a\\b" << false << "";
        QTest::newRow("Cyrillic path") << "p" << false << "/opt/Программы/php/";
    }
    void aFailedExportWritesNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, blocked);
        QFETCH(QString, phpPath);
        vtest::DialogScript dialogs;
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        if (blocked) {
            QVERIFY(QDir().mkpath(env.userFolder() + "/Data"));
            // Opening for writing creates an empty file where the export needs its folder.
            QFile file(env.userFolder() + "/Data/Export");
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        window.ustawienia().Konf_PathPHP = phpPath;
        const QList<QAction *> before = window.konfiguracja().Profile1->actions();
        dialogs->inputs << name;
        dialogs->calls.clear();
        QVERIFY(vtest::choose(window.konfiguracja().Exportujprofil1));
        QCOMPARE(messages(dialogs), QStringList({window.Komunikat(shell::SlotEksportNieudany)}));
        // Compares the action pointers, so the menu must hold the same items and not merely equal
        // ones.
        QCOMPARE(window.konfiguracja().Profile1->actions(), before);
        QStringList written;
        // Looks above the export folder as well, since "../x" would land in Data. The patterns
        // cover .exp and .exz files and the bare names "x" and "a", folders included.
        for (const QString &folder : {QString("/Data"), QString("/Data/Export"), QString()})
            written << QDir(env.userFolder() + folder).entryList({"*.ex?", "x", "a"}, QDir::AllEntries);
        QCOMPARE(written, QStringList());
    }

    void aCancelledNameExportsNothing()
    {
        vtest::DialogScript dialogs;
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        const QList<QAction *> before = window.konfiguracja().Profile1->actions();
        dialogs->calls.clear();
        QVERIFY(vtest::choose(window.konfiguracja().Exportujprofil1));  // no answer queued: Cancel
        QCOMPARE(dialogs->count("input"), 1);
        QCOMPARE(messages(dialogs), QStringList());
        QCOMPARE(window.konfiguracja().Profile1->actions(), before);
        // The export folder is not made before a name has been given.
        QVERIFY(!QDir(env.userFolder() + "/Data/Export").exists());
    }
};

// The moc include has to follow the class, because a Q_OBJECT class defined in a .cpp file gets
// its meta-object code from there.
VORNIK_TEST_MAIN(TestMainWindowProfiles)
#include "tst_main_window_profiles.moc"

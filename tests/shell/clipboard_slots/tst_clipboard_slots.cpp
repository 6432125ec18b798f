// The ten slots without a window: their files and which slots are written back.
#include "platform/system/program_folder.h"
#include "shell/clipboard_slots/clipboard_slots.h"
#include "shell/clipboard_slots/slot_files.h"
#include "slot_file_bytes.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>

// Writes slot texts to their files and reads them back, then follows the record of changed slots
// kept in memory. Slots count from 1 to 10 and their files from 0 to 9, so slot 4 is in
// Schowek3.txt. Schowki keeps the changed marks apart from the file functions: a text loaded by
// wczytany is no change, while a different text given to ustaw is one and is reported.
class TestClipboardSlots : public QObject {
    Q_OBJECT
private slots:
    void slotFilesRoundTripByteForByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("final line break") << QByteArray("one\r\ntwo\r\n");
        QTest::newRow("bytes 128-255") << vtest::highBytes();
        QTest::newRow("leading empty lines") << QByteArray("\r\n\r\nthird\n");
        QTest::newRow("lone CR and LF") << QByteArray("a\rb\nc");
        QTest::newRow("NUL inside") << QByteArray("a\0b", 3);
    }
    void slotFilesRoundTripByteForByte()
    {
        QFETCH(QByteArray, bytes);
        vtest::TestEnvironment env;
        QVERIFY(shell::XZapisz(bytes, shell::plikSchowka(4)));
        QCOMPARE(vtest::fileBytes(env.userFolder() + "/Data/Schowek3.txt"), bytes);
        QByteArray slot = "old";
        shell::XWczytaj(slot, shell::plikSchowka(4));
        QCOMPARE(slot, bytes);
    }

    void missingFileKeepsTheSlot()
    {
        vtest::TestEnvironment env;
        // The text is left alone when the file is missing, so the caller decides beforehand what
        // the slot then holds.
        QByteArray slot = "kept";
        shell::XWczytaj(slot, shell::plikSchowka(10));
        QCOMPARE(slot, QByteArray("kept"));
        QCOMPARE(shell::plikSchowka(1), QStringLiteral("Data\\Schowek0.txt"));
        QCOMPARE(shell::plikSchowka(10), QStringLiteral("Data\\Schowek9.txt"));
    }

    void writeFailureIsAnswered()
    {
        vtest::TestEnvironment env;
        // A regular file where the Data folder should be: nothing can be written below it.
        QDir(env.userFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(env.userFolder()));
        QFile blocker(env.userFolder() + "/Data");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("file");
        blocker.close();
        QVERIFY(!shell::XZapisz("x", shell::plikSchowka(1)));
        // The failed write must also leave the blocking file as it was.
        QCOMPARE(vtest::fileBytes(env.userFolder() + "/Data"), QByteArray("file"));
    }

    void onlyChangedSlotsCount()
    {
        shell::Schowki schowki;
        int reported = 0;
        schowki.poZmianie([&] { ++reported; });
        schowki.wczytany(2, "from file");
        QVERIFY(!schowki.zmieniony(2));
        schowki.ustaw(2, "from file");  // the same text is no change
        QVERIFY(!schowki.zmieniony(2));
        QCOMPARE(reported, 0);
        // Emptying is a change too. The mark tells an emptied slot from one not filled at all, as
        // pusty is true for both.
        schowki.ustaw(2, QByteArray());
        QVERIFY(schowki.zmieniony(2));
        QCOMPARE(reported, 1);
        QVERIFY(schowki.pusty(2));
        // A number outside 1 to 10 is ignored when set and reads as empty, so callers get no
        // error.
        schowki.ustaw(11, "out of range");
        QVERIFY(schowki.tekst(11).isEmpty());
        QVERIFY(schowki.pusty(0));
        // Clearing the slots also drops their changed marks.
        schowki.oproznij();
        QVERIFY(!schowki.zmieniony(2));
    }
};

VORNIK_TEST_MAIN(TestClipboardSlots)
#include "tst_clipboard_slots.moc"

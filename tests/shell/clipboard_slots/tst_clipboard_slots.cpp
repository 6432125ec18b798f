// The ten schowki without a window: their files, which schowki are written back, and the copy, cut
// and paste commands on a real editor.
#include "platform/editor/synedit.h"
#include "platform/system/program_folder.h"
#include "shell/clipboard_slots/clipboard_slots.h"
#include "shell/clipboard_slots/slot_commands.h"
#include "shell/clipboard_slots/slot_files.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 128; b < 256; ++b)
        bytes += char(b);
    return bytes;
}

// An editor holding text with the bytes [from, to) selected.
void select(TSynEdit &editor, const QByteArray &text, int from, int to)
{
    editor.loadText(text);
    editor.setSelection({1, from + 1}, {1, to + 1});
}

}  // namespace

class TestClipboardSlots : public QObject {
    Q_OBJECT
private slots:
    void slotFilesRoundTripByteForByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("final line break") << QByteArray("one\r\ntwo\r\n");
        QTest::newRow("bytes 128-255") << allBytes();
        QTest::newRow("leading empty lines") << QByteArray("\r\n\r\nthird\n");
        QTest::newRow("lone CR and LF") << QByteArray("a\rb\nc");
        QTest::newRow("NUL inside") << QByteArray("a\0b", 3);
    }
    void slotFilesRoundTripByteForByte()
    {
        QFETCH(QByteArray, bytes);
        vtest::TestEnvironment env;
        shell::XZapisz(bytes, shell::plikSchowka(4));
        QCOMPARE(fileBytes(env.userFolder() + "/Data/Schowek3.txt"), bytes);
        QByteArray slot = "old";
        shell::XWczytaj(slot, shell::plikSchowka(4));
        QCOMPARE(slot, bytes);
    }

    void missingFileKeepsTheSlot()
    {
        vtest::TestEnvironment env;
        QByteArray slot = "kept";
        shell::XWczytaj(slot, shell::plikSchowka(10));
        QCOMPARE(slot, QByteArray("kept"));
        QCOMPARE(shell::plikSchowka(1), QStringLiteral("Data\\Schowek0.txt"));
        QCOMPARE(shell::plikSchowka(10), QStringLiteral("Data\\Schowek9.txt"));
    }

    void writeFailureIsIgnored()
    {
        vtest::TestEnvironment env;
        // A regular file where the Data folder should be: nothing can be written below it.
        QDir(env.userFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(env.userFolder()));
        QFile blocker(env.userFolder() + "/Data");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("file");
        blocker.close();
        shell::XZapisz("x", shell::plikSchowka(1));
        QCOMPARE(fileBytes(env.userFolder() + "/Data"), QByteArray("file"));
    }

    void onlyChangedSlotsCount()
    {
        shell::Schowki schowki;
        schowki.wczytany(2, "from file");
        QVERIFY(!schowki.zmieniony(2));
        schowki.ustaw(2, "from file");  // the same text is no change
        QVERIFY(!schowki.zmieniony(2));
        schowki.ustaw(2, QByteArray());
        QVERIFY(schowki.zmieniony(2));
        QVERIFY(schowki.pusty(2));
        schowki.ustaw(11, "out of range");
        QVERIFY(schowki.tekst(11).isEmpty());
        QVERIFY(schowki.pusty(0));
        schowki.oproznij();
        QVERIFY(!schowki.zmieniony(2));
    }

    void pasteMarker_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QByteArray>("selection");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("wraps") << QByteArray("<b>%paste%</b>") << QByteArray("x") << QByteArray("<b>x</b>");
        QTest::newRow("any case, second kept")
            << QByteArray("[%PaStE%|%PASTE%]") << QByteArray("x") << QByteArray("[x|%PASTE%]");
        QTest::newRow("no selection") << QByteArray("<i>%PASTE%</i>") << QByteArray() << QByteArray("<i></i>");
        QTest::newRow("no marker") << QByteArray("plain") << QByteArray("x") << QByteArray("plain");
        QTest::newRow("selection holds a marker")
            << QByteArray("(%paste%)") << QByteArray("%paste%") << QByteArray("(%paste%)");
    }
    void pasteMarker()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QByteArray, selection);
        QFETCH(QByteArray, expected);
        QCOMPARE(shell::tekstWklejany(slot, selection), expected);
    }

    void copyCutAndPasteCommands()
    {
        shell::Schowki schowki;
        TSynEdit editor;
        select(editor, "abc\xb9\xe6 def", 0, 5);
        QCOMPARE(shell::wykonajPolecenieSchowka(schowki, &editor, 8003), shell::WynikPolecenia::Zmieniony);
        QCOMPARE(schowki.tekst(3), QByteArray("abc\xb9\xe6"));
        QCOMPARE(editor.text(), QByteArray("abc\xb9\xe6 def"));

        select(editor, "abc def", 4, 7);
        QCOMPARE(shell::wykonajPolecenieSchowka(schowki, &editor, 8020), shell::WynikPolecenia::Zmieniony);
        QCOMPARE(schowki.tekst(10), QByteArray("def"));
        QCOMPARE(editor.text(), QByteArray("abc "));
        editor.undo();
        QCOMPARE(editor.text(), QByteArray("abc def"));

        schowki.ustaw(1, "<b>%paste%</b>");
        select(editor, "1 x 2", 2, 3);
        QCOMPARE(shell::wykonajPolecenieSchowka(schowki, &editor, 8021), shell::WynikPolecenia::Wklejony);
        QCOMPARE(editor.text(), QByteArray("1 <b>x</b> 2"));
        editor.undo();
        QCOMPARE(editor.text(), QByteArray("1 x 2"));

        // Copying with nothing selected empties the slot.
        editor.setCaretXY({1, 1});
        shell::wykonajPolecenieSchowka(schowki, &editor, 8003);
        QVERIFY(schowki.pusty(3));
    }

    void commandsOutsideTheRangeOrWithoutAnEditor()
    {
        shell::Schowki schowki;
        schowki.ustaw(1, "kept");
        TSynEdit editor;
        QCOMPARE(shell::wykonajPolecenieSchowka(schowki, &editor, 8000), shell::WynikPolecenia::Brak);
        QCOMPARE(shell::wykonajPolecenieSchowka(schowki, &editor, 8031), shell::WynikPolecenia::Brak);
        shell::wykonajPolecenieSchowka(schowki, nullptr, 8001);
        QCOMPARE(schowki.tekst(1), QByteArray("kept"));
        // An empty slot pastes nothing, and a read-only editor takes nothing.
        select(editor, "keep me", 0, 4);
        shell::wykonajPolecenieSchowka(schowki, &editor, 8022);
        QCOMPARE(editor.text(), QByteArray("keep me"));
        editor.setReadOnly(true);
        shell::wykonajPolecenieSchowka(schowki, &editor, 8021);
        shell::wykonajPolecenieSchowka(schowki, &editor, 8012);
        QCOMPARE(editor.text(), QByteArray("keep me"));
        QCOMPARE(schowki.tekst(2), QByteArray("keep"));
    }
};

VORNIK_TEST_MAIN(TestClipboardSlots)
#include "tst_clipboard_slots.moc"

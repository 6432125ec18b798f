// The registry store: typed values through the .reg files, names without regard to case,
// keys and listings, and a second process writing while this one has the key open.
#include "platform/registry/registry.h"
#include "platform/services/errors.h"
#include "platform/system/write_signals.h"
#include "support/test_environment.h"

#include <cerrno>
#include <future>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QProcess>

using platform::Registry;
using platform::RegistryError;
using platform::RegRead;
using platform::RegRoot;
using platform::RegType;
using platform::RegValue;

// Lets a RegValue travel through QVariant, which addColumn and QFETCH need; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(platform::RegValue)

namespace {

// It has no leading backslash, so with a key already open it would be taken as relative to that
// key. Tests that hold a key open put a backslash in front.
const QString kKey = QStringLiteral("Software\\Taskel\\Vornik5.0");

// Reads the bytes from disk without going through Registry, so it shows what a write has really
// stored by the time the call returns. A file that cannot be opened gives empty bytes.
QByteArray fileText(const vtest::TestEnvironment &env, const QString &root = QStringLiteral("HKEY_CURRENT_USER"))
{
    QFile f(env.registryFolder() + "/" + root + ".reg");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads through a fresh parse: a copy of the registry folder in a folder this process has not
// cached, pointed at while `use` runs.
template <typename F>
void fromCopy(const vtest::TestEnvironment &env, F use)
{
    // Lives until the function returns, so the copied files are there for as long as use() reads
    // them.
    QTemporaryDir copy;
    for (const QString &name : QDir(env.registryFolder()).entryList({"*.reg"}, QDir::Files))
        QVERIFY(QFile::copy(env.registryFolder() + "/" + name, copy.path() + "/" + name));
    // The variable belongs to the whole process: any Registry used before it is put back works on
    // the copy, not on the test's own folder.
    qputenv("VORNIK_REGISTRY", copy.path().toLocal8Bit());
    // A failed QVERIFY inside the lambda returns from the lambda alone, so the folder is still put
    // back below.
    use();
    qputenv("VORNIK_REGISTRY", env.registryFolder().toLocal8Bit());
}

RegValue makeValue(RegType type, quint32 dword, const QString &text, const QByteArray &data)
{
    RegValue v;
    v.type = type;
    v.dword = dword;
    v.text = text;
    v.data = data;
    return v;
}

// All four fields are compared, so the ones a type does not use must come back as they were made:
// a string with dword 0, an integer with empty text and data. Qt counts null and empty strings as
// equal, so that difference does not matter.
bool sameValue(const RegValue &a, const RegValue &b)
{
    return a.type == b.type && a.dword == b.dword && a.text == b.text && a.data == b.data;
}

}  // namespace

class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<RegValue>("value");
        QByteArray all;
        // Every byte value once, among them 0, the quote, the backslash and the line ends.
        for (int i = 0; i < 256; ++i)
            all += static_cast<char>(i);
        QTest::newRow("integer") << makeValue(RegType::DWord, 10, {}, {});
        // Stored as 0xFFFFFFFB, so the sign must survive the trip through eight hex digits.
        QTest::newRow("negative") << makeValue(RegType::DWord, static_cast<quint32>(-5), {}, {});
        QTest::newRow("top bit") << makeValue(RegType::DWord, 0x80000000u, {}, {});
        QTest::newRow("string") << makeValue(RegType::String, 0, QStringLiteral("Data\\English.lng"), {});
        // The text mixes quotes with runs of backslashes and ends in a backslash. Written as it
        // is, that last one would escape the closing quote and the line would not end where it
        // should.
        QTest::newRow("quotes and slashes") << makeValue(RegType::String, 0, QStringLiteral("\"C:\\\\\" \\\"x\\"), {});
        QTest::newRow("polish") << makeValue(RegType::String, 0, QStringLiteral("Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ"), {});
        // After a break, [x] would stand at the start of a line and read as a key, so the breaks
        // have to be stored in a form that keeps the value whole.
        QTest::newRow("line breaks") << makeValue(RegType::String, 0, QStringLiteral("a\r\nb\nc\r[x]"), {});
        // An empty string is still a value: the read must find it and not report it as missing.
        QTest::newRow("empty string") << makeValue(RegType::String, 0, QString(), {});
        QTest::newRow("expand") << makeValue(RegType::ExpandString, 0, QStringLiteral("%HOME%\\Vornik"), {});
        QTest::newRow("binary") << makeValue(RegType::Binary, 0, {}, all);
        QTest::newRow("empty binary") << makeValue(RegType::Binary, 0, {}, QByteArray());
    }

    void roundTrip()
    {
        QFETCH(RegValue, value);
        vtest::TestEnvironment env;
        {
            // This scope ends the writer before the folder is copied, so the copy depends on
            // nothing the object might still hold.
            Registry reg;
            QVERIFY(reg.openKey(kKey, true));
            reg.writeValue(QStringLiteral("Wartosc"), value);
            reg.writeInteger(QStringLiteral("Po"), 7);  // the value after it survives too
        }
        fromCopy(env, [&] {
            Registry reg;
            QVERIFY(reg.openKeyReadOnly(kKey));
            const auto read = reg.value(QStringLiteral("Wartosc"));
            // Stops the lambda here if the value is missing, before the optional is dereferenced.
            QVERIFY(read.has_value());
            QVERIFY(sameValue(*read, value));
            QCOMPARE(reg.readInteger(QStringLiteral("Po")), 7);
        });
    }

    void typedReads()
    {
        vtest::TestEnvironment env;
        Registry reg;
        QVERIFY(reg.openKey(kKey, true));
        reg.writeInteger("Liczba", -3);
        reg.writeBool("Wlaczone", true);
        reg.writeInteger("Piec", 5);
        reg.writeInteger("Zero", 0);
        reg.writeString("Tekst", "abc");
        reg.writeExpandString("Sciezka", "%HOME%");
        // The length is given because the first byte is 0 and would end a plain C string at once.
        reg.writeBinary("Dane", QByteArray("\x00\x01", 2));

        QCOMPARE(reg.readInteger("Liczba"), -3);
        QCOMPARE(reg.readBool("Wlaczone"), true);
        // A bool has no type of its own in the store: true is the integer 1, so either reader
        // accepts it.
        QCOMPARE(reg.readInteger("Wlaczone"), 1);
        // A number other than 1 also counts as true.
        QCOMPARE(reg.readBool("Piec"), true);
        QCOMPARE(reg.readBool("Zero"), false);
        QCOMPARE(reg.readString("Tekst"), QString("abc"));
        // An expandable string comes back with %HOME% still in it; replacing it is left to the
        // caller. readString takes both string types, so the difference shows in the type that
        // value() returns.
        QCOMPARE(reg.readString("Sciezka"), QString("%HOME%"));
        QCOMPARE(reg.readBinary("Dane"), QByteArray("\x00\x01", 2));
        QCOMPARE(reg.value("Sciezka")->type, RegType::ExpandString);
    }

    void missingVersusWrongType()
    {
        vtest::TestEnvironment env;
        Registry reg;
        QVERIFY(reg.openKey(kKey, true));
        reg.writeString("Tekst", "abc");
        reg.writeInteger("Liczba", 4);
        reg.writeBinary("Dane", "xy");

        // Marker values: the try functions must leave their output alone unless they return Ok, so
        // a caller can put its default there first.
        qint32 number = 99;
        QString text = "untouched";
        QByteArray data = "untouched";
        QCOMPARE(reg.tryReadInteger("Brak", number), RegRead::Missing);
        QCOMPARE(reg.tryReadInteger("Tekst", number), RegRead::WrongType);
        QCOMPARE(reg.tryReadInteger("Dane", number), RegRead::WrongType);
        QCOMPARE(number, 99);
        QCOMPARE(reg.tryReadString("Brak", text), RegRead::Missing);
        QCOMPARE(reg.tryReadString("Liczba", text), RegRead::WrongType);
        QCOMPARE(text, QString("untouched"));
        QCOMPARE(reg.tryReadBinary("Brak", data), RegRead::Missing);
        QCOMPARE(reg.tryReadBinary("Tekst", data), RegRead::WrongType);
        QCOMPARE(data, QByteArray("untouched"));
        // After the refusals the same variable takes the real value, which shows that it was the
        // result and not the variable that held it back.
        QCOMPARE(reg.tryReadInteger("Liczba", number), RegRead::Ok);
        QCOMPARE(number, 4);

        // The plain readers throw both for a missing value and for one of another type.
        QVERIFY_THROWS_EXCEPTION(RegistryError, reg.readInteger("Brak"));
        QVERIFY_THROWS_EXCEPTION(RegistryError, reg.readInteger("Tekst"));
        QVERIFY_THROWS_EXCEPTION(RegistryError, reg.readBool("Tekst"));
        QVERIFY_THROWS_EXCEPTION(RegistryError, reg.readBinary("Brak"));
        QVERIFY_THROWS_EXCEPTION(RegistryError, reg.readBinary("Liczba"));
        QVERIFY_THROWS_EXCEPTION(RegistryError, reg.readString("Liczba"));
        // readString is the exception: a missing value gives an empty string, while a wrong type
        // still throws. A caller that must tell missing from empty needs tryReadString or
        // valueExists.
        QCOMPARE(reg.readString("Brak"), QString());
        QVERIFY(!reg.valueExists("Brak"));
        QVERIFY(!reg.value("Brak").has_value());
    }

    void writeReplacesType()
    {
        vtest::TestEnvironment env;
        Registry reg;
        QVERIFY(reg.openKey(kKey, true));
        reg.writeString("X", "1");
        reg.writeInteger("X", 1);
        QCOMPARE(reg.value("X")->type, RegType::DWord);
        // The second write replaced the string instead of adding another entry of that name.
        QCOMPARE(reg.valueNames(), QStringList{"X"});
    }

    void namesInAnotherCase()
    {
        vtest::TestEnvironment env;
        Registry reg;
        QVERIFY(reg.openKey(kKey, true));
        reg.writeInteger("Licznik", 1);
        // With the key closed, the paths below start from the root; openKey would otherwise look
        // for them under the open key.
        reg.closeKey();

        // The backslash at the end is ignored, just as the case of the letters is.
        QVERIFY(reg.keyExists("SOFTWARE\\taskel\\vornik5.0\\"));
        QVERIFY(reg.openKey("software\\TASKEL\\VORNIK5.0", false));
        QCOMPARE(reg.readInteger("LICZNIK"), 1);
        reg.writeInteger("licznik", 2);
        QCOMPARE(reg.readInteger("Licznik"), 2);
        QCOMPARE(reg.valueNames(), QStringList{"Licznik"});  // the first spelling stays
        // A key is open, so the leading backslash is needed to start from the root. Opening with
        // create set finds the existing key under another spelling and makes no second one.
        QVERIFY(reg.openKey("\\SOFTWARE\\TASKEL", true));
        QCOMPARE(reg.keyNames(), QStringList{"Vornik5.0"});
        QVERIFY(!reg.deleteValue("Licznik"));  // not in this key
        // Relative again: this looks for Vornik5.0 under the key opened above.
        QVERIFY(reg.openKey("Vornik5.0", false));
        QVERIFY(reg.deleteValue("LICZNIK"));
        QVERIFY(!reg.valueExists("Licznik"));
        // Deleting what is already gone returns false and does not throw.
        QVERIFY(!reg.deleteValue("Licznik"));
    }

    void keyPaths()
    {
        vtest::TestEnvironment env;
        Registry reg;
        // Without create, a missing key is not made and the object stays closed.
        QVERIFY(!reg.openKey("Software\\Nie", false));
        QVERIFY(!reg.isOpen());
        // The backslashes at both ends are dropped, as the current path below shows.
        QVERIFY(reg.openKey("\\Software\\", true));
        QVERIFY(reg.openKey("Taskel", true));  // relative to the open key
        QCOMPARE(reg.currentPath(), QString("Software\\Taskel"));
        QVERIFY(!reg.openKey("Brak", false));
        QCOMPARE(reg.currentPath(), QString("Software\\Taskel"));  // a failed open keeps the key
        QVERIFY(reg.openKey("\\Inny\\Klucz\\", true));  // absolute
        QCOMPARE(reg.currentPath(), QString("Inny\\Klucz"));
        reg.closeKey();
        // With no key open there is nowhere to write, which is an exception and not a silent loss.
        QVERIFY_THROWS_EXCEPTION(RegistryError, reg.writeInteger("X", 1));
        QVERIFY(reg.openKeyReadOnly("Inny\\Klucz"));
        // A key opened for reading refuses writes in the same way, even though the key exists.
        QVERIFY_THROWS_EXCEPTION(RegistryError, reg.writeInteger("X", 1));
        QVERIFY(!reg.openKeyReadOnly("Inny\\Brak"));
    }

    // Names cannot smuggle lines into the file.
    void namesWithLineBreaksRefused()
    {
        vtest::TestEnvironment env;
        Registry reg;
        // Put between brackets as it stands, this name would close its own header and start a
        // second key on the next line. A bad key name makes openKey return false; a bad value name
        // throws.
        QVERIFY(!reg.openKey("Zly]\r\n[HKEY_CURRENT_USER\\Obcy", true));
        QVERIFY(reg.openKey(kKey, true));
        QVERIFY_THROWS_EXCEPTION(RegistryError, reg.writeString("a\r\n\"b\"=\"c", "x"));
        // A value whose type was never set cannot be written either, and the list of names below
        // shows that nothing was left behind.
        QVERIFY_THROWS_EXCEPTION(RegistryError, reg.writeValue("Pusty", RegValue{}));
        // The same kind of text is allowed as the content of a value, because there it is escaped.
        // The fresh parse below must find one value and no key named Obcy.
        reg.writeString("Tekst", "x\r\n[HKEY_CURRENT_USER\\Obcy]\r\n\"b\"=\"c\"");
        fromCopy(env, [&] {
            Registry fresh;
            QVERIFY(!fresh.keyExists("Obcy"));
            QVERIFY(fresh.openKeyReadOnly(kKey));
            QCOMPARE(fresh.valueNames(), QStringList{"Tekst"});
        });
    }

    void listings()
    {
        vtest::TestEnvironment env;
        Registry reg;
        // The leading backslash matters: after the first pass a key is open, and a relative path
        // would nest the next one inside it.
        for (const char *name : {"zeta", "Alfa", "beta"})
            QVERIFY(reg.openKey("\\" + kKey + "\\" + name, true));
        QVERIFY(reg.openKey("\\" + kKey, true));
        for (const char *name : {"Trzeci", "pierwszy", "Drugi"})
            reg.writeInteger(name, 1);
        // The subkeys were made starting with zeta and come back in alphabetical order, while the
        // values below keep the order in which they were written.
        QCOMPARE(reg.keyNames(), (QStringList{"Alfa", "beta", "zeta"}));
        QCOMPARE(reg.valueNames(), (QStringList{"Trzeci", "pierwszy", "Drugi"}));
    }

    void deleteKeyRemovesSubkeys()
    {
        vtest::TestEnvironment env;
        Registry reg;
        // One call makes the whole chain, with A and B as keys of their own.
        QVERIFY(reg.openKey("Software\\Taskel\\A\\B\\C", true));
        reg.writeInteger("X", 1);
        QVERIFY(reg.openKey("\\Software\\Taskel\\Zostaje", true));
        // With no key open, the paths that follow are read from the root.
        reg.closeKey();

        // Deleting A in another spelling has to take B and C with it and leave its neighbour
        // alone.
        QVERIFY(reg.deleteKey("software\\taskel\\a"));
        QVERIFY(!reg.keyExists("Software\\Taskel\\A\\B\\C"));
        QVERIFY(!reg.keyExists("Software\\Taskel\\A"));
        QVERIFY(reg.keyExists("Software\\Taskel\\Zostaje"));
        QVERIFY(!reg.deleteKey("Software\\Taskel\\A"));
        // The deleted keys must be gone from the file too, or the next parse would bring them
        // back.
        QVERIFY(!fileText(env).contains("\\A\\B"));
    }

    void fileFormat()
    {
        vtest::TestEnvironment env;
        Registry reg;
        QVERIFY(reg.openKey(kKey, true));
        reg.writeInteger("Licznik", 10);
        reg.writeString("Jezyk", "Data\\English.lng");
        reg.writeExpandString("Sciezka", "%A%");
        reg.writeBinary("Dane", "\x01\xff");
        const QByteArray text = fileText(env);
        // Regedit's own heading and line ends, so the file stays in the form that Windows tools
        // exchange.
        QVERIFY(text.startsWith("Windows Registry Editor Version 5.00\r\n"));
        // The lines follow the order of the writes. 10 is written as eight hex digits, and the
        // backslash in the path is doubled. The expandable string is hex(2): UTF-16 with the low
        // byte first and a zero at the end, so %A% becomes 25,00,41,00,25,00,00,00.
        QVERIFY(text.contains("\r\n[HKEY_CURRENT_USER\\Software\\Taskel\\Vornik5.0]\r\n"
                              "\"Licznik\"=dword:0000000a\r\n"
                              "\"Jezyk\"=\"Data\\\\English.lng\"\r\n"
                              "\"Sciezka\"=hex(2):25,00,41,00,25,00,00,00\r\n"
                              "\"Dane\"=hex:01,ff\r\n"));
        // Using one root must not leave files for the others.
        QVERIFY(!QFileInfo::exists(env.registryFolder() + "/HKEY_LOCAL_MACHINE.reg"));
    }

    // A file as another program or an older export wrote it.
    void readsForeignFile()
    {
        vtest::TestEnvironment env;
        QByteArray binary = "\"Lista\"=hex:";
        // Puts a comma after each byte and, after the twentieth, a backslash, a line break and an
        // indent, the way long values are continued. The last byte gets a plain comma, which is
        // cut off below.
        for (int i = 0; i < 40; ++i)
            binary += QByteArray::number(i, 16).rightJustified(2, '0') + (i % 20 == 19 && i < 39 ? ",\\\n  " : ",");
        binary.chop(1);
        // Mixes what other writers may leave: a byte order mark, line ends of all three kinds, a
        // comment, capitals in DWORD and its digits, a type the program does not use, a number
        // that is not hex, and a key that is made and then deleted by the minus form.
        const QByteArray text = "\xEF\xBB\xBFWindows Registry Editor Version 5.00\n\n"
                                "; a comment\n"
                                "[HKEY_CURRENT_USER\\Software\\Taskel\\Vornik5.0]\n"
                                "@=\"domyslna\"\n"
                                "\"Liczba\"=DWORD:0000002A\r\n"
                                "\"Tekst\"=\"Gęś \\\"x\\\"\"\r"
                                "\"Multi\"=hex(7):61,00,00,00,00,00\n"
                                "\"Zly\"=dword:zz\n"
                                + binary
                                + "\n"
                                  "[HKEY_CURRENT_USER\\Software\\Taskel\\Usuniety]\n"
                                  "[-HKEY_CURRENT_USER\\Software\\Taskel\\Usuniety]\n";
        QFile f(env.registryFolder() + "/HKEY_CURRENT_USER.reg");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
        // Closing flushes the text to disk, which has to happen before the Registry below reads
        // the file.
        f.close();

        Registry reg;
        QVERIFY(reg.openKey(kKey, false));
        // An empty name means the default value of the key, written as @ in the file.
        QCOMPARE(reg.readString(""), QString("domyslna"));
        // 0x2A is 42; neither the capitals in the file nor the other spelling of the name may
        // matter.
        QCOMPARE(reg.readInteger("liczba"), 42);
        QCOMPARE(reg.readString("Tekst"), QString::fromUtf8("Gęś \"x\""));
        // A number that cannot be read costs that one value; those before and after it are still
        // found.
        QVERIFY(!reg.valueExists("Zly"));
        QByteArray expected;
        for (int i = 0; i < 40; ++i)
            expected += static_cast<char>(i);
        // The 40 bytes come back in one piece, so the continued line was joined.
        QCOMPARE(reg.readBinary("Lista"), expected);
        // The key is listed and then removed further down, so the lines have to take effect in
        // file order.
        QVERIFY(!reg.keyExists("\\Software\\Taskel\\Usuniety"));

        // Rewriting keeps the kind the program does not model.
        reg.writeInteger("Nowa", 1);
        QVERIFY(fileText(env).contains("\"Multi\"=hex(7):61,00,00,00,00,00\r\n"));
        // The default value goes back out as @ and not as an empty name in quotes, and its line
        // now ends in CR LF.
        QVERIFY(fileText(env).contains("@=\"domyslna\"\r\n"));
    }

    void rootsAreSeparateFiles()
    {
        vtest::TestEnvironment env;
        // The same path and name under two roots must hold two values, as each root has its own
        // file.
        Registry user(RegRoot::CurrentUser);
        Registry machine(RegRoot::LocalMachine);
        QVERIFY(user.openKey(kKey, true));
        QVERIFY(machine.openKey(kKey, true));
        user.writeInteger("SoundStart", 1);
        machine.writeInteger("SoundStart", 0);
        QCOMPARE(user.readInteger("SoundStart"), 1);
        QCOMPARE(machine.readInteger("SoundStart"), 0);
        QVERIFY(fileText(env, "HKEY_LOCAL_MACHINE").contains("[HKEY_LOCAL_MACHINE\\Software\\Taskel\\Vornik5.0]"));
        // Nothing was written under this root, so the question must come back false and not fail.
        QVERIFY(!Registry(RegRoot::ClassesRoot).keyExists(kKey));
        // A change of root closes the key, since the open path belonged to the old root.
        machine.setRoot(RegRoot::ClassesRoot);
        QVERIFY(!machine.isOpen());
        bool ok = false;
        // Root names match without regard to case. The flag tells whether the name was known, so a
        // caller has to look at it before using the result.
        QCOMPARE(platform::rootFromName("hkey_local_machine", &ok), RegRoot::LocalMachine);
        QVERIFY(ok);
        platform::rootFromName("HKEY_NOTHING", &ok);
        QVERIFY(!ok);
    }

    void folderFromEnvironment()
    {
        vtest::TestEnvironment env;
        QCOMPARE(platform::registryFolder(), env.registryFolder());
        // Without its own variable the folder falls back to vornik under the user's configuration
        // folder.
        qunsetenv("VORNIK_REGISTRY");
        QCOMPARE(platform::registryFolder(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/vornik");
    }

    void secondProcessWriteIsSeen()
    {
        vtest::TestEnvironment env;
        Registry reg;
        QVERIFY(reg.openKey(kKey, true));
        reg.writeInteger("Handle", 1);
        // This read makes the process look at the key before the other one writes, so the later
        // reads succeed only if the change on disk is noticed.
        QCOMPARE(reg.readString("HKom"), QString());

        // execute() waits for the helper to finish, so its write is complete before the next read.
        // A helper that cannot be started gives a negative result and fails here too.
        QCOMPARE(QProcess::execute(vtest::helperBinary("registry_writer"),
                                   {"HKEY_CURRENT_USER", kKey, "HKom", "a.html b.html"}),
                 0);
        // The key was not opened again: an object that is already open must see the new content.
        QCOMPARE(reg.readString("hkom"), QString("a.html b.html"));
        // The prefix makes the helper store an integer; 77 in decimal is 4d in the file, as
        // checked at the end.
        QCOMPARE(QProcess::execute(vtest::helperBinary("registry_writer"),
                                   {"HKEY_CURRENT_USER", kKey, "Handle", "dword:77"}),
                 0);
        QCOMPARE(reg.readInteger("Handle"), 77);

        // Our next write keeps what the other process wrote.
        reg.writeInteger("Inny", 3);
        const QByteArray text = fileText(env);
        QVERIFY(text.contains("\"HKom\"=\"a.html b.html\""));
        QVERIFY(text.contains("\"Handle\"=dword:0000004d"));
    }

    void concurrentWritersLoseNothing()
    {
        vtest::TestEnvironment env;
        constexpr int count = 40;
        // Creating the key before the helper starts means the two processes compete over the
        // values alone.
        Registry reg;
        QVERIFY(reg.openKey(kKey, true));
        QProcess other;
        // The count makes the helper write a numbered series, Tamten1 to Tamten40, to match the
        // one written here.
        other.start(vtest::helperBinary("registry_writer"),
                    {"HKEY_CURRENT_USER", kKey, "Tamten", "x", QString::number(count)});
        // Waiting for the start lets the two loops run at the same time as far as possible.
        QVERIFY(other.waitForStarted());
        // All values share one file, so a write must read, change and store it without the other
        // process coming in between; otherwise one of the two new values would be lost.
        for (int i = 1; i <= count; ++i)
            reg.writeInteger("Ten" + QString::number(i), i);
        QVERIFY(other.waitForFinished());
        QCOMPARE(other.exitCode(), 0);

        for (int i = 1; i <= count; ++i) {
            QCOMPARE(reg.readInteger("Ten" + QString::number(i)), i);
            QCOMPARE(reg.readString("Tamten" + QString::number(i)), QString("x"));
        }
        fromCopy(env, [&] {
            Registry fresh;
            QVERIFY(fresh.openKeyReadOnly(kKey));
            // Exactly 80 names: nothing lost, nothing doubled, and nothing from the test's setup
            // mixed in.
            QCOMPARE(fresh.valueNames().size(), 2 * count);
        });
    }

    void unparseableFileIsKeptAsideAndReported()
    {
        vtest::TestEnvironment env;
        QStringList reported;
        // The hook refers to a local list, so it is taken off again at the end of the test, before
        // the list goes.
        platform::setErrorHook([&](const QString &message) { reported << message; });
        const QString path = env.registryFolder() + "/HKEY_CURRENT_USER.reg";
        const QByteArray junk = "\x01 this is no settings file\r\n[not]\r\n";
        // The second round finds the first copy still there and has to choose another name, ending
        // in -2, so that both survive.
        for (int round = 1; round <= 2; ++round) {
            QFile f(path);
            // Opening for writing empties the file, which replaces the good one that the first
            // round left behind.
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(junk);
            f.close();
            Registry registry;
            // Text that cannot be parsed counts as an empty store, and the key can be made anew.
            QVERIFY(!registry.keyExists(kKey));
            QVERIFY(registry.openKey(kKey, true));
            registry.writeInteger("Nowy", round);
            const QString kept = path + (round == 1 ? ".unreadable" : ".unreadable-2");
            QFile keptFile(kept);
            QVERIFY2(keptFile.open(QIODevice::ReadOnly), qPrintable(kept));
            QCOMPARE(keptFile.readAll(), junk);  // never overwritten
            // Three calls meet the bad file in a round, yet the count grows by one.
            QCOMPARE(reported.size(), round);
            QVERIFY(reported.last().contains(kept));
            // The old path now holds a proper new file, and the junk lives on under the other
            // name.
            QVERIFY(fileText(env).startsWith("Windows Registry Editor Version 5.00"));
        }
        platform::setErrorHook(nullptr);
    }

    void bytesThatAreNotUtf8AreKept()
    {
        vtest::TestEnvironment env;
        QFile f(env.registryFolder() + "/HKEY_CURRENT_USER.reg");
        QVERIFY(f.open(QIODevice::WriteOnly));
        // "Jezyk" written by another program in Windows-1250; "Inny" in UTF-8.
        f.write("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Taskel\\Vornik5.0]\r\n"
                "\"Jezyk\"=\"Data\\\\J\xEAzyk.lng\"\r\n\"Inny\"=\"\xC5\xBC\xC3\xB3\xC5\x82w\"\r\n");
        f.close();
        Registry registry;
        QVERIFY(registry.openKey(kKey, false));
        // 0xEA is ę in Windows-1250 and, followed by z, is not valid UTF-8. The other value is
        // UTF-8, so the encoding cannot be chosen once for the whole file.
        QCOMPARE(registry.readString("Jezyk"), QStringLiteral("Data\\Język.lng"));
        QCOMPARE(registry.readString("Inny"), QStringLiteral("żółw"));
        registry.writeInteger("Zapis", 1);  // rewritten: the letters stay
        // The rewritten file is parsed afresh, so both words are checked as they were stored and
        // not as they were remembered.
        fromCopy(env, [] {
            Registry again;
            QVERIFY(again.openKey(kKey, false));
            QCOMPARE(again.readString("Jezyk"), QStringLiteral("Data\\Język.lng"));
            QCOMPARE(again.readString("Inny"), QStringLiteral("żółw"));
        });
    }

    void aPipeAsTheSettingsFileDoesNotBlock()
    {
        vtest::TestEnvironment env;
        const QString path = env.registryFolder() + "/HKEY_CURRENT_USER.reg";
        // Opening a pipe to read normally waits until someone writes to it. No one does here, so
        // an ordinary open would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        Registry registry;
        QVERIFY(!registry.keyExists(kKey));
        QVERIFY(!registry.openKey(kKey, true));  // nothing is written over it
    }

    void failedWriteIsReportedOnce()
    {
        vtest::TestEnvironment env;
        QStringList reported;
        platform::setErrorHook([&](const QString &message) { reported << message; });
        const QString plain = env.write("plain.txt", "x");
        // A folder cannot be made beneath a regular file, whatever rights the user has, so the
        // failure does not depend on who runs the test.
        qputenv("VORNIK_REGISTRY", (plain + "/registry").toLocal8Bit());  // below a regular file
        Registry registry;
        QVERIFY(!registry.openKey(kKey, true));
        // The same failure again returns false as before but adds no second report.
        QVERIFY(!registry.openKey(kKey, true));
        // No key was opened, so the write throws, and that too stays out of the reports.
        QVERIFY_THROWS_EXCEPTION(RegistryError, registry.writeInteger("x", 1));
        QCOMPARE(reported.size(), 1);
        qputenv("VORNIK_REGISTRY", env.registryFolder().toLocal8Bit());
        platform::setErrorHook(nullptr);
    }

    // The report of a failed write comes after the store is free again: what the report's box
    // runs (the end on SIGTERM reads the settings) does not wait on the store.
    void aFailureIsReportedWithTheStoreFree()
    {
        vtest::TestEnvironment env;
        const QString plain = env.write("plain.txt", "x");
        bool readWhileReporting = false;
        std::future<bool> read;  // outlives the report, so a read left waiting ends after it
        platform::setErrorHook([&](const QString &) {
            // The read runs on another thread because a lock held by the reporting thread would
            // stop it there, while on the same thread a recursive lock would let it through and
            // hide the fault.
            read = std::async(std::launch::async, [] { return Registry().keyExists(kKey); });
            // The limit turns a deadlock into a failed check: if the store is still held, the wait
            // ends after ten seconds and the flag stays false.
            readWhileReporting = read.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        });
        qputenv("VORNIK_REGISTRY", (plain + "/inny").toLocal8Bit());  // below a regular file
        Registry registry;
        QVERIFY(!registry.openKey(kKey, true));
        qputenv("VORNIK_REGISTRY", env.registryFolder().toLocal8Bit());
        platform::setErrorHook(nullptr);
        QVERIFY(readWhileReporting);
    }

    // A write the file system refuses (no room, past the size limit) names its cause.
    void aRefusedWriteNamesItsCause()
    {
        vtest::TestEnvironment env;
        QStringList reported;
        platform::setErrorHook([&](const QString &message) { reported << message; });
        Registry registry;
        // The key is made while writes still work, so the failure falls on the value below and not
        // on opening.
        QVERIFY(registry.openKey(kKey, true));
        // Has to come before the limit: a write past RLIMIT_FSIZE raises SIGXFSZ, which by default
        // ends the process. With the signal ignored, the write fails with EFBIG instead.
        platform::ignoreWriteSignals();
        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        // Lowers the soft limit and keeps the hard one, since an ordinary process could not raise
        // that again afterwards.
        const rlimit small{4096, before.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        QString message;
        try {
            // The 8192 letters cannot fit under 4096 bytes, while the small file written so far
            // can.
            registry.writeString("Duzy", QString(8192, u'x'));
        } catch (const RegistryError &e) {
            // The exception is caught and its text kept so that the limit is lifted before
            // anything is checked; the limit also holds for whatever the test itself writes to a
            // file.
            message = e.message();
        }
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &before), 0);
        platform::setErrorHook(nullptr);
        // The system's own words for the error must reach both the caller, through the exception,
        // and the user, through the hook.
        QVERIFY2(message.contains(qt_error_string(EFBIG)), qPrintable(message));
        QCOMPARE(reported.size(), 1);
        QVERIFY2(reported.first().contains(qt_error_string(EFBIG)), qPrintable(reported.first()));
    }

    // A lock file that cannot be made (no room for it) fails the write with one report.
    void aLockFileThatCannotBeMadeIsReportedOnce()
    {
        vtest::TestEnvironment env;
        QStringList reported;
        platform::setErrorHook([&](const QString &message) { reported << message; });
        platform::ignoreWriteSignals();
        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        // At 0 bytes a file can still be created but nothing can be put into it.
        const rlimit none{0, before.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &none), 0);
        Registry registry;
        // The results are stored and checked after the limit is lifted, since a failed check has
        // to be able to write its message.
        const bool opened = registry.openKey("Software\\Zablokowany", true);
        const bool again = registry.openKey("Software\\Zablokowany", true);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &before), 0);
        platform::setErrorHook(nullptr);
        QVERIFY(!opened);
        QVERIFY(!again);
        QCOMPARE(reported.size(), 1);
        // The report names the lock file, so the user is pointed to the step that failed and not
        // to the settings file.
        QVERIFY2(reported.first().contains(".lock"), qPrintable(reported.first()));
    }

    void batchWritesOnceAtCommit()
    {
        vtest::TestEnvironment env;
        Registry reg;
        QVERIFY(reg.openKey(kKey, true));
        reg.writeInteger("Przed", 1);
        // The file before the batch, compared at the end to show that the commit changed it.
        const QByteArray before = fileText(env);
        reg.beginBatch();
        QVERIFY(reg.inBatch());
        // From here on, writes to values are collected in the object and do not touch the file.
        reg.writeInteger("Jeden", 1);
        reg.writeString("Dwa", "dwa");
        QVERIFY(reg.openKey("Podklucz", true));  // creating a key is not batched
        // A collected write remembers the key that was open when it was made, so this one belongs
        // to Podklucz even though another key is open at the commit.
        reg.writeBool("Trzy", true);
        QVERIFY(reg.openKey("\\" + kKey, false));
        reg.writeInteger("Jeden", 11);  // the later write of a name wins
        QVERIFY(!reg.valueExists("Jeden"));  // reads do not see collected writes
        Registry other;  // a write outside the batch meanwhile
        QVERIFY(other.openKey(kKey, true));
        // The batch belongs to one object: this second one writes to disk at once.
        other.writeString("Inny", "x");
        QVERIFY(fileText(env).contains("Inny"));
        QVERIFY(!fileText(env).contains("Jeden"));
        // The collected values are added to the file as it is now, not as it was when the batch
        // began, so Inny must still be there afterwards.
        reg.commitBatch();
        QVERIFY(!reg.inBatch());
        fromCopy(env, [&] {
            Registry fresh;
            QVERIFY(fresh.openKeyReadOnly(kKey));
            QCOMPARE(fresh.readInteger("Przed"), 1);
            QCOMPARE(fresh.readInteger("Jeden"), 11);
            QCOMPARE(fresh.readString("Dwa"), QString("dwa"));
            QCOMPARE(fresh.readString("Inny"), QString("x"));
            // Relative to the key opened above, so this is the subkey made during the batch.
            QVERIFY(fresh.openKeyReadOnly("Podklucz"));
            QVERIFY(fresh.readBool("Trzy"));
        });
        QVERIFY(before != fileText(env));
    }

    void batchNotCommittedIsDropped()
    {
        vtest::TestEnvironment env;
        {
            // The object goes out of scope with its batch open, and its end must not act as a
            // commit.
            Registry reg;
            QVERIFY(reg.openKey(kKey, true));
            reg.beginBatch();
            reg.writeInteger("Porzucona", 1);
        }
        Registry reg;
        QVERIFY(reg.openKeyReadOnly(kKey));
        // The key itself exists, because it was made before the batch; the value was never stored.
        QVERIFY(!reg.valueExists("Porzucona"));
    }

    void batchCommitFailureThrows()
    {
        vtest::TestEnvironment env;
        Registry reg;
        QVERIFY(reg.openKey(kKey, true));
        reg.beginBatch();
        reg.writeInteger("Jeden", 1);
        // A folder below a regular file cannot be made, even by root.
        const QString blocker = env.write("plik", "x");
        // The folder is switched after the value was collected, so it is the commit that fails and
        // not an earlier step.
        qputenv("VORNIK_REGISTRY", (blocker + "/registry").toLocal8Bit());
        QVERIFY_THROWS_EXCEPTION(RegistryError, reg.commitBatch());
        qputenv("VORNIK_REGISTRY", env.registryFolder().toLocal8Bit());
        // A failed commit ends the batch as well: the object goes back to direct writes and does
        // not keep collecting.
        QVERIFY(!reg.inBatch());
    }
};

VORNIK_TEST_MAIN(TestRegistry)
#include "tst_registry.moc"

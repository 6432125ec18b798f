// 8-bit text: the Windows-1250 table and line-based files.
#include "platform/text/cp1250.h"
#include "platform/text/line_ends.h"
#include "platform/text/text_lines.h"
#include "support/test_environment.h"

#include <QStringDecoder>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

using Lines = QList<QByteArray>;

// Checks the Windows-1250 conversion in both directions, and the splitting, joining, reading and
// writing of line-based text. The conversion and line tests work on bytes in memory, while each
// file test makes its own TestEnvironment and takes its paths from there, /dev/null apart. A slot
// ending in _data fills the rows that the slot of the same name fetches by column name, so names
// and types have to agree in both. Failure tests preset their outputs with stale text, so that a
// call that leaves an output untouched is caught.
class TestText : public QObject {
    Q_OBJECT
private slots:
    void allBytesRoundTrip()
    {
        QByteArray all;
        // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop
        // would not end.
        for (int i = 0; i < 256; ++i)
            all += static_cast<char>(i);
        const QString text = cp1250::decode(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 256);  // one character per byte
        bool ok = false;
        QCOMPARE(cp1250::encode(text, &ok), all);
        QVERIFY(ok);
        for (int i = 0; i < 256; ++i) {
            const auto byte = static_cast<unsigned char>(i);
            QCOMPARE(cp1250::fromUnicode(cp1250::toUnicode(byte), &ok), byte);
            QVERIFY(ok);
        }
    }

    void undefinedBytesMapToTheirNumber()
    {
        // Windows-1250 gives these five bytes no character. Each stands for the code point of the
        // same number, 0x81 for U+0081, which keeps the 256 results distinct and lets
        // allBytesRoundTrip hold.
        for (const unsigned char byte : {0x81, 0x83, 0x88, 0x90, 0x98})
            QCOMPARE(cp1250::toUnicode(byte).unicode(), char16_t(byte));
    }

    // The defined bytes agree with the system's own Windows-1250 converter, where there is one.
    void agreesWithSystemTable()
    {
        QStringDecoder decoder("windows-1250");
        if (!decoder.isValid())
            QSKIP("no system Windows-1250 converter");
        for (int i = 0; i < 256; ++i) {
            // The undefined bytes are left out because a system converter may treat them in
            // another way; undefinedBytesMapToTheirNumber checks them.
            if (i == 0x81 || i == 0x83 || i == 0x88 || i == 0x90 || i == 0x98)
                continue;
            const QByteArray one(1, static_cast<char>(i));
            QCOMPARE(cp1250::decode(one), decoder.decode(one));
        }
    }

    void polishLetters_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("letter");
        const QString letters = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
        // Position i here belongs to position i in letters, 18 in each: 0 pairs Ą with 0xA5 and 9
        // pairs ą with 0xB9. The loop runs over letters, so an added letter needs its byte in the
        // same place.
        const int bytes[] = {0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF,
                             0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF};
        for (int i = 0; i < letters.size(); ++i)
            QTest::newRow(letters.mid(i, 1).toUtf8().constData()) << bytes[i] << letters.mid(i, 1);
    }

    void polishLetters()
    {
        QFETCH(int, byte);
        QFETCH(QString, letter);
        QCOMPARE(QString(cp1250::toUnicode(static_cast<unsigned char>(byte))), letter);
        bool ok = false;
        QCOMPARE(cp1250::fromUnicode(letter[0], &ok), static_cast<unsigned char>(byte));
        QVERIFY(ok);
    }

    void unmappableCharacter()
    {
        // Starts as true, so a conversion that does not report the failure is caught.
        bool ok = true;
        QCOMPARE(cp1250::fromUnicode(QChar(0x4E2D), &ok), static_cast<unsigned char>('?'));
        QVERIFY(!ok);
        // One unmappable character does not stop the rest: a stays, U+4E2D becomes a question mark
        // and ł becomes 0xB3.
        QCOMPARE(cp1250::encode(QStringLiteral("a\u4E2Dł"), &ok), QByteArray("a?\xB3"));
        QVERIFY(!ok);
    }

    void lineSplits_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Lines>("lines");
        // A line end closes a line and does not separate two. Empty text therefore has no lines, a
        // lone line end has one empty line, and a final line end adds nothing after it.
        QTest::newRow("empty") << QByteArray() << Lines{};
        QTest::newRow("no line end") << QByteArray("a") << Lines{"a"};
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << Lines{"a", "b"};
        QTest::newRow("LF") << QByteArray("a\nb") << Lines{"a", "b"};
        QTest::newRow("CR") << QByteArray("a\rb\r") << Lines{"a", "b"};
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << Lines{"a", "b", "c", "d"};
        // CR and LF make one line end in that order alone. Here LF closes "a", CR closes an empty
        // line, and "b" is what remains.
        QTest::newRow("LF CR is two") << QByteArray("a\n\rb") << Lines{"a", "", "b"};
        QTest::newRow("only a line end") << QByteArray("\r\n") << Lines{""};
        QTest::newRow("empty last line") << QByteArray("a\r\n\r\n") << Lines{"a", ""};
        QTest::newRow("blank lines") << QByteArray("\n\n\n") << Lines{"", "", ""};
        // The sizes are given because a length taken from the literal would stop at the NUL. The 7
        // bytes are a, NUL, b, 0xB9, CR, LF and 0xFF.
        QTest::newRow("NUL and high bytes")
            << QByteArray("a\0b\xB9\r\n\xFF", 7) << Lines{QByteArray("a\0b\xB9", 4), "\xFF"};
    }

    void lineSplits()
    {
        QFETCH(QByteArray, text);
        QFETCH(Lines, lines);
        QCOMPARE(platform::splitLines(text), lines);
        // joinLines ends the lines with CR LF whatever ended them before, so the list of lines
        // survives this round trip but the original bytes need not.
        QCOMPARE(platform::splitLines(platform::joinLines(lines)), lines);
        // Unicode text splits where its bytes do: one splitter serves both.
        const QString unicode = QString::fromLatin1(text);
        QStringList unicodeLines;
        // forEachLine hands over positions, not text. fromLatin1 makes one character of each byte,
        // so the same positions must come out as for the bytes.
        platform::forEachLine(
            unicode, [&](qsizetype start, qsizetype length) { unicodeLines.append(unicode.mid(start, length)); });
        QCOMPARE(unicodeLines.size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(unicodeLines[i], QString::fromLatin1(lines[i]));
    }

    void lineJoins()
    {
        QCOMPARE(platform::joinLines({"a", "", "b"}), QByteArray("a\r\n\r\nb\r\n"));
        QCOMPARE(platform::joinLines({"a", "b"}, "\n"), QByteArray("a\nb\n"));
        // No lines give no bytes; a lone line end would read back as one empty line.
        QCOMPARE(platform::joinLines({}), QByteArray());
    }

    void filesRoundTrip()
    {
        vtest::TestEnvironment env;
        const QString path = env.file("tekst.txt");
        const Lines lines{"pierwsza", QByteArray("\0\x8C", 2), "", "ostatnia"};
        QVERIFY(writeLines(path, lines));
        QByteArray bytes;
        // The last argument is the largest size accepted, here 1 MiB.
        QVERIFY(readBytes(path, bytes, 1 << 20));
        // The size counts the NUL and what follows it: 8+2, 2+2, 0+2 and 8+2 bytes make 26.
        QCOMPARE(bytes, QByteArray("pierwsza\r\n\0\x8C\r\n\r\nostatnia\r\n", 26));
        Lines back;
        QVERIFY(readLines(path, back, 1 << 20));
        QCOMPARE(back, lines);

        QVERIFY(writeBytes(path, "x"));  // replaces the file
        // The list still holds the four lines read before, so this also shows that readLines
        // replaces its output and does not append to it.
        QVERIFY(readLines(path, back, 1 << 20));
        QCOMPARE(back, Lines{"x"});
    }

    void failures()
    {
        vtest::TestEnvironment env;
        Lines lines{"stale"};
        QVERIFY(!readLines(env.file("brak.txt"), lines, 1 << 20));
        QVERIFY(lines.isEmpty());
        QByteArray bytes = "stale";
        QVERIFY(!readBytes(env.file("brak.txt"), bytes, 1 << 20));
        QVERIFY(bytes.isEmpty());
        // The parent folders do not exist, and a write is expected to fail, not to create them.
        QVERIFY(!writeLines(env.file("brak/folder/x.txt"), {"a"}));
        QVERIFY(!writeBytes(env.root(), "a"));  // a folder
    }

    // What is not a regular file reads as a missing one, at once: a FIFO without a writer, a
    // device, a link to /dev/zero, a folder.
    void onlyRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("/dev/null") << "null";
        QTest::newRow("folder") << "folder";
    }
    void onlyRegularFilesAreRead()
    {
        QFETCH(QString, kind);
        vtest::TestEnvironment env;
        QString path = env.file("plik");
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "zero")
            QVERIFY(QFile::link("/dev/zero", path));
        else if (kind == "null")
            path = "/dev/null";
        else
            path = env.root();
        // The read gets its own thread because opening a FIFO for reading waits for a writer, and
        // reading /dev/zero has no end. The thread returns one flag, which the test's own thread
        // checks.
        auto read = std::async(std::launch::async, [path] {
            QByteArray bytes = "stale";
            Lines lines{"stale"};
            // readLines runs only if readBytes has refused, so in the expected case both are
            // called and both must empty their output.
            const bool any = readBytes(path, bytes, 1 << 20) || readLines(path, lines, 1 << 20);
            return !any && bytes.isEmpty() && lines.isEmpty();
        });
        // The future of std::async waits for its thread when destroyed, so failing at once would
        // hang on a stuck reader. Opening the FIFO for writing wakes that reader, and O_NONBLOCK
        // makes the open fail, not wait, if nobody is reading.
        if (read.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // Let a reader stuck in open() go before failing.
            const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            QFAIL("reading blocked");
        }
        QVERIFY(read.get());
    }

    // A link to a FIFO (or a device) is replaced by the written file; what it pointed to stays.
    void writingReplacesALinkToASpecialFile()
    {
        vtest::TestEnvironment env;
        const QString fifo = env.file("fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString path = env.file("dane.txt");
        QVERIFY(QFile::link(fifo, path));
        // A plain open for writing would follow the link and wait for a reader of the FIFO, so the
        // link itself has to be replaced.
        QVERIFY(writeLines(path, {"a"}));
        QVERIFY(!QFileInfo(path).isSymLink());
        Lines back;
        QVERIFY(readLines(path, back, 1 << 20));
        QCOMPARE(back, Lines{"a"});
        struct stat info {};
        // stat looks at the FIFO without opening it, which would wait for a writer.
        QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }

    // A file past the limit is no file read in part: nothing of it is taken.
    void aFilePastTheLimitIsNotRead_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("read");
        // The limit itself is still allowed: 100000 bytes pass, 100001 do not.
        QTest::newRow("at the limit") << qint64(100000) << qint64(100000) << true;
        QTest::newRow("one byte past") << qint64(100001) << qint64(100000) << false;
        QTest::newRow("three times the limit") << qint64(300000) << qint64(100000) << false;
        // Success with an empty file and a refusal both leave empty output, so the returned value
        // is what tells them apart.
        QTest::newRow("empty") << qint64(0) << qint64(0) << true;
        QTest::newRow("past a limit of none") << qint64(1) << qint64(0) << false;
    }
    void aFilePastTheLimitIsNotRead()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, limit);
        QFETCH(bool, read);
        vtest::TestEnvironment env;
        QByteArray text(size, 'a');
        // Size 100000 gives the lines "a" and 99998 times "a". The condition keeps the index
        // inside the text for sizes 0 and 1.
        if (size > 2)
            text[1] = '\n';  // two lines
        const QString path = env.write("duzy.txt", text);
        QByteArray bytes = "stare";
        QCOMPARE(readBytes(path, bytes, limit), read);
        QCOMPARE(bytes, read ? text : QByteArray());
        Lines lines{"stare"};
        QCOMPARE(readLines(path, lines, limit), read);
        QCOMPARE(lines, read ? splitLines(text) : Lines());
    }
};

VORNIK_TEST_MAIN(TestText)
#include "tst_text.moc"

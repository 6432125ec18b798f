// The scripts' text form: Windows-1250 bytes, and an escape for what the code page lacks, so
// that text read from a UTF-8 page and written back comes back whole.
#include "platform/pascal/text_form.h"
#include "support/pascal_test_host.h"
#include "support/test_environment.h"

using namespace platform::pascal;

class TestTextForm : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with the one named without _data and runs that one once per row, so
    // the column names here must match the names fetched there.
    void utf8BothWays_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("script");
        QTest::newRow("ascii") << QStringLiteral("abc <p>\r\n") << QByteArray("abc <p>\r\n");
        QTest::newRow("polish letters") << QString::fromUtf8("zażółć GĘŚLĄ jaźń") << vtest::script("zażółć GĘŚLĄ jaźń");
        // These signs have their own places in Windows-1250 (0x80, 0x84, 0x94, 0x96), so they
        // become single bytes with no escape.
        QTest::newRow("euro and quotes") << QString::fromUtf8("€ „x” –") << QByteArray("\x80 \x84x\x94 \x96");
        // The arrow is U+2192, decimal 8594, written between the bytes 0x81 and 0x83. The literal
        // is split because a C++ hex escape takes in all the hex digits that follow it.
        QTest::newRow("outside the code page") << QString::fromUtf8("a→b")
                                               << QByteArray("a\x81"
                                                             "8594\x83"
                                                             "b");
        // U+1F600 is two UTF-16 units in a QString but has to give one escape holding the whole
        // code, 128512.
        QTest::newRow("beyond the first plane") << QString::fromUtf8("😀")
                                                << QByteArray("\x81"
                                                              "128512\x83");
        // A real U+0081 in the text is itself escaped, as 129; left bare, it could be read back as
        // the start of an escape.
        QTest::newRow("the escape's own opener") << QString(QChar(0x81)) + "12"
                                                 << QByteArray("\x81"
                                                               "129\x83"
                                                               "12");
        // A closing byte with no opener before it is plain, so both bytes stand for the code
        // points of the same number.
        QTest::newRow("the undefined bytes") << QString(QChar(0x83)) + QChar(0x98) << QByteArray("\x83\x98");
    }

    void utf8BothWays()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, script);
        QCOMPARE(scriptFromUtf8(text.toUtf8()), script);
        QCOMPARE(scriptFromText(text), script);
        QCOMPARE(utf8FromScript(script), text.toUtf8());
        QCOMPARE(textFromScript(script), text);
    }

    // Bytes a script made up that only look like an escape stand for themselves.
    void notAnEscape_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::newRow("no digits") << QByteArray("\x81\x83");
        QTest::newRow("not closed") << QByteArray("\x81"
                                                  "12");
        QTest::newRow("too many digits") << QByteArray("\x81"
                                                       "12345678\x83");
        // 1114112 is 0x110000, one past the highest code point, U+10FFFF.
        QTest::newRow("past the last code") << QByteArray("\x81"
                                                          "1114112\x83");
        // 55296 is 0xD800, the first surrogate, which is no character by itself.
        QTest::newRow("a surrogate") << QByteArray("\x81"
                                                   "55296\x83");
    }

    void notAnEscape()
    {
        QFETCH(QByteArray, script);
        QString plain;
        // The wanted text has one character per byte: the two marker bytes keep their numbers and
        // the digits between them are ASCII.
        for (const char c : script)
            plain += c == '\x81' ? QChar(0x81) : c == '\x83' ? QChar(0x83) : QChar::fromLatin1(c);
        QCOMPARE(textFromScript(script), plain);
        QCOMPARE(utf8FromScript(script), plain.toUtf8());
    }

    void scriptFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("source");
        const QByteArray cp = vtest::script("ShowMessage('Słowa: żółw');");
        QTest::newRow("Windows-1250") << cp << cp;
        // The same source saved as UTF-8 has to be recognised from its bytes and turned into the
        // Windows-1250 form.
        QTest::newRow("UTF-8") << QByteArray("ShowMessage('Słowa: żółw');") << cp;
        QTest::newRow("UTF-8 with a mark") << QByteArray("\xEF\xBB\xBFShowMessage('Słowa: żółw');") << cp;
        QTest::newRow("ascii") << QByteArray("begin end.") << QByteArray("begin end.");
    }

    void scriptFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, source);
        QCOMPARE(scriptSource(file), source);
    }

    // The case routines and the message box read the same form.
    void routinesReadTheForm()
    {
        // 1092 is the small Cyrillic ф, so the upper-case routine must raise a letter held in an
        // escape as well as the one-byte ż, and the box must show 8594 as the arrow.
        const QByteArray source = QByteArray("begin ShowMessage(AnsiUpperCase('\x81"
                                             "1092\x83")
                                  + vtest::script("ż")
                                  + "') + '\x81"
                                    "8594\x83'); end.";
        QCOMPARE(vtest::runPascal(source).output, QString::fromUtf8("ФŻ→"));
    }
};

VORNIK_TEST_MAIN(TestTextForm)
#include "tst_text_form.moc"

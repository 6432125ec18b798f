// The editor control in its UTF-8 byte form, offscreen: the document's UTF-8 bytes in and out
// (with and without a byte-order mark), columns that count characters, typed keys and input
// methods, search that folds every script's case, and the column-to-byte mapping.
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"

#include <QClipboard>
#include <QGuiApplication>
#include <memory>

// Drives a real, shown TSynEdit through its public calls, then compares the bytes it gives back
// and the character columns it reports. Qt Test builds a new editor for every test function and
// data row, so each case starts from an empty UTF-8 document. Input enters as loaded bytes, key
// events, commits, clipboard text or searches, and text() is the usual check on the way out.
// Declaring the option and coordinate types as metatypes lets them travel in data tables and
// QVariants.
Q_DECLARE_METATYPE(TSynEdit::SearchOptions)
Q_DECLARE_METATYPE(BufferCoord)

namespace {

// Stops at the first NUL, so text holding one has to be built with an explicit length instead.
QByteArray u8(const char *text) { return QByteArray(text); }
// The literal is written in UTF-8 and encoded here, which keeps single-byte expectations readable
// in the source.
QByteArray cp(const char *utf8) { return platform::cp1250::encode(QString::fromUtf8(utf8)); }
const QByteArray kMark("\xEF\xBB\xBF");

}  // namespace

class TestUtf8Form : public QObject {
    Q_OBJECT

    std::unique_ptr<TSynEdit> m_editor;

private slots:
    void init()
    {
        m_editor = std::make_unique<TSynEdit>();
        // Set before any text is loaded, so that each test's bytes are taken as UTF-8 from the
        // start.
        m_editor->setByteForm(TSynEdit::ByteForm::Utf8);
        m_editor->resize(600, 400);
        m_editor->show();
        // A failure here makes Qt Test skip the test function, so no test types into a window that
        // never appeared.
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    }
    void cleanup() { m_editor.reset(); }

    void bytesRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<QByteArray>("firstLine");
        // Mixes characters of one to four bytes and ends the first line with a combining accent
        // (CC 81), which must stay a character of its own after the e.
        const QByteArray page = u8("Zażółć gęślą jaźń → € Ж 😀 e\xCC\x81\r\n<p>ąę</p>\r\n");
        QTest::newRow("without a mark") << page << false << u8("Zażółć gęślą jaźń → € Ж 😀 e\xCC\x81");
        QTest::newRow("with a mark") << kMark + page << true << u8("Zażółć gęślą jaźń → € Ж 😀 e\xCC\x81");
        QTest::newRow("only a mark") << kMark << true << QByteArray();
        // The length 4 counts a, the NUL and the two bytes of ż.
        QTest::newRow("a NUL and no final line end") << QByteArray("a\0ż", 4) << false << QByteArray("a\0ż", 4);
    }
    void bytesRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, mark);
        QFETCH(QByteArray, firstLine);
        m_editor->loadText(bytes);
        QCOMPARE(m_editor->text(), bytes);
        QCOMPARE(m_editor->byteOrderMark(), mark);
        QCOMPARE(m_editor->lines().line(1), firstLine);
        // The mark is no character of the first line.
        QCOMPARE(m_editor->lineLength(1), QString::fromUtf8(firstLine).toUcs4().size());
    }

    void wholeDocumentsLargerThanAPieceKeepTheirCharacters()
    {
        // One repeat is 20 bytes, which divides no power of two. A cut at 1 MiB, for example,
        // would fall 16 bytes into a repeat, inside 😀, and both halves have to be joined again.
        QByteArray line = u8("żółw € Ж 😀 ");
        QByteArray bytes;
        while (bytes.size() < (3 << 20))
            bytes += line;
        m_editor->loadText(bytes);
        QCOMPARE(m_editor->text(), bytes);
    }

    void columnsCountCharacters()
    {
        m_editor->loadText(u8("ąę€Ж😀x\r\nb"));
        m_editor->setCaretXY({1, 6});
        QCOMPARE(m_editor->caretX(), 6);
        // Columns start at 1 and byte indexes at 0, so column 6 is the x, behind 13 bytes.
        QCOMPARE(m_editor->byteIndexOf({1, 6}), 2 + 2 + 3 + 2 + 4);
        QCOMPARE(m_editor->columnOfByte(1, 13), 6);
        // Byte 3 is the second byte of ę, and a byte inside a character maps to that character's
        // column.
        QCOMPARE(m_editor->columnOfByte(1, 3), 2);
        QCOMPARE(m_editor->byteIndexOf({1, 9}), 14 + 2);  // past the end: the columns beyond it
        // The reverse of the step above: the line ends at byte 14, column 7, and two bytes further
        // is column 9.
        QCOMPARE(m_editor->columnOfByte(1, 16), 9);
        QCOMPARE(m_editor->lineLength(1), 6);
        // The end column is exclusive, so columns 2 to 4 are selected.
        m_editor->setSelection({1, 2}, {1, 5});
        QCOMPARE(m_editor->selText(), u8("ę€Ж"));
        m_editor->setSelText(u8("→"));
        QCOMPARE(m_editor->text(), u8("ą→😀x\r\nb"));
        QCOMPARE(m_editor->caretX(), 3);
        m_editor->setCaretXY({1, 3});
        m_editor->setLineText(u8("ł"));
        QCOMPARE(m_editor->caretX(), 2);  // clamped to the new line's end in characters
    }

    void wordsAndBookmarksCountCharacters()
    {
        m_editor->loadText(u8("ąę żółw x"));
        // Column 6 is the ł in the middle of the word, though byte 6 would still be in its ż.
        QCOMPARE(m_editor->wordAtRowCol({1, 6}), u8("żółw"));
        m_editor->setBookmark(1, {1, 8});
        m_editor->setCaretXY({1, 1});
        QVERIFY(m_editor->gotoBookmark(1));
        QCOMPARE(m_editor->caretXY(), (BufferCoord{1, 8}));
    }

    void columnBlockTakesCharacters()
    {
        m_editor->loadText(u8("ąęa\r\nżźb\r\n"));
        m_editor->setSelectionMode(TSynEdit::SelectionMode::Column);
        // A block spanning columns 2 to 3 takes one character from each line, whatever its width
        // in bytes.
        m_editor->setSelection({1, 2}, {2, 3});
        QCOMPARE(m_editor->selText(), u8("ę\r\nź"));
        // Each pasted row replaces its own line's part of the block, and the caret ends behind the
        // last row: ż, Ж, Ж puts it at column 4.
        m_editor->setSelText(u8("€€\r\nЖЖ"));
        QCOMPARE(m_editor->text(), u8("ą€€a\r\nżЖЖb\r\n"));
        QCOMPARE(m_editor->caretXY(), (BufferCoord{2, 4}));
    }

    void windows1250TextGoesInAsUtf8()
    {
        QCOMPARE(m_editor->fromWindows1250(cp("żółw")), u8("żółw"));
        // Ж has no place in Windows-1250 and comes out as a question mark.
        QCOMPARE(m_editor->toWindows1250(u8("żółw Ж")), cp("żółw ?"));
        QCOMPARE(m_editor->typedText(cp("ąę")), u8("ąę"));
        m_editor->setByteForm(TSynEdit::ByteForm::Windows1250);
        // In the Windows-1250 form the same call returns the bytes unchanged.
        QCOMPARE(m_editor->fromWindows1250(cp("żółw")), cp("żółw"));
    }

    void changingTheFormKeepsTheCharacters()
    {
        m_editor->setByteForm(TSynEdit::ByteForm::Windows1250);
        m_editor->loadText(cp("żółw"));
        // Switching converts the text already loaded; the word rules from letters() have to follow
        // the new form too.
        m_editor->setByteForm(TSynEdit::ByteForm::Utf8);
        QCOMPARE(m_editor->text(), u8("żółw"));
        QVERIFY(m_editor->letters().utf8);
    }

    void typedKeysAndCommitsGoInAsUtf8_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("keys") << true;
        QTest::newRow("input-method commit") << false;
    }
    void typedKeysAndCommitsGoInAsUtf8()
    {
        QFETCH(bool, byKeys);
        QList<char> seen;
        connect(m_editor.get(), &TSynEdit::keyPressed, m_editor.get(), [&seen](char &key) { seen.append(key); });
        m_editor->loadText(u8("€Ж"));
        m_editor->setCaretXY({1, 2});
        const QString typed = QString::fromUtf8("ąęЖ😀");
        if (byKeys) {
            vtest::typeKeys(m_editor.get(), QString::fromUtf8("ąęЖ"));
            // Sent as a single key event because the character is two UTF-16 units, which must not
            // be split over two events.
            QTest::sendKeyEvent(QTest::Press, m_editor.get(), Qt::Key_unknown, QString::fromUtf8("😀"), Qt::NoModifier);
        } else {
            vtest::commitText(m_editor.get(), typed);
        }
        QCOMPARE(m_editor->text(), u8("€ąęЖ😀Ж"));
        // The caret started at column 2 and passed four characters.
        QCOMPARE(m_editor->caretX(), 6);
        // The hook sees the Windows-1250 letters; what no 8-bit page holds passes by it.
        QCOMPARE(seen, (QList<char>{cp("ą")[0], cp("ę")[0]}));
    }

    void aHookChangingTheLetterTypesItsCharacter()
    {
        connect(m_editor.get(), &TSynEdit::keyPressed, m_editor.get(), [](char &key) {
            if (key == 'a')
                key = cp("ą")[0];
        });
        vtest::typeKeys(m_editor.get(), QStringLiteral("ab"));
        QCOMPARE(m_editor->text(), u8("ąb"));
    }

    void pastingKeepsEveryCharacter()
    {
        m_editor->loadText(u8("x"));
        QGuiApplication::clipboard()->setText(QString::fromUtf8("ż€Ж😀"));
        m_editor->setCaretXY({1, 2});
        m_editor->paste();
        QCOMPARE(m_editor->text(), u8("xż€Ж😀"));
        m_editor->selectAll();
        m_editor->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8("xż€Ж😀"));
    }

    void searchFoldsEveryScript_data()
    {
        using O = TSynEdit;
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("search");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<TSynEdit::SearchOptions>("options");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("result");
        const TSynEdit::SearchOptions all = O::Replace | O::ReplaceAll | O::EntireScope;
        QTest::newRow("Polish, any case")
            << u8("€ żółw ŻÓŁW Żółw") << u8("ŻÓŁW") << u8("jeż") << all << 3 << u8("€ jeż jeż jeż");
        QTest::newRow("Polish, match case")
            << u8("€ żółw ŻÓŁW") << u8("żółw") << u8("jeż") << (all | O::MatchCase) << 1 << u8("€ jeż ŻÓŁW");
        QTest::newRow("Cyrillic, any case") << u8("Жук жук") << u8("ЖУК") << u8("x") << all << 2 << u8("x x");
        // ż and Ж count as letters, so żkot and kotЖ are no whole words and only the first and
        // last kot match.
        QTest::newRow("whole words of any script")
            << u8("kot żkot kotЖ kot") << u8("kot") << u8("X") << (all | O::WholeWord) << 2 << u8("X żkot kotЖ X");
        QTest::newRow("whole words, match case")
            << u8("kot żkot kot") << u8("kot") << u8("X") << (all | O::WholeWord | O::MatchCase) << 2 << u8("X żkot X");
        // TypedText says that both the search and the replacement are Windows-1250 bytes, while
        // the document stays UTF-8.
        QTest::newRow("typed search in Windows-1250")
            << u8("😀 żółw") << cp("ŻÓŁW") << cp("łoś") << (all | O::TypedText) << 1 << u8("😀 łoś");
        // Without ReplaceAll a single match is replaced, and going backwards over the entire scope
        // makes it the last one.
        QTest::newRow("backwards, one, any case")
            << u8("żółw 😀 ŻÓŁW x") << u8("Żółw") << u8("jeż") << (O::Replace | O::Backwards | O::EntireScope) << 1
            << u8("żółw 😀 jeż x");
        QTest::newRow("one by one after a 4-byte character")
            << u8("😀ab ab") << u8("AB") << u8("€") << (O::Replace | O::EntireScope) << 1 << u8("😀€ ab");
    }
    void searchFoldsEveryScript()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, search);
        QFETCH(QByteArray, replacement);
        QFETCH(TSynEdit::SearchOptions, options);
        QFETCH(int, count);
        QFETCH(QByteArray, result);
        m_editor->loadText(text);
        QCOMPARE(m_editor->searchReplace(search, replacement, options), count);
        QCOMPARE(m_editor->text(), result);
        m_editor->undo();  // the whole run is one step
        QCOMPARE(m_editor->text(), text);
    }

    void aFoundMatchIsSelected()
    {
        m_editor->loadText(u8("ąę Ж żółw"));
        // Without Replace the count is still 1, and the match is left selected, starting at
        // character column 6 rather than byte 8.
        QCOMPARE(m_editor->searchReplace(u8("ŻÓŁW"), {}, TSynEdit::EntireScope), 1);
        QCOMPARE(m_editor->selText(), u8("żółw"));
        QCOMPARE(m_editor->selStart(), (BufferCoord{1, 6}));
    }
};

VORNIK_TEST_MAIN(TestUtf8Form)
#include "tst_utf8_form.moc"

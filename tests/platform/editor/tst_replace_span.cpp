// Replacing a span of the text: the caret, the selection and the bookmarks stay on the text
// around it, and one undo puts the text back; places of byte offsets in both byte forms.
#include "platform/editor/synedit.h"
#include "support/test_environment.h"

#include <memory>

// Checks replaceSpan and coordOfOffset on a shown editor that init builds before each test and
// cleanup destroys. The first test loads text, selects a word, sets a bookmark on the line below,
// turns two byte offsets into coordinates and replaces what lies between them. The second is fed
// by its _data slot, whose rows carry the byte form as a registered metatype.
Q_DECLARE_METATYPE(TSynEdit::ByteForm)

class TestReplaceSpan : public QObject {
    Q_OBJECT

    std::unique_ptr<TSynEdit> m_editor;

private slots:
    void init()
    {
        m_editor = std::make_unique<TSynEdit>();
        m_editor->resize(600, 400);
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    }
    void cleanup() { m_editor.reset(); }

    void keepsSelectionAndBookmarks()
    {
        const QByteArray text = "<style>old</style>\r\nkeep SEL here\r\nend";
        m_editor->loadText(text);
        m_editor->setSelection({2, 6}, {2, 9});
        m_editor->setBookmark(1, {3, 2});
        // Offsets count from 0 and columns from 1: the opening tag fills bytes 0 to 6, so offset 7
        // is column 8.
        const BufferCoord od = m_editor->coordOfOffset(text, 7);
        const BufferCoord doo = m_editor->coordOfOffset(text, 10);
        QCOMPARE(od, (BufferCoord{1, 8}));
        m_editor->replaceSpan(od, doo, "\r\np {}\r\n");
        QCOMPARE(m_editor->text(), QByteArray("<style>\r\np {}\r\n</style>\r\nkeep SEL here\r\nend"));
        QCOMPARE(m_editor->selText(), QByteArray("SEL"));
        QCOMPARE(m_editor->selStart(), (BufferCoord{4, 6}));
        BufferCoord mark;
        QVERIFY(m_editor->getBookmark(1, mark));
        QCOMPARE(mark.line, 5);
        m_editor->undo();
        QCOMPARE(m_editor->text(), text);
    }

    void placesOfOffsets_data()
    {
        QTest::addColumn<TSynEdit::ByteForm>("forma");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        const auto cp = TSynEdit::ByteForm::Windows1250;
        const auto u8 = TSynEdit::ByteForm::Utf8;
        QTest::newRow("start") << cp << QByteArray("ab\r\ncd") << 0 << 1 << 1;
        QTest::newRow("after CR LF") << cp << QByteArray("ab\r\ncd") << 5 << 2 << 2;
        QTest::newRow("after LF") << cp << QByteArray("ab\ncd\nef") << 7 << 3 << 2;
        QTest::newRow("after CR") << cp << QByteArray("ab\rcd") << 4 << 2 << 2;
        QTest::newRow("8-bit letter") << cp << QByteArray("\xb9x") << 1 << 1 << 2;
        QTest::newRow("UTF-8 letter") << u8 << QByteArray("\xc4\x85x\r\n\xc4\x85y") << 7 << 2 << 2;
    }
    void placesOfOffsets()
    {
        QFETCH(TSynEdit::ByteForm, forma);
        QFETCH(QByteArray, text);
        QFETCH(int, offset);
        QFETCH(int, line);
        QFETCH(int, column);
        m_editor->setByteForm(forma);
        m_editor->loadText(text);
        QCOMPARE(m_editor->coordOfOffset(text, offset), (BufferCoord{line, column}));
    }
};

VORNIK_TEST_MAIN(TestReplaceSpan)
#include "tst_replace_span.moc"

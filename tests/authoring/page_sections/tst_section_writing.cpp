// The BODY and META sections written into a real editor: in place, as one undo step.
#include "authoring/page_sections/section_writing.h"
#include "platform/editor/synedit.h"
#include "support/test_environment.h"

#include <QTest>

using namespace authoring;

// The two writers run on a bare TSynEdit with no window or dialog, so each test sees just the edit
// itself: the text, the caret, the undo step and the returned flag.
class TestSectionWriting : public QObject {
    Q_OBJECT
private slots:
    void bodyReplacesTheFirstTagKeepingTheCaret()
    {
        TSynEdit editor;
        editor.setText("<html><head></head>\r\n<body text=\"a\">\r\n<p>x</p>\r\n<body>");
        editor.setCaretXY({3, 4});
        PolaBODY pola;
        pola.wartosci[1] = "#FFFFFF";
        QVERIFY(zapiszSekcjeBODY(editor, pola, true, WielkoscLiter::Male));
        QCOMPARE(editor.text(), QByteArray("<html><head></head>\r\n<body bgcolor=\"#FFFFFF\">\r\n<p>x</p>\r\n<body>"));
        QCOMPARE(editor.caretXY(), (BufferCoord{3, 4}));
        // A single undo restores the old tag, so removing it and inserting the new one count as
        // one step.
        editor.undo();
        QCOMPARE(editor.text(), QByteArray("<html><head></head>\r\n<body text=\"a\">\r\n<p>x</p>\r\n<body>"));
    }

    void bodyAtTheCaretOfAnEmptyDocument()
    {
        TSynEdit editor;
        QVERIFY(zapiszSekcjeBODY(editor, {}, false, WielkoscLiter::Wielkie));
        QCOMPARE(editor.text(), QByteArray("<BODY>"));
    }

    void metaAfterHeadAndNothingWhenReadOnly()
    {
        TSynEdit editor;
        editor.setText("<html><head>\r\n</head>");
        PolaMETA pola;
        pola.autor = "Jan";
        editor.setReadOnly(true);
        // If this refused call had written anyway, the comparison after the second call would show
        // two META lines.
        QVERIFY(!zapiszSekcjeMETA(editor, pola, false, {}, {}));
        editor.setReadOnly(false);
        QVERIFY(zapiszSekcjeMETA(editor, pola, false, {}, {}));
        QCOMPARE(editor.text(), QByteArray("<html><head>\r\n<meta name=\"author\" content=\"Jan\">\r\n</head>"));
        // Read back and written again: still one block.
        QVERIFY(!zapiszSekcjeMETA(editor, pola, true, {}, {}));
        QCOMPARE(editor.text(), QByteArray("<html><head>\r\n<meta name=\"author\" content=\"Jan\">\r\n</head>"));
    }
};

VORNIK_TEST_MAIN(TestSectionWriting)
#include "tst_section_writing.moc"

// The typing handlers of the main window on its real editors: keys and input-method commits
// through key press, change and status, the typed-character count, the modified mark and
// the hard wrap made after the change.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "shell/code_pages/code_pages.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"
#include "shell/timer/timer_controller.h"
#include "support/shown_main_window.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QLineEdit>
#include <QtTest>

using vtest::commitText;
using vtest::typeKeys;

// Every test gets a window of its own: init() builds and shows it, cleanup() destroys it, so
// settings switched off or margins set in one test don't reach the next.
class TestMainWindowTyping : public QObject {
    Q_OBJECT

    std::unique_ptr<vtest::ShownMainWindow> m_shown;
    // Borrowed from m_shown, so it is usable between init() and cleanup() and must not be deleted
    // here.
    TMGlowny *m_window = nullptr;

    // Goes through the window's own command for a new document, then sets the type directly. The
    // typing handlers have to see that type when the keys arrive, so call this before typing.
    TEdytor &newDocument(int type)
    {
        vtest::choose(m_window->OpcNowy);
        TEdytor *doc = m_window->AktualnyDokument();
        doc->TypPliku = type;
        return *doc;
    }

private slots:
    void init()
    {
        m_shown = std::make_unique<vtest::ShownMainWindow>();
        m_window = &m_shown->window();
    }
    void cleanup() { m_shown.reset(); }

    void slashAfterLessThanClosesTheOpenElement()
    {
        TEdytor &doc = newDocument(0);
        TSynEdit *e = doc.Edytor;
        e->setText("<ul>\r\n<li>one\r\n");
        e->setCaretXY({3, 1});
        // Two steps: "<" first becomes the pair "<>" with the caret inside, then "/" completes the
        // name and uses the ">" already there. The open <li> is passed over and <ul> is closed.
        typeKeys(e, "</");
        QCOMPARE(e->text(), QByteArray("<ul>\r\n<li>one\r\n</ul>"));
        QCOMPARE(e->caretXY(), (BufferCoord{3, 6}));
        e->undo();  // the completion is one step; the "<>" pair stays
        QCOMPARE(e->text(), QByteArray("<ul>\r\n<li>one\r\n<>"));
        QCOMPARE(e->caretX(), 2);

        // In an HTML document the name takes the tag case.
        TEdytor &html = newDocument(1);
        html.Edytor->setText("<table><tr><td>x");
        // The line has 16 characters, so column 17 is just past its end.
        html.Edytor->setCaretXY({1, 17});
        typeKeys(html.Edytor, "</");
        QCOMPARE(html.Edytor->text(), QByteArray("<table><tr><td>x</TD>"));
        // This switch stops the completion alone. "<" is still paired, so the plain "/" lands
        // inside it and gives "</>".
        m_window->ustawienia().Konf_AutoZamykanie = false;
        typeKeys(html.Edytor, "</");
        QCOMPARE(html.Edytor->text(), QByteArray("<table><tr><td>x</TD></>"));
    }

    // Declarations, comments, processing instructions and void elements are never closed.
    void slashPassesOverWhatIsNoOpenElement_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("typed");
        // The paragraph is closed and the doctype is no element, so nothing is left to close and
        // "/" stays as typed inside the "<>" pair.
        QTest::newRow("doctype") << QByteArray("<!DOCTYPE html>\r\n<p>a</p>\r\n") << QByteArray("</>");
        QTest::newRow("pi and comment") << QByteArray("<!DOCTYPE html>\r\n<html>\r\n<?php echo 1; ?>\r\n<!-- c -->\r\n")
                                        << QByteArray("</html>");
        QTest::newRow("void") << QByteArray("<video><source src=\"a.webm\"><track src=\"a.vtt\"><wbr>\r\n")
                              << QByteArray("</video>");
    }
    void slashPassesOverWhatIsNoOpenElement()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, typed);
        TEdytor &doc = newDocument(0);
        TSynEdit *e = doc.Edytor;
        e->setText(text);
        e->setCaretXY({int(text.count('\n')) + 1, 1});
        typeKeys(e, "</");
        QCOMPARE(e->text(), text + typed);
    }

    void polishLettersBecomeTheDocumentsOwn()
    {
        TEdytor &doc = newDocument(1);
        m_window->Zmien_Kodowanie(shell::codepages::Ibm852);
        // One letter comes as an input-method commit and the next as a key press, because both
        // routes must convert it.
        commitText(doc.Edytor, QString::fromUtf8("ą"));
        typeKeys(doc.Edytor, QString::fromUtf8("Ć"));
        QCOMPARE(doc.Edytor->text(), QByteArray("\xA5\x8F"));
        // Changing the code page leaves the two bytes already typed alone; the next letter loses
        // its mark and becomes a plain "z".
        m_window->Zmien_Kodowanie(shell::codepages::BezPolskich);
        commitText(doc.Edytor, QString::fromUtf8("ż"));
        QCOMPARE(doc.Edytor->text(), QByteArray("\xA5\x8Fz"));
    }

    void everyKeyIsCountedAndTheChangeTracked()
    {
        TEdytor &doc = newDocument(6);
        TSynEdit *e = doc.Edytor;
        QVERIFY(!doc.Modyfikowany);
        // These start away from the values checked below, so the checks prove that typing reset
        // them.
        doc.ZaznaczonaLinia = 1;
        doc.AktywnaLinia = 1;
        m_window->czas().StanCzasu.idleTicks = 7;
        typeKeys(e, "echo time(");
        QCOMPARE(e->text(), QByteArray("echo time();"));
        QCOMPARE(e->caretX(), 11);
        QTest::keyClick(e, Qt::Key_Backspace);
        typeKeys(e, "\r");
        // Ten typed characters, Backspace and Enter make 12. The ");" that the pairing added is
        // not counted.
        QCOMPARE(doc.IloscZnakow, 12);
        const auto *shown = m_window->findChild<QLineEdit *>(QStringLiteral("ANR10"));
        QVERIFY(shown);
        QCOMPARE(shown->text(), QStringLiteral("12"));
        QVERIFY(doc.Modyfikowany);
        QCOMPARE(doc.ZaznaczonaLinia, -1);
        QCOMPARE(doc.AktywnaLinia, -1);
        QCOMPARE(m_window->czas().StanCzasu.idleTicks, 0);
        QVERIFY(m_window->czas().StanCzasu.changedForPreview);
    }

    void hardWrapFollowsTheChange()
    {
        m_window->ustawienia().KonfZawijacW = true;
        m_window->ustawienia().KonfPMargSize = 10;
        TEdytor &doc = newDocument(0);
        TSynEdit *e = doc.Edytor;
        typeKeys(e, "abcd efgh ijkl");
        // The wrap follows the change, so the check lets events run until the text matches.
        QTRY_COMPARE(e->text(), QByteArray("abcd efgh\r\nijkl"));
        QCOMPARE(e->caretXY(), (BufferCoord{2, 5}));
        // A line of letters without a blank stays whole.
        typeKeys(e, "\rabcdefghijklmnopqrst");
        // Gives a pending wrap its chance to run; otherwise the next check could pass merely
        // because it came too early.
        QApplication::processEvents();
        QCOMPARE(e->lines().line(3), QByteArray("abcdefghijklmnopqrst"));
    }

    void longLinesWidenTheEditor()
    {
        TEdytor &doc = newDocument(0);
        TSynEdit *e = doc.Edytor;
        e->setText(QByteArray(750, 'x'));
        e->setCaretXY({1, 751});
        typeKeys(e, "y");
        // With "y" the line has 751 characters, and the range must reach at least 100 beyond that.
        QVERIFY(e->maxLeftChar() >= 851);
    }
};

VORNIK_TEST_MAIN(TestMainWindowTyping)
#include "tst_main_window_typing.moc"

// The typing handlers of the main window on its real editors: keys and input-method commits
// through key press, change and status, the typed-character count, the modified mark and
// the hard wrap made after the change.
#include "platform/editor/synedit.h"
#include "shell/code_pages/code_pages.h"
#include "shell/documents/tedytor.h"
#include "shell/main_window/tmglowny.h"
#include "support/dialog_script.h"
#include "support/test_environment.h"

#include <QInputMethodEvent>
#include <QtTest>
#include <optional>

namespace {

void type(QWidget *widget, const QString &text)
{
    for (const QChar ch : text) {
        const Qt::Key key = ch == u'\r' ? Qt::Key_Return : Qt::Key(ch.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(ch), Qt::NoModifier);
    }
}

void commit(QWidget *widget, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class TestMainWindowTyping : public QObject {
    Q_OBJECT

    std::optional<vtest::DialogScript> m_dialogs;
    std::unique_ptr<vtest::TestEnvironment> m_env;
    std::unique_ptr<TMGlowny> m_window;

    TEdytor &newDocument(int type)
    {
        m_window->OpcNowyExecute(m_window->OpcNowy);
        TEdytor *doc = m_window->AktualnyDokument();
        doc->TypPliku = type;
        return *doc;
    }

private slots:
    void init()
    {
        m_dialogs.emplace();
        m_env = std::make_unique<vtest::TestEnvironment>();
        m_window = std::make_unique<TMGlowny>(QStringList());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        if (m_window)
            m_window->OpcZamknijWszystkieExecute(nullptr);
        m_window.reset();
        m_env.reset();
        m_dialogs.reset();
    }

    void slashAfterLessThanClosesTheOpenElement()
    {
        TEdytor &doc = newDocument(0);
        TSynEdit *e = doc.Edytor;
        e->setText("<ul>\r\n<li>one\r\n");
        e->setCaretXY({3, 1});
        type(e, "</");
        QCOMPARE(e->text(), QByteArray("<ul>\r\n<li>one\r\n</ul>"));
        QCOMPARE(e->caretXY(), (BufferCoord{3, 6}));
        e->undo();  // the completion is one step; the "<>" pair stays
        QCOMPARE(e->text(), QByteArray("<ul>\r\n<li>one\r\n<>"));
        QCOMPARE(e->caretX(), 2);

        // In an HTML document the name takes the tag case.
        TEdytor &html = newDocument(1);
        html.Edytor->setText("<table><tr><td>x");
        html.Edytor->setCaretXY({1, 17});
        type(html.Edytor, "</");
        QCOMPARE(html.Edytor->text(), QByteArray("<table><tr><td>x</TD>"));
        m_window->Konf_AutoZamykanie = false;
        type(html.Edytor, "</");
        QCOMPARE(html.Edytor->text(), QByteArray("<table><tr><td>x</TD></>"));
    }

    void polishLettersBecomeTheDocumentsOwn()
    {
        TEdytor &doc = newDocument(1);
        m_window->Zmien_Kodowanie(shell::codepages::Ibm852);
        commit(doc.Edytor, QString::fromUtf8("ą"));
        type(doc.Edytor, QString::fromUtf8("Ć"));
        QCOMPARE(doc.Edytor->text(), QByteArray("\xA5\x8F"));
        m_window->Zmien_Kodowanie(shell::codepages::BezPolskich);
        commit(doc.Edytor, QString::fromUtf8("ż"));
        QCOMPARE(doc.Edytor->text(), QByteArray("\xA5\x8Fz"));
    }

    void everyKeyIsCountedAndTheChangeTracked()
    {
        TEdytor &doc = newDocument(6);
        TSynEdit *e = doc.Edytor;
        QVERIFY(!doc.Modyfikowany);
        doc.ZaznaczonaLinia = 1;
        doc.AktywnaLinia = 1;
        m_window->StanCzasu.idleTicks = 7;
        type(e, "echo time(");
        QCOMPARE(e->text(), QByteArray("echo time();"));
        QCOMPARE(e->caretX(), 11);
        QTest::keyClick(e, Qt::Key_Backspace);
        type(e, "\r");
        QCOMPARE(doc.IloscZnakow, 12);
        QVERIFY(doc.Modyfikowany);
        QCOMPARE(doc.ZaznaczonaLinia, -1);
        QCOMPARE(doc.AktywnaLinia, -1);
        QCOMPARE(m_window->StanCzasu.idleTicks, 0);
        QVERIFY(m_window->StanCzasu.changedForPreview);
    }

    void hardWrapFollowsTheChange()
    {
        m_window->KonfZawijacW = true;
        m_window->KonfPMargSize = 10;
        TEdytor &doc = newDocument(0);
        TSynEdit *e = doc.Edytor;
        type(e, "abcd efgh ijkl");
        QTRY_COMPARE(e->text(), QByteArray("abcd efgh\r\nijkl"));
        QCOMPARE(e->caretXY(), (BufferCoord{2, 5}));
        // A line of letters without a blank stays whole.
        type(e, "\rabcdefghijklmnopqrst");
        QApplication::processEvents();
        QCOMPARE(e->lines().line(3), QByteArray("abcdefghijklmnopqrst"));
    }

    void longLinesWidenTheEditor()
    {
        TEdytor &doc = newDocument(0);
        TSynEdit *e = doc.Edytor;
        e->setText(QByteArray(750, 'x'));
        e->setCaretXY({1, 751});
        type(e, "y");
        QVERIFY(e->maxLeftChar() >= 851);
    }
};

VORNIK_TEST_MAIN(TestMainWindowTyping)
#include "tst_main_window_typing.moc"

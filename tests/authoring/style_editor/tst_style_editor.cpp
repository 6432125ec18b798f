// The style editor window offscreen: controls and the pane kept in step, the new class of
// Tag 2 written into the document as one undo step that leaves its selection alone, the
// colour buttons, Enter in the pane, the picture dialog's style button, and command 3008
// from its menu item.
#include "app/main_window/tmglowny.h"
#include "authoring/insertion/design_page.h"
#include "authoring/picture_dialog/twstawrysunek.h"
#include "authoring/style_editor/tstyle.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "support/dialog_item.h"
#include "support/dialog_script.h"
#include "support/document_editor.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// Fills in the document alone; tests that need a design page or a palette add it to their copy.
// The context keeps a pointer, so d has to outlive it and the windows built from it.
authoring::KontekstWstawiania kontekst(vtest::DocumentEditor &d)
{
    authoring::KontekstWstawiania k;
    k.dokument = &d.document();
    return k;
}

void wybierz(TStyle &okno, const QString &selektor)
{
    // An exact match keeps "a" from also finding "a:active". A failed check returns from this
    // helper but not from the test, which then goes on with the earlier selection.
    const auto l = okno.ListBox3->findItems(selektor, Qt::MatchExactly);
    QVERIFY(!l.isEmpty());
    okno.ListBox3->setCurrentItem(l.first());
}

// Runs f on the style editor once it shows modally.
void gdyPokazany(std::function<void(TStyle &)> f)
{
    // The timer fires once an event loop runs, which is the modal window's own loop. So this has
    // to be called before the call that opens the editor, as that one blocks until the window
    // closes. When another kind of modal window is active, f is not run.
    QTimer::singleShot(0, [f] {
        if (auto *okno = qobject_cast<TStyle *>(QApplication::activeModalWidget()))
            f(*okno);
    });
}

// A design page that shows and hands its HTML back into the editor when asked.
class StronaWidoczna : public authoring::StronaProjektu {
public:
    // oddajKod loads a style sheet unlike anything the test put into the editor, so the pane shows
    // whether the page was asked before the document was read.
    explicit StronaWidoczna(TSynEdit &edytor) : m_edytor(edytor) {}
    bool widoczna() const override { return true; }
    QByteArray zaznaczonyHTML() const override { return {}; }
    void wklejHTML(const QByteArray &) override {}
    void oddajKod() override { m_edytor.loadText("<style>h2{color:red}</style>"); }

private:
    TSynEdit &m_edytor;
};

}  // namespace

// Most tests build the window directly over a bare document, which keeps the main window's
// settings out of the expected text. Tag 0 edits the document's style block, 1 returns the
// declarations of one element and 2 defines a new class.
class TestStyleEditor : public QObject {
    Q_OBJECT
private slots:
    void controlsAndPaneInStep()
    {
        vtest::TestEnvironment env;
        vtest::DocumentEditor d;
        d.editor().loadText("<html><head></head><body>x</body></html>");
        TStyle okno(kontekst(d), 0);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        wybierz(okno, QStringLiteral("p"));
        // Setting a control rewrites the pane at once, with the value in capitals.
        okno.ComboBox(1)->setEditText(QStringLiteral("bold"));
        QCOMPARE(okno.SynEdit1->text(), QByteArray("p {font-weight: BOLD;}\r\n"));
        // Text typed into the pane counts once the page changes.
        okno.SynEdit1->setText("p {font-weight: bold}\r\nH1 {Color: red}");
        okno.PageControl1->setCurrentIndex(1);
        QCOMPARE(okno.SynEdit1->text(), QByteArray("p {font-weight: BOLD;}\r\nh1 {color: RED;}\r\n"));
        wybierz(okno, QStringLiteral("h1"));
        // The selector's entry in the list takes the colour of its own rule, here the one just
        // typed into the pane.
        QCOMPARE(okno.ListBox3->currentItem()->foreground().color(), QColor(Qt::red));
        QTest::mouseClick(okno.PrzyciskOK, Qt::LeftButton);
        QCOMPARE(okno.result(), int(QDialog::Accepted));
        // The document had no style block, so a new one is put in front of the closing head tag.
        QCOMPARE(d.editor().text(), QByteArray("<html><head><style type=\"text/css\">\r\np {font-weight: BOLD;}\r\n"
                                               "h1 {color: RED;}\r\n</style>\r\n</head><body>x</body></html>"));
        QVERIFY(d.document().Modyfikowany);
    }

    void unmodelledTextSurvivesOk()
    {
        vtest::TestEnvironment env;
        vtest::DocumentEditor d;
        // Neither an id selector nor an at-rule goes into the rule table. Both must come back
        // exactly as typed, without the capitals and spacing that table rules get.
        const QByteArray tekst = "<style>\r\n#main{color:red}\r\n@media print{p{color:red}}\r\n</style>";
        d.editor().loadText(tekst);
        TStyle okno(kontekst(d), 0);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QTest::mouseClick(okno.PrzyciskOK, Qt::LeftButton);
        // The first OK leaves one more line break before the closing tag, since the sheet ends
        // with one and the block adds its own. The second pass shows that these do not pile up.
        const QByteArray wynik = "<style>\r\n#main{color:red}\r\n@media print{p{color:red}}\r\n\r\n</style>";
        QCOMPARE(d.editor().text(), wynik);
        // Again: nothing changes.
        d.document().Modyfikowany = false;
        TStyle znowu(kontekst(d), 0);
        znowu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&znowu));
        QTest::mouseClick(znowu.PrzyciskOK, Qt::LeftButton);
        QCOMPARE(d.editor().text(), wynik);
        QVERIFY(!d.document().Modyfikowany);
    }

    void fontListAndNewSelector()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogi;
        // The answer is queued before the click, because the name prompt takes it while the click
        // is being handled.
        dialogi->inputs << QStringLiteral("Moja");
        vtest::DocumentEditor d;
        TStyle okno(kontekst(d), 0);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QTest::mouseClick(okno.Button3, Qt::LeftButton);
        QCOMPARE(dialogi->calls.first().caption, QStringLiteral("Nowy znacznik"));
        // "Moja" is typed without a dot and in mixed case; the new rule becomes a lower-case class
        // and is selected straight away.
        QCOMPARE(okno.ListBox3->currentItem()->text(), QStringLiteral(".moja"));
        // Row 0 is the empty entry, so at least one font is needed or the next lines would have no
        // item to use.
        QVERIFY(okno.ListBox1->count() > 1);
        okno.ListBox1->setCurrentRow(1);
        const QString czcionka = okno.ListBox1->item(1)->text();
        // znajdz gives an index into the list that Selektory returns. The stored value is compared
        // in capitals, as the rule table keeps it.
        QCOMPARE(okno.Selektory().Selektory()[okno.Selektory().znajdz(QStringLiteral(".moja"))].wartosc(
                     QStringLiteral("font-family")),
                 authoring::wielkieWartosci(czcionka));
        // The empty item removes font-family. That was the rule's sole property, and a rule
        // without properties is not written, so the pane is empty.
        okno.ListBox1->setCurrentRow(0);  // the empty first item
        QCOMPARE(okno.SynEdit1->text(), QByteArray());
    }

    // The design page hands its HTML back first, so the editor reads what the page holds.
    void designPageIsTakenBackFirst()
    {
        vtest::TestEnvironment env;
        vtest::DocumentEditor d;
        // This text has no style block; had it been read, the pane could not show the h2 rule.
        d.editor().loadText("<p>old</p>");
        StronaWidoczna strona(d.editor());
        authoring::KontekstWstawiania k = kontekst(d);
        k.projekt = &strona;
        TStyle okno(k, 0);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QCOMPARE(okno.SynEdit1->text(), QByteArray("h2 {color: RED;}\r\n"));
    }

    void readOnlyDocumentIsNotRewritten()
    {
        vtest::TestEnvironment env;
        vtest::DocumentEditor d;
        d.editor().loadText("<p>x</p>");
        // The flag is set before the window is built. The edit and OK go through as usual, and the
        // document's text must still be unchanged.
        d.document().TylkoDoOdczytu = true;
        TStyle okno(kontekst(d), 0);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        wybierz(okno, QStringLiteral("p"));
        okno.ComboBox(1)->setEditText(QStringLiteral("bold"));
        QTest::mouseClick(okno.PrzyciskOK, Qt::LeftButton);
        QCOMPARE(d.editor().text(), QByteArray("<p>x</p>"));
    }

    void emptyClassNameClosesTheForm()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogi;
        // An empty answer stands for a cancelled or blank name.
        dialogi->inputs << QString();
        vtest::DocumentEditor d;
        d.editor().loadText("<p>x</p>");
        // No handler is queued for the editor window, so this call returns by itself just because
        // the form closes on the empty name. The empty result tells the caller that there is no
        // class to use.
        QCOMPARE(authoring::definiujStyl(kontekst(d), nullptr, QStringLiteral("a"), 2), QString());
        QCOMPARE(d.editor().text(), QByteArray("<p>x</p>"));
        QCOMPARE(dialogi->calls.size(), 1);
        QCOMPARE(dialogi->calls.first().caption, QStringLiteral("Nowa klasa"));
    }

    void newClassKeepsSelectionAndBookmark()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogi;
        dialogi->inputs << QStringLiteral("Nowa klasa");
        vtest::DocumentEditor d;
        const QByteArray tekst =
            "<html><head><style>\r\np{color:red}\r\n</style></head>\r\n<body>\r\nword\r\n</body></html>";
        d.editor().loadText(tekst);
        d.editor().setSelection({5, 1}, {5, 5});
        d.editor().setBookmark(3, {6, 1});
        // Queued first, because definiujStyl shows the editor modally and does not return until it
        // is closed.
        gdyPokazany([](TStyle &okno) {
            okno.ComboBox(1)->setEditText(QStringLiteral("bold"));
            QTest::mouseClick(okno.PrzyciskOK, Qt::LeftButton);
        });
        QCOMPARE(authoring::definiujStyl(kontekst(d), nullptr, QStringLiteral("a"), 2), QStringLiteral("nowa_klasa"));
        // The whole sheet is written again, so the old p rule changes its form as well. The block
        // gains two lines, the new class and a blank one.
        QCOMPARE(d.editor().text(), QByteArray("<html><head><style>\r\np {color: RED;}\r\n.nowa_klasa {font-weight: "
                                               "BOLD;}\r\n\r\n</style></head>\r\n<body>\r\nword\r\n</body></html>"));
        QCOMPARE(d.editor().selText(), QByteArray("word"));
        BufferCoord znak;
        QVERIFY(d.editor().getBookmark(3, znak));
        QCOMPARE(znak.line, 8);
        // A single undo has to bring back the old text in full, including the p rule as it was
        // first typed.
        d.editor().undo();
        QCOMPARE(d.editor().text(), tekst);
    }

    void colourButtons()
    {
        vtest::TestEnvironment env;
        vtest::DocumentEditor d;
        // One answer for each click to come, in order. The empty string plays a cancelled palette,
        // and an exhausted list answers the same.
        QStringList wybory{QStringLiteral("#FF0000"), QStringLiteral("#00FF00"), QString()};
        authoring::KontekstWstawiania k = kontekst(d);
        k.paleta = [&wybory] { return wybory.isEmpty() ? QString() : wybory.takeFirst(); };
        TStyle okno(k, 1, QStringLiteral("font"));
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // With Tag 1 the window edits the one element it was given, so another selector cannot be
        // picked.
        QVERIFY(!okno.ListBox3->isEnabled());
        QTest::mouseClick(okno.SpeedButton3, Qt::LeftButton);
        QTest::mouseClick(okno.SpeedButton4, Qt::LeftButton);
        QTest::mouseClick(okno.SpeedButton4, Qt::LeftButton);  // cancelled: the background stays
        // Each button sets its own property, and the third answer, being empty, must not clear the
        // background.
        QCOMPARE(okno.SynEdit1->text(), QByteArray("font {color: #FF0000;background: #00FF00;}\r\n"));
        QCOMPARE(okno.Shape3->palette().color(QPalette::Window), QColor(Qt::red));
        QTest::mouseClick(okno.PrzyciskOK, Qt::LeftButton);
        // For Tag 1 the result is a plain list of declarations without selector or braces, each
        // followed by a semicolon and a space, ready for a style attribute.
        QCOMPARE(okno.Wynik, QStringLiteral("color: #FF0000; background: #00FF00; "));
    }

    void enterInThePaneAddsALine()
    {
        vtest::TestEnvironment env;
        vtest::DocumentEditor d;
        TStyle okno(kontekst(d), 0);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        okno.PageControl1->setCurrentIndex(4);
        okno.SynEdit1->setFocus();
        // The Enter has to reach the pane as a line break. Were the window's OK button to take it,
        // the window would close and the check of isVisible would fail.
        vtest::typeKeys(okno.SynEdit1, QStringLiteral("p\r"));
        QCOMPARE(okno.SynEdit1->text(), QByteArray("p\r\n"));
        QVERIFY(okno.isVisible());
        // Escape is sent to the list and not to the pane. It closes the window and leaves Wynik
        // empty, although the pane held text.
        vtest::pressKey(okno.ListBox3, Qt::Key_Escape);
        QVERIFY(!okno.isVisible());
        QCOMPARE(okno.Wynik, QString());
    }

    void pictureDialogStyleButton()
    {
        vtest::TestEnvironment env;
        vtest::DocumentEditor d;
        TWstawRysunek rysunek(kontekst(d));
        rysunek.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rysunek));
        QVERIFY(rysunek.SpeedButton5->isEnabled());
        QVERIFY(rysunek.SpeedButton6->isEnabled());
        // Queued before the click on SpeedButton5, which blocks while the style editor is open.
        gdyPokazany([](TStyle &okno) {
            QCOMPARE(okno.Tag, 1);
            QCOMPARE(okno.ListBox3->currentItem()->text(), QStringLiteral("img"));
            // The value has no unit and none is added: "2" comes back as "border-width: 2; ".
            okno.ComboBox(30)->setEditText(QStringLiteral("2"));
            QTest::mouseClick(okno.PrzyciskOK, Qt::LeftButton);
        });
        QTest::mouseClick(rysunek.SpeedButton5, Qt::LeftButton);
        // The picture dialog takes over the editor's result unchanged, with its trailing space.
        QCOMPARE(rysunek.Edit8->text(), QStringLiteral("border-width: 2; "));
    }

    // "Definiuj style" opens the editor of command 3008; while it is open the focus stays.
    void menuItemOpensTheEditor()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogi;
        TMGlowny window({QStringLiteral("vornik")});
        window.show();
        QVERIFY(vtest::startedUp(window));
        vtest::editorWith(window, "<p>a</p>");
        bool otwarty = false;
        // Starts at a value that no mode uses, so a 0 afterwards shows that the handler really
        // ran.
        int tag = -1;
        vtest::wOknie<TStyle>(window, "MPol3008", [&](TStyle *okno) {
            // Read while the window is open and checked after it has closed, because a failed
            // check in here would leave the window waiting.
            otwarty = authoring::edytorStyluOtwarty();
            tag = okno->Tag;
            wybierz(*okno, QStringLiteral("p"));
            okno->ComboBox(2)->setEditText(QStringLiteral("italic"));
            QTest::mouseClick(okno->PrzyciskOK, Qt::LeftButton);
        });
        QVERIFY(otwarty);
        QCOMPARE(tag, 0);
        QVERIFY(!authoring::edytorStyluOtwarty());
        // Opened through the main window, the block has capital tags and an indent of two spaces,
        // unlike the blocks written from the bare context above. Without a head in the document it
        // goes to the very start.
        QCOMPARE(window.AktualnyEdytor()->text(),
                 QByteArray("  <STYLE TYPE=\"text/css\">\r\n  p {font-style: ITALIC;}\r\n  </STYLE>\r\n<p>a</p>"));
    }
};

VORNIK_TEST_MAIN(TestStyleEditor)
#include "tst_style_editor.moc"

// The tag inspector and the hint list in the main window, offscreen, with the shipped tag
// database: rows for the tag at the caret, their write-back, and taking hint-list entries.
#include "app/main_window/tmglowny.h"
#include "authoring/hint_list/hint_list_controller.h"
#include "authoring/hint_list/hint_list_widget.h"
#include "authoring/inspector/caret_tag.h"
#include "authoring/inspector/inspector_controller.h"
#include "authoring/inspector/inspector_rows.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "support/dialog_script.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <optional>

using authoring::PanelInspektora;
using authoring::TPozycja;

namespace {

// Runs the real main window and follows the route from the caret to the tag tools and back.
// AnalizaTAG finds the tag at the caret, then fills the inspector panel Ramka with the tag's
// attributes and the list PoleHint with entries to insert. Changing a row rewrites the editor
// line, and taking an entry inserts its text at the caret. Each test builds its own environment
// and window and waits for startup before it fills an editor. Inspector rows count from 1, so a
// result of 0 here means the tag has no such row; list entries count from 0.
int rowOf(const PanelInspektora &panel, const QString &attribute)
{
    for (int n = 1; n <= panel.IloscPozycji(); ++n)
        if (panel.pozycja(n).Atrybut == attribute)
            return n;
    return 0;
}

// Puts the caret right before the first `before` after `from` on line `line` and runs the tag step.
void caretAt(TMGlowny &window, int line, const QByteArray &before, int from = 0)
{
    TSynEdit *editor = window.AktualnyEdytor();
    // A text that is not found gives index -1 and so column 0, which the check below rejects.
    const int column = int(editor->lines().line(line).indexOf(before, from)) + 1;
    // A failure returns from this helper alone: it is recorded, but the calling test carries on
    // with the caret where it was.
    QVERIFY(column > 0);
    editor->setCaretXY({line, column});
    window.AnalizaTAG();
}

bool caretInTag(TSynEdit *editor)
{
    // Uses the same lookup as the write-back, so it tells whether a further change in a row would
    // still find its tag.
    return authoring::znacznikPrzyKursorze(editor->lineText(), editor->caretX()).wZnaczniku;
}

}  // namespace

class TestTagInspector : public QObject {
    Q_OBJECT

    std::optional<vtest::DialogScript> m_dialogs;

private slots:
    // Rebuilt for each test, so that recorded calls and queued answers do not leak from one test
    // into the next.
    void init() { m_dialogs.emplace(); }
    void cleanup() { m_dialogs.reset(); }

    void rowsFollowTheTagAtTheCaret()
    {
        // Declared before the window so that it is destroyed after it. The other tests keep the
        // same order.
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        vtest::editorWith(window, "<table>\r\n<tr><td align=\"left\" nowrap>a</td><td align=\"right\">b</td></tr>\r\n"
                                  "<TD ALIGN=\"center\">c</TD>\r\n</table>\r\n");
        PanelInspektora &panel = *window.inspektor().Ramka;
        QCOMPARE(panel.objectName(), QStringLiteral("Ramka"));

        caretAt(window, 2, "nowrap");
        QCOMPARE(window.inspektor().AktualnyZnacznik, QStringLiteral("td"));
        QVERIFY(panel.IloscPozycji() > 5);
        // These row numbers stay usable for the next td tags because the rows are kept as long as
        // the tag name is the same.
        const int align = rowOf(panel, "ALIGN");
        const int nowrap = rowOf(panel, "NOWRAP");
        const int width = rowOf(panel, "WIDTH");
        QVERIFY(align && nowrap && width);
        QCOMPARE(panel.pozycja(align).Rodzaj, 2);
        QCOMPARE(panel.pozycja(nowrap).Rodzaj, 4);
        QCOMPARE(panel.pozycja(width).Rodzaj, 1);
        QCOMPARE(panel.wartosc(align), QStringLiteral("left"));
        // A row shows TAK for an attribute that stands in the tag without a value.
        QCOMPARE(panel.wartosc(nowrap), QStringLiteral("TAK"));  // a bare attribute
        QCOMPARE(panel.pozycja(align).Etykieta->text(), QStringLiteral("ALIGN"));
        // Rows are 20 pixels high and count from 1, so the label of row 3 starts at 40.
        QCOMPARE(panel.pozycja(width).Etykieta->geometry().top(), (width - 1) * 20);
        // Kept to prove below that moving to another td refills the same widgets instead of
        // creating new ones.
        QComboBox *alignList = panel.pozycja(align).Lista;
        QLineEdit *widthEdit = panel.pozycja(width).Pole;

        // Another td: the same widgets, new values.
        caretAt(window, 2, "align", 30);
        // The search started at index 30, past the first align at index 8, and so reached the one
        // at 38 in the second cell.
        QCOMPARE(panel.pozycja(align).Lista, alignList);
        QCOMPARE(panel.pozycja(width).Pole, widthEdit);
        QCOMPARE(panel.wartosc(align), QStringLiteral("right"));
        // The second cell has no nowrap, so the TAK of the first cell must have been cleared when
        // the rows were refilled.
        QCOMPARE(panel.wartosc(nowrap), QString());

        // A tag name in upper case, on another line.
        caretAt(window, 3, "ALIGN");
        QCOMPARE(panel.pozycja(align).Lista, alignList);
        QCOMPARE(panel.wartosc(align), QStringLiteral("center"));

        // Into a tr: rebuilt.
        caretAt(window, 2, "><td");
        // The table differs for another tag name, so the row numbers and widget pointers taken for
        // td must not be used from here on.
        QCOMPARE(window.inspektor().AktualnyZnacznik, QStringLiteral("tr"));
        QCOMPARE(rowOf(panel, "NOWRAP"), 0);

        // Outside any tag the panel hides; the rows stay.
        panel.show();
        caretAt(window, 2, "a</td>");
        // The panel was shown just before, so this proves that leaving the tag hides it.
        QVERIFY(panel.isHidden());
        QVERIFY(window.inspektor().AktualnyZnacznik.isEmpty());
    }

    void caretMovesRunTheTagStep()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "x\r\n<img src=\"a.gif\">\r\n");
        // Nothing calls AnalizaTAG here. The caret move itself has to trigger it, possibly later,
        // which is why the next check waits.
        editor->setCaretXY({2, 6});
        QTRY_COMPARE(window.inspektor().AktualnyZnacznik, QStringLiteral("img"));
        QCOMPARE(window.inspektor().Ramka->wartosc(rowOf(*window.inspektor().Ramka, "SRC")), QStringLiteral("a.gif"));
    }

    void typingInATextRowWritesTheTag()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "<p>\r\n<td align=\"left\">x</td>\r\n");
        vtest::focusEditor(window);
        caretAt(window, 2, ">x");
        PanelInspektora &panel = *window.inspektor().Ramka;
        panel.show();
        QLineEdit *width = panel.pozycja(rowOf(panel, "WIDTH")).Pole;
        // A click on the label has to pass the focus on to the row's field, and the window's
        // FokusInspektora must be set along with it.
        QTest::mouseClick(panel.pozycja(rowOf(panel, "WIDTH")).Etykieta, Qt::LeftButton);
        QTRY_VERIFY(width->hasFocus());
        QVERIFY(window.FokusInspektora);
        QTest::keyClicks(width, "5O%");
        // No Enter and no loss of focus came in between, so typing alone writes the tag. The typed
        // capital letter O is kept as it is.
        QCOMPARE(editor->lines().line(2), QByteArray("<td WIDTH=\"5O%\" align=\"left\">x</td>"));
        QVERIFY(caretInTag(editor));
        // The write changes the line under the caret, which may run the tag step again. That must
        // not hide the panel, take the focus or reset the text while the user is still typing.
        QVERIFY(!panel.isHidden());
        QVERIFY(width->hasFocus());
        QCOMPARE(width->text(), QStringLiteral("5O%"));
        QTest::keyClick(width, Qt::Key_Backspace);
        QCOMPARE(editor->lines().line(2), QByteArray("<td WIDTH=\"5O\" align=\"left\">x</td>"));
        QTest::keyClick(width, Qt::Key_Left);  // no change, no write
        QCOMPARE(editor->lines().line(2), QByteArray("<td WIDTH=\"5O\" align=\"left\">x</td>"));

        // NIE in a yes/no row removes nothing that is not there; TAK adds the bare name.
        QComboBox *nowrap = panel.pozycja(rowOf(panel, "NOWRAP")).Lista;
        nowrap->setCurrentText(QStringLiteral("TAK"));
        // The newest attribute goes directly behind the tag name, so NOWRAP lands before the WIDTH
        // written earlier.
        QCOMPARE(editor->lines().line(2), QByteArray("<td NOWRAP WIDTH=\"5O\" align=\"left\">x</td>"));
        nowrap->setCurrentText(QStringLiteral("NIE"));
        // NIE takes out the name together with its blank, which restores the line exactly.
        QCOMPARE(editor->lines().line(2), QByteArray("<td WIDTH=\"5O\" align=\"left\">x</td>"));
        QVERIFY(caretInTag(editor));

        // A choice keyword takes the tag case.
        panel.pozycja(rowOf(panel, "VALIGN")).Lista->setCurrentText(QStringLiteral("top"));
        QCOMPARE(editor->lines().line(2), QByteArray("<td VALIGN=\"TOP\" WIDTH=\"5O\" align=\"left\">x</td>"));
    }

    // An input has 40 attributes in the database: more rows than the panel shows at once.
    void theLastRowOfALongTagScrollsIntoViewAndWritesBack()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        // Forty rows of 20 pixels need 800, so a window 500 high cannot show them all and the last
        // row starts out of sight.
        window.resize(800, 500);
        QByteArray tag = "<input";
        // With these 39 attributes in front, onkeyup is the 40th in the tag, which also tests that
        // reading does not stop early.
        for (int i = 1; i <= 39; ++i)
            tag += " data" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
        tag += " onkeyup=\"old()\">";
        TSynEdit *editor = vtest::editorWith(window, "<p>\r\n" + tag + "\r\n");
        vtest::focusEditor(window);
        caretAt(window, 2, " data1=");
        PanelInspektora &panel = *window.inspektor().Ramka;
        panel.show();
        QCOMPARE(panel.IloscPozycji(), 40);
        const TPozycja &last = panel.pozycja(40);
        QCOMPARE(last.Atrybut, QStringLiteral("ONKEYUP"));
        QCOMPARE(panel.wartosc(40), QStringLiteral("old()"));  // the 40th attribute of the tag is read

        QScrollArea *area = panel.przewijanie();
        QVERIFY(area->isAncestorOf(last.Pole));
        const auto shown = [&] {
            // The field's position is translated into the visible part of the scroll area, and
            // contains() demands that the whole field fits, not just an edge of it.
            const QRect field(last.Pole->mapTo(area->viewport(), QPoint()), last.Pole->size());
            return area->viewport()->rect().contains(field);
        };
        QVERIFY(!shown());
        QCOMPARE(area->verticalScrollBar()->value(), 0);

        // The label click takes the focus into the last row, which scrolls into view.
        window.InspektorTAGKlik(last.Etykieta);
        // The click handler was called directly, without a mouse event on a row that is still
        // scrolled away. Focus and scrolling may follow later, hence the waiting checks.
        QTRY_VERIFY(last.Pole->hasFocus());
        QVERIFY(area->verticalScrollBar()->value() > 0);
        QTRY_VERIFY(shown());
        // Selecting first makes the typed text replace old() instead of being added to it.
        last.Pole->selectAll();
        vtest::typeKeys(last.Pole, "nowe()");
        // Comparing the whole line shows that the other 39 attributes were not disturbed.
        QCOMPARE(editor->lines().line(2), QByteArray(tag).replace("old()", "nowe()"));
        QVERIFY(caretInTag(editor));
        QVERIFY(!panel.isHidden());

        // The wheel over a list without the focus scrolls the rows and keeps the list's choice.
        const int dir = rowOf(panel, "DIR");
        QComboBox *dirList = panel.pozycja(dir).Lista;
        QVERIFY(dirList);
        const int before = area->verticalScrollBar()->value();
        // A delta of 120 is one notch upwards. It can move the rows only because the bar was found
        // above 0 earlier.
        QWheelEvent wheel(QPointF(5, 5), dirList->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(dirList, &wheel);
        QVERIFY(area->verticalScrollBar()->value() < before);
        QCOMPARE(dirList->currentText(), QString());
        QCOMPARE(editor->lines().line(2), QByteArray(tag).replace("old()", "nowe()"));
    }

    void fileRowTakesAPickedFile()
    {
        vtest::TestEnvironment env;
        // The page lies in site and the picture in site/pics, so the path written into the tag
        // should be pics/Logo.GIF, relative to the page and with its capitals kept.
        const QString page = env.write("site/index.html", "<img src=\"old.gif\">\r\n");
        const QString picture = env.write("site/pics/Logo.GIF", "GIF89a");
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        window.PrzejdzDoDokumentu(page, true);
        TSynEdit *editor = window.AktualnyEdytor();
        vtest::focusEditor(window);
        caretAt(window, 1, " src");  // where the tag's attributes are offered
        PanelInspektora &panel = *window.inspektor().Ramka;
        const TPozycja &src = panel.pozycja(rowOf(panel, "SRC"));
        // Kind 3 is the row with a button for picking a file; the button sits beside the text
        // field.
        QCOMPARE(src.Rodzaj, 3);
        QVERIFY(src.Przycisk);
        // The panel shows once the hint delay is over, on the side panel's page of the tags.
        QTRY_VERIFY(!panel.isHidden());
        QTabWidget *tabs = window.PageControl2;
        const int tagsPage = tabs->indexOf(panel.parentWidget());
        // A button on a tab page that is not current is not visible and could not be clicked, so
        // the page of the tags is brought up first if needed.
        if (tabs->currentIndex() != tagsPage)
            vtest::click(tabs->tabBar(), tabs->tabBar()->tabRect(tagsPage).center());
        QTRY_VERIFY(src.Przycisk->isVisible());

        // No answer is queued yet, so the dialog counts as cancelled. The call count proves that
        // it was really opened and that the line was not left alone for some other reason.
        QVERIFY(vtest::click(src.Przycisk));  // cancelled: nothing changes
        QCOMPARE((*m_dialogs)->calls.size(), 1);
        QCOMPARE(editor->lines().line(1), QByteArray("<img src=\"old.gif\">"));

        (*m_dialogs)->openResults << QStringList{picture};
        QTRY_VERIFY(src.Przycisk->isVisible());
        QVERIFY(vtest::click(src.Przycisk));
        QCOMPARE(editor->lines().line(1), QByteArray("<img src=\"pics/Logo.GIF\">"));
        // The field has to show the picked path as well, otherwise the row and the tag would
        // disagree.
        QCOMPARE(src.Pole->text(), QStringLiteral("pics/Logo.GIF"));
    }

    // A blank typed in a tag offers every attribute the database gives it, past the 40 of the
    // inspector's table too.
    void hintListOffersEveryAttributeOfTheTag()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "<body>\r\n");
        vtest::focusEditor(window);
        // Column 6 is right behind the name, before the >, so the blank typed next opens the place
        // for an attribute.
        editor->setCaretXY({1, 6});
        QTest::keyClicks(QApplication::focusWidget(), " ");
        const authoring::TPoleHint &list = *window.listaPodpowiedzi().PoleHint;
        QStringList entries;
        for (int i = 0; i < list.count(); ++i)
            entries << QString::fromLatin1(list.wpis(i));
        QVERIFY(entries.size() > 40);
        // Entries carry the equals sign and an empty pair of quotes, so the names are compared in
        // that form.
        for (const char *name : {"BGCOLOR", "ONLOAD", "ONPAGESHOW", "ONPOINTERDOWN", "ONWHEEL"})
            QVERIFY2(entries.contains(QLatin1String(name) + "=\"\""), name);
        // The inspector stops at kMaksPozycji rows while the list goes beyond 40 entries, so the
        // list must not be filled from the inspector's table.
        QCOMPARE(window.inspektor().Ramka->IloscPozycji(), authoring::kMaksPozycji);  // the table stays as it was
    }

    void hintListKeysAndEnter()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "<p>\r\n<td >x</td>\r\n");
        vtest::focusEditor(window);
        caretAt(window, 2, ">x");
        authoring::TPoleHint &list = *window.listaPodpowiedzi().PoleHint;
        QCOMPARE(list.objectName(), QStringLiteral("PoleHint"));
        QCOMPARE(list.Hint, QStringLiteral("HTML"));
        QVERIFY(list.count() > 5);
        // The entries are ready as soon as the caret is in the tag, but the list stays hidden
        // until the delay has passed.
        QVERIFY(list.isHidden());
        QCOMPARE(list.wpis(0), QByteArray("COLSPAN=\"\""));

        // The pause pops the list and the panel up.
        for (int i = 0; i < 15 && list.isHidden(); ++i)
            window.RozneCzasTimer();
        // The timer step was called by hand, at most 15 times, so the test needs no real waiting
        // and cannot loop for ever if the list fails to show.
        QVERIFY(!list.isHidden());
        QVERIFY(!window.inspektor().Ramka->isHidden());
        QVERIFY(editor->hasFocus());

        list.setCurrentRow(0);
        QTest::keyClick(editor, Qt::Key_Down);
        QTest::keyClick(editor, Qt::Key_Down);
        QTest::keyClick(editor, Qt::Key_Up);
        // Two steps down and one up from 0 give 1. The keys went to the editor, which keeps the
        // focus and has to steer the list without moving its own caret.
        QCOMPARE(list.currentRow(), 1);
        QVERIFY(editor->hasFocus());
        QCOMPARE(editor->caretXY(), BufferCoord({2, 5}));  // the caret did not move
        const QByteArray entry = list.wybrany();
        QCOMPARE(entry, QByteArray("ROWSPAN=\"\""));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(editor->lines().line(2), QByteArray("<td ROWSPAN=\"\">x</td>"));
        QCOMPARE(editor->lineCount(), 2);  // Enter made no line break
        // In the new text the quotes stand in columns 13 and 14, so a caret at 14 is before the
        // second one and the value can be typed at once.
        QCOMPARE(editor->caretX(), 14);  // between the quotes
        QVERIFY(list.isHidden());
        QVERIFY(editor->hasFocus());

        // Left only closes an open list.
        list.dodaj("X");
        list.show();
        QTest::keyClick(editor, Qt::Key_Left);
        QVERIFY(list.isHidden());
        QCOMPARE(list.count(), 0);
        // The key was used up by closing the list. Otherwise the caret would have moved to 13.
        QCOMPARE(editor->caretX(), 14);
    }

    void anchorsKeepTheirCase()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window,
                                             "<a name=\"intro\"></a><a name=\"#Dwa\"></a><map name=\"Mapa\"></map>\r\n"
                                             "<a href=\"\">x</a>\r\n<img usemap=\"\">\r\n");
        caretAt(window, 2, "\">x");
        authoring::TPoleHint &list = *window.listaPodpowiedzi().PoleHint;
        // An href is offered the names of the a tags but not that of the map. A missing # is put
        // in front of intro, while #Dwa already has one and gets no second.
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.wpis(0), QByteArray("#intro"));
        QCOMPARE(list.wpis(1), QByteArray("#Dwa"));
        list.setCurrentRow(0);
        // Takes the current entry without a key press and fills the empty quotes with it, in the
        // case used by the page.
        window.WprowadzPoleHint();
        QCOMPARE(editor->lines().line(2), QByteArray("<a href=\"#intro\">x</a>"));

        caretAt(window, 3, "\">");
        // The caret is now in usemap, where the map name alone is offered; entries left over from
        // the href would make the count 3.
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.wpis(0), QByteArray("#Mapa"));  // the anchors of the a tag went first
    }

    // Keys typed in an href value do not read the page again; leaving the value does.
    void anchorsAreReadOncePerVisitOfTheValue()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        const authoring::TPoleHint &list = *window.listaPodpowiedzi().PoleHint;
        TSynEdit *editor = vtest::editorWith(window, "<a name=\"jeden\"></a>\r\n<a href=\"\">x</a>\r\n");
        caretAt(window, 2, "\">x");
        QCOMPARE(list.count(), 1);
        // A name added elsewhere without the caret leaving the value, then a key typed there.
        editor->lines().setLine(1, "<a name=\"jeden\"></a><a name=\"dwa\"></a>");
        vtest::focusEditor(window);
        vtest::typeKeys(editor, "#");
        QCOMPARE(editor->lines().line(2), QByteArray("<a href=\"#\">x</a>"));
        // The caret is still in the same attribute, and this is the condition under which the list
        // is not read again.
        QCOMPARE(window.inspektor().AtrybutTAG, QByteArray("href"));
        // The page already holds a second name, so a count of 1 shows that the typed key caused no
        // new reading.
        QCOMPARE(list.count(), 1);
        // Out of the value and back: read again.
        caretAt(window, 2, "x</a>");
        caretAt(window, 2, "\">x");
        // Going into the link text ended the visit, so coming back reads the page again and finds
        // both names.
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.wpis(1), QByteArray("#dwa"));
    }
};

VORNIK_TEST_MAIN(TestTagInspector)
#include "tst_tag_inspector.moc"

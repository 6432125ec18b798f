// The design page in a real main window: documents shown in Qt WebEngine, edited there and
// taken back into the editor in their code page.
#include "app/main_window/tmglowny.h"
#include "authoring/font_dialog/twstawczcionke.h"
#include "authoring/table_dialog/ttabelao.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"
#include "shell/timer/timer_controller.h"
#include "support/dialog_item.h"
#include "support/dialog_script.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "support/web_page_text.h"
#include "support/web_right_click.h"
#include "tools/design/design_controller.h"
#include "tools/design/design_editor.h"
#include "tools/preview/preview_controller.h"
#include "tools/preview/web_engine_start.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

using vtest::readAll;

// A table of two rows with two cells each and one bold word in the first cell, which kKsztalt
// reports as "2,2|1". The paragraph outside the table is for the menu's other state.
const QByteArray kTabela = "<html><body><p id=\"x\">poza tabelą</p><table><tr><td id=\"c\"><b id=\"t\">tekst</b></td>"
                           "<td>2</td></tr><tr><td>3</td><td>4</td></tr></table></body></html>";
// Cells per row, then the count of bold elements.
const QString kKsztalt = QStringLiteral(
    "Array.from(document.querySelectorAll('tr')).map(function(r){return r.cells.length;}).join(',')"
    " + '|' + document.querySelectorAll('b').length");

// The bytes spell "ąćę Ą" in ISO 8859-2. The line end after </html> lies outside the element, so
// it also checks that the tail is kept.
const QByteArray kIso = "<html><head><title>T</title></head><body><p>\xb1\xe6\xea \xa1</p></body></html>\r\n";

// A real main window with its scripted dialogs and test environment, made anew for each test. The
// members are built in this order and destroyed in reverse, so the window goes first and can use
// the other two for as long as it lives.
struct Okno {
    vtest::DialogScript dialogs;
    vtest::TestEnvironment env;
    TMGlowny window{{}};
    Okno()
    {
        // The periodic work is stopped so that it cannot run in the middle of a test. That is why
        // trigger() refreshes the actions itself.
        window.czas().RozneCzas->stop();
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // The body runs before any member is destroyed, so the documents are closed while the window
    // and the dialog script still work.
    ~Okno() { vtest::choose(window.OpcZamknijWszystkie); }
    // Writes the file, opens it through the window and remembers its path for reading it back
    // later. The reference holds for as long as the document stays open.
    TEdytor &otworz(const QString &relative, const QByteArray &bytes)
    {
        path = env.write(relative, bytes);
        window.PrzejdzDoDokumentu(path, true);
        return *window.AktualnyDokument();
    }
    // The ISO 8859-2 page in the editor, as loaded without conversion.
    TEdytor &otworzIso()
    {
        TEdytor &d = otworz("iso.html", kIso);
        // Puts the raw bytes back in place of what opening made of them; Kodowanie then says how
        // to read them. The modified mark is cleared last, so this preparation does not count as
        // an edit.
        d.Edytor->loadText(kIso);
        d.Kodowanie = 1;
        d.Modyfikowany = false;
        return d;
    }
    tools::DesignController &projekt() { return *window.podglad().Projekt; }
    // Goes to the design page at index 2. The index is read again because the window may turn the
    // change down and go back to the document, as it does for a text without <html>.
    bool pokaz()
    {
        window.OgolnaZak->setCurrentIndex(2);
        return window.OgolnaZak->currentIndex() == 2 && projekt().widoczna();
    }
    // Leaving the page is what brings its edits back into the editor, so tests read Edytor->text()
    // after this call.
    void opusc() { window.OgolnaZak->setCurrentIndex(0); }
    QVariant js(const QString &code) { return projekt().HTMLEdit->wykonaj(code); }
    // Selects the contents of the first element matching the selector, or puts the caret
    // after its first letter.
    bool zaznacz(const QString &selektor, bool kursor = false)
    {
        // Gives false when nothing matches. For "#t" the caret form sets the range's start after
        // the "t" of "tekst" and collapses it there; the first child must hold at least one
        // letter. The selector goes between single quotes in the script, so it must not contain
        // any.
        return js(QStringLiteral("(function(){var e=document.querySelector('%1'); if(!e) return false;"
                                 "var r=document.createRange(); r.selectNodeContents(e);"
                                 "if (%2) { r.setStart(e.firstChild || e, 1); r.collapse(true); }"
                                 "var s=getSelection(); s.removeAllRanges(); s.addRange(r); return true;})()")
                      .arg(selektor, kursor ? QStringLiteral("true") : QStringLiteral("false")))
            .toBool();
    }
    bool kursorW(const QString &selektor) { return zaznacz(selektor, true); }
    // A real right click on the element's middle, which opens the menu.
    bool prawyKlik(const QString &selektor)
    {
        QWebEngineView *view = projekt().HTMLEdit->widok();
        const QPoint at = vtest::middleOf(view, selektor, QWebEngineScript::ApplicationWorld);
        // A negative x means no point was found for the selector, and then no click is sent.
        return at.x() >= 0 && vtest::rightClick(view, at, projekt().DesignMenu);
    }
    // Chooses the item through the window's menus or toolbar.
    void trigger(const char *name)
    {
        // The action is found by its object name. A failed check leaves just this method, so the
        // test goes on and may report further failures that follow from the first.
        auto *a = window.findChild<QAction *>(QLatin1String(name));
        QVERIFY2(a, name);
        window.OpcEdycjaUpdate();  // as the timer does at idle
        QVERIFY2(a->isEnabled(), name);
        QVERIFY2(vtest::choose(a), name);
    }
    QString path;
};

}  // namespace

// Most tests take the same path: open a document, show the page, select something, run a command
// from the window, leave the page, and compare the editor's bytes. This covers both conversions
// and the wiring of the commands.
class TestWebDesign : public QObject {
    Q_OBJECT
private slots:
    void unchangedIsoPageKeepsItsBytes()
    {
        Okno o;
        TEdytor &d = o.otworzIso();
        QVERIFY(o.pokaz());
        QCOMPARE(o.js("document.body.innerText").toString().trimmed(), QString::fromUtf8("ąćę Ą"));
        o.opusc();
        // A page nobody edited must return its exact bytes and not mark the document as modified;
        // HTML written out anew by the engine could differ in many small ways.
        QCOMPARE(d.Edytor->text(), kIso);
        QVERIFY(!d.Modyfikowany);
        QCOMPARE(o.window.OgolnaZak->property("Tag").toInt(), 0);
    }

    void boldOverSelectionPressesItsButtonAndComesBackInIso()
    {
        Okno o;
        TEdytor &d = o.otworzIso();
        QVERIFY(o.pokaz());
        QVERIFY(o.zaznacz("p"));
        o.trigger("OPCJA19");  // 1008
        auto *bold = o.window.findChild<QAction *>(QStringLiteral("OPCJA19"));
        // The button follows the selection through the renderer, which answers later, so its state
        // is waited for.
        QVERIFY(QTest::qWaitFor([&] { return bold->isChecked(); }, vtest::kWebLoadWait));
        o.opusc();
        const QByteArray text = d.Edytor->text();
        // The new tag is on the page, but the letters inside must be back as ISO bytes, not as
        // UTF-8.
        QVERIFY2(text.contains("<b>\xb1\xe6\xea \xa1</b>"), text.constData());
        QVERIFY(d.Modyfikowany);
        // Off the page the button must be released, although the text it described is still bold.
        QVERIFY(!bold->isChecked());
    }

    void utf8PageEditedComesBackInUtf8()
    {
        Okno o;
        const QByteArray page = "<html><body><p>za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87 \xe2\x86\x92</p></body></html>";
        TEdytor &d = o.otworz("utf.html", page);
        // Nothing is set by hand here: opening the file must recognise UTF-8 by itself.
        QVERIFY(d.UTF8);
        QVERIFY(o.pokaz());
        QVERIFY(o.zaznacz("p"));
        o.trigger("MWst1016");  // <em>
        o.opusc();
        const QByteArray text = d.Edytor->text();
        // The arrow stays as its three UTF-8 bytes, where an ISO document would get &rarr;
        // instead.
        QVERIFY2(text.contains("<em>za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87 \xe2\x86\x92</em>"), text.constData());
    }

    void letterTheCodePageLacksBecomesAReference()
    {
        Okno o;
        TEdytor &d = o.otworzIso();
        QVERIFY(o.pokaz());
        QVERIFY(o.zaznacz("p"));
        o.window.WstawTresc("x");
        // The doubled backslashes let JavaScript, not C++, read the escapes. The ", true" makes
        // the script end in a plain value whatever wklej returns.
        o.js(QStringLiteral("(vornik.wklej('\\u2192\\u0109'), true)"));
        o.opusc();
        // The arrow has a named reference and ĉ (U+0109) does not, so it comes back as 265 in
        // decimal.
        QVERIFY2(d.Edytor->text().contains("x&rarr;&#265;"), d.Edytor->text().constData());
    }

    void copyrightSignStaysAReferenceInIso()
    {
        Okno o;
        const QByteArray page = "<html><body><p id=\"a\">&copy; 2024 \xb1</p><p id=\"b\">b</p></body></html>";
        TEdytor &d = o.otworz("c.html", page);
        d.Edytor->loadText(page);
        d.Kodowanie = 1;
        QVERIFY(o.pokaz());
        // The edit is made in the other paragraph: the first comes back merely because the whole
        // page is taken over, and its sign must still be a reference.
        QVERIFY(o.zaznacz("#b"));
        o.trigger("OPCJA19");
        o.opusc();
        const QByteArray text = d.Edytor->text();
        QVERIFY2(text.contains("&copy; 2024 \xb1"), text.constData());
        QVERIFY(text.contains("<b>b</b>"));
    }

    void doctypeAndServerBlocksSurviveAnEdit()
    {
        Okno o;
        // Server blocks sit in each awkward place: inside the title, between paragraphs, side by
        // side, within an attribute value and after </html>. An HTML parser would treat each of
        // them differently, so they are checked one by one below.
        const QByteArray page =
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n<html><head><title><?php echo $t; ?>"
            "</title></head><body><p>a</p><?php if ($x) { ?><p>b</p><% y %><?php } ?>"
            "<a href=\"<?=$u?>\">l</a></body></html>\r\n<?php exit; ?>";
        TEdytor &d = o.otworz("page.html", page);
        QVERIFY(o.pokaz());
        QVERIFY(o.zaznacz("p"));
        o.trigger("OPCJA19");
        o.opusc();
        const QByteArray text = d.Edytor->text();
        QVERIFY2(text.startsWith("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n<html>"), text.constData());
        QVERIFY(text.contains("<title><?php echo $t; ?></title>"));
        QVERIFY(text.contains("<?php if ($x) { ?>"));
        QVERIFY(text.contains("<% y %><?php } ?>"));
        QVERIFY(text.contains("href=\"<?=$u?>\""));
        QVERIFY(text.endsWith("</html>\r\n<?php exit; ?>"));
        QVERIFY(text.contains("<b>a</b>"));
    }

    void undoOnThePageUndoesThere()
    {
        Okno o;
        TEdytor &d = o.otworz("iso.html", kIso);
        QVERIFY(o.pokaz());
        QVERIFY(o.zaznacz("p"));
        o.trigger("OPCJA19");
        // Makes sure there was a bold element, so that the 0 awaited below is the work of the
        // undo.
        QCOMPARE(o.js("document.querySelectorAll('b').length").toInt(), 1);
        o.trigger("OpcCofnij");
        // The page's own undo reaches the renderer apart from scripts: wait for it.
        QTRY_COMPARE(o.js("document.querySelectorAll('b').length").toInt(), 0);
        o.opusc();
        QVERIFY(!d.Edytor->text().contains("<b>"));
    }

    void contextMenuCommandsFromARightClick_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("selectText");  // the bold word selected, else the caret in it
        QTest::addColumn<QString>("after");  // cells per row, then the bold elements
        // Every row starts from "2,2|1" with the caret or selection in the first cell. A new row
        // gives a third group, a new column adds a cell to both rows.
        QTest::newRow("insert row") << "MD1" << false << "2,2,2|1";
        QTest::newRow("insert column") << "MD2" << false << "3,3|1";
        QTest::newRow("insert cell") << "MD3" << false << "3,2|1";
        // Splitting gives the same counts as inserting a cell: one more in the first row alone.
        QTest::newRow("split cell") << "MD4" << false << "3,2|1";
        // The bold word lies in the first cell, so deleting its row, column or cell takes the bold
        // element away as well.
        QTest::newRow("delete row") << "MD5" << false << "2|0";
        QTest::newRow("delete column") << "MD6" << false << "1,1|0";
        QTest::newRow("delete cell") << "MD7" << false << "1,2|0";
        // The cells stay and only the bold goes. This item needs selected text, so it is the one
        // row with true.
        QTest::newRow("remove formatting") << "DM10" << true << "2,2|0";
    }
    void contextMenuCommandsFromARightClick()
    {
        QFETCH(QString, item);
        QFETCH(bool, selectText);
        QFETCH(QString, after);
        Okno o;
        TEdytor &d = o.otworz("t.html", kTabela);
        QVERIFY(o.pokaz());
        QVERIFY(selectText ? o.zaznacz("#t") : o.kursorW("#t"));
        QMenu *menu = o.projekt().DesignMenu;
        QVERIFY(o.prawyKlik("#t"));
        QVERIFY(o.window.findChild<QAction *>("MD1")->isVisible());
        // The item for removing the format shows for selected text and hides for a mere caret,
        // even in a table cell.
        QCOMPARE(o.window.findChild<QAction *>("DM10")->isVisible(), selectText);
        QAction *a = o.window.findChild<QAction *>(item);
        QVERIFY(a && a->isVisible());
        // A real click on the item, so the menu's own closing is tested along with the command.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        QTRY_VERIFY(!menu->isVisible());
        QTRY_COMPARE(o.js(kKsztalt).toString(), after);
        // The window takes the next click: the document tab, where the edit has come back.
        QTabBar *tabs = o.window.OgolnaZak->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QCOMPARE(o.window.OgolnaZak->currentIndex(), 0);
        QVERIFY(d.Modyfikowany);
        // Ties the editor's text to the shape seen on the page: one bold element for results
        // ending in "|1", none for "|0".
        QCOMPARE(d.Edytor->text().count("<b id"), after.endsWith("|1") ? 1 : 0);
    }

    void contextMenuOutsideATableAndFromTheMenuKey()
    {
        Okno o;
        o.otworz("t.html", kTabela);
        QVERIFY(o.pokaz());
        QVERIFY(o.zaznacz("#x"));
        QVERIFY(o.prawyKlik("#x"));
        QMenu *menu = o.projekt().DesignMenu;
        QVERIFY(!o.window.findChild<QAction *>("MD1")->isVisible());
        QVERIFY(o.window.findChild<QAction *>("DM10")->isVisible());
        QVERIFY(!o.window.findChild<QAction *>("DM9")->isVisible());
        vtest::pressWhereKeysGo(Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        // The Menu key on the page, caret in a cell.
        QVERIFY(o.kursorW("#t"));
        // The web view hands the keyboard to an inner widget, so the key has to go there and not
        // to the view.
        QWidget *page = o.projekt().HTMLEdit->widok()->focusProxy();
        // A widget gets the focus only in an active window, so the window is activated and waited
        // for before setFocus, and the focus is confirmed before the key is sent.
        o.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&o.window));
        page->setFocus();
        QTRY_VERIFY2(QApplication::focusWidget() == page,
                     QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), vtest::kWebLoadWait);
        QVERIFY(o.window.findChild<QAction *>("MD1")->isVisible());
        vtest::pressWhereKeysGo(Qt::Key_Escape);
    }

    void snippetAndTagCaseLandInThePage()
    {
        Okno o;
        o.window.ustawienia().Konf_ZNC_Wielkie = 1;
        o.otworz("s.html", "<html><body><p>abc</p></body></html>");
        QVERIFY(o.pokaz());
        QVERIFY(o.zaznacz("p"));
        // The opening and closing parts must go around the selection on the page, so "abc" ends up
        // inside the new element.
        o.window.WstawPolecenie("<font color=\"red\">", "</font>", 0, 0, 0);
        QCOMPARE(o.js("document.querySelector('font') ? document.querySelector('font').textContent : ''").toString(),
                 QString("abc"));
        o.trigger("MWst1011");
        // Tag names in selectors ignore case in an HTML document, so this holds whichever letter
        // case the setting leads to.
        QCOMPARE(o.js("document.querySelectorAll('strike').length").toInt(), 1);
    }

    void tableAndFontDialogsInsertIntoThePage()
    {
        Okno o;
        o.window.ustawienia().Konf_ZNC_Wielkie = 1;
        o.otworz("d.html", "<html><body><p id=\"a\">abc</p></body></html>");
        QVERIFY(o.pokaz());
        QVERIFY(o.zaznacz("#a"));
        // The dialog's result must be applied to the selected "abc", with CheckBox[2] giving the
        // <i> looked for below.
        vtest::wOknie<TWstawCzcionka>(o.window, "MPol3009",
                                      [](TWstawCzcionka *okno) { okno->CheckBox[2]->setChecked(true); });
        QCOMPARE(o.js("document.querySelector('#a i') ? document.querySelector('#a i').textContent : ''").toString(),
                 QString("abc"));
        // No field is changed, so the table comes from the values the dialog opens with.
        vtest::wOknie<TTabelaO>(o.window, "MPol3016", [](TTabelaO *) {});
        QCOMPARE(o.js("document.querySelectorAll('table').length").toInt(), 1);
        // Still on the design page: the dialogs inserted there and did not switch to the editor.
        QCOMPARE(o.window.OgolnaZak->currentIndex(), 2);
    }

    void templatePickerTakesTheEditsBackFirst()
    {
        Okno o;
        TEdytor &d = o.otworz("tp.html", "<html><body><p>abc</p></body></html>");
        QVERIFY(o.pokaz());
        QVERIFY(o.zaznacz("p"));
        o.trigger("OPCJA19");
        // The picker is closed once it shows (its showing takes the page back first).
        QTimer closer;
        // The picker is modal, so trigger() does not return while it is open. The timer has to run
        // beforehand and fires inside the picker's own event loop. It stops after closing one
        // window, so that it cannot close another.
        QObject::connect(&closer, &QTimer::timeout, [&closer] {
            if (QWidget *okno = QApplication::activeModalWidget(); okno && okno->isVisible()) {
                okno->close();
                closer.stop();
            }
        });
        closer.start(50);
        o.trigger("Zszablonu1");
        // opusc() was not called, so the edit can be here only because opening the picker took the
        // page back.
        QVERIFY(d.Edytor->text().contains("<b>abc</b>"));
        QCOMPARE(o.window.OgolnaZak->currentIndex(), 0);
    }

    void findAndCopyWorkOnThePage()
    {
        Okno o;
        o.otworz("f.html", "<html><body><p>alfa beta</p><p>beta</p></body></html>");
        QVERIFY(o.pokaz());
        // The spy is set up before the search starts, so a quick result cannot be missed.
        QSignalSpy found(o.projekt().HTMLEdit->widok()->page(), &QWebEnginePage::findTextFinished);
        // The input dialog is answered while trigger() runs, so the answer has to be queued
        // beforehand.
        o.dialogs->inputs << "beta";
        o.trigger("OpcZnajdz");
        QCOMPARE(o.dialogs->count("input"), 1);
        QVERIFY(found.wait(vtest::kWebLoadWait));
        // One match in each paragraph.
        QCOMPARE(found.last().value(0).value<QWebEngineFindTextResult>().numberOfMatches(), 2);
        QVERIFY(o.zaznacz("p"));
        // Emptied first, so that text left from before cannot pass for the copy. The copy itself
        // goes through the renderer and is waited for.
        QApplication::clipboard()->clear();
        o.trigger("OpcKopiuj");
        QVERIFY(QTest::qWaitFor([] { return QApplication::clipboard()->text().contains("alfa beta"); },
                                vtest::kWebLoadWait));
    }

    void aLargePageLoads()
    {
        Okno o;
        QByteArray page = "<html><body>";
        const QByteArray line = "<p>Lorem ipsum dolor sit amet, consectetur adipiscing elit.</p>\r\n";
        // Past 3 MB on purpose: QWebEnginePage::setHtml cannot show content over 2 MB, so a page
        // of this size has to get into the view another way.
        while (page.size() < 3 * 1024 * 1024)
            page += line;
        page += "<p id=\"end\">koniec</p></body></html>";
        o.otworz("big.html", page);
        QVERIFY(o.pokaz());
        // The last paragraph is asked for, which shows that the page arrived whole and not cut
        // short.
        QCOMPARE(o.js("document.getElementById('end').textContent").toString(), QString("koniec"));
    }

    void closingWithDesignEditsAsksAndSaves()
    {
        Okno o;
        TEdytor &d = o.otworz("zamknij.html", "<html><body><p>abc</p></body></html>");
        // The document starts unmodified, so the question counted below can come only from the
        // edit on the page.
        QVERIFY(!d.Modyfikowany);
        QVERIFY(o.pokaz());
        QVERIFY(o.zaznacz("p"));
        o.trigger("OPCJA19");
        // Queued before closing, since the question appears while the command runs. The page is
        // not left by hand: closing must take the edit back, ask, and then save it to the file
        // read at the end.
        o.dialogs->answers << platform::Answer::Yes;
        o.trigger("OpcZamknij");
        QCOMPARE(o.dialogs->count("question"), 1);
        QVERIFY(readAll(o.path).contains("<b>abc</b>"));
    }

    void readOnlyDocumentIsNeverRewritten()
    {
        Okno o;
        const QByteArray page = "<html><body><p>abc</p></body></html>";
        TEdytor &d = o.otworz("ro.html", page);
        d.TylkoDoOdczytu = true;
        // Noted from the editor after loading, so the comparison does not depend on what opening
        // does to the bytes.
        const QByteArray before = d.Edytor->text();
        QVERIFY(o.pokaz());
        QVERIFY(o.zaznacz("p"));
        o.trigger("OPCJA19");
        o.opusc();
        QCOMPARE(d.Edytor->text(), before);
    }

    void otherDocumentsGoBackToTheDocumentPage()
    {
        Okno o;
        // Without an <html> tag the page refuses the document, so a real click on the design tab
        // must end on the document tab again.
        o.otworz("no.html", "<p>no html tag</p>");
        QTabBar *zakladki = o.window.OgolnaZak->tabBar();
        QVERIFY(vtest::click(zakladki, zakladki->tabRect(2).center()));
        QCOMPARE(o.window.OgolnaZak->currentIndex(), 0);
    }
};

int main(int argc, char **argv)
{
    vtest::isolateProcess();
    // Qt WebEngine needs its OpenGL context sharing arranged before the application object exists.
    // That order is why this test has its own main instead of a ready-made macro.
    tools::odlozKontekstWebEngine();
    vtest::WatchedApplication<QApplication> app(argc, argv);
    TestWebDesign tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_web_design.moc"

// The hint sources: the context before the caret, the automatic hints it gives, the list on
// demand; unit tables and the main window offscreen with the shipped hint files.
#include "app/main_window/tmglowny.h"
#include "authoring/hint_list/hint_list_controller.h"
#include "authoring/hint_list/hint_list_widget.h"
#include "authoring/hints/automatic_hints.h"
#include "authoring/hints/hint_context.h"
#include "authoring/hints/hints_controller.h"
#include "authoring/hints/on_demand_list.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"
#include "support/dialog_script.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "tools/analyser/analyser_controller.h"
#include "tools/analyser/analysis_result.h"
#include "tools/analyser/include_follower.h"

#include <QtTest>
#include <optional>

using namespace authoring;

namespace {

// A document of the file's type holding text, the caret at its end, the tag and hint steps run.
TSynEdit *documentWith(TMGlowny &window, vtest::TestEnvironment &env, const QString &name, const QByteArray &text)
{
    // The text goes through a real file, so the extension in name takes part: the same "strlen("
    // is treated differently in a.php and, with PHP hints off, in g.html.
    window.PrzejdzDoDokumentu(env.write(name, text), true);
    TSynEdit *editor = window.AktualnyEdytor();
    // Lines and columns count from 1, so the column after the last character is the length plus
    // one: "$n = strlen(" has 12 characters and the caret lands in column 13.
    editor->setCaretXY({editor->lineCount(), int(editor->lines().line(editor->lineCount()).size()) + 1});
    // Called directly, so the hints are already up when the helper returns and the callers can
    // check them without waiting.
    window.AnalizaTAG();
    return editor;
}

// Plays a pause in typing without real waiting: RozneCzasTimer runs twenty times in a row.
void pause(TMGlowny &window)
{
    for (int i = 0; i < 20; ++i)
        window.RozneCzasTimer();
}

// The definitions the analyser finds in a PHP text, as its lists hold them.
tools::WynikAnalizy analizaPHP(const QByteArray &tekst)
{
    // The scanner fills w by reference. The stop flag stays false for the whole call, so the scan
    // runs through to its end.
    tools::WynikAnalizy w;
    std::atomic_bool stop{false};
    tools::skanujDokument({tekst, {}, false}, w, stop);
    return w;
}
}  // namespace

// The first tests call the hint functions with plain byte strings; the later ones put the same
// sources behind a real TMGlowny and look at its two hint labels and its list. Each window test
// builds its own environment and window, so nothing carries over between tests.
class TestHintSources : public QObject {
    Q_OBJECT

    std::optional<vtest::DialogScript> m_dialogs;

private slots:
    // QtTest runs this before each test function and each data row, so every run starts with a
    // fresh dialog script.
    void init() { m_dialogs.emplace(); }
    // Runs after the test function has returned, also after a failed check. A window local to the
    // test is gone by then, so the script outlives it.
    void cleanup() { m_dialogs.reset(); }

    // The word is the whole expression before the caret, the segment only its part after the last
    // "$", "." or "->". For "$db->po" the word is "$db->po" and the segment "po".
    void context_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QByteArray>("segment");
        QTest::addColumn<bool>("automatic");
        // The blank ends the word on the left; the opening bracket belongs to both the word and
        // the segment, and later lookups rely on it, as in znajdzPrototyp.
        QTest::newRow("function after (")
            << QByteArray("$n = strlen(") << QByteArray("strlen(") << QByteArray("strlen(") << true;
        QTest::newRow("member after .") << QByteArray("  document.wr") << QByteArray("document.wr") << QByteArray("wr")
                                        << true;
        QTest::newRow("variable after $") << QByteArray("echo $_P") << QByteArray("$_P") << QByteArray("_P") << true;
        QTest::newRow("method after ->") << QByteArray("$db->po") << QByteArray("$db->po") << QByteArray("po") << true;
        // No bracket, dot, dollar or arrow stands in the word, so no hint comes by itself, though
        // the word is still found.
        QTest::newRow("plain word") << QByteArray("<td al") << QByteArray("al") << QByteArray("al") << false;
        // The quote bounds the word just as a blank does, so "align=" does not get into it.
        QTest::newRow("attribute value") << QByteArray("<td align=\"le") << QByteArray("le") << QByteArray("le")
                                         << false;
        // Inside a comment the word and segment are worked out as usual; only automatic turns
        // false.
        QTest::newRow("line comment") << QByteArray("// strlen(") << QByteArray("strlen(") << QByteArray("strlen(")
                                      << false;
        // The dot is the last character, so the segment is empty while the word keeps its dot.
        QTest::newRow("block comment") << QByteArray("/* document.") << QByteArray("document.") << QByteArray()
                                       << false;
        QTest::newRow("html comment") << QByteArray("<!-- $x") << QByteArray("$x") << QByteArray("x") << false;
        QTest::newRow("closed comment") << QByteArray("/* a */ strlen(") << QByteArray("strlen(")
                                        << QByteArray("strlen(") << true;
        // The "//" of an address inside a string must not count as the start of a line comment, or
        // everything after it on the line would lose its hints.
        QTest::newRow("address is no comment")
            << QByteArray("'http://x' + document.") << QByteArray("document.") << QByteArray() << true;
    }

    void context()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, word);
        QFETCH(QByteArray, segment);
        QFETCH(bool, automatic);
        // The second argument is a column counted from 1, here the one just after the last
        // character.
        const KontekstPodpowiedzi k = kontekstPodpowiedzi(line, int(line.size()) + 1);
        QCOMPARE(k.slowo, word);
        QCOMPARE(k.segment, segment);
        QCOMPARE(k.automatyczne(), automatic);
    }

    // Plain lookups and text conversions, with no window and no settings. The searches return an
    // index into the list they were given.
    void tablesAndNames()
    {
        // The table number is not simply the first argument: 1 with true gives 5 and 6 with false
        // gives 1, while 3 and 13 stay as they are.
        QCOMPARE(tabelaHintow(1, true), 5);
        QCOMPARE(tabelaHintow(6, false), 1);
        QCOMPARE(tabelaHintow(3, true), 3);
        QCOMPARE(tabelaHintow(13, true), 13);
        QCOMPARE(tabelaHintow(0, true), 0);  // no table outside 1 to 15
        QCOMPARE(tabelaHintow(16, true), 0);
        // The return type, which may be a union, is dropped and the name is kept up to and
        // including the bracket. Without a bracket there is no name, so "PI" gives an empty array.
        QCOMPARE(nazwaPrototypu("int|false iconv_strlen(string $s)"), QByteArray("iconv_strlen("));
        QCOMPARE(nazwaPrototypu("PI"), QByteArray());
        // A key drops the object, the arrow and the "@" and is put in lower case, so calls compare
        // equal however they are written.
        QCOMPARE(kluczPrototypu("$DB->@Polacz("), QByteArray("polacz("));
        QCOMPARE(znajdzPrototyp({"int strlen(string $string)", "int mb_strlen(string $s)"}, "mb_strlen("), 1);
        // The user's own functions are matched without regard to case: "suma(" finds "Suma($a,
        // $b)" at index 0.
        QCOMPARE(znajdzWlasnaFunkcje({"Suma($a, $b)"}, "suma("), 0);
        // Two steps: "db:Baza" gives the variable's class, then the flat list is read from "Baza"
        // on, taking the "@" entries until the next one without "@". So "@a()" of Inna is left
        // out, and "Trzecia" ends the run.
        QCOMPARE(metodyObiektu("$db->", {"x:Inna", "db:Baza"},
                               {"Inna", "@a()", "Baza", "@polacz(  );", "@zamknij()", "Trzecia"}),
                 QStringList({"polacz(  );", "zamknij()"}));
        // An unknown variable gives nothing, even though the list has a class with a method.
        QVERIFY(metodyObiektu("$nieznany->", {"db:Baza"}, {"Baza", "@a()"}).isEmpty());
        // What the analyser makes of a class written with capitals.
        const tools::WynikAnalizy skan = analizaPHP(
            "<?php\r\nclass Sklep {\r\n  function kup($x) {}\r\n}\r\n$s = new Sklep;\r\n$s->");
        // Both lists come from one scan and must spell the class alike, or the step from $s to
        // Sklep to its methods breaks. The parameter $x does not appear in the entry.
        QCOMPARE(metodyObiektu("$s->", skan.obiekty.wpisy(), skan.funkcje.wpisy()), QStringList{"kup(  );"});
        // A variable name still being typed counts; once a character such as ")" follows, it does
        // not.
        QVERIFY(zmiennaPHP("$_po"));
        QVERIFY(!zmiennaPHP("$a)"));
        // The sum is 24. A document without objects lists 23 names, as whatTheHintStepShows
        // checks; db adds one and the empty entry adds none.
        QCOMPARE(zmiennePHP({"db:Baza", ""}).size(), 22 + 1 + 1);
        // The repeated write is listed once, "document.body.innerHTML" is cut to the next member,
        // body, and the window entry is left out. The typed "wr" does not filter the list: body
        // stays in it.
        const CzlonkowieJS js = czlonkowieJS(
            "document.wr", {"document.write(  )", "document.write(  )", "document.body.innerHTML", "window.alert(  )"});
        QCOMPARE(js.wpisy, QList<QByteArray>({"write(  );", "body"}));
        // With the bracket typed the member is complete, and zamknij is set.
        QVERIFY(czlonkowieJS("document.write(", {"document.write(  )"}).zamknij);
    }

    void onDemandSources()
    {
        // The reader asks for lines by numbers from 1 while the list counts from 0, hence i - 1;
        // value() gives an empty line outside the list. The caret is put at the end of the last
        // line.
        auto blocks = [](const QList<QByteArray> &lines) {
            return blokiPrzedKursorem([&](int i) { return lines.value(i - 1); }, int(lines.size()),
                                      int(lines.last().size()) + 1);
        };
        // An opened and unclosed style sets its own flag and no other.
        BlokiPrzedKursorem b = blocks({"<html><style>", "body {"});
        QVERIFY(b.styl && !b.php && !b.skrypt);
        // A block closed before the caret no longer counts, even when it was closed on an earlier
        // line.
        b = blocks({"<?php echo 1; ?>", "<p>x"});
        QVERIFY(!b.php);
        // Marks are found in any case, both here and in the next check, where a lower-case closing
        // mark ends an upper-case opening one.
        b = blocks({"<?PHP", "str"});
        QVERIFY(b.php);
        b = blocks({"<SCRIPT>", "</script><p>", "x"});
        QVERIFY(!b.skrypt);
        b = blocks({"<scr", "ipt>doc"});  // a mark across a line break counts as the text joins it
        QVERIFY(b.skrypt);
        // Far back: a style opened 4500 lines before the caret; a script mark split over lines
        // 499 and 500 of 2500.
        QList<QByteArray> page(4500, "p { color: red; }");
        page.first() = "<style>";
        QVERIFY(blocks(page).styl);
        page = QList<QByteArray>(2500, "x");
        page[498] = "<scr";
        page[499] = "ipt>";
        QVERIFY(blocks(page).skrypt);
        // The counter-check: one changed letter makes the joined text "<scripx>", so it was the
        // whole joined mark that counted above, not its first half.
        page[499] = "ipx>";
        QVERIFY(!blocks(page).skrypt);
        // Beyond the reach a block is not seen: one request never reads the whole page.
        page = QList<QByteArray>(int(kZasiegBlokow / 16) + 2, QByteArray(15, 'x'));
        page.first() = "<style>";
        QVERIFY(!blocks(page).styl);
        page.removeLast();
        page.removeLast();
        page.removeLast();
        QVERIFY(blocks(page).styl);

        // A prototype becomes what gets inserted: return type and parameters go, and "();" is
        // added to the name.
        QCOMPARE(funkcjaNaZadanie("array|string str_replace(array|string $search)"), QByteArray("str_replace();"));
        QCOMPARE(funkcjaNaZadanie("strlen($s)"), QByteArray("strlen();"));

        vtest::TestEnvironment env;
        // The section header and the blank line give no entry, a leading "@" is dropped and "(  )"
        // becomes "();". Blanks inside other entries stay, as in "a  b".
        const QString js = env.write("jsc.dat", "[Window]\r\n@window.alert(  )\r\nwindow.name\r\n\r\na  b\r\n");
        QCOMPARE(wpisyJS(js), QList<QByteArray>({"window.alert();", "window.name", "a  b"}));
        // The flags are given in order, style first and PHP second. Each picks its own source;
        // with none set, as for tags below, the list holds HTML tags.
        const QList<QByteArray> css = listaNaZadanie(b = {true, false, false}, {});
        QVERIFY(css.contains("COLOR"));
        const QList<QByteArray> php = listaNaZadanie({false, true, false}, {"moja($a)"});
        // The user's own functions come before the built-in ones;
        // onDemandListsTheAnalysersFunctions counts on this order.
        QCOMPARE(php.first(), QByteArray("moja();"));
        QVERIFY(php.contains("strlen();"));
        const QList<QByteArray> tags = listaNaZadanie({}, {});
        QVERIFY(tags.contains("<TABLE>"));
        // The expected index is looked up, not written as a number, so it follows the order of the
        // tag list. "<ta" picks the first entry starting with "<TA", whatever its case.
        QCOMPARE(wpisDoWybrania(tags, "x <ta", 6),
                 int(tags.indexOf("<TABLE>")) >= 0 ? int(
                     std::find_if(tags.begin(), tags.end(), [](const QByteArray &t) { return t.startsWith("<TA"); })
                     - tags.begin())
                                                   : -1);
        // After a blank there is no word to match, and -1 means that nothing is preselected.
        QCOMPARE(wpisDoWybrania(tags, "x ", 3), -1);
    }

    // One window goes through several documents, so hints left by one could pass for those of the
    // next. That is why they are hidden before the steps that expect none.
    void whatTheHintStepShows()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        documentWith(window, env, "a.php", "<?php\r\n$n = strlen(");
        QVERIFY(!window.podpowiedzi().Podpowiedz->isHidden());
        QCOMPARE(window.podpowiedzi().Podpowiedz->text(), QByteArray("int strlen(string $string)"));
        // Eight pixels a character: the 26 characters of this prototype give a width of 208.
        QCOMPARE(window.podpowiedzi().Podpowiedz->width(), 8 * int(window.podpowiedzi().Podpowiedz->text().size()));

        documentWith(window, env, "b.php", "<?php\r\necho $");
        // The automatic list is marked "JS" for PHP variables too; the list on demand is marked
        // "INLINE".
        QCOMPARE(window.listaPodpowiedzi().PoleHint->Hint, QStringLiteral("JS"));
        QCOMPARE(window.listaPodpowiedzi().PoleHint->count(), 23);
        // Entries come without the dollar, since the user has already typed it.
        QCOMPARE(window.listaPodpowiedzi().PoleHint->wpis(0), QByteArray("_COOKIE"));
        QCOMPARE(window.listaPodpowiedzi().PoleHint->wpis(22), QByteArray("this"));

        documentWith(window, env, "c.html", "<script>\r\ndocument.");
        QCOMPARE(window.listaPodpowiedzi().PoleHint->Hint, QStringLiteral("JS"));
        QVERIFY(window.listaPodpowiedzi().PoleHint->indeksWpisu("getElementById(  );") >= 0);

        // Clears what the documents above left on screen, so the checks below show that the
        // commented call brings up nothing new.
        window.UkryjPodpowiedzi();
        window.UkryjPoleHint();
        documentWith(window, env, "d.php", "<?php\r\n// strlen(");
        QVERIFY(window.podpowiedzi().Podpowiedz->isHidden());
        QCOMPARE(window.listaPodpowiedzi().PoleHint->count(), 0);

        // The analyser's own functions and objects.
        window.analizator().ListaZmiennych = {QStringLiteral("policz($a, $b)")};
        const tools::WynikAnalizy skan = analizaPHP("<?php\r\nclass Baza {\r\n  function polacz() {}\r\n}\r\n"
                                                    "$db = new Baza;\r\n?>");
        window.analizator().ListaObiektow = skan.obiekty.wpisy();
        window.analizator().ListaFunkcji = skan.funkcje.wpisy();
        documentWith(window, env, "e.php", "<?php\r\n$x = policz(");
        // The user's own functions show in the second label, Podpowiedz2; the built-in ones use
        // Podpowiedz.
        QVERIFY(!window.podpowiedzi().Podpowiedz2->isHidden());
        QCOMPARE(window.podpowiedzi().Podpowiedz2->text(), QByteArray("policz($a, $b)"));
        window.UkryjPodpowiedzi();
        TSynEdit *editor = documentWith(window, env, "f.php", "<?php\r\n$db->");
        QCOMPARE(window.listaPodpowiedzi().PoleHint->count(), 1);
        // WprowadzPoleHint inserts the current entry, so a row is chosen and the list shown first.
        window.listaPodpowiedzi().PoleHint->setCurrentRow(0);
        window.listaPodpowiedzi().PoleHint->show();
        window.WprowadzPoleHint();
        QCOMPARE(editor->lineText(), QByteArray("$db->polacz();"));
        // The entry "polacz(  );" goes in without its two blanks. "$db->polacz(" is 12 characters
        // long, so column 13 lies between the brackets.
        QCOMPARE(editor->caretX(), 13);

        // With PHP hints off an HTML document shows no prototypes.
        window.ustawienia().Konf_PodpowiedziPHP = false;
        window.UkryjPodpowiedzi();
        documentWith(window, env, "g.html", "<p>\r\nstrlen(");
        QVERIFY(window.podpowiedzi().Podpowiedz->isHidden());
    }

    void prototypeShowsWhileTypingAndHidesOnTheBracket()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        TSynEdit *editor = documentWith(window, env, "a.php", "<?php\r\n");
        vtest::focusEditor(window);
        QTest::keyClicks(editor, "echo strlen(");
        // The typing alone does not have to show the prototype; the timer steps after it do.
        pause(window);
        QVERIFY(!window.podpowiedzi().Podpowiedz->isHidden());
        QCOMPARE(window.podpowiedzi().Podpowiedz->text(), QByteArray("int strlen(string $string)"));
        QTest::keyClicks(editor, "$s)");
        // The check is repeated while events are processed, so the label may also hide a little
        // after the bracket.
        QTRY_VERIFY(window.podpowiedzi().Podpowiedz->isHidden());
    }

    void onDemandListsTheAnalysersFunctions()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.analizator().ListaZmiennych = {QStringLiteral("moja_funkcja($a, $b)")};
        TSynEdit *editor = documentWith(window, env, "a.php", "<?php\r\n$x = moj");
        vtest::focusEditor(window);
        // The key goes through the real editor, so its shortcut is tested along with the list it
        // opens.
        QTest::keyClick(editor, Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
        authoring::TPoleHint &list = *window.listaPodpowiedzi().PoleHint;
        QVERIFY(!list.isHidden());
        QCOMPARE(list.Hint, QStringLiteral("INLINE"));
        QCOMPARE(list.wpis(0), QByteArray("moja_funkcja();"));
        // Strictly above 0, because the user's own function holds the first place.
        QVERIFY(list.indeksWpisu("strlen();") > 0);
        QCOMPARE(list.currentRow(), 0);  // preselected by "moj"
        QCOMPARE(editor->lineText(), QByteArray("$x = moj"));  // the key typed nothing
        QTest::keyClick(editor, Qt::Key_Return);
        // The entry replaces the typed "moj" instead of being added to it.
        QCOMPARE(editor->lineText(), QByteArray("$x = moja_funkcja();"));
        QCOMPARE(editor->caretX(), 19);  // between the brackets
        QVERIFY(list.isHidden());

        // Ordinary HTML after a closed PHP block: tags.
        editor->setText("<?php echo 1; ?>\r\n<p>\r\n");
        editor->setCaretXY({3, 1});
        QTest::keyClick(editor, Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(list.indeksWpisu("<TABLE>") >= 0);
        // A missing entry gives a negative index: no PHP function may remain from the first
        // request.
        QVERIFY(list.indeksWpisu("strlen();") < 0);
    }

    // The list never takes the focus: its keys work from the editor, where the user types.
    // Down, Up and Page Down move in it, Enter takes the entry, Esc closes it with nothing
    // typed; a click picks an entry for Enter, a double click takes it; the keys typed next
    // go on in the document.
    void theListsKeysWorkFromTheEditor()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.analizator().ListaZmiennych = {QStringLiteral("moja_funkcja($a, $b)")};
        TSynEdit *editor = documentWith(window, env, "a.php", "<?php\r\n$x = ");
        vtest::focusEditor(window);
        authoring::TPoleHint &list = *window.listaPodpowiedzi().PoleHint;
        // Keys go to whichever widget has the focus, as a user's would, so a list that took the
        // focus would be noticed.
        const auto klawisz = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };
        const auto otworz = [&] {
            klawisz(Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(!list.isHidden());
            // The moves below, a Page Down among them, need this many rows to have room.
            QVERIFY(list.count() > 20);
        };

        otworz();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
        klawisz(Qt::Key_Down);
        // The row where the first Down lands is read, not assumed; the later moves are checked
        // relative to it.
        const int start = list.currentRow();
        QVERIFY(start >= 0 && !list.wybrany().isEmpty());
        klawisz(Qt::Key_Down);
        klawisz(Qt::Key_Down);
        QCOMPARE(list.currentRow(), start + 2);
        klawisz(Qt::Key_Up);
        QCOMPARE(list.currentRow(), start + 1);
        klawisz(Qt::Key_PageDown);
        QVERIFY(list.currentRow() > start + 2);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
        klawisz(Qt::Key_Escape);
        QVERIFY(list.isHidden());
        QCOMPARE(editor->lineText(), QByteArray("$x = "));

        otworz();
        klawisz(Qt::Key_Down);
        const QByteArray wpis = list.wybrany();
        QVERIFY(!wpis.isEmpty());
        klawisz(Qt::Key_Return);
        QVERIFY(list.isHidden());
        // Compared up to the opening bracket: for "moja_funkcja();" the line must start with "$x =
        // moja_funkcja(". An entry without a bracket gives left(0), which leaves only "$x = " to
        // compare.
        QVERIFY2(editor->lineText().startsWith("$x = " + wpis.left(wpis.indexOf('(') + 1)), editor->lineText());

        editor->setText("<?php\r\n$x = ");
        editor->setCaretXY({2, 6});
        otworz();
        QListWidgetItem *trzeci = list.item(2);
        // The row must be in view first, otherwise its rectangle could lie outside the viewport
        // that gets the clicks.
        list.scrollToItem(trzeci);
        const QPoint miejsce = list.visualItemRect(trzeci).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, miejsce);
        QCOMPARE(list.currentRow(), 2);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
        // Read before the double click, because closing the list also empties it.
        const QByteArray klikniety = list.wpis(2);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, miejsce);
        QVERIFY(list.isHidden());
        QVERIFY2(editor->lineText().startsWith("$x = " + klikniety.left(klikniety.indexOf('(') + 1)),
                 editor->lineText());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
        const QByteArray przed = editor->lineText();
        QTest::keyClicks(QApplication::focusWidget(), "z");
        QCOMPARE(editor->lineText().size(), przed.size() + 1);
    }

    // Delete, Backspace, Left and Right close the open list from the editor and are swallowed:
    // the text and the caret stay; the next key works again.
    void closingKeysCloseTheListAndDoNothingElse_data()
    {
        // The keys travel as int and are turned back into Qt::Key in the test.
        QTest::addColumn<int>("key");
        QTest::newRow("Delete") << int(Qt::Key_Delete);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
        QTest::newRow("Left") << int(Qt::Key_Left);
        QTest::newRow("Right") << int(Qt::Key_Right);
    }
    // Letters typed while the list shows go into the document, and a word that is no member
    // or variable closes the list; once the user has moved into the list, a letter picks the
    // next entry starting with it and the document is left alone; Enter then takes that entry.
    void lettersTypedWithTheListOpen()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        window.analizator().ListaZmiennych = {QStringLiteral("moja_funkcja($a, $b)")};
        TSynEdit *editor = documentWith(window, shown.env(), "a.php", "<?php\r\n$x = ");
        vtest::focusEditor(window);
        authoring::TPoleHint &list = *window.listaPodpowiedzi().PoleHint;
        const auto otworz = [&] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(!list.isHidden());
            QVERIFY(list.count() > 20);
        };

        otworz();
        QTest::keyClicks(QApplication::focusWidget(), "ab");
        QCOMPARE(editor->lineText(), QByteArray("$x = ab"));
        QVERIFY(list.isHidden());

        // The blank ends the word "ab", so the next request opens the list with no word before the
        // caret.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        otworz();
        // This Down is what changes the meaning of the next letter: from here "m" searches the
        // list instead of going into the document.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(!list.wybrany().isEmpty());
        QTest::keyClicks(QApplication::focusWidget(), "m");
        QCOMPARE(editor->lineText(), QByteArray("$x = ab "));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
        QVERIFY(!list.isHidden());
        const QByteArray wpis = list.wybrany();
        QVERIFY2(wpis.toLower().startsWith('m'), wpis.constData());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(list.isHidden());
        QVERIFY2(editor->lineText().startsWith("$x = ab " + wpis.left(3)), editor->lineText().constData());
    }

    void closingKeysCloseTheListAndDoNothingElse()
    {
        QFETCH(int, key);
        vtest::TestEnvironment env;
        TMGlowny window({});
        TSynEdit *editor = documentWith(window, env, "a.php", "<?php\r\n$x = ab;");
        // Column 8 lies between "ab" and ";", so all four keys have something to do there: Delete
        // could take the ";", Backspace the "b", and Left and Right could move.
        editor->setCaretXY({2, 8});
        vtest::focusEditor(window);
        authoring::TPoleHint &list = *window.listaPodpowiedzi().PoleHint;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!list.isHidden());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(list.isHidden());
        QCOMPARE(list.count(), 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
        QCOMPARE(editor->lineText(), QByteArray("$x = ab;"));
        QCOMPARE(editor->caretXY().column, 8);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // Pressed again with the list closed, the key acts as usual: Delete and Backspace change
        // the text, Left and Right the column, so either difference will do.
        QVERIFY(editor->lineText() != "$x = ab;" || editor->caretXY().column != 8);
    }
};

// The class with Q_OBJECT stands in this .cpp, so its moc output has to be included at the end,
// after the class.
VORNIK_TEST_MAIN(TestHintSources)
#include "tst_hint_sources.moc"

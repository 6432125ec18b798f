// The tags tree built from the shipped files, and inserting from it into a real editor.
#include "app/main_window/tmglowny.h"
#include "authoring/tag_database/library_value_chooser.h"
#include "authoring/tag_database/tag_database.h"
#include "authoring/tag_database/tag_database_controller.h"
#include "authoring/tag_database/tags_tree.h"
#include "authoring/tag_database/tree_insertion.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"
#include "support/context_menu.h"
#include "support/main_window_item.h"
#include "support/modal_dialog.h"
#include "support/recorded_help.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

using namespace authoring;

namespace {

// Matches the label exactly, letter case included, among the direct children only. It returns null
// when there is none, and parent must not be null, so in a nested lookup such as
// child(child(root(...), ...), ...) each outer node has to exist.
QTreeWidgetItem *child(QTreeWidgetItem *parent, const QString &text)
{
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    return nullptr;
}

// Without Qt::MatchRecursive, findItems looks at the top-level items alone, so a tag or section
// with the same label as a root can't be returned here.
QTreeWidgetItem *root(QTreeWidget &tree, const QString &text)
{
    const auto found = tree.findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

using Chooser = vtest::OnDialog<TZBiblioteki>;

// The chooser's OK, clicked.
void confirm(TZBiblioteki *chooser) { vtest::click(chooser->SpeedButton1); }

// The tags tree's page of the side panel, brought to the front by a click on its tab.
void showTagsPage(TMGlowny &window)
{
    // The page is found through the tree's parent widget, not by a fixed index, so reordering the
    // tabs doesn't break the helper. The tab is clicked only when another page is in front.
    QTabWidget *tabs = window.PageControl2;
    const int page = tabs->indexOf(window.bazaZnacznikow().Tree->parentWidget());
    if (tabs->currentIndex() != page)
        vtest::click(tabs->tabBar(), tabs->tabBar()->tabRect(page).center());
    // A failed check returns from this helper only. The test is marked as failed, but its body
    // goes on after the call.
    QTRY_VERIFY(window.bazaZnacznikow().Tree->isVisible());
}

// Double-clicks the tree's current item where a user sees it.
void doubleClickCurrent(QTreeWidget *tree)
{
    // Callers set the current item first; it must not be null. The scroll has to come before
    // visualItemRect, because an entry outside the viewport has no place there that a click could
    // hit.
    QTreeWidgetItem *item = tree->currentItem();
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);  // the view takes a double click on the pressed entry
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

// A small database built by hand: one tag, one CSS property and one library file with a single
// section. Expected texts can thus be written out in full, whatever the shipped files hold. env is
// declared first and so destroyed last, after the tree and the editor.
struct Fixture {
    vtest::TestEnvironment env;
    QTreeWidget tree;
    TSynEdit editor;
    QString library;
    Fixture()
    {
        // The three entries cover the three ways an entry inserts: Color offers a list of values,
        // Tlo asks for a picture, and Zwykly inserts its own name. The underscore before green
        // marks the value that is selected at first, and it is not shown in the list.
        library = env.write("lib/Moja.lib", "#Vornik#\r\n[Tekst]\r\nColor=kolor:1:red|_green|blue\r\n"
                                            "Tlo=obraz:2:\r\nZwykly=nic\r\n");
        BazaTagow baza;
        baza.saTagi = baza.saCSS = true;
        baza.Znaczniki = {TGrupa{QStringLiteral("table"), {}, {}}};
        baza.WlasciwosciCSS = {QStringLiteral("COLOR")};
        Biblioteka b;
        // On failure QVERIFY returns from the constructor, before the tree is filled, so the
        // entries looked up later depend on this load.
        QVERIFY(wczytajBiblioteke(library, b));
        baza.Biblioteki = {b};
        wypelnijDrzewoTagow(&tree, baza);
    }
    // Keys are given in upper case because the tree shows names that way: the file's "Moja",
    // "Tekst" and "Color" become MOJA, TEKST and COLOR. The inserted text keeps the file's
    // spelling, for example "Color: blue;".
    QTreeWidgetItem *entry(const QString &key) { return child(child(root(tree, "MOJA"), "TEKST"), key); }
};

}  // namespace

// Qt Test runs each private slot as one test, and each builds its own environment, so no test
// relies on another having run. The first four work on the tree and the insertion functions
// without a window; the last three go through TMGlowny.
class TestTagsTree : public QObject {
    Q_OBJECT
private slots:
    void treeFromTheShippedFiles()
    {
        vtest::TestEnvironment env;
        const BazaTagow baza = wczytajBazeTagow();
        QTreeWidget tree;
        wypelnijDrzewoTagow(&tree, baza);
        QTreeWidgetItem *html = root(tree, "HTML");
        QTreeWidgetItem *css = root(tree, "CSS");
        QVERIFY(html && css);
        // The sum proves that there is nothing at the top level besides HTML, CSS and one root for
        // each library. The minimum of three on the next line keeps the loop below from passing
        // over an empty list.
        QCOMPARE(tree.topLevelItemCount(), 2 + int(baza.Biblioteki.size()));
        QVERIFY(baza.Biblioteki.size() >= 3);
        QCOMPARE(html->childCount(), int(baza.Znaczniki.size()));
        QCOMPARE(css->childCount(), int(baza.WlasciwosciCSS.size()));
        QCOMPARE(obrazekWezla(html), kObrazekKorzenia);

        QTreeWidgetItem *a = child(html, "A");
        QVERIFY(a);
        QCOMPARE(rodzajWezla(a), RodzajWezla::Znacznik);
        QCOMPARE(obrazekWezla(a), kObrazekZnacznika);
        QCOMPARE(obrazekWybranyWezla(a), kObrazekWybrany);
        QCOMPARE(rodzajWezla(child(css, "BACKGROUND-COLOR")), RodzajWezla::WlasciwoscCSS);

        // Only the first section of each library and its first entry are checked, which requires
        // that a shipped library starts with a section that isn't empty.
        for (const Biblioteka &b : baza.Biblioteki) {
            QTreeWidgetItem *lib = root(tree, b.Nazwa);
            QVERIFY(lib);
            QCOMPARE(rodzajWezla(lib), RodzajWezla::KorzenBiblioteki);
            QVERIFY(lib->childCount() > 0);
            QTreeWidgetItem *section = lib->child(0);
            QCOMPARE(rodzajWezla(section), RodzajWezla::SekcjaBiblioteki);
            QCOMPARE(rodzajWezla(section->child(0)), RodzajWezla::WpisBiblioteki);
            // The real path travels with the node.
            QCOMPARE(sciezkaBiblioteki(section->child(0)), b.Sciezka);
            QVERIFY(QFileInfo(b.Sciezka).isFile());
        }
    }

    void tagsAndPropertiesInsert()
    {
        Fixture f;
        UslugiDrzewa uslugi;
        // This service decides the letter case of tags. Upper case is used here so that the result
        // shows which nodes pass through it.
        uslugi.kodZnacznik = [](const QByteArray &t) { return t.toUpper(); };
        QVERIFY(wstawZDrzewa(child(root(f.tree, "HTML"), "TABLE"), &f.editor, false, uslugi));
        QVERIFY(wstawZDrzewa(child(root(f.tree, "CSS"), "COLOR"), &f.editor, false, uslugi));
        // A section inserts as a tag too.
        QVERIFY(wstawZDrzewa(child(root(f.tree, "MOJA"), "TEKST"), &f.editor, false, uslugi));
        // TABLE and TEKST went through kodZnacznik and are in angle brackets. The property is
        // listed as "COLOR" but comes out as "color", so it is lowered and never reaches the
        // upper-casing service.
        QCOMPARE(f.editor.text(), QByteArray("<TABLE>color<TEKST>"));

        // Roots, a read-only document and no editor insert nothing.
        QVERIFY(!wstawZDrzewa(root(f.tree, "HTML"), &f.editor, false, uslugi));
        // Read-only is refused on two separate grounds: here by the third argument while the
        // editor itself is writable, and further down by the editor's own state while the argument
        // is false. Both have to hold.
        QVERIFY(!wstawZDrzewa(child(root(f.tree, "HTML"), "TABLE"), &f.editor, true, uslugi));
        QVERIFY(!wstawZDrzewa(child(root(f.tree, "HTML"), "TABLE"), nullptr, false, uslugi));
        f.editor.setReadOnly(true);
        QVERIFY(!wstawZDrzewa(child(root(f.tree, "HTML"), "TABLE"), &f.editor, false, uslugi));
        QCOMPARE(f.editor.text(), QByteArray("<TABLE>color<TEKST>"));
    }

    void choiceEntryOffersItsValues()
    {
        Fixture f;
        QStringList shown;
        QString preselected;
        {
            // The handler is installed before the insertion because the dialog opens inside that
            // call. The surrounding block ends its life before the next handler is set up.
            const Chooser chooser([&](TZBiblioteki *w) {
                QCOMPARE(w->windowTitle(), QStringLiteral("COLOR"));
                // The values are only collected here and compared after the dialog has closed,
                // since a failed check inside the handler would return from the handler alone and
                // leave the chooser unanswered.
                for (int i = 0; i < w->ComboBox1->count(); ++i)
                    shown << w->ComboBox1->itemText(i);
                preselected = w->ComboBox1->currentText();
                // The third value, picked from the list its arrow opens.
                QComboBox *list = w->ComboBox1;
                // Six pixels in from the right edge is where the combo box draws its arrow.
                vtest::click(list, QPoint(list->width() - 6, list->height() / 2));
                QTRY_VERIFY(list->view()->isVisible());
                // An open list takes no click for a double click's time, as a user's hand is slower.
                QTest::qWait(QApplication::doubleClickInterval() + 50);
                // Rows count from zero, so row 2 is "blue". It differs from the preselected
                // "green", which proves that the user's choice is inserted and not the default.
                vtest::click(list->view()->viewport(), list->view()->visualRect(list->model()->index(2, 0)).center());
                QTRY_VERIFY(!list->view()->isVisible());
                QCOMPARE(list->currentText(), QStringLiteral("blue"));
                confirm(w);
            });
            // Empty services are enough for a list entry: neither a picture nor a tag's letter
            // case is asked for.
            QVERIFY(wstawZDrzewa(f.entry("COLOR"), &f.editor, false, {}));
            QVERIFY(chooser.shown());
        }
        QCOMPARE(shown, (QStringList{"red", "green", "blue"}));
        QCOMPARE(preselected, QStringLiteral("green"));
        QCOMPARE(f.editor.text(), QByteArray("Color: blue;"));

        // The default as it stands, then Esc: only the first inserts.
        {
            const Chooser chooser(confirm);
            QVERIFY(wstawZDrzewa(f.entry("COLOR"), &f.editor, false, {}));
            QVERIFY(chooser.shown());
        }
        {
            const Chooser chooser([](TZBiblioteki *w) {
                // Esc goes to the combo box first, where the focus would be. If the chooser is
                // still open after that, the key is sent once more to whatever has the focus.
                vtest::pressKey(w->ComboBox1, Qt::Key_Escape);
                if (w->isVisible())
                    vtest::pressWhereKeysGo(Qt::Key_Escape);
                QVERIFY(!w->isVisible());
            });
            // The call returns true even though the chooser was cancelled: the result says that
            // the node was handled, not that text was inserted. Only the editor's text shows the
            // difference.
            QVERIFY(wstawZDrzewa(f.entry("COLOR"), &f.editor, false, {}));
            QVERIFY(chooser.shown());
        }
        QCOMPARE(f.editor.text(), QByteArray("Color: blue;Color: green;"));
    }

    void pictureEntryAndPlainEntry()
    {
        Fixture f;
        UslugiDrzewa uslugi;
        QString picked = f.env.write("site/img/a.gif", "GIF89a");
        // picked is captured by reference, so clearing the variable later makes the same service
        // answer with an empty path, which stands for a cancelled picture dialog.
        uslugi.wybierzRysunek = [&picked] { return picked; };
        // Paths are made relative to the site folder: site/img/a.gif becomes img/a.gif, which the
        // entry then wraps as url(img/a.gif).
        uslugi.sciezka = [&f](const QString &path) { return QDir(f.env.file("site")).relativeFilePath(path); };
        QVERIFY(wstawZDrzewa(f.entry("TLO"), &f.editor, false, uslugi));
        picked.clear();  // cancelled: nothing
        QVERIFY(wstawZDrzewa(f.entry("TLO"), &f.editor, false, uslugi));
        QVERIFY(wstawZDrzewa(f.entry("ZWYKLY"), &f.editor, false, uslugi));
        // The cancelled picture added nothing between the two parts. The plain entry inserts its
        // key "Zwykly" and not its value "nic".
        QCOMPARE(f.editor.text(), QByteArray("Tlo: url(img/a.gif);Zwykly"));

        // A library that went away inserts nothing.
        QVERIFY(QFile::remove(f.library));
        QVERIFY(wstawZDrzewa(f.entry("ZWYKLY"), &f.editor, false, uslugi));
        QCOMPARE(f.editor.text(), QByteArray("Tlo: url(img/a.gif);Zwykly"));
    }

    void mainWindowLoadsAndInserts()
    {
        vtest::TestEnvironment env;
        platform::setDialogs(std::make_shared<platform::ScriptedDialogs>());
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QVERIFY(window.bazaZnacznikow().Tree);
        // These object names are part of what is tested: the page is looked up by "ZakladkaTagi"
        // further down.
        QCOMPARE(window.bazaZnacznikow().Tree->objectName(), QStringLiteral("Tree"));
        QCOMPARE(window.bazaZnacznikow().Tree->parentWidget()->objectName(), QStringLiteral("ZakladkaTagi"));
        QVERIFY(window.bazaZnacznikow().IloscZnacznikow() > 100);
        QVERIFY(root(*window.bazaZnacznikow().Tree, "HTML") && root(*window.bazaZnacznikow().Tree, "CSS"));

        QTreeWidgetItem *table = child(root(*window.bazaZnacznikow().Tree, "HTML"), "TABLE");
        window.bazaZnacznikow().Tree->setCurrentItem(table);
        auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl2"));
        QVERIFY(pages);
        QVERIFY(vtest::click(
            pages->tabBar(),
            pages->tabBar()->tabRect(pages->indexOf(pages->findChild<QWidget *>("ZakladkaTagi"))).center()));
        doubleClickCurrent(window.bazaZnacznikow().Tree);  // no document: nothing
        vtest::chooseInWindow(window, window.OpcNowy);
        QVERIFY(window.AktualnyEdytor());
        // The settings are changed between double clicks with no reload, so each insertion has to
        // read them afresh. The same TABLE node gives "<TABLE>" now and "<table>" once XHTML is
        // on.
        window.ustawienia().Konf_ZNC_Wielkie = 1;
        window.ustawienia().XHTMLEnabled = false;
        doubleClickCurrent(window.bazaZnacznikow().Tree);
        window.ustawienia().XHTMLEnabled = true;  // XHTML mode writes tags in lower case whatever the setting
        doubleClickCurrent(window.bazaZnacznikow().Tree);
        window.bazaZnacznikow().Tree->setCurrentItem(child(root(*window.bazaZnacznikow().Tree, "CSS"), "FONT-SIZE"));
        doubleClickCurrent(window.bazaZnacznikow().Tree);
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray("<TABLE><table>font-size"));

        // A library entry with its default goes into the document through the chooser.
        QTreeWidgetItem *lib = root(*window.bazaZnacznikow().Tree, "CSS_WARTOSCI");
        QVERIFY(lib);
        // The current item is set before the chooser's handler and the double click, because
        // doubleClickCurrent acts on whatever is current.
        window.bazaZnacznikow().Tree->setCurrentItem(child(child(lib, "TEKST"), "FONT-STYLE"));
        const Chooser chooser(confirm);
        doubleClickCurrent(window.bazaZnacznikow().Tree);
        QVERIFY(chooser.shown());
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray("<TABLE><table>font-sizefont-style: normal;"));
    }

    // The tree's "Pomoc": enabled for a node whose page is under e\\ or only under s\\, in any
    // letter case; a node without one leaves it disabled. It opens the help on the tag.
    void treeHelpItem()
    {
        vtest::TestEnvironment env;
        platform::setDialogs(std::make_shared<platform::ScriptedDialogs>());
        // XYZ gets a page under s only, and its name is in lower case while the node's label is in
        // upper case. One file thus covers both the second folder and the letter case.
        QVERIFY(vtest::writeUserFile(env, "VornPomoc/html/s/xyz.htm"));
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        vtest::RecordedHelp help;
        authoring::TagDatabaseController &baza = window.bazaZnacznikow();
        QTreeWidget *tree = baza.Tree;
        QVERIFY(tree && baza.PomocTAG);
        showTagsPage(window);
        QTreeWidgetItem *html = tree->topLevelItem(0);
        // Both nodes get a label and nothing else, so the menu has to work out the help page from
        // the text. The tree owns them through their parent and deletes them.
        auto *xyz = new QTreeWidgetItem(html, {QStringLiteral("XYZ")});
        auto *none = new QTreeWidgetItem(html, {QStringLiteral("NOPAGE")});
        // A right click on the entry opens the menu; true when its help item is enabled, the
        // menu left open.
        const auto menuOn = [&](QTreeWidgetItem *item) {
            // The parent is expanded and the entry scrolled into view first; otherwise
            // visualItemRect would give no usable point for the right click.
            tree->expandItem(item->parent());
            tree->scrollToItem(item);
            return vtest::rightClickOpens(tree->viewport(), baza.PopupTAG, tree->visualItemRect(item).center())
                   && baza.PomocTAG->isEnabled();
        };
        const auto closeMenu = [&] {
            vtest::pressWhereKeysGo(Qt::Key_Escape);
            QTRY_VERIFY(baza.PopupTAG->isHidden());
        };
        QVERIFY(menuOn(xyz));
        vtest::chooseFrom(baza.PopupTAG, baza.PomocTAG);
        QVERIFY(!menuOn(none));
        closeMenu();
        // On no item the selected one counts.
        tree->setCurrentItem(xyz);
        const QPoint below(2, tree->viewport()->height() - 2);
        tree->scrollToBottom();
        // Makes sure that the point really is empty space. With a row there, the click would test
        // that row and not the fallback to the selected item.
        QVERIFY(!tree->itemAt(below));
        QVERIFY(vtest::rightClickOpens(tree->viewport(), baza.PopupTAG, below));
        QVERIFY(baza.PomocTAG->isEnabled());
        closeMenu();
        QTreeWidgetItem *table = nullptr;
        for (int i = 0; i < html->childCount(); ++i)
            if (html->child(i)->text(0) == QLatin1String("TABLE"))
                table = html->child(i);
        QVERIFY(table && menuOn(table));  // the shipped page
        vtest::chooseFrom(baza.PopupTAG, baza.PomocTAG);
        // Two openings are recorded, in the order chosen. The menus closed with Esc add nothing,
        // and the keyword is the node's label in angle brackets.
        QCOMPARE(help.keywords, QStringList({"<XYZ>", "<TABLE>"}));
    }

    void fileTypesFillTheirHintTables()
    {
        vtest::TestEnvironment env;
        platform::setDialogs(std::make_shared<platform::ScriptedDialogs>());
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // Hints are switched on before the document is created, since the tables are checked
        // straight after it opens.
        window.ustawienia().Konf_Podpowiedzi = true;
        vtest::chooseInWindow(window, window.OpcNowy);  // a new HTML document: PHP and the JavaScript members
        QVERIFY(window.bazaZnacznikow().HintPomoc[5].Ilosc() > 1000);
        QVERIFY(window.bazaZnacznikow().IloscFunkcjiJS() > 200);
        // The count is kept so that the later type changes can be shown neither to drop the
        // JavaScript members nor to load them a second time.
        const int js = window.bazaZnacznikow().IloscFunkcjiJS();
        // The type number is also the index of its table: 12 fills HintPomoc[12] and 13 fills
        // HintPomoc[13]. The new HTML document above fills table 5 instead.
        window.Zmien_TypPliku(12);  // Pascal keeps the JavaScript members
        QVERIFY(window.bazaZnacznikow().HintPomoc[12].Ilosc() > 100);
        QCOMPARE(window.bazaZnacznikow().IloscFunkcjiJS(), js);
        window.Zmien_TypPliku(13);
        QVERIFY(window.bazaZnacznikow().HintPomoc[13].Ilosc() > 100);
        QCOMPARE(window.bazaZnacznikow().IloscFunkcjiJS(), js);
        platform::setDialogs(nullptr);
        platform::setDialogs(nullptr);
    }
};

// The class has Q_OBJECT but is defined in a .cpp file, so the generated moc file has to be
// included at the end, after the class.
VORNIK_TEST_MAIN(TestTagsTree)
#include "tst_tags_tree.moc"

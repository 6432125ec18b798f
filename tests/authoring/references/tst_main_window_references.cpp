// The reference list, the class wizard and the snippets through the main window's own menu
// items, offscreen, over the shipped data; and the tags tree's help item.
#include "app/main_window/tmglowny.h"
#include "authoring/references/tfunkcjephp.h"
#include "authoring/references/tkreatorklas.h"
#include "authoring/references/tskrypt.h"
#include "authoring/window_commands/window_registry.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/main_window/tag.h"
#include "shell/settings/settings_record.h"
#include "support/active_window.h"
#include "support/context_menu.h"
#include "support/dialog_script.h"
#include "support/main_window_item.h"
#include "support/main_window_text.h"
#include "support/modal_dialog.h"
#include "support/recorded_help.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "tools/analyser/analyser_controller.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

namespace {

// Chooses the window's item where a user finds it.
void trigger(TMGlowny &window, const char *name)
{
    auto *item = window.findChild<QAction *>(QLatin1String(name));
    QVERIFY2(item && item->isEnabled(), name);
    vtest::chooseInWindow(window, item);
}

authoring::TFunkcjePHP *referenceList()
{
    return qobject_cast<authoring::TFunkcjePHP *>(authoring::instancjaOkna(QStringLiteral("TFunkcjePHP")).data());
}

QTreeWidgetItem *find(QTreeWidget *tree, const QString &text, QTreeWidgetItem *under = nullptr)
{
    const int n = under ? under->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < n; ++i) {
        QTreeWidgetItem *item = under ? under->child(i) : tree->topLevelItem(i);
        if (item->text(0) == text)
            return item;
    }
    return nullptr;
}

// A real double click on a tree entry of a shown window.
void doubleClick(QTreeWidget *tree, QTreeWidgetItem *item)
{
    QVERIFY(QTest::qWaitForWindowExposed(tree->window()));
    if (item->parent())
        tree->expandItem(item->parent());
    tree->scrollToItem(item);
    tree->setCurrentItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);  // the view takes a double click on the pressed entry
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

// Runs w on the modal window of the item once it shows and is the active window.
template <class Okno>
void inModal(TMGlowny &window, const char *item, const std::function<void(Okno *)> &w)
{
    const vtest::OnDialog<Okno> dialog(w);
    trigger(window, item);
    QVERIFY(dialog.shown());
}

// A right click on a tree entry opens the tree's menu.
bool rightClick(QTreeWidget *tree, QMenu *menu, QTreeWidgetItem *item)
{
    if (item->parent())
        tree->expandItem(item->parent());
    tree->scrollToItem(item);
    return vtest::rightClickOpens(tree->viewport(), menu, tree->visualItemRect(item).center());
}

// A tab chosen by a click on it.
void chooseTab(QTabWidget *tabs, int index)
{
    QTabBar *bar = tabs->tabBar();
    vtest::click(bar, bar->tabRect(index).center());
}

QByteArray lf(QByteArray text) { return text.replace("\r\n", "\n"); }

}  // namespace

class TestMainWindowReferences : public QObject {
    Q_OBJECT
private slots:
    // Opening the list again only changes its mode and rebuilds it; closing frees it.
    void referenceListModes()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        trigger(window, "MPol3032");
        authoring::TFunkcjePHP *list = referenceList();
        QVERIFY(list);
        QTRY_VERIFY(list->Edit1->isHidden());
        QCOMPARE(list->windowTitle(), QStringLiteral("PHP"));
        QTreeWidgetItem *standard = find(list->Tree, "standard");
        QVERIFY(standard && standard->childCount() > 100);
        QVERIFY(list->windowFlags() & Qt::WindowStaysOnTopHint);

        trigger(window, "MPol3033");
        QCOMPARE(referenceList(), list);
        QTRY_VERIFY(find(list->Tree, "TABLE"));
        QCOMPARE(list->windowTitle(), QStringLiteral("HTML"));
        QVERIFY(find(list->Tree, "BORDER", find(list->Tree, "TABLE")));
        QVERIFY(!find(list->Tree, "standard"));

        trigger(window, "MPol30330");
        QCOMPARE(referenceList(), list);
        QTRY_VERIFY(find(list->Tree, "JavaScript"));
        QCOMPARE(list->windowTitle(), QStringLiteral("JavaScript"));
        QCOMPARE(shell::tag(list), 2);

        QVERIFY(vtest::activate(list));
        vtest::pressKey(list->Tree, Qt::Key_Escape);
        QTRY_VERIFY(!referenceList());
    }

    // An attribute inside a tag goes in alone with the caret between its quotes; outside, as
    // a whole tag in the tag case (lower case in XHTML mode); a read-only document gets nothing.
    void referenceListInserts()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = vtest::editorWith(window, "<a >");
        editor->setCaretXY({1, 4});
        trigger(window, "MPol3033");
        authoring::TFunkcjePHP *list = referenceList();
        QTRY_VERIFY(list && find(list->Tree, "A"));
        QTreeWidgetItem *href = find(list->Tree, "HREF", find(list->Tree, "A"));
        QVERIFY(href);
        doubleClick(list->Tree, href);
        QCOMPARE(editor->text(), QByteArray("<a HREF=\"\">"));
        QCOMPARE(editor->caretX(), 10);

        editor->setText("");
        window.ustawienia().XHTMLEnabled = true;
        doubleClick(list->Tree, href);
        QCOMPARE(editor->text(), QByteArray("<a href=\"\">"));
        QCOMPARE(editor->caretX(), 10);
        editor->setText("x ");
        editor->setCaretXY({1, 3});
        doubleClick(list->Tree, find(list->Tree, "TABLE"));
        QCOMPARE(editor->text(), QByteArray("x <table>"));

        window.AktualnyDokument()->TylkoDoOdczytu = true;
        doubleClick(list->Tree, href);
        QCOMPARE(editor->text(), QByteArray("x <table>"));
        window.AktualnyDokument()->TylkoDoOdczytu = false;
        list->close();
    }

    // After a double click the keys typed next go on in the document, not in the tree.
    void referenceListInsertLeavesTheCaretInTheDocument()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        TSynEdit *editor = vtest::editorWith(window, "");
        trigger(window, "MPol3033");
        authoring::TFunkcjePHP *list = referenceList();
        QTRY_VERIFY(list && find(list->Tree, "TABLE"));
        QVERIFY(vtest::activate(list));
        doubleClick(list->Tree, find(list->Tree, "TABLE"));
        QCOMPARE(editor->text(), QByteArray("<TABLE>"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
        QTest::keyClicks(QApplication::focusWidget(), "x");
        QCOMPARE(editor->text(), QByteArray("<TABLE>x"));
        list->close();
    }

    // A function before the first group inserts, a group never does; the help item follows
    // the pages there are.
    void referenceListFunctionsAndHelp()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        QVERIFY(vtest::writeUserFile(env, "Data/php4.dat", "int first_one($x)\r\n!grupa\r\nint strlen(string $s)\r\n"));
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        vtest::RecordedHelp help;
        TSynEdit *editor = vtest::editorWith(window, "");
        trigger(window, "MPol3032");
        authoring::TFunkcjePHP *list = referenceList();
        QTRY_VERIFY(list && find(list->Tree, "grupa"));
        doubleClick(list->Tree, find(list->Tree, "grupa"));
        QCOMPARE(editor->text(), QByteArray());
        doubleClick(list->Tree, find(list->Tree, "int first_one($x)"));
        QCOMPARE(editor->text(), QByteArray("int first_one($x)"));

        QTreeWidgetItem *strlen = find(list->Tree, "int strlen(string $s)", find(list->Tree, "grupa"));
        QVERIFY(rightClick(list->Tree, list->PopupMenu1, strlen));
        QVERIFY(list->PomocTAG2->isEnabled());  // the shipped page
        vtest::chooseFrom(list->PopupMenu1, list->PomocTAG2);
        QVERIFY(rightClick(list->Tree, list->PopupMenu1, find(list->Tree, "int first_one($x)")));
        QVERIFY(!list->PomocTAG2->isEnabled());
        vtest::pressWhereKeysGo(Qt::Key_Escape);
        QTRY_VERIFY(list->PopupMenu1->isHidden());
        // A right click on no item: the selected one counts.
        list->Tree->setCurrentItem(strlen);
        const QPoint below(2, list->Tree->viewport()->height() - 2);
        QVERIFY(!list->Tree->itemAt(below));
        QVERIFY(vtest::rightClickOpens(list->Tree->viewport(), list->PopupMenu1, below));
        QVERIFY(list->PomocTAG2->isEnabled());
        vtest::pressWhereKeysGo(Qt::Key_Escape);
        QCOMPARE(help.keywords, QStringList{"strlen"});
        list->close();
    }

    // The Part's own case, and the class inserted at the start of the caret line in one undo
    // step; a name the document's analysis lists is refused and nothing goes in.
    void classWizard()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = vtest::editorWith(window, "<?php\r\n  ?>");
        editor->setCaretXY({2, 3});
        inModal<authoring::TKreatorKlas>(window, "MPol3034", [](authoring::TKreatorKlas *w) {
            QVERIFY(!w->BitBtn4->isEnabled());
            vtest::typeKeys(w->Edit1, "Kosz yk!");
            QCOMPARE(w->Edit1->text(), QStringLiteral("Koszyk"));
            vtest::click(w->BitBtn5);
            w->Tabela1->setItem(0, 0, new QTableWidgetItem("ile"));
            w->Tabela1->setItem(0, 1, new QTableWidgetItem("0"));
            vtest::click(w->BitBtn5);
            QCOMPARE(w->PageControl2->currentIndex(), 2);
            QCOMPARE(w->BitBtn5->text(), QStringLiteral("&ZAKOŃCZ"));
            vtest::click(w->BitBtn5);
            QVERIFY(!w->isVisible());
        });
        const QByteArray kod = "class Koszyk\r\n{\r\n//---------- deklaracja zmiennych ----------\r\n   var ile"
                               + QByteArray(15, ' ') + " = 0;" + QByteArray(15, ' ') + "\r\n\r\n}";
        QCOMPARE(lf(editor->text()), lf("<?php\r\n" + kod + "  ?>"));
        editor->undo();
        QCOMPARE(lf(editor->text()), QByteArray("<?php\n  ?>"));

        window.analizator().ListaFunkcji = {"@Sklep::dodaj", "Sklep"};  // a class of the page
        inModal<authoring::TKreatorKlas>(window, "MPol3034", [&dialogs](authoring::TKreatorKlas *w) {
            QCOMPARE(w->ComboBox1->count(), 1);
            QCOMPARE(w->ComboBox1->itemText(0), QStringLiteral("Sklep"));
            chooseTab(w->PageControl2, 2);
            vtest::click(w->BitBtn5);  // no name
            QVERIFY(w->isVisible());
            QCOMPARE(dialogs->calls.last().text, QStringLiteral("Nie podałeś nazwy klasy."));
            QCOMPARE(dialogs->calls.last().caption, QStringLiteral("Brak danych"));
            chooseTab(w->PageControl2, 0);
            vtest::typeKeys(w->Edit1, "sKLEP");
            chooseTab(w->PageControl2, 2);
            vtest::click(w->BitBtn5);
            QVERIFY(w->isVisible());
            QCOMPARE(dialogs->calls.last().text, QStringLiteral("Klasa o Twojej nazwie już istnieje."));
            QCOMPARE(dialogs->calls.last().caption, QStringLiteral("Błąd!"));
        });
        QCOMPARE(lf(editor->text()), QByteArray("<?php\n  ?>"));
    }

    // The name fields drop what a class name cannot hold, while Tab moves on and Delete
    // deletes in them, typed where the user's keys go.
    void classWizardNameFieldsTakeTabAndDelete()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        vtest::editorWith(window, "<?php\r\n?>");
        QStringList teksty;
        QStringList fokusy;
        inModal<authoring::TKreatorKlas>(window, "MPol3034", [&](authoring::TKreatorKlas *w) {
            vtest::click(w->Edit1);
            const auto pisz = [](const char *tekst) { QTest::keyClicks(QApplication::focusWidget(), tekst); };
            const auto klawisz = [](Qt::Key k, Qt::KeyboardModifiers m = {}) { vtest::pressWhereKeysGo(k, m); };
            fokusy << QApplication::focusWidget()->objectName();
            pisz("xKo sz-yk");
            klawisz(Qt::Key_Home);
            klawisz(Qt::Key_Delete);
            teksty << w->Edit1->text();
            klawisz(Qt::Key_Tab);
            fokusy << QApplication::focusWidget()->objectName();
            pisz("yBaza!");
            klawisz(Qt::Key_Home);
            klawisz(Qt::Key_Delete);
            teksty << w->ComboBox1->currentText();
            klawisz(Qt::Key_Tab, Qt::ShiftModifier);
            fokusy << QApplication::focusWidget()->objectName();
        });
        QCOMPARE(teksty, (QStringList{"Koszyk", "Baza"}));
        QCOMPARE(fokusy, (QStringList{"Edit1", "ComboBox1", "Edit1"}));
    }

    // A snippet's code lines go in at the caret in one undo step, and the window closes; a
    // folder node inserts nothing; a read-only document takes nothing.
    void snippets()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        QVERIFY(vtest::writeUserFile(env, "Scripts/Moje/s.txt", "M\xf3j skrypt\r\nalert(1);\r\nalert(2);\r\n"));
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = vtest::editorWith(window, "<body></body>");
        editor->setCaretXY({1, 7});
        inModal<authoring::TSkrypt>(window, "MPol3040", [](authoring::TSkrypt *w) {
            QTRY_VERIFY(w->Edit1->isHidden());
            QTreeWidgetItem *folder = find(w->Tree, "Moje");
            QVERIFY(folder && find(w->Tree, "Formularze"));  // the shipped ones too
            doubleClick(w->Tree, folder);
            QVERIFY(w->isVisible());
            w->Tree->expandItem(folder);
            doubleClick(w->Tree, find(w->Tree, QStringLiteral("Mój skrypt"), folder));
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(lf(editor->text()), QByteArray("<body>alert(1);\nalert(2);\n</body>"));
        editor->undo();
        QCOMPARE(editor->text(), QByteArray("<body></body>"));

        window.AktualnyDokument()->TylkoDoOdczytu = true;
        // The item is on the JavaScript toolbar, shown from its menu item first.
        auto *jsToolbar = window.findChild<QAction *>(QStringLiteral("G5"));
        QVERIFY(jsToolbar);
        if (!jsToolbar->isChecked())
            vtest::chooseInWindow(window, jsToolbar);
        inModal<authoring::TSkrypt>(window, "OPCJA61", [](authoring::TSkrypt *w) {
            QTRY_VERIFY(w->Edit1->isHidden());
            QTreeWidgetItem *folder = find(w->Tree, "Moje");
            w->Tree->expandItem(folder);
            doubleClick(w->Tree, folder->child(0));
        });
        QCOMPARE(editor->text(), QByteArray("<body></body>"));
    }
};

VORNIK_TEST_MAIN(TestMainWindowReferences)
#include "tst_main_window_references.moc"

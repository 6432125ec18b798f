// The analyser through the real main window: loading a file starts a run, a run fills the shown
// tree and the hint lists in the background, an unchanged run keeps the tree but follows moved lines, a double click jumps
// to a definition, and a stop at close applies nothing.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "shell/documents/tedytor.h"
#include "shell/main_window/tag.h"
#include "support/main_window_item.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"
#include "tools/analyser/analyser_controller.h"
#include "tools/analyser/document_analyser.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

namespace {

const QByteArray kStrona = "<?php\n"
                           "include 'lib.php';\n"
                           "class Sklep extends Baza {\n"
                           "  function kup($ile) {\n"
                           "  }\n"
                           "}\n"
                           "$s = new Sklep;\n";

// One started main window with site/index.php loaded and its first analysis over. Tests make it
// after their TestEnvironment, so the window is destroyed before the environment that holds its
// files. They check shown first, then drive the window through analizuj and skocz.
struct Okno {
    // The order matters. The hold is lifted before the page is loaded, because loading starts no
    // analysis while AnalizaTrwa is true. lib.php is written before index.php, so the included
    // file already exists when the first run looks for it.
    explicit Okno(const vtest::TestEnvironment &env) : window({})
    {
        window.resize(1000, 700);
        shown = vtest::showStarted(window);
        window.Prawy_Pasek->show();
        window.PageControl2->setCurrentWidget(window.ZakladkaAnal);
        window.AnalizaTrwa = false;  // past the start-up hold
        env.write("site/lib.php", "<?php\nfunction pomoc($x) {}\n");
        window.PrzejdzDoDokumentu(env.write("site/index.php", kStrona), true);
        // Loading started an analysis of its own; the tests start theirs after it.
        analysedOnLoad = window.AnalizaTrwa && QTest::qWaitFor([this] { return !window.AnalizaTrwa; }, 10000);
    }
    // Starts a run from the menu and waits for its result. It answers false when the menu entry
    // can't be chosen or when 10 seconds pass without exactly one zastosowano and a cleared
    // AnalizaTrwa. The spy is new on each call, so signals of earlier runs don't count.
    bool analizuj()
    {
        QSignalSpy spy(window.analizator().Analizator, &tools::DocumentAnalyser::zastosowano);
        // The result may come while the menu's click is still being handled.
        return vtest::chooseInWindow(window, window.analizator().OpcAnalizator)
               && QTest::qWaitFor([&] { return spy.count() == 1 && !window.AnalizaTrwa; }, 10000);
    }
    QTreeWidget *drzewo() { return window.findChild<QTreeWidget *>("Tree22"); }
    // A double click on the tree's current node, as a user jumps to it.
    bool skocz()
    {
        // Scrolling comes first because Qt's scrollToItem also opens collapsed parents. Without it
        // a child of a closed node has an empty rectangle, and the function would answer false
        // without clicking.
        QTreeWidget *tree = drzewo();
        tree->scrollToItem(tree->currentItem());
        const QRect place = tree->visualItemRect(tree->currentItem());
        if (!tree->isVisible() || place.isEmpty())
            return false;
        QWidget *okno = tree->window();
        // The click goes to the top-level window's handle, so the point is mapped from the
        // viewport, in whose coordinates visualItemRect answers, to that window.
        QTest::mouseDClick(okno->windowHandle(), Qt::LeftButton, {}, tree->viewport()->mapTo(okno, place.center()));
        return true;
    }
    TMGlowny window;
    // Kept as a field because a QVERIFY in the constructor would leave just the constructor, and
    // the test would run on. Each test checks it itself.
    bool shown = false;
    // True if a run was under way right after the page was loaded and ended within 10 seconds.
    bool analysedOnLoad = false;
};

// Flattens the tree to one string per node in display order, collapsed nodes included. A node with
// a parent gets two spaces in front whatever its depth, so kup under its class reads "
// kup($ile)". The cast is needed because Qt's iterator takes a non-const tree.
QStringList teksty(const QTreeWidget *tree)
{
    QStringList t;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
        t << QString((*it)->parent() ? "  " : "") + (*it)->text(0);
    return t;
}

}  // namespace

class TestDocumentAnalyser : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before and cleanup after each test function, so every test gets its own
    // ScriptedDialogs and no answers carry over from one to the next.
    void init() { platform::setDialogs(std::make_shared<platform::ScriptedDialogs>()); }
    void cleanup() { platform::setDialogs(nullptr); }

    void runFillsTreeAndHintLists()
    {
        vtest::TestEnvironment env;
        Okno o(env);
        QVERIFY(o.shown);
        QVERIFY(o.analizuj());
        // The nodes of the included file come last, under its name. The other tests rely on this
        // order: 0 is the class, 1 is $s and 2 is lib.php.
        QCOMPARE(teksty(o.drzewo()),
                 QStringList({"Sklep : Baza", "  kup($ile)", "$s : sklep", "lib.php", "  pomoc($x)"}));
        // pomoc is in the tree under lib.php but not in this list, which holds the names of the
        // page itself.
        QCOMPARE(o.window.analizator().ListaFunkcji, QStringList({"Sklep", "@kup(  );"}));
        QCOMPARE(o.window.analizator().IloscZmiennych, 2);
        QCOMPARE(o.window.analizator().ListaObiektow, QStringList({"s:sklep"}));
        QVERIFY(!o.window.findChild<QWidget *>("PanelAnaliza")->isVisibleTo(&o.window));
    }

    void loadingStartsAnAnalysis()
    {
        vtest::TestEnvironment env;
        Okno o(env);
        QVERIFY(o.shown);
        QVERIFY(o.analysedOnLoad);
        QCOMPARE(o.drzewo()->topLevelItem(0)->text(0), QStringLiteral("Sklep : Baza"));
        QCOMPARE(o.window.analizator().ListaObiektow, QStringList({"s:sklep"}));
        // While the analyser is held at start-up, loading starts none.
        o.window.AnalizaTrwa = true;
        o.window.PrzejdzDoDokumentu(env.write("site/inny.php", "<?php function inna() {}\n"), true);
        QVERIFY(o.window.AnalizaTrwa);
        QCOMPARE(o.window.analizator().ListaObiektow, QStringList({"s:sklep"}));
    }

    void unchangedNamesKeepTheTreeAndFollowLines()
    {
        vtest::TestEnvironment env;
        Okno o(env);
        QVERIFY(o.shown);
        QVERIFY(o.analizuj());
        // The node's address is kept to tell a kept tree from a rebuilt one with the same texts; a
        // rebuild would also lose the expanded state.
        QTreeWidgetItem *klasa = o.drzewo()->topLevelItem(0);
        klasa->setExpanded(true);
        TSynEdit *e = o.window.AktualnyEdytor();
        e->setCaretXY({1, 1});
        e->setSelText("// one\n// two\n// three\n");
        QVERIFY(o.analizuj());
        QCOMPARE(o.drzewo()->topLevelItem(0), klasa);
        QVERIFY(klasa->isExpanded());

        o.drzewo()->setCurrentItem(klasa->child(0));
        QVERIFY(o.skocz());
        QCOMPARE(e->caretY(), 7);
        QCOMPARE(e->caretX(), 5);

        // A rename replaces the tree.
        e->setText(QByteArray(kStrona).replace("kup", "sprzedaj"));
        QVERIFY(o.analizuj());
        // The node is fetched from the tree again, since klasa may no longer exist once the tree
        // has been replaced.
        QCOMPARE(o.drzewo()->topLevelItem(0)->child(0)->text(0), QStringLiteral("sprzedaj($ile)"));
    }

    void jumpIntoAnIncludedFile()
    {
        vtest::TestEnvironment env;
        Okno o(env);
        QVERIFY(o.shown);
        QVERIFY(o.analizuj());
        o.drzewo()->setCurrentItem(o.drzewo()->topLevelItem(2)->child(0));
        QVERIFY(o.skocz());
        QCOMPARE(o.window.IloscDokumentow(), 2);
        QVERIFY(o.window.AktualnyDokument()->NazwaPliku.endsWith("site/lib.php"));
        QCOMPARE(o.window.AktualnyEdytor()->caretY(), 2);
    }

    void whatStartsNoScan()
    {
        vtest::TestEnvironment env;
        Okno o(env);
        QVERIFY(o.shown);
        // Taken before the text is changed, so the last check can show that neither the empty
        // document nor the switched-off run touched the tree.
        const QStringList shown = teksty(o.drzewo());  // from the analysis on load
        // An empty document starts nothing.
        o.window.AktualnyEdytor()->setText("");
        QVERIFY(vtest::chooseInWindow(o.window, o.window.analizator().OpcAnalizator));
        QVERIFY(!o.window.AnalizaTrwa);
        // Switched off: the statistics panel shows and counts, the tree keeps its content.
        o.window.AktualnyEdytor()->setText("Ala ma kota. Kot ma Ale.");
        // The click on AnalizaOn itself starts a run, so the spy has to exist before it. That run
        // reports through zastosowano too, although it leaves the tree alone.
        QSignalSpy spy(o.window.analizator().Analizator, &tools::DocumentAnalyser::zastosowano);
        QVERIFY(vtest::click(o.window.AnalizaOn));
        QCOMPARE(shell::tag(o.window.AnalizaOn), 1);
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() == 1 && !o.window.AnalizaTrwa, 10000);
        QVERIFY(o.window.findChild<QWidget *>("PanelAnaliza")->isVisibleTo(&o.window));
        // The text has six words, with "ma" counted twice, and two sentences, hence 6 and 2.
        QCOMPARE(o.window.findChild<QLineEdit *>("ANR5")->text(), QStringLiteral("6"));
        QCOMPARE(o.window.findChild<QLineEdit *>("ANR6")->text(), QStringLiteral("2"));
        QCOMPARE(o.window.findChild<QLineEdit *>("ANR1")->text(), QStringLiteral("index.php"));
        QCOMPARE(teksty(o.drzewo()), shown);
    }

    void lockKeepsTheTreeForOtherDocuments()
    {
        vtest::TestEnvironment env;
        Okno o(env);
        QVERIFY(o.shown);
        QVERIFY(o.analizuj());
        auto *blokada = o.window.findChild<QCheckBox *>("AnalizaBlokada");
        QVERIFY(vtest::click(blokada));
        o.window.PrzejdzDoDokumentu(env.write("site/other.php", "<?php function inna() {}\n"), true);
        // The answer isn't checked here; what matters is that the tree still shows index.php after
        // a run was asked for on other.php.
        o.analizuj();
        QCOMPARE(o.drzewo()->topLevelItem(0)->text(0), QStringLiteral("Sklep : Baza"));
        // A root node jumps in the locked document.
        o.drzewo()->setCurrentItem(o.drzewo()->topLevelItem(1));
        QVERIFY(o.skocz());
        QVERIFY(o.window.AktualnyDokument()->NazwaPliku.endsWith("site/index.php"));
        QCOMPARE(o.window.AktualnyEdytor()->caretY(), 7);
    }

    void resultForAClosedDocumentIsDropped()
    {
        vtest::TestEnvironment env;
        Okno o(env);
        QVERIFY(o.shown);
        const QStringList shown = teksty(o.drzewo());  // from the analysis on load
        // A page long enough that its analysis outlasts the menu's opening.
        QByteArray duzy = "<?php\n";
        // Each round adds 36 bytes, so the loop ends after about 222,000 lines.
        while (duzy.size() < 8'000'000)
            duzy += "function f() {} $a = new B; $b = 1;\n";
        o.window.AktualnyEdytor()->loadText(duzy);
        // With the mark cleared, closing the document has no unsaved changes to ask about.
        o.window.AktualnyDokument()->Modyfikowany = false;
        QSignalSpy spy(o.window.analizator().Analizator, &tools::DocumentAnalyser::zastosowano);
        QVERIFY(vtest::chooseInWindow(o.window, o.window.analizator().OpcAnalizator));
        QVERIFY(o.window.AnalizaTrwa);
        QVERIFY(vtest::choose(o.window.findChild<QAction *>("OpcZamknij")));
        QCOMPARE(o.window.IloscDokumentow(), 0);
        // The flag has to fall although the document is gone; a flag left standing would keep
        // later loads from starting an analysis. The spy then shows that no result was applied.
        QVERIFY(QTest::qWaitFor([&] { return !o.window.AnalizaTrwa; }));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(teksty(o.drzewo()), shown);
    }

    void stopAtCloseAppliesNothing()
    {
        vtest::TestEnvironment env;
        Okno o(env);
        QVERIFY(o.shown);
        const QStringList shown = teksty(o.drzewo());  // from the analysis on load
        QByteArray duzy = "<?php\n";
        while (duzy.size() < 8'000'000)
            duzy += "function f() {} $a = new B; $b = 1;\n";
        o.window.AktualnyEdytor()->setText(duzy);
        QSignalSpy spy(o.window.analizator().Analizator, &tools::DocumentAnalyser::zastosowano);
        QVERIFY(vtest::chooseInWindow(o.window, o.window.analizator().OpcAnalizator));
        QVERIFY(o.window.AnalizaTrwa);
        o.window.analizator().Analizator->Zatrzymaj();
        // Checked without a wait in between: Zatrzymaj has to clear the flag before it returns.
        QVERIFY(!o.window.AnalizaTrwa);
        // Gives a result that was already queued the chance to arrive, so the zero count below
        // means it was dropped and not just late.
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(teksty(o.drzewo()), shown);
    }
};

VORNIK_TEST_MAIN(TestDocumentAnalyser)
#include "tst_document_analyser.moc"

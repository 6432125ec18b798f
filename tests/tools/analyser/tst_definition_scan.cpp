// The analyser's scan over real files in a temporary tree: definitions, includes with cycles
// and diamonds, the list caps, the statistics, and a stop request on a large input.
#include "support/test_environment.h"
#include "tools/analyser/analysis_result.h"
#include "tools/analyser/definition_scan.h"
#include "tools/analyser/include_follower.h"
#include "tools/analyser/tanalizatorpliku.h"
#include "tools/analyser/text_statistics.h"
#include "tools/analyser/tpamiec.h"

#include <QSignalSpy>

using namespace tools;

namespace {

// Scans in the calling thread with a stop flag that stays false, so the result is that of a full
// run. With the default empty path there is no folder in which to look for included files.
WynikAnalizy skanuj(const QByteArray &tekst, const QString &sciezka = {}, bool dolaczenia = true)
{
    WynikAnalizy w;
    std::atomic_bool stop{false};
    SkanDokumentu s{tekst, sciezka, dolaczenia};
    skanujDokument(s, w, stop);
    return w;
}

// "text/picture/line" of each node, indented by depth.
QStringList drzewo(const WynikAnalizy &w)
{
    QStringList linie;
    for (const WezelAnalizy &n : w.wezly) {
        int glebokosc = 0;
        // The depth is the number of steps along rodzic until it turns negative, so a node at the
        // top gets no indent and a class member gets two spaces.
        for (int r = n.rodzic; r >= 0; r = w.wezly[std::size_t(r)].rodzic)
            ++glebokosc;
        linie << QString(glebokosc * 2, QLatin1Char(' ')) + n.tekst + "/" + QString::number(n.obrazek) + "/"
                     + QString::number(n.linia);
    }
    return linie;
}

}  // namespace

// Every slot builds its own input and result, so they can run alone or in any order.
class TestDefinitionScan : public QObject {
    Q_OBJECT
private slots:
    void classesFunctionsObjectsAndVariables()
    {
        const QByteArray php = "<?php\n"
                               "class Koszyk extends Baza {\n"
                               "  var $pozycje, $suma;\n"
                               "  function dodaj ($x, $y) {\n"
                               "    $this->suma = 1;\n"
                               "  }\n"
                               "}\n"
                               "class Pusty{\n"
                               "}\n"
                               "function policz($a) { return 1; }\n"
                               "function policz($a) { return 2; }\n"
                               "$k = new Koszyk;\n"
                               "$lista[2] = new ArrayObject();\n"
                               "$ = 5; $ $ $\n"
                               "$wolna = 3;\n"
                               "$f = function ($q) { return $q; };\n";
        const WynikAnalizy w = skanuj(php);
        // Both definitions of policz stay in the tree, each with its line, while the list checked
        // below holds the name once. The class after "new" is expected in lower case: Koszyk
        // becomes koszyk.
        QCOMPARE(drzewo(w), QStringList({"Koszyk : Baza/74/2", "  $pozycje/133/3", "  $suma/133/3",
                                         "  dodaj ($x, $y)/54/4", "Pusty/74/8", "policz($a)/54/10", "policz($a)/54/11",
                                         "$k : koszyk/117/12", "$lista : arrayobject()/117/13"}));
        // This list holds classes followed by their members, marked with "@", and a method's
        // arguments are blanked. Functions with their arguments are in zmienne, methods and free
        // ones together.
        QCOMPARE(w.funkcje.wpisy(), QStringList({"Koszyk", "@$pozycje", "@$suma", "@dodaj(  );", "Pusty"}));
        QCOMPARE(w.zmienne.wpisy(), QStringList({"dodaj($x, $y)", "policz($a)"}));
        // Wider than the tree: $wolna, assigned a plain number, has an entry here but no node.
        QCOMPARE(w.obiekty.wpisy(), QStringList({"this", "k:koszyk", "lista:arrayobject()", "wolna", "q"}));
    }

    void checksumFollowsNamesNotLines()
    {
        // The second text differs from the first only by two blank lines, which move both
        // definitions down. The sum must stay the same, so line numbers may not enter it.
        const QByteArray a = "<?php\nfunction jeden() {}\nclass K { function dwa() {} }\n";
        const QByteArray b = "<?php\n\n\nfunction jeden() {}\nclass K { function dwa() {} }\n";
        const QByteArray c = "<?php\nfunction jedne() {}\nclass K { function dwa() {} }\n";
        // The same letters in another order sum to the same codes: a hash tells them apart.
        const QByteArray d = "<?php\nfunction enjed() {}\nclass K { function dwa() {} }\n";
        QCOMPARE(skanuj(a).suma.wartosc(), skanuj(b).suma.wartosc());
        QVERIFY(skanuj(a).suma.wartosc() != skanuj(c).suma.wartosc());
        QVERIFY(skanuj(c).suma.wartosc() != skanuj(d).suma.wartosc());
    }

    void includesAreFollowedOncePerRun()
    {
        vtest::TestEnvironment env;
        // These files form a cycle and a diamond: a includes b and c, both include d, and d
        // includes a again. c also includes the scanned document itself. A scan that did not
        // remember the files it had visited would not end.
        env.write("site/a.php", "<?php include 'b.php'; require(\"c.php\");\nfunction fa() {}\n");
        env.write("site/b.php", "<?php include \"d.php\";\nfunction fb() {}\n");
        env.write("site/c.php", "<?php include 'd.php'; include 'index.php';\nfunction fc() {}\n");
        env.write("site/d.php", "<?php include 'a.php';\nfunction fd() {}\n");
        env.write("site/e.php", "<?php function fe() {}\n");
        // The padding alone is as long as the limit, so the code before it takes the file over
        // whatever the limit's value is.
        env.write("site/big.php", "<?php function fbig() {}\n" + QByteArray(kNajdluzszyPlik, 'x'));
        QFile sparse(env.file("site/sparse.php"));  // 3 GB on paper, nothing on the disk
        // resize only sets the length, so the test needs neither the space nor the time to write
        // it.
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(3LL * 1024 * 1024 * 1024));
        sparse.close();
        const QString dokument = env.write("site/index.php", "");
        const QByteArray tekst = "<?php include \"a.php\";\ninclude_once 'e.php';\ninclude $plik;\n"
                                 "require 'big.php';\nrequire 'sparse.php';\nInclude('missing.php');\n";
        const WynikAnalizy w = skanuj(tekst, dokument);
        QCOMPARE(drzewo(w), QStringList({"a.php/51/0", "  fa()/54/2", "b.php/51/0", "  fb()/54/2", "d.php/51/0",
                                         "  fd()/54/2", "c.php/51/0", "  fc()/54/2"}));
        // The text defines nothing itself, so without following includes the tree must be empty.
        QCOMPARE(skanuj(tekst, dokument, false).wezly.size(), std::size_t(0));
        // An unsaved document has no folder to look in.
        QCOMPARE(skanuj(tekst).wezly.size(), std::size_t(0));
    }

    // The expected names are in the order of the text, whichever keyword brought them in: 'x' from
    // require comes before 'y' from include. The last row ends right after the keyword, where a
    // search for the quote has nothing left to read.
    void includeNames_data()
    {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<QList<QByteArray>>("nazwy");
        QTest::newRow("quoted") << QByteArray("include 'a.php';") << QList<QByteArray>{"a.php"};
        QTest::newRow("bracketed") << QByteArray("require( \"lib/b.php\" );") << QList<QByteArray>{"lib/b.php"};
        QTest::newRow("once") << QByteArray("include_once 'c.php';") << QList<QByteArray>{};
        QTest::newRow("variable") << QByteArray("include $d;") << QList<QByteArray>{};
        QTest::newRow("nearer first") << QByteArray("require 'x'; include 'y';") << QList<QByteArray>{"x", "y"};
        QTest::newRow("at end") << QByteArray("include") << QList<QByteArray>{};
    }
    void includeNames()
    {
        QFETCH(QByteArray, tekst);
        QFETCH(QList<QByteArray>, nazwy);
        TPamiec p;
        p.Ustaw(tekst);
        // The function takes the lower-case copy of the text along with the text as written.
        QCOMPARE(dolaczanePliki(p.Male(), p.Tekst()), nazwy);
    }

    void listsAreCapped()
    {
        QByteArray php = "<?php\nclass Duza {\n";
        // Each turn adds one method and one object, and 700 of each is more than the lists hold.
        // The number in each name shows which entries were kept.
        for (int i = 0; i < 700; ++i)
            php += "function f" + QByteArray::number(i) + "() {}\n$o" + QByteArray::number(i) + " = new K;\n";
        php += "}\n";
        const WynikAnalizy w = skanuj(php);
        QCOMPARE(w.funkcje.ilosc(), kPojemnoscFunkcji);
        QCOMPARE(w.funkcje.wpisy().last(), QStringLiteral("@f699(  );"));
        QCOMPARE(w.obiekty.ilosc(), kPojemnoscObiektow);
        QCOMPARE(w.obiekty.wpisy().last(), QStringLiteral("o699:k"));
        QCOMPARE(w.zmienne.ilosc(), kPojemnoscZmiennych);
        // Entry 598 is still f598() while the last one is f699(): a full list keeps its early
        // entries and ends with the newest.
        QCOMPARE(w.zmienne.wpisy().at(598), QStringLiteral("f598()"));
        QCOMPARE(w.zmienne.wpisy().last(), QStringLiteral("f699()"));
        // The tree has no such cap: one class, 700 methods and 700 objects make 1401 nodes.
        QCOMPARE(w.wezly.size(), std::size_t(1 + 700 * 2));
    }

    void statistics()
    {
        shell::codepages::ZbiorZnakow litery;
        // Only these letters count as parts of words, and the sample uses no others.
        for (char c = 'a'; c <= 'z'; ++c)
            litery.set(static_cast<unsigned char>(c));
        std::atomic_bool stop{false};
        const auto s = policzStatystyki("ala ma kota. to;\tjest.; x", litery, stop);
        QVERIFY(s);
        // The words have 3 + 2 + 4 + 2 + 4 + 1 = 16 letters. The sample has two full stops and two
        // semicolons but three sentences, so the marks are not simply counted one by one.
        QCOMPARE(s->litery, 16);
        QCOMPARE(s->slowa, 6);
        QCOMPARE(s->zdania, 3);
    }

    void stopEndsTheScanAtOnce()
    {
        vtest::TestEnvironment env;
        QByteArray tekst = "<?php\n";
        for (int i = 0; i < 2000; ++i)
            tekst += "function f" + QByteArray::number(i) + "() {}\n";
        const QString dokument = env.write("d/index.php", tekst + "include 'a.php';\n");
        env.write("d/a.php", tekst);
        TPamiec p;
        p.Ustaw(tekst);
        // Set before the calls, so each function has to notice it on entry or early in its loop
        // and report that it did not finish.
        std::atomic_bool stop{true};
        WynikAnalizy w;
        QVERIFY(!skanujDefinicje(p, -1, w, stop));
        QVERIFY(!skanujDokument({tekst, dokument, true}, w, stop));
        // Both scans wrote to the same result, so this one check covers the two of them.
        QVERIFY(w.wezly.empty());
        QVERIFY(!policzStatystyki(QByteArray(1000, 'a'), {}, stop));
    }

    void stoppedWorkerDeliversNothing()
    {
        ZlecenieAnalizy z;
        QByteArray duzy = "<?php\n";
        for (int i = 0; i < 3000; ++i)
            duzy += "function f" + QByteArray::number(i) + "() {} $a = new B;\n";
        // Twenty million characters keep the worker busy long enough for the stop to reach it
        // before a result is ready.
        z.dokument.tekst = QByteArray(20'000'000, 'x');
        z.skanuj = true;
        z.statystyki = true;
        z.znakiSlowa.set();
        auto *watek = new TAnalizatorPliku(z);
        QSignalSpy gotowe(watek, &TAnalizatorPliku::gotowe);
        watek->start();
        watek->Zatrzymaj();
        QVERIFY(watek->wait(30000));
        // Lets anything still queued for this thread arrive before the count, so that a late
        // result would be seen.
        QCoreApplication::processEvents();
        QCOMPARE(gotowe.count(), 0);
        delete watek;

        // The same request left alone delivers its result.
        z.dokument.tekst = duzy;
        auto *caly = new TAnalizatorPliku(z);
        QSignalSpy wynik(caly, &TAnalizatorPliku::gotowe);
        caly->start();
        QVERIFY(wynik.wait(30000));
        const auto w = wynik.at(0).at(0).value<std::shared_ptr<const WynikAnalizy>>();
        // Each of the 3000 lines gives a function and an object, 6000 nodes in all.
        QCOMPARE(w->wezly.size(), std::size_t(3000 * 2));
        QVERIFY(w->statystykiGotowe);
        // The result can arrive while the thread is still finishing, and the thread must be over
        // before its object is deleted.
        caly->wait();
        delete caly;
    }

    void bufferOperations()
    {
        TPamiec p;
        // The sample has the three kinds of line ending, LF, CRLF and a lone CR at the end. Each
        // is expected back as CRLF.
        p.Ustaw("  Ala\nma\r\nKota\r");
        QCOMPARE(p.Tekst(), QByteArray("  Ala\r\nma\r\nKota\r\n"));
        QVERIFY(p.Znajdz("KOTA", false, 3));
        // Two spaces, "Ala", CRLF, "ma" and CRLF are 2 + 3 + 2 + 2 + 2 = 11 characters, so Kota
        // starts at 11. The number passed to Znajdz is the one the position is read back with.
        QCOMPARE(p.Pozycja(3), 11);
        // With the flag true the case must match, and the text has only "Kota".
        QVERIFY(!p.Znajdz("KOTA", true, 4));
        p.UsunBiale();
        // Removes "Ala", which is at the start only because the two spaces before it have just
        // gone. In the other order the cut would take the spaces and the first letter.
        p.Usun(0, 3);
        QCOMPARE(p.Tekst(), QByteArray("\r\nma\r\nKota\r\n"));
        QCOMPARE(p.Male(), QByteArray("\r\nma\r\nkota\r\n"));
    }
};

VORNIK_TEST_MAIN(TestDefinitionScan)
#include "tst_definition_scan.moc"

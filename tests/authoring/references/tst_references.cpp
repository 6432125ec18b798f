// The reference list's trees and insertions, the class wizard's code and the snippet scan,
// over real files in a temporary folder.
#include "authoring/references/class_code.h"
#include "authoring/references/reference_insertion.h"
#include "authoring/references/reference_lists.h"
#include "authoring/references/snippet_scan.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using authoring::RodzajReferencji;
using authoring::WezelReferencji;

namespace {

// A tree as text: one node a line, two blanks of indent a level, groups marked "+".
QString drzewo(const QList<WezelReferencji> &wezly, int poziom = 0)
{
    // Depth first: a node's line is followed at once by its whole subtree, so one string
    // comparison checks the texts, the nesting and the order of siblings together.
    QString t;
    for (const WezelReferencji &w : wezly) {
        // The mark comes from the node's kind, not from its children. A tag without attributes
        // would still print as "+", and an entry of the wrong kind shows up as a wrong sign even
        // where its text is right.
        const bool grupa = w.rodzaj == RodzajReferencji::GrupaPHP || w.rodzaj == RodzajReferencji::GrupaJS
                           || w.rodzaj == RodzajReferencji::Znacznik;
        // The brackets round each choice are needed, as + binds tighter than ?:. At level 1 the
        // blanks number 2, so an attribute prints as "  -BORDER" under "+TABLE".
        t += QString(poziom * 2, u' ') + (grupa ? u'+' : u'-') + w.tekst + u'\n';
        t += drzewo(w.dzieci, poziom + 1);
    }
    return t;
}

// Counts levels along the deepest branch: an empty list gives 0, a node without children 1, a
// group with one member 2. Side branches that are shorter do not add to it.
int glebokosc(const QList<WezelReferencji> &wezly)
{
    int g = 0;
    for (const WezelReferencji &w : wezly)
        g = std::max(g, 1 + glebokosc(w.dzieci));
    return g;
}

// The same picture as drzewo, for the snippet scan. Here plik tells the two kinds apart: below
// zero the node is a folder and gets "+", from 0 up it is a snippet and gets "-".
QString tytuly(const QList<authoring::WezelSkryptu> &wezly, int poziom = 0)
{
    QString t;
    for (const authoring::WezelSkryptu &w : wezly) {
        t += QString(poziom * 2, u' ') + (w.plik < 0 ? u'+' : u'-') + w.tytul + u'\n';
        t += tytuly(w.dzieci, poziom + 1);
    }
    return t;
}

}  // namespace

// The classCode rows carry this type through a test data column, which needs it known to Qt's
// meta-type system. The macro has to stand at global scope, before the first use of the type as a
// column.
Q_DECLARE_METATYPE(authoring::OpisKlasy)

class TestReferences : public QObject {
    Q_OBJECT
private slots:
    // "!" lines are groups, never functions; a function before the first group and comment
    // lines keep their places.
    void phpGroups()
    {
        vtest::TestEnvironment env;
        // Each kind of line appears where it could do harm: a "#" comment before everything, a
        // function with no group open yet, and a ";" comment with a blank line at the end of a
        // group, where neither may become an entry or close the group.
        const QString plik = env.write("php4.dat", "# comment\r\nvoid echo(string ...$x)\r\n!standard\r\n"
                                                   "int strlen(string $s)\r\n; another comment\r\n\r\n"
                                                   "!pcre\r\nint|false preg_match(string $p)\r\n");
        const auto lista = authoring::listaFunkcjiPHP(plik);
        QVERIFY(lista);
        // echo stands at level 0 because no "!" line came before it, while preg_match goes under
        // pcre and not under standard: a new "!" line ends the group before it, so groups do not
        // nest.
        QCOMPARE(drzewo(*lista), QStringLiteral("-void echo(string ...$x)\n+standard\n  -int strlen(string $s)\n"
                                                "+pcre\n  -int|false preg_match(string $p)\n"));
        // A file that does not exist gives no list at all, which the caller can tell from a list
        // that was read.
        QVERIFY(!authoring::listaFunkcjiPHP(env.file("missing.dat")));
    }

    void tagsWithTheirAttributes()
    {
        vtest::TestEnvironment env;
        // A name in square brackets opens a tag, and the lines up to the next such name are its
        // attributes. The part before "=" is kept and put in upper case, so
        // "align=CHOICE;left,right" becomes ALIGN; the type and the choices after it do not reach
        // the tree.
        const QString plik = env.write("tags.dat", "; header\r\n[table]\r\nborder=TEXT;\r\nalign=CHOICE;left,right\r\n"
                                                   "\r\n[br]\r\nclear=CHOICE;all\r\n");
        const auto lista = authoring::listaZnacznikow(plik);
        QVERIFY(lista);
        QCOMPARE(drzewo(*lista), QStringLiteral("+TABLE\n  -BORDER\n  -ALIGN\n+BR\n  -CLEAR\n"));
        // drzewo prints "-" for attributes, functions and members alike, so the kind is checked by
        // itself. The insertion and the help topic both depend on it.
        QCOMPARE((*lista)[0].dzieci[0].rodzaj, RodzajReferencji::Atrybut);
    }

    // Every attribute line is listed, past the inspector's 40 too.
    void tagsWithMoreAttributesThanTheInspectorShows()
    {
        vtest::TestEnvironment env;
        QByteArray tags = "[body]\r\n";
        // 42 lines go two past the limit of 40, so a list cut there would fail on both the size
        // and the last name.
        for (int i = 1; i <= 42; ++i)
            tags += "on" + QByteArray::number(i) + "=TEXT;\r\n";
        const auto lista = authoring::listaZnacznikow(env.write("tags.dat", tags));
        QVERIFY(lista);
        QCOMPARE(lista->size(), 1);
        QCOMPARE((*lista)[0].dzieci.size(), 42);
        QCOMPARE((*lista)[0].dzieci.last().tekst, QStringLiteral("ON42"));
    }

    // A group with two members and its closing line, then a member: the last one at the top
    // level. "@" lines and lines shorter than 3 characters are left out; a stray closing line
    // at the top level is ignored.
    void javaScriptGroups()
    {
        vtest::TestEnvironment env;
        // The stray closing line comes first, when no group is open, so going up a level there
        // would leave the tree. "ab" has 2 characters, one short of the limit, and the blanks
        // inside "alert(  )" must survive as written.
        const QString plik = env.write("jsc.dat", "[/Stray]\r\n[Window]\r\nwindow.alert(  )\r\n@hint.only()\r\nab\r\n"
                                                  "window.close()\r\n[/Window]\r\ndocument.title\r\n");
        const auto lista = authoring::listaElementowJS(plik);
        QVERIFY(lista);
        QCOMPARE(drzewo(*lista), QStringLiteral("+Window\n  -window.alert(  )\n  -window.close()\n-document.title\n"));
    }

    // 21 nested groups: the 21st stays at the 20th level, and after its closing line the
    // members go back into the 20th group.
    void javaScriptGroupsDeeperThanTheStack()
    {
        vtest::TestEnvironment env;
        QByteArray tekst;
        // Opens G1 to G21 with no closing line between them, so each group is begun inside the one
        // before it, one more than the 20 levels kept.
        for (int i = 1; i <= 21; ++i)
            tekst += "[G" + QByteArray::number(i) + "]\n";
        // One member before and one after the closing line of G21. They show that closing the
        // extra group returns to G20 and does not drop a further level to G19.
        tekst += "in.twentyfirst\n[/G21]\nin.twentieth\n";
        for (int i = 20; i >= 1; --i)
            tekst += "[/G" + QByteArray::number(i) + "]\n";
        tekst += "top.level\n";
        const auto lista = authoring::listaElementowJS(env.write("jsc.dat", tekst));
        QVERIFY(lista);
        // G21 shares level 20 with G20, so its member lies at level 21, as does the member of G20.
        // A true 21st group level would give 22 here.
        QCOMPARE(glebokosc(*lista), 21);  // 20 group levels and their members
        // w starts at G1 and the loop takes 18 steps into the first child, for i from 1 to 18,
        // which ends at G19. Its children are the 20th level, where the two deepest groups meet.
        const WezelReferencji *w = &(*lista)[0];
        for (int i = 1; i < 19; ++i)
            w = &w->dzieci[0];
        QCOMPARE(w->tekst, QStringLiteral("G19"));
        QCOMPARE(w->dzieci.size(), 2);  // G20 and G21 side by side
        QCOMPARE(w->dzieci[0].tekst, QStringLiteral("G20"));
        QCOMPARE(w->dzieci[1].tekst, QStringLiteral("G21"));
        QCOMPARE(w->dzieci[1].dzieci[0].tekst, QStringLiteral("in.twentyfirst"));
        QCOMPARE(w->dzieci[0].dzieci[0].tekst, QStringLiteral("in.twentieth"));
        // The twenty closing lines from G20 to G1 must bring the level back to zero exactly. If
        // one of them were lost, this member would end up inside G1 and not at the end of the top
        // level.
        QCOMPARE(lista->last().tekst, QStringLiteral("top.level"));
    }

    void insideATag_data()
    {
        // Columns count from 1 and name the place before that character, as a caret does. In "<img
        // src" column 5 is the place right after "img", with the blank still ahead.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("inside");
        QTest::newRow("after the name") << QByteArray("<img src=\"a\">") << 5 << true;
        QTest::newRow("before the closing bracket") << QByteArray("<img >") << 6 << true;
        QTest::newRow("in the text") << QByteArray("<b>tekst</b>") << 6 << false;
        QTest::newRow("empty line") << QByteArray() << 1 << false;
        // The line has 9 characters, so column 10 is its very end. The "<" before the caret is
        // enough, though no ">" closes the tag on this line.
        QTest::newRow("a tag begun before the caret") << QByteArray("text <td ") << 10 << true;
        // The opposite case, a tag begun on an earlier line: nothing stands before the caret, but
        // the first bracket after it is a ">", so the place counts as inside.
        QTest::newRow("a tag that ends after the caret") << QByteArray(" width=1>") << 1 << true;
        // Column 4 is right after the ">" of "<p>", and the next bracket is a "<". Both neighbours
        // say text, although the line holds tags on either side.
        QTest::newRow("between two tags") << QByteArray("<p> <b>") << 4 << false;
    }
    void insideATag()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, column);
        QFETCH(bool, inside);
        QCOMPARE(authoring::wewnatrzZnacznika(line, column), inside);
    }

    // Inside a tag an attribute goes in alone with the caret between its quotes; outside, a
    // whole tag with it, through the tag case. Groups insert nothing; every other entry by
    // its kind, not by having a parent.
    void insertions()
    {
        using authoring::wstawienieReferencji;
        // The last argument says whether the caret is inside a tag. cofnij is how many characters
        // the caret goes back from the end of the text: HREF="" less 1 is the place between the
        // quotes.
        auto w = wstawienieReferencji(RodzajReferencji::Atrybut, "HREF", "A", true);
        QCOMPARE(w.tekst, QByteArray("HREF=\"\""));
        QCOMPARE(w.cofnij, 1);
        QVERIFY(!w.wielkoscZnacznikow);
        w = wstawienieReferencji(RodzajReferencji::Atrybut, "HREF", "A", false);
        QCOMPARE(w.tekst, QByteArray("<A HREF=\"\">"));
        // The whole tag ends in a quote and a bracket, so 2 steps back reach the same place
        // between the quotes. wielkoscZnacznikow now asks for the tag case, which the attribute
        // alone did not.
        QCOMPARE(w.cofnij, 2);
        QVERIFY(w.wielkoscZnacznikow);
        w = wstawienieReferencji(RodzajReferencji::Znacznik, "TABLE", {}, false);
        QCOMPARE(w.tekst, QByteArray("<TABLE>"));
        QVERIFY(w.wielkoscZnacznikow);
        // Functions and members go in as listed, with no parent name given. This is what lets a
        // function that stands before the first group still be inserted.
        QCOMPARE(wstawienieReferencji(RodzajReferencji::Funkcja, "int strlen(string $s)", {}, false).tekst,
                 QByteArray("int strlen(string $s)"));
        QCOMPARE(wstawienieReferencji(RodzajReferencji::Czlonek, "window.close()", {}, false).tekst,
                 QByteArray("window.close()"));
        // An empty text is the sign that there is nothing to insert; groups of both lists give it.
        QVERIFY(wstawienieReferencji(RodzajReferencji::GrupaPHP, "standard", {}, false).tekst.isEmpty());
        QVERIFY(wstawienieReferencji(RodzajReferencji::GrupaJS, "Window", {}, false).tekst.isEmpty());
    }

    void helpNames_data()
    {
        QTest::addColumn<QString>("prototype");
        QTest::addColumn<QString>("name");
        QTest::newRow("return type") << "int strlen(string $string)"
                                     << "strlen";
        // The name is the last word before the first "(", in lower case and with "_" turned into
        // "-". The types inside the brackets must not count: taking the last blank of the whole
        // text would give "$search)".
        QTest::newRow("union type") << "array|string str_replace(array|string $search)"
                                    << "str-replace";
        QTest::newRow("no return type") << "mysql_connect($host)"
                                        << "mysql-connect";
        QTest::newRow("upper case") << "bool Is_Array(mixed $v)"
                                    << "is-array";
        // With no "(" to stop at, the name runs to the end of the text, so PHP_VERSION_ID still
        // gives a usable page name.
        QTest::newRow("no brackets") << "int PHP_VERSION_ID"
                                     << "php-version-id";
    }
    void helpNames()
    {
        QFETCH(QString, prototype);
        QFETCH(QString, name);
        QCOMPARE(authoring::funkcjaPomocy(prototype), name);
    }

    void helpTopics()
    {
        using authoring::stronaReferencji;
        using authoring::tematReferencji;
        // The prefix keeps attributes and tags apart, "a/" for one and "e/" for the other, so an
        // attribute and a tag of the same name have different topics.
        QCOMPARE(tematReferencji(RodzajReferencji::Atrybut, "HREF"), QStringLiteral("<a/HREF>"));
        QCOMPARE(tematReferencji(RodzajReferencji::Znacznik, "TABLE"), QStringLiteral("<e/TABLE>"));
        QCOMPARE(tematReferencji(RodzajReferencji::Funkcja, "int str_pad(string $s)"), QStringLiteral("str-pad"));
        // The page path is relative and written with backslashes. For a function it uses the same
        // converted name as the topic, so "int str_pad(string $s)" leads to function.str-pad.html.
        QCOMPARE(stronaReferencji(RodzajReferencji::Atrybut, "HREF"), QStringLiteral("VornPomoc\\html\\a\\HREF.htm"));
        QCOMPARE(stronaReferencji(RodzajReferencji::Funkcja, "int str_pad(string $s)"),
                 QStringLiteral("VornPomoc\\php\\function.str-pad.html"));
        // A JavaScript member has no page and a group has no topic; both come back as empty
        // strings, not as a path to nowhere.
        QVERIFY(stronaReferencji(RodzajReferencji::Czlonek, "window.close()").isEmpty());
        QVERIFY(tematReferencji(RodzajReferencji::GrupaPHP, "standard").isEmpty());
    }

    void classCode_data()
    {
        QTest::addColumn<authoring::OpisKlasy>("opis");
        QTest::addColumn<QString>("code");
        authoring::OpisKlasy o;
        o.nazwa = "Koszyk";
        // The row stores a copy of o, so the fields filled in below change only the next row. With
        // just a name the body is a single blank line.
        QTest::newRow("only a name") << o << "class Koszyk\r\n{\r\n\r\n}";
        o.bazowa = "Baza";
        o.autor = "Jan";
        o.email = "jan@example.com";
        // The first line of the description follows the "Opis:" label and the later ones are
        // indented without repeating it, so a list of two strings gives two comment lines.
        o.opis = QStringList{"Koszyk sklepu", "z towarami"};
        QTest::newRow("header") << o
                                << "class Koszyk extends Baza\r\n{\r\n     // Author: Jan\r\n"
                                   "     // E-mail: jan@example.com\r\n     //   Opis: Koszyk sklepu\r\n"
                                   "     //         z towarami\r\n\r\n\r\n}";
        authoring::OpisKlasy z;
        z.nazwa = "K";
        // Blanks round names and values are trimmed. The second entry has a value but no name and
        // is left out whole; the third has no value, so it gets no "=" but keeps the padding after
        // its semicolon.
        z.zmienne = {{" ile ", " 0 ", "sztuk"}, {"", "pominiety", ""}, {"nazwa", "", ""}};
        // The parameters may be typed with or without their own brackets: " ( $towar ) " gives
        // "($towar)", and an empty field gives "()", never doubled brackets. The nameless method
        // is dropped as the nameless variable was.
        z.metody = {{" dodaj ", " ( $towar ) "}, {"", ""}, {"pusta", ""}};
        QTest::newRow("variables and methods")
            << z
            << "class K\r\n{\r\n//---------- deklaracja zmiennych ----------\r\n"
               "   var ile                = 0;                //sztuk\r\n"
               "   var nazwa;               \r\n\r\n//---------- funkcje ----------\r\n"
               "   function dodaj ($towar)\r\n   {\r\n\r\n\r\n   }\r\n"
               "   function pusta ()\r\n   {\r\n\r\n\r\n   }\r\n}";
    }
    void classCode()
    {
        QFETCH(authoring::OpisKlasy, opis);
        QFETCH(QString, code);
        // The list of existing classes is empty, so no row can be refused for its name and the
        // comparison is about the text alone.
        const authoring::KodKlasy kod = authoring::kodKlasy(opis, {});
        QCOMPARE(kod.blad, authoring::KodKlasy::Brak);
        QCOMPARE(kod.tekst, code);
    }

    // Refusals: no name, a name a later class of the document has (in any case), a blank
    // inside a variable's or a method's name.
    void classRefusals()
    {
        // One description is filled step by step, so each check adds a single reason for refusal
        // to an otherwise acceptable class.
        authoring::OpisKlasy o;
        QCOMPARE(authoring::kodKlasy(o, {}).blad, authoring::KodKlasy::BrakNazwy);
        o.nazwa = "Koszyk";
        // The match is the second entry and differs in case, so the search must go through the
        // list and ignore case, as PHP does for class names.
        QCOMPARE(authoring::kodKlasy(o, {"Sklep", "KOSZYK"}).blad, authoring::KodKlasy::KlasaIstnieje);
        o.zmienne = {{"moja zmienna", "1", ""}};
        QCOMPARE(authoring::kodKlasy(o, {}).blad, authoring::KodKlasy::SpacjaWZmiennej);
        // Without this the variable with the blank would still be there, and the check below would
        // not show that the method's name is looked at in its own right.
        o.zmienne.clear();
        o.metody = {{"moja funkcja", ""}};
        const authoring::KodKlasy kod = authoring::kodKlasy(o, {});
        QCOMPARE(kod.blad, authoring::KodKlasy::SpacjaWFunkcji);
        // A refusal carries no code, so nothing half built can be inserted by mistake.
        QVERIFY(kod.tekst.isEmpty());
        QVERIFY(authoring::znakNazwyKlasy(u'_'));
        // Character 8 is backspace: it has to pass the filter or the user could not delete what
        // was typed.
        QVERIFY(authoring::znakNazwyKlasy(QChar(8)));
        QVERIFY(!authoring::znakNazwyKlasy(u' '));
        QVERIFY(!authoring::znakNazwyKlasy(QChar(0x0105)));  // ą
    }

    // Folders by what they are, not by a "." in the name; every folder a top-level node; a
    // file the folder cannot read is titled by its name.
    void scanTellsFoldersByWhatTheyAre()
    {
        vtest::TestEnvironment env;
        // A file without a dot and a folder with one, v1.0, so that judging by the name would get
        // both wrong.
        env.write("base/Scripts/README", "Czytaj\r\nkod\r\n");
        env.write("base/Scripts/v1.0/a.js", "Wersja\r\nalert(1);\r\n");
        // The literal is split because a hex escape takes in every hex digit that follows: "\xea"
        // with "boko" joined on would read the b as part of the number.
        env.write("base/Scripts/Okna/Nowe/b.txt", "G\xb3\xea"
                                                  "boko\r\nx\r\n");  // Windows-1250 title
        QDir().mkpath(env.file("base/Scripts/Okna/Nowe/pusty.txt.d"));
        const authoring::ListaSkryptow l = authoring::ScanScriptFolder({env.file("base")});
        // Nowe lies inside Okna on disk but stands beside it here, right after it, and the empty
        // folder is listed too. Entries of one folder go in name order, with README between Okna
        // and v1.0 under the title from its first line.
        QCOMPARE(tytuly(l.drzewo),
                 QStringLiteral("+Okna\n+Nowe\n  -Głęboko\n+pusty.txt.d\n-Czytaj\n+v1.0\n  -Wersja\n"));
        QCOMPARE(l.sciezki.size(), 3);
    }

    void scanFollowsNoLinks()
    {
        vtest::TestEnvironment env;
        env.write("base/Scripts/Petla/a.txt", "A\r\n");
        // The link points back at the folder that holds it, so a scan that followed it would find
        // a.txt again at every turn and go ever deeper.
        QVERIFY(QFile::link(env.file("base/Scripts/Petla"), env.file("base/Scripts/Petla/znowu")));
        const authoring::ListaSkryptow l = authoring::ScanScriptFolder({env.file("base")});
        QCOMPARE(tytuly(l.drzewo), QStringLiteral("+Petla\n  -A\n"));
    }

    // The first 200 files in sorted order; the user's copy of a path over the shipped one.
    void scanKeepsTwoHundredAndTheUsersCopy()
    {
        vtest::TestEnvironment env;
        for (int i = 0; i < 205; ++i)
            env.write(QStringLiteral("shipped/Scripts/s%1.txt").arg(i, 3, 10, QLatin1Char('0')),
                      "Tytul " + QByteArray::number(i) + "\r\n");
        // Folder and file differ from the shipped ones in case only, and still count as the same
        // path. The user's folder is given first to the scan, and its copy wins.
        env.write("user/scripts/S000.TXT", "Moja wersja\r\nmoj kod\r\n");
        const authoring::ListaSkryptow l = authoring::ScanScriptFolder({env.file("user"), env.file("shipped")});
        QCOMPARE(l.sciezki.size(), 200);
        QCOMPARE(l.drzewo.first().tytul, QStringLiteral("Moja wersja"));
        // s000 to s199 make 200 entries with the user's copy in place of the shipped one. Had both
        // copies been counted, the last title would be "Tytul 198".
        QCOMPARE(l.drzewo.last().tytul, QStringLiteral("Tytul 199"));
        QByteArray tresc;
        QVERIFY(authoring::trescSkryptu(l.sciezki.first(), &tresc));
        QCOMPARE(tresc, QByteArray("moj kod\r\n"));
    }

    // The lines after the title, each with CR LF; an unreadable file gives nothing.
    void snippetText()
    {
        vtest::TestEnvironment env;
        QByteArray tresc;
        // The input mixes a bare LF, a CR LF and a last line with no ending at all. All the lines
        // kept come out with CR LF, so the last one gains an ending it did not have.
        QVERIFY(authoring::trescSkryptu(env.write("s.txt", "Tytul\nlinia 1\r\nlinia 2"), &tresc));
        QCOMPARE(tresc, QByteArray("linia 1\r\nlinia 2\r\n"));
        QVERIFY(!authoring::trescSkryptu(env.file("missing.txt"), &tresc));
    }
};

VORNIK_TEST_MAIN(TestReferences)
#include "tst_references.moc"

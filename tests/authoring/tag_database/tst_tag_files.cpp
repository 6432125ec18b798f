// The data-file readers over small fixtures: tags, CSS properties, libraries, hint tables.
#include "authoring/tag_database/css_properties.h"
#include "authoring/tag_database/hint_tables.h"
#include "authoring/tag_database/line_reader.h"
#include "authoring/tag_database/snippet_library.h"
#include "authoring/tag_database/tag_database.h"
#include "authoring/tag_database/tag_table.h"
#include "support/test_environment.h"

#include <QDir>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace authoring;

namespace {

// Points the program folder at fixture folders only: nothing shipped is seen.
struct FixtureFolder {
    // As a member it is complete before the constructor body runs, which already needs its root
    // folder.
    vtest::TestEnvironment env;
    // The shipped folder is created but left empty, then named in the environment variable. A
    // lookup in the program folder can then find only what put has written.
    FixtureFolder()
    {
        QDir().mkpath(env.root() + "/shipped");
        qputenv("VORNIK_SHIPPED", (env.root() + "/shipped").toLocal8Bit());
    }
    // Steps out of the folder env.write starts from and into the user folder beside it, the one
    // that env.userFolder() names. The relative path is given as the program sees it, for instance
    // Data/tags.dat.
    void put(const QString &relative, const QByteArray &bytes) const { env.write("../user/" + relative, bytes); }
};

// Counts from 1, so the number in a line is also its position: attr with 2 gives attr1 and attr2.
// The last line gets its end as well.
QByteArray numbered(const QByteArray &prefix, int count, const QByteArray &lineEnd = "\r\n")
{
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += prefix + QByteArray::number(i) + lineEnd;
    return text;
}

}  // namespace

// Works upwards from the line reader through the single file formats to loading from the program
// folder. The fixtures are small enough to hold the odd lines that shipped data should not
// contain.
class TestTagFiles : public QObject {
    Q_OBJECT
private slots:
    void linesLoseTheirLineEnds()
    {
        vtest::TestEnvironment env;
        // A CR LF pair split across the reader's 64 KiB chunks still ends one line.
        const QByteArray longLine(64 * 1024 - 1, 'x');
        // Mixes CR LF, a lone LF and a lone CR, which must each end one line without leaving an
        // empty one behind. The last line has no end at all and is still returned.
        const QString path = env.write("lines.txt", "a\r\nb\nc\rd\r\n" + longLine + "\r\ne");
        CzytajLinie czytaj(path, 1 << 20);
        QByteArray line;
        QList<QByteArray> lines;
        while (czytaj(line))
            lines << line;
        QCOMPARE(lines, (QList<QByteArray>{"a", "b", "c", "d", longLine, "e"}));
        // A missing file is no error for the reader: the first call simply returns false, as at
        // the end of a file.
        CzytajLinie missing(env.file("none.txt"), 1 << 20);
        QVERIFY(!missing(line));
    }

    // A FIFO or a device reads as a missing file, without waiting; a regular file stops at the limit.
    void lineReaderTakesRegularFilesUpToItsLimit()
    {
        vtest::TestEnvironment env;
        const QString fifo = env.file("fifo.dat");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString zero = env.file("zero.dat");
        // Gives data without end, so a reader that accepted it would run on up to its limit.
        QVERIFY(QFile::link("/dev/zero", zero));
        // Opening a FIFO for reading normally waits until someone opens it for writing. The
        // readers therefore run on another thread, so that a blocked one becomes a failed test and
        // not a hung program.
        auto opened = std::async(std::launch::async, [&] {
            QByteArray line;
            CzytajLinie zFifo(fifo, 1 << 20);
            CzytajLinie zZera(zero, 1 << 20);
            return !zFifo.otwarty() && !zZera.otwarty() && !zFifo(line) && !zZera(line);
        });
        if (opened.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // The future from std::async waits for its thread when destroyed, so leaving the test
            // now would hang. Opening the other end for writing lets the blocked reader go on.
            // With O_NONBLOCK this open fails at once if no one is reading.
            const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            QFAIL("opening blocked");
        }
        QVERIFY(opened.get());

        const QString path = env.write("long.dat", "a\n" + QByteArray(200000, 'x') + "\nlast\n");
        // The limit is 2 bytes for the first line and its end plus 100000 of the next. The long
        // line comes back cut to that length, and the last one is never reached.
        CzytajLinie czytaj(path, 100002);
        QByteArray line;
        QList<QByteArray> lines;
        while (czytaj(line))
            lines << line;
        QCOMPARE(lines, (QList<QByteArray>{"a", QByteArray(100000, 'x')}));
    }

    void tagsAndTheirAttributes()
    {
        vtest::TestEnvironment env;
        // Holds the irregular cases: an attribute before any section, one after the blank line
        // that closes a section, a comma too many, and a line without an equals sign.
        const QString path = env.write("tags.dat",
                                       "; before the first tag\r\nhref=TEXT;\r\n"
                                       "[a]\r\nhref=TEXT;\r\n\r\nignored=TEXT;\r\n"
                                       "[img]\r\nsrc=file;Obrazy|*.gif;*.JPG\r\nalign=choice;top,,middle\r\n"
                                       "ismap=BOOL;\r\nnoType\r\nx=TEXT");
        const QList<TGrupa> tags = wczytajZnaczniki(path);
        QCOMPARE(tags.size(), 2);
        QCOMPARE(tags[0].Nazwa, QStringLiteral("a"));
        // Only href counts; the line after the blank one is outside the section and is dropped.
        QCOMPARE(tags[0].Ilosc(), 1);
        QCOMPARE(tags[0].Atrybuty[0].Nazwa, QStringLiteral("HREF"));
        // The semicolon stays in the stored type, since rozbierzTyp needs it to recognise the
        // keyword.
        QCOMPARE(tags[0].Atrybuty[0].Typ, QStringLiteral("TEXT;"));
        // The attribute lines run to the end of the file; the argument keeps its own case.
        QCOMPARE(tags[1].Ilosc(), 5);
        QCOMPARE(tags[1].Atrybuty[0].Typ, QStringLiteral("FILE;Obrazy|*.gif;*.JPG"));
        QCOMPARE(tags[1].Atrybuty[1].Typ, QStringLiteral("CHOICE;top,,middle"));
        QCOMPARE(tags[1].Atrybuty[3].Nazwa, QStringLiteral("NOTYPE"));
        // Without an equals sign the whole line is the name and the type stays empty.
        QCOMPARE(tags[1].Atrybuty[3].Typ, QString());
        QCOMPARE(tags[1].Atrybuty[4].Nazwa, QStringLiteral("X"));
    }

    void tableLimitsAreKept()
    {
        vtest::TestEnvironment env;
        // Five attributes more than the table of 40 takes, followed by far more sections than the
        // limit of tags allows.
        QByteArray text = "[big]\r\n" + numbered("attr", 45) + "\r\n";
        for (int i = 1; i <= 505; ++i)
            text += "[t" + QByteArray::number(i) + "]\r\nx=TEXT;\r\n\r\n";
        const QList<TGrupa> tags = wczytajZnaczniki(env.write("tags.dat", text));
        QCOMPARE(tags.size(), kMaksZnacznikow);
        QCOMPARE(tags[0].Ilosc(), kMaksAtrybutow);
        QCOMPARE(tags[0].Atrybuty.last().Nazwa, QStringLiteral("ATTR40"));
        // The section big takes the first of the 500 places, so the last one falls to t499 and the
        // remaining six sections are dropped.
        QCOMPARE(tags.last().Nazwa, QStringLiteral("t499"));
        // The further lines are kept apart, and the highlighter's words hold them all.
        QCOMPARE(tags[0].Dalsze.size(), 5);
        QCOMPARE(tags[0].Dalsze.last().Nazwa, QStringLiteral("ATTR45"));
        const QList<QByteArray> words = slowaZnacznikow(tags.mid(0, 2)).split(' ');
        // The two sections give 1 word for big, 45 for its attributes with the further ones
        // included, then t1 and its x: 48 in all.
        QCOMPARE(words.size(), 1 + 45 + 2);
        QCOMPARE(words.first(), QByteArray("big"));
        QVERIFY(words.contains("attr45"));
        QCOMPARE(words.last(), QByteArray("x"));
    }

    // The kind is passed as an int, so the column needs no registered enum type; types casts the
    // parsed value before comparing.
    void types_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QStringList>("wybory");
        QTest::newRow("text") << "TEXT;" << int(TypAtrybutu::Tekst) << "" << QStringList();
        // The argument is kept as written, doubled and trailing commas included, while wybory
        // leaves the empty parts out.
        QTest::newRow("choice") << "CHOICE;left,,right," << int(TypAtrybutu::Wybor) << "left,,right,"
                                << QStringList{"left", "right"};
        QTest::newRow("bool") << "BOOL;" << int(TypAtrybutu::TakNie) << "" << QStringList();
        QTest::newRow("file") << "FILE;Obrazy|*.gif;*.jpg" << int(TypAtrybutu::Plik) << "Obrazy|*.gif;*.jpg"
                              << QStringList{"Obrazy|*.gif;*.jpg"};
        // The semicolon is what ends the keyword, so without one even a known word is not
        // recognised.
        QTest::newRow("no semicolon") << "TEXT" << int(TypAtrybutu::Nieznany) << "" << QStringList();
        // An unknown keyword does not stop the splitting: the argument and its options are still
        // there, and only the kind tells that the type is unknown.
        QTest::newRow("other keyword") << "COLOR;red" << int(TypAtrybutu::Nieznany) << "red" << QStringList{"red"};
    }
    void types()
    {
        QFETCH(QString, typ);
        QFETCH(int, rodzaj);
        QFETCH(QString, argument);
        QFETCH(QStringList, wybory);
        const TypAtrybutu t = rozbierzTyp(typ);
        QCOMPARE(int(t.rodzaj), rodzaj);
        QCOMPARE(t.argument, argument);
        QCOMPARE(t.wybory(), wybory);
    }

    void cssProperties()
    {
        vtest::TestEnvironment env;
        // The name ends at the first dash with spaces around it, so margin-top keeps its own dash
        // and a second dash in the description changes nothing. Comment lines and lines without
        // such a dash give no property.
        const QString path = env.write("css.dat", "# COMMENT - not a property\r\nCOLOR - kolor tekstu\r\n"
                                                  "no dash here\r\nmargin-top - górny - margines\n");
        QCOMPARE(wczytajWlasciwosciCSS(path), (QStringList{"COLOR", "margin-top"}));
    }

    void libraryEntries()
    {
        vtest::TestEnvironment env;
        // The first line identifies the format and the second is a description. Sections with
        // their keys follow, and a blank line closes a section, so lost belongs to none.
        const QString path = env.write(
            "Moja.lib", "#Vornik#\r\nopis\r\n[Tekst]\r\nColor=kolor:1:red|_green|blue\r\n"
                        "Obraz=x:2:\r\nplain=anything\r\nbez rownasie\r\n\r\nlost=1\r\n[Inne]\r\ncolor=y\r\n");
        Biblioteka b;
        QVERIFY(wczytajBiblioteke(path, b));
        QCOMPARE(b.Nazwa, QStringLiteral("MOJA"));
        QCOMPARE(b.Sekcje.size(), 2);
        // Keys are listed in upper case. The line without an equals sign stays in the list as an
        // empty key, and keeps its place there.
        QCOMPARE(b.Sekcje[0].Klucze, (QStringList{"COLOR", "OBRAZ", "PLAIN", ""}));
        QCOMPARE(b.Sekcje[1].Klucze, QStringList{"COLOR"});

        // Section and key are matched without regard to case, but the entry returns the key as the
        // file spells it, Color and not COLOR.
        const QList<WpisBiblioteki> wybor = znajdzWpisy(path, "TEKST", "COLOR");
        QCOMPARE(wybor.size(), 1);
        QCOMPARE(wybor[0].rodzaj, WpisBiblioteki::Wybor);
        QCOMPARE(wybor[0].klucz, QByteArray("Color"));
        QCOMPARE(wybor[0].wybory, (QStringList{"red", "green", "blue"}));
        // The underscore before green marks the default and is removed from both the option and
        // the default.
        QCOMPARE(wybor[0].domyslny, QStringLiteral("green"));
        // The number between the colons selects the kind: 1 is a choice and 2 a picture. A value
        // without that form, like the one of plain, is an ordinary key.
        QCOMPARE(znajdzWpisy(path, "Tekst", "OBRAZ").value(0).rodzaj, WpisBiblioteki::Rysunek);
        QCOMPARE(znajdzWpisy(path, "TEKST", "PLAIN").value(0).rodzaj, WpisBiblioteki::Klucz);
        QCOMPARE(znajdzWpisy(path, "INNE", "COLOR").value(0).klucz, QByteArray("color"));

        Biblioteka zla;
        // A single space after the header is enough to refuse the whole file; the first line must
        // match exactly.
        QVERIFY(!wczytajBiblioteke(env.write("zla.lib", "#Vornik# \r\n[A]\r\nb=c\r\n"), zla));
    }

    void databaseFromTheProgramFolder()
    {
        FixtureFolder f;
        // Without tags.dat nothing is read, libraries included.
        f.put("Data/lib/b.lib", "#Vornik#\r\n[S]\r\nk=v\r\n");
        f.put("Data/css.dat", "color - kolor\r\n");
        QVERIFY(!wczytajBazeTagow().saTagi);

        f.put("Data/tags.dat", "[a]\r\nhref=TEXT;\r\n");
        // Comes first by name and has a foreign header, so a loader that stopped at the first
        // failure would return no library at all.
        f.put("Data/lib/a.lib", "#Inny#\r\n[S]\r\nk=v\r\n");
        f.put("Data/lib/c.lib", "#Vornik#\r\n[T]\r\nm=:1:x\r\n");
        // Its header is right but its extension is not, so it must not be counted among the
        // libraries.
        f.put("Data/lib/notes.txt", "#Vornik#\r\n[U]\r\n");
        BazaTagow baza = wczytajBazeTagow();
        QVERIFY(baza.saTagi && baza.saCSS);
        QCOMPARE(baza.Znaczniki.size(), 1);
        QCOMPARE(baza.WlasciwosciCSS, QStringList{"color"});
        // The bad header is skipped, the libraries after it still load.
        QCOMPARE(baza.Biblioteki.size(), 2);
        QCOMPARE(baza.Biblioteki[0].Nazwa, QStringLiteral("B"));
        QCOMPARE(baza.Biblioteki[1].Nazwa, QStringLiteral("C"));
        QVERIFY(QFileInfo(baza.Biblioteki[1].Sciezka).isFile());

        // Without css.dat: no CSS branch and no library.
        QVERIFY(QFile::remove(f.env.userFolder() + "/Data/css.dat"));
        // The libraries are still in the folder; their absence from the result comes from css.dat
        // alone, which the loader needs before it goes on to them.
        baza = wczytajBazeTagow();
        QVERIFY(baza.saTagi && !baza.saCSS);
        QVERIFY(baza.Biblioteki.isEmpty());
    }

    void hintFilesKeepTheFirst1300()
    {
        vtest::TestEnvironment env;
        // The four lines in front, a comment, a group, a note and a blank, must not use up places.
        // Were they counted, the last hint kept would be f1296 and not f1300.
        const QString path = env.write("php4.dat",
                                       "# comment\r\n!standard\r\n; note\r\n\r\n" + numbered("string f", 1500));
        THintPomoc tabela;
        wczytajHinty(path, tabela);
        QCOMPARE(tabela.Ilosc(), kMaksPodpowiedzi);
        QCOMPARE(tabela.Pozycje.first(), QByteArray("string f1"));
        QCOMPARE(tabela.Pozycje.last(), QByteArray("string f1300"));
    }

    void javaScriptMembers()
    {
        vtest::TestEnvironment env;
        // Section lines and blank ones are passed over. A leading @ is removed from the member
        // that follows it, and a line with nothing but @ gives no entry.
        const QString path = env.write("jsc.dat",
                                       "[Window]\r\nwindow.alert(  )\r\n\r\n@window.name\r\n[/Window]\r\n@\r\n"
                                           + numbered("document.m", 310));
        const QList<QByteArray> funkcje = wczytajFunkcjeJS(path);
        QCOMPARE(funkcje.size(), kMaksFunkcjiJS);
        QCOMPARE(funkcje[0], QByteArray("window.alert(  )"));
        QCOMPARE(funkcje[1], QByteArray("window.name"));
        QCOMPARE(funkcje[2], QByteArray("document.m1"));
    }

    void hintTablesByDocumentType()
    {
        FixtureFolder f;
        f.put("Data/php4.dat", "!g\r\nint a()\r\nint b()\r\n");
        f.put("Data/jsc.dat", "window.close()\r\n");
        f.put("Data/pas.dat", "function Length(S: string): Integer\r\n");
        f.put("Data/cpp.dat", "size_t strlen(const char *s)\r\n");
        TabeleHintow tabele;
        QList<QByteArray> js;

        // With hints switched off the call must neither load anything nor mark the tables as
        // loaded, as the same type has to succeed right after it.
        QVERIFY(!zaladujHintPomoc(3, false, tabele, js));  // Konf_Podpowiedzi off
        QCOMPARE(tabele[5].Ilosc(), 0);
        QVERIFY(zaladujHintPomoc(3, true, tabele, js));
        // The index is not always the document type: type 3 fills table 5, while 12 and 13 below
        // fill the tables of their own number.
        QCOMPARE(tabele[5].Pozycje, (QList<QByteArray>{"int a()", "int b()"}));
        QCOMPARE(js, QList<QByteArray>{"window.close()"});
        // Types 1 and 3 share table 5 and the JavaScript members, so there is nothing left to load
        // and the answer is false.
        QVERIFY(!zaladujHintPomoc(1, true, tabele, js));  // already loaded

        // A Pascal document after an HTML one keeps the JavaScript members.
        QVERIFY(zaladujHintPomoc(12, true, tabele, js));
        QCOMPARE(tabele[12].Ilosc(), 1);
        QCOMPARE(js.size(), 1);
        QVERIFY(zaladujHintPomoc(13, true, tabele, js));
        QCOMPARE(tabele[13].Pozycje, QList<QByteArray>{"size_t strlen(const char *s)"});
        // A missing file gives false and leaves its table empty, which the loop at the end
        // confirms.
        QVERIFY(!zaladujHintPomoc(15, true, tabele, js));  // no vis.dat here
        // 0 and 16 lie just outside the types used here, 1 to 15, and are refused.
        QVERIFY(!zaladujHintPomoc(0, true, tabele, js));
        QVERIFY(!zaladujHintPomoc(16, true, tabele, js));
        // Lists the indexes from 1 to 15 except 5, 12 and 13, the three filled above, so a hint
        // loaded into the wrong table is noticed.
        for (int i : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 14, 15})
            QCOMPARE(tabele[i].Ilosc(), 0);
    }
};

VORNIK_TEST_MAIN(TestTagFiles)
#include "tst_tag_files.moc"

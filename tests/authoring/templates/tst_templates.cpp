// Page templates without a window: expanding a numbered template, the shipped templates, the
// picker's lists over both layers of the program folder, the thumbnails' places and copying a
// free template with the pages its "info.dat" names.
#include "authoring/templates/free_template_copy.h"
#include "authoring/templates/numbered_template.h"
#include "authoring/templates/template_lists.h"
#include "platform/system/program_folder.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>

using authoring::WielkoscLiter;

// QTest keeps the values of a data column in a QVariant, so the enum is declared as a metatype at
// global scope, ahead of the first addColumn and QFETCH that use it.
Q_DECLARE_METATYPE(WielkoscLiter)

namespace {

// A file that cannot be opened reads as empty, so callers can't tell it from an empty one; where
// that matters the tests use QFile::exists.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Puts a file in the user's layer of the program folder and gives back its path, or an empty
// string when it can't be written whole. The parent folders are made first because opening a QFile
// does not create them, and the destructor closes the file, so the bytes are on disk when the
// caller looks for them.
QString userFile(const vtest::TestEnvironment &env, const QString &relative, const QByteArray &bytes)
{
    const QString path = env.userFolder() + "/" + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

}  // namespace

class TestTemplates : public QObject {
    Q_OBJECT
private slots:
    // In each file the first line is the page type and the rest is the page. The caret column
    // counts the expanded lines from 1, and 0 means that the template has no caret mark.
    void expansion_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<WielkoscLiter>("tagCase");
        QTest::addColumn<QByteArray>("suffix");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<int>("caret");
        using L = QList<QByteArray>;
        QTest::newRow("placeholders")
            << QByteArray("1\r\n<title>#TITLE#</title>\r\n#AUTHOR#, #DESCRIPTION#, #KEYWORDS#\r\n")
            << WielkoscLiter::Bez << QByteArray() << 1
            << L{"<title>Tytul dokumentu</title>", "Autor dokumentu, Opis dokumentu, Slowa kluczowe"} << 0;
        // The whole line with the caret mark goes empty, the x and y beside it too. It is the
        // second line once the type line is taken off, hence caret 2.
        QTest::newRow("caret line emptied") << QByteArray("1\r\n<body>\r\n  x #|# y\r\n</body>") << WielkoscLiter::Bez
                                            << QByteArray() << 1 << L{"<body>", "", "</body>"} << 2;
        // The suffix goes in before the closing bracket of the first meta and the blanks after the
        // tag are dropped. The second meta already ends in a slash and stays as it is, and the p
        // tag gets no suffix.
        QTest::newRow("meta gets the suffix")
            << QByteArray("1\r\n<META http-equiv=\"Content-Type\" content=\"text/html; charset=#VornikISO#\">  "
                          "\r\n<meta name=\"a\" />\r\n<p>")
            << WielkoscLiter::Bez << QByteArray(" /") << 1
            << L{"<META http-equiv=\"Content-Type\" content=\"text/html; charset=Windows-1250\" />",
                 "<meta name=\"a\" />", "<p>"}
            << 0;
        // Case is changed for everything inside the brackets, attribute values included, so
        // class=x turns into CLASS=X, while the text and the filled-in title keep theirs. This row
        // also has bare LF line ends.
        QTest::newRow("tag case on markup")
            << QByteArray("1\n<title>#TITLE#</title>\n<p class=x>a</p>") << WielkoscLiter::Wielkie << QByteArray() << 1
            << L{"<TITLE>Tytul dokumentu</TITLE>", "<P CLASS=X>a</P>"} << 0;
        // Being inside a PHP block has to be remembered from line to line: the b tag in the echo
        // string stays lower case, but the html tags before and after the block change.
        QTest::newRow("php block over lines keeps its case")
            << QByteArray("6\r\n<html>\r\n<?php\r\nif ($a < $b) {\r\n  echo \"<b>x</b>\";\r\n}\r\n?>\r\n</html>")
            << WielkoscLiter::Wielkie << QByteArray() << 6
            << L{"<HTML>", "<?php", "if ($a < $b) {", "  echo \"<b>x</b>\";", "}", "?>", "</HTML>"} << 0;
        QTest::newRow("javascript keeps its case") << QByteArray("5\r\nif (a <b) x = '<p>';") << WielkoscLiter::Wielkie
                                                   << QByteArray() << 5 << L{"if (a <b) x = '<p>';"} << 0;
        // With nothing after the type line the result has no lines at all, not one empty line, and
        // the type is still read.
        QTest::newRow("type line only") << QByteArray("7\r\n") << WielkoscLiter::Male << QByteArray() << 7 << L{} << 0;
    }
    void expansion()
    {
        QFETCH(QByteArray, file);
        QFETCH(WielkoscLiter, tagCase);
        QFETCH(QByteArray, suffix);
        authoring::WypelnienieSzablonu w;
        // Number 2 gives Windows-1250, the name the meta row expects in place of its charset mark.
        w.kodowanie = authoring::NazwaKodowaniaSzablonu(2);
        w.tytul = "Tytul dokumentu";
        w.autor = "Autor dokumentu";
        w.opis = "Opis dokumentu";
        w.slowa = "Slowa kluczowe";
        w.sufiksXHTML = suffix;
        w.wielkosc = tagCase;
        const authoring::RozwinietySzablon s = authoring::RozwinSzablon(file, w);
        // QTEST compares with the current row's column of that name, so the names here must match
        // those in expansion_data.
        QTEST(s.typPliku, "type");
        QTEST(s.linie, "lines");
        QTEST(s.liniaKursora, "caret");
    }

    void codePageNames()
    {
        QCOMPARE(authoring::NazwaKodowaniaSzablonu(1), QByteArray("ISO-8859-2"));
        QCOMPARE(authoring::NazwaKodowaniaSzablonu(2), QByteArray("Windows-1250"));
        QCOMPARE(authoring::NazwaKodowaniaSzablonu(3), QByteArray("IBM(CP852)"));
    }

    // What the program ships: the five numbered templates of their menu items' types, with a
    // caret line each, and saved templates with a description and a known type in each list.
    void shippedTemplates()
    {
        vtest::TestEnvironment env;
        // Indexed by n - 1: template 2, for example, must have type 6.
        const int types[] = {1, 6, 4, 5, 7};
        for (int n = 1; n <= 5; ++n) {
            const QByteArray bytes = readAll(platform::readPath(authoring::SciezkaSzablonu(n)));
            // An empty set of fill-ins will do, since only the type and the caret line are
            // checked.
            const authoring::RozwinietySzablon s = authoring::RozwinSzablon(bytes, {});
            QCOMPARE(s.typPliku, types[n - 1]);
            QVERIFY2(s.liniaKursora > 0, qPrintable(QString::number(n)));
            QVERIFY(bytes.contains("\r\n"));
        }
        int count = 0;
        for (int list = 1; list <= 3; ++list) {
            const QStringList names = authoring::NazwySzablonow(list);
            QVERIFY(names.size() >= 3);
            for (const QString &name : names) {
                const QString path = platform::readPath(authoring::FolderListy(list) + name + ".thtm");
                QVERIFY(!authoring::OpisSzablonu(path).isEmpty());
                const QList<QByteArray> lines = readAll(path).split('\n');
                const int type = lines.value(1).trimmed().toInt();
                QVERIFY2(type >= 1 && type <= 16, qPrintable(name));
                ++count;
            }
        }
        QVERIFY(count >= 12);
        for (int n : {1, 2}) {
            QVERIFY(platform::programFileExists(QString("Szablony\\freetemplate\\%1.jpg").arg(n)));
            QVERIFY(authoring::PlikiSzablonu(n).contains("info.dat"));
        }
    }

    void listsMergeBothLayers()
    {
        vtest::TestEnvironment env;
        userFile(env, "Szablony/html/Moj.thtm", "M\xF3j szablon\r\n1\r\n<p>");  // Windows-1250
        // A name is listed once even if both layers have it, and its path leads to the user's
        // copy, so the description read below is this one.
        userFile(env, "Szablony/html/Pusta strona.thtm", "Moja wersja\r\n1\r\n");
        // A folder whose name fits the pattern must not be taken for a template.
        QDir().mkpath(env.userFolder() + "/Szablony/html/Folder.thtm");
        const QStringList names = authoring::NazwySzablonow(1);
        QVERIFY(names.contains("Moj"));
        QCOMPARE(names.count("Pusta strona"), 1);
        QVERIFY(!names.contains("Folder"));
        QCOMPARE(authoring::OpisSzablonu(platform::readPath("Szablony\\html\\Pusta strona.thtm")),
                 QString("Moja wersja"));
        QCOMPARE(authoring::OpisSzablonu(platform::readPath("Szablony\\html\\Moj.thtm")),
                 QString::fromUtf8("Mój szablon"));
        QVERIFY(authoring::NazwySzablonow(2).size() >= 3);
    }

    void aLongFirstLineIsReadOnlyAsFarAsTheCaptionShows()
    {
        vtest::TestEnvironment env;
        userFile(env, "Szablony/html/Dlugi.thtm", QByteArray(20 * 1024 * 1024, 'a') + "\r\n1\r\n<p>");
        QCOMPARE(authoring::OpisSzablonu(platform::readPath("Szablony\\html\\Dlugi.thtm")),
                 QString(authoring::DlugoscOpisu, QLatin1Char('a')));
    }

    void thumbnailPlaces()
    {
        // Two thumbnails go in a row, at x 10 and 220, with rows 160 apart. x.jpg has no number
        // and takes up no place, so 3.jpg comes third, at (10, 180), and 12.jpg fourth. The number
        // comes from the file name, not from the position.
        const QList<authoring::Miniatura> m = authoring::UlozMiniatury({"1.jpg", "2.jpg", "x.jpg", "3.jpg", "12.jpg"});
        QCOMPARE(m.size(), 4);
        QCOMPARE(m[0].miejsce, QPoint(10, 20));
        QCOMPARE(m[1].miejsce, QPoint(220, 20));
        QCOMPARE(m[2].miejsce, QPoint(10, 180));
        QCOMPARE(m[2].numer, 3);
        QCOMPARE(m[3].miejsce, QPoint(220, 180));
        QCOMPARE(m[3].numer, 12);
    }

    void freeTemplateCopy()
    {
        vtest::TestEnvironment env;
        // The user's layer changes one page and adds one file.
        userFile(env, "Szablony/freetemplate/1/index.html", "moja");
        userFile(env, "Szablony/freetemplate/1/extra.txt", "extra");
        const QString target = env.root() + "/strona";
        QDir().mkpath(target);
        // This file is already in the target, so copying has to ask about it; it is the one name
        // the callback should get.
        env.write("strona/kontakt.html", "stara");
        QStringList asked;
        // Refused: nothing is copied.
        auto result = authoring::KopiujSzablon(1, target, [&](const QStringList &files) {
            asked = files;
            return false;
        });
        QVERIFY(!result.skopiowany);
        QCOMPARE(asked, QStringList{"kontakt.html"});
        // A refusal stops the whole copy, so even a page that was not in the way is missing.
        QVERIFY(!QFile::exists(target + "/index.html"));
        QCOMPARE(readAll(target + "/kontakt.html"), QByteArray("stara"));
        result = authoring::KopiujSzablon(1, target, [](const QStringList &) { return true; });
        QVERIFY(result.skopiowany);
        // Where both layers have a page the user's wins, a file found just in the user's layer is
        // copied too, and the old kontakt.html is replaced after consent.
        QCOMPARE(readAll(target + "/index.html"), QByteArray("moja"));
        QCOMPARE(readAll(target + "/extra.txt"), QByteArray("extra"));
        QVERIFY(readAll(target + "/kontakt.html").contains("<html>"));
        QVERIFY(QFile::exists(target + "/css/styl.css"));
        const authoring::StronySzablonu pages = authoring::StronyZInfo(target);
        QVERIFY(pages.jestInfo);
        // The expected paths are built on the canonical folder, as the temporary folder may itself
        // be reached through a symbolic link.
        const QString root = QDir(target).canonicalPath();
        QCOMPARE(pages.pliki, QStringList({root + "/index.html", root + "/kontakt.html", root + "/css/styl.css"}));
    }

    void infoLinesStayInsideTheTarget()
    {
        vtest::TestEnvironment env;
        env.write("poza.html", "x");
        env.write("cel/a.html", "a");
        env.write("cel/sub/b.html", "b");
        // Two lines survive: a.html and sub\b.html, whose backslash counts as a separator. The
        // others climb out with dots, are absolute, name a missing file or a folder, or are empty.
        // poza.html does exist, so it is dropped for its place and not for being missing.
        env.write("cel/info.dat", "a.html\r\n../poza.html\r\n" + env.file("poza.html").toUtf8()
                                      + "\r\nsub\\b.html\r\nbrak.html\r\nsub\r\n\r\nsub/../../poza.html\r\n");
        const authoring::StronySzablonu pages = authoring::StronyZInfo(env.root() + "/cel");
        const QString root = QDir(env.root() + "/cel").canonicalPath();
        QCOMPARE(pages.pliki, QStringList({root + "/a.html", root + "/sub/b.html"}));
        // The sub folder has pages but no info.dat, which is reported apart from an empty list.
        QVERIFY(!authoring::StronyZInfo(env.root() + "/cel/sub").jestInfo);
    }
};

VORNIK_TEST_MAIN(TestTemplates)
#include "tst_templates.moc"

// The converter window's tables: list entries to code pages, the first choices, the folder and
// mask of its path field, and the file-name masks.
#include "platform/system/file_mask.h"
#include "tools/code_page_converter/converter_choices.h"

#include <QtTest>

// Table tests of the plain functions behind the converter window, with no window made. Each _data
// function fills the rows for the test of the same name, which QtTest runs once per row. A QFETCH
// must use the column's name and the type given in addColumn.
class TestConverterFunctions : public QObject {
    Q_OBJECT
private slots:
    // The numbers are the code page marks that the window tests read back from Kodowanie, such as
    // 1 for ISO 8859-2 and 4 for Mazovia. -1 stands both for detection and for a name that isn't
    // known, as the UTF-8 row shows.
    void entriesNameCodePages_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("codePage");
        QTest::newRow("detection") << "-DETEKCJA-" << -1;
        QTest::newRow("none") << "Bez polskich" << 0;
        QTest::newRow("iso") << "ISO 8859-2" << 1;
        QTest::newRow("win") << "Windows-1250" << 2;
        QTest::newRow("mazovia") << "Mazovia" << 4;
        QTest::newRow("corel") << "CorelDraw" << 9;
        QTest::newRow("other") << "UTF-8" << -1;
    }
    void entriesNameCodePages()
    {
        QFETCH(QString, entry);
        QFETCH(int, codePage);
        QCOMPARE(tools::kodowanieZNazwy(entry), codePage);
    }

    // Both lists have ten entries but begin differently: detection heads the sources and "Bez
    // polskich" the targets. An index in one list therefore needn't name the same entry in the
    // other.
    void theListsHoldTheirEntries()
    {
        const QStringList zrodla = tools::pozycjeZrodla();
        QCOMPARE(zrodla.size(), 10);
        QCOMPARE(zrodla.first(), QStringLiteral("-DETEKCJA-"));
        QCOMPARE(zrodla.at(1), QStringLiteral("ISO 8859-2"));
        const QStringList cele = tools::pozycjeCelu();
        QCOMPARE(cele.size(), 10);
        QCOMPARE(cele.first(), QStringLiteral("Bez polskich"));
    }

    // The target is ISO 8859-2 unless the source is already that, in which case it is
    // Windows-1250, so the first choices never convert a page to itself in these rows.
    void firstChoices_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<int>("detected");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::newRow("detected win") << true << 2 << "Windows-1250"
                                      << "ISO 8859-2";
        QTest::newRow("detected iso") << true << 1 << "ISO 8859-2"
                                      << "Windows-1250";
        QTest::newRow("no polish") << true << 0 << "Bez polskich"
                                   << "ISO 8859-2";
        // The detected 1 is ignored when the current document isn't to be converted: the source
        // stays on detection, and so the target stays ISO 8859-2.
        QTest::newRow("not current") << false << 1 << "-DETEKCJA-"
                                     << "ISO 8859-2";
    }
    void firstChoices()
    {
        QFETCH(bool, current);
        QFETCH(int, detected);
        QFETCH(QString, source);
        QFETCH(QString, target);
        const tools::WyboryPoczatkowe w = tools::wyboryPoczatkowe(current, detected);
        QCOMPARE(w.zrodlo, source);
        QCOMPARE(w.cel, target);
    }

    // The field is cut after its last separator, a slash or a backslash, and the separator stays
    // with the folder. The two parts put together give the field again, except where the mask was
    // missing.
    void folderAndMask_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("mask");
        QTest::newRow("unix") << "/home/a/strony/*.htm"
                              << "/home/a/strony/"
                              << "*.htm";
        QTest::newRow("backslash") << "C:\\www\\*.txt"
                                   << "C:\\www\\"
                                   << "*.txt";
        // Nothing follows the last slash, so the mask falls back to *.* and takes in every file.
        QTest::newRow("no mask") << "/tmp/x/"
                                 << "/tmp/x/"
                                 << "*.*";
        // Without a separator the whole field is the mask and the folder stays empty.
        QTest::newRow("no folder") << "*.htm"
                                   << ""
                                   << "*.htm";
    }
    void folderAndMask()
    {
        QFETCH(QString, field);
        QFETCH(QString, folder);
        QFETCH(QString, mask);
        const tools::KatalogIMaska km = tools::rozdzielSciezke(field);
        QCOMPARE(km.katalog, folder);
        QCOMPARE(km.maska, mask);
    }

    // The masks follow the old Windows habits. Case doesn't count, *.* also takes names without a
    // dot, and a three-letter extension takes longer ones, so *.htm finds a.html.
    void masks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("matches");
        QTest::newRow("htm") << "a.htm"
                             << "*.htm" << true;
        QTest::newRow("html") << "a.html"
                              << "*.htm" << true;
        QTest::newRow("case") << "INDEX.HTML"
                              << "*.htm" << true;
        QTest::newRow("other") << "a.txt"
                               << "*.htm" << false;
        QTest::newRow("no dot") << "htm"
                                << "*.htm" << false;
        QTest::newRow("all") << "README"
                             << "*.*" << true;
        QTest::newRow("all dot") << "a.b"
                                 << "*.*" << true;
        QTest::newRow("question") << "a1.css"
                                  << "a?.css" << true;
        // The longer-extension rule stops at three letters: *.json has four, so a.jsonx doesn't
        // match.
        QTest::newRow("long ext exact") << "a.jsonx"
                                        << "*.json" << false;
    }
    void masks()
    {
        QFETCH(QString, name);
        QFETCH(QString, mask);
        QFETCH(bool, matches);
        // The mask goes first, the reverse of the columns. Both are QString, so a swap would still
        // compile.
        QCOMPARE(platform::maskMatches(mask, name), matches);
    }
};

// Starts a QCoreApplication without widgets, so these tests run without a display.
QTEST_GUILESS_MAIN(TestConverterFunctions)
#include "tst_converter_functions.moc"

// Reading language files: the entry lines, the sections and the entry limit.
#include "platform/text/cp1250.h"
#include "shell/language/language_file.h"
#include "support/test_environment.h"

#include <QtTest>

namespace {

// Encodes each line as Windows-1250 bytes without a line end, the form in which czytajSekcje takes
// a file.
QList<QByteArray> lines(const QStringList &text)
{
    QList<QByteArray> out;
    for (const QString &line : text)
        out.append(platform::cp1250::encode(line));
    return out;
}

}  // namespace

// The tests follow the reader's three steps: parsujWpis takes one decoded line, czytajSekcje picks
// a section's entries out of encoded lines, and czytajPlikJezyka gets those lines from disk.
class TestLanguageFile : public QObject {
    Q_OBJECT
private slots:
    void entryLine_data()
    {
        QTest::addColumn<QString>("line");
        // When this is false the three columns after it are only fillers and are not compared.
        QTest::addColumn<bool>("entry");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // A two-letter code, a colon as the third character, then the name and the text. The name
        // comes back in lower case, so "Label1" is expected as "label1".
        QTest::newRow("usual form") << "LC: Label1 = Nazwa pliku" << true << "LC"
                                    << "label1"
                                    << "Nazwa pliku";
        QTest::newRow("leading blanks, no blank around =") << "  LC: Label1=Tekst" << true << "LC"
                                                           << "label1"
                                                           << "Tekst";
        // The blank after the colon and the equals sign are both optional. Here the blank after
        // "Label1" ends the name.
        QTest::newRow("no =") << "LC:Label1 Tekst" << true << "LC"
                              << "label1"
                              << "Tekst";
        QTest::newRow("lower-case code") << "lc: Label1 = x" << true << "LC"
                                         << "label1"
                                         << "x";
        // Still an entry, with an empty text, because the sign follows the blank that ends the
        // name. Compare "LC: Label1=" below, which is none.
        QTest::newRow("empty text after =") << "LC: Label1 =" << true << "LC"
                                            << "label1"
                                            << "";
        QTest::newRow("= with blanks after") << "LC: Label1 =  " << true << "LC"
                                             << "label1"
                                             << "";
        // Blanks are skipped only before the text. Those at its end are kept, as a caption may
        // need them.
        QTest::newRow("trailing blanks belong to the text") << "LC: Label1 = abc  " << true << "LC"
                                                            << "label1"
                                                            << "abc  ";
        QTest::newRow("second = is text") << "LC: Label1 = a = b" << true << "LC"
                                          << "label1"
                                          << "a = b";
        // The escape \x01 ends at "L" because that is no hexadecimal digit. A code starting with A
        // to F would be swallowed by the escape, so such a row would need a split literal.
        QTest::newRow("leading tab and control characters") << "\t\x01LC: Label1 = x" << true << "LC"
                                                            << "label1"
                                                            << "x";
        QTest::newRow("Polish letters") << "BC: Button1 = Zamknij okno żółte" << true << "BC"
                                        << "button1"
                                        << "Zamknij okno żółte";
        QTest::newRow("name only") << "LC: Label1" << false << ""
                                   << ""
                                   << "";
        // Nothing follows the sign that ends the name, so the line is dropped, whereas one blank
        // before the sign would make it an entry with an empty text.
        QTest::newRow("name and = at the end") << "LC: Label1=" << false << ""
                                               << ""
                                               << "";
        QTest::newRow("name and one blank") << "LC: Label1 " << false << ""
                                            << ""
                                            << "";
        // Blanks alone after the name do not count as a text, however many there are.
        QTest::newRow("name and blanks") << "LC: Label1    " << false << ""
                                         << ""
                                         << "";
        QTest::newRow("comment #") << "#LC: Label1 = x" << false << ""
                                   << ""
                                   << "";
        QTest::newRow("comment ;") << ";LC: Label1 = x" << false << ""
                                   << ""
                                   << "";
        // A comment mark counts only as the very first character. Here the blank is skipped and
        // "#C" is taken as the code.
        QTest::newRow("blank before # is no comment") << " #C: Label1 = x" << true << "#C"
                                                      << "label1"
                                                      << "x";
        // Not dropped as a comment: after the leading blank the third character is "a" and not a
        // colon.
        QTest::newRow("blank before # and no entry") << " # a comment" << false << ""
                                                     << ""
                                                     << "";
        QTest::newRow("no colon third") << "LCX Label1 = x" << false << ""
                                        << ""
                                        << "";
        QTest::newRow("too short") << "LC:" << false << ""
                                   << ""
                                   << "";
        QTest::newRow("empty") << "" << false << ""
                               << ""
                               << "";
        // Fails on the same rule, as its third character is "g".
        QTest::newRow("section header") << "[mglowny]" << false << ""
                                        << ""
                                        << "";
    }

    void entryLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, entry);
        const std::optional<shell::TElement> parsed = shell::parsujWpis(line);
        QCOMPARE(parsed.has_value(), entry);
        // Leaves before the fields are read, since an empty optional must not be dereferenced.
        if (!entry)
            return;
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QCOMPARE(parsed->Kod, code);
        QCOMPARE(parsed->Nazwa, name);
        QCOMPARE(parsed->Tekst, text);
    }

    void sectionIsFoundInLowerCaseAndEndsAtTheNextHeader()
    {
        // Only two of the five entries belong to the section. One stands before any header, one
        // under another window, and one under "[mglowny2]", which must not match by its beginning.
        // The empty line and the comment do not end the section.
        const QList<QByteArray> file = lines({
            "LC: Label1 = before any section",
            "[Other]",
            "LC: Label1 = other window",
            "[MGlowny]",
            "LC: Label1 = Pierwszy",
            "",
            "; comment",
            "BC: Button1 = Drugi#13#10linia",
            "[mglowny2]",
            "LC: Label2 = after the section",
        });
        // Neither the header "[MGlowny]" nor the name asked for is in lower case, so the match has
        // to ignore case on both sides.
        const QList<shell::TElement> entries = shell::czytajSekcje(file, QStringLiteral("mGLOWNY"));
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].Tekst, QStringLiteral("Pierwszy"));
        QCOMPARE(entries[1].Kod, QStringLiteral("BC"));
        // "#13#10" in the file stands for a line break and becomes CR LF in the text.
        QCOMPARE(entries[1].Tekst, QStringLiteral("Drugi\r\nlinia"));
        QVERIFY(shell::czytajSekcje(file, QStringLiteral("missing")).isEmpty());
    }

    void lineBreakAtTheEndOfAText()
    {
        const QList<shell::TElement> entries = shell::czytajSekcje(lines({"[a]", "LC: Label1 = Koniec#13#10"}), "a");
        // value(0) gives an empty element if nothing was read, so a failure shows as a wrong text
        // and not as an access past the end.
        QCOMPARE(entries.value(0).Tekst, QStringLiteral("Koniec\r\n"));
    }

    void atMostFiveThousandEntriesAreKept()
    {
        QStringList text{QStringLiteral("[a]")};
        // Twenty entries more than the limit. The single arg() fills both places, so i = 7 gives
        // "LC: L7 = 7" and the text tells which entry it was.
        for (int i = 0; i < shell::kMaksWpisow + 20; ++i)
            text << QStringLiteral("LC: L%1 = %1").arg(i);
        const QList<shell::TElement> entries = shell::czytajSekcje(lines(text), "a");
        QCOMPARE(entries.size(), shell::kMaksWpisow);
        // The first entries are kept and the surplus is dropped. Counting starts at 0, so a limit
        // of 5000 would leave 4999 as the last text.
        QCOMPARE(entries.last().Tekst, QString::number(shell::kMaksWpisow - 1));
    }

    void fileIsReadAsWindows1250()
    {
        vtest::TestEnvironment env;
        // In Windows-1250 the bytes A3, F3 and BF are Ł, ó and ż, and 6B and 6F are plain k and o.
        // Read as Latin-1 or UTF-8 the word would come out wrong.
        const QString path = env.write("x.lng", "[a]\r\nLC: Label1 = \xa3\xf3\xbf\x6b\x6f\r\n");
        const std::optional<QList<QByteArray>> file = shell::czytajPlikJezyka(path);
        QVERIFY(file.has_value());
        QCOMPARE(shell::czytajSekcje(*file, "a").value(0).Tekst, QStringLiteral("Łóżko"));
        // A file that cannot be read gives no value at all, which a caller can tell from a file
        // without entries. The same holds for a folder given as the path.
        QVERIFY(!shell::czytajPlikJezyka(env.file("missing.lng")).has_value());
        QVERIFY(!shell::czytajPlikJezyka(env.root()).has_value());
    }
};

VORNIK_TEST_MAIN(TestLanguageFile)
#include "tst_language_file.moc"

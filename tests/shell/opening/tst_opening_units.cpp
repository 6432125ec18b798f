// The opening pieces without a window: file kinds, hard wrap, the loading steps with code-page
// conversion and templates, the recent list, the playlist, the dialog filter, the file-reference
// item, copying into a project and the desktop's recent documents.
#include "platform/registry/registry.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/opening/dropped_markup.h"
#include "shell/opening/file_kinds.h"
#include "shell/opening/file_reference_item.h"
#include "shell/opening/hard_wrap.h"
#include "shell/opening/loaded_text.h"
#include "shell/opening/open_dialog_filter.h"
#include "shell/opening/page_template_file.h"
#include "shell/opening/playlist.h"
#include "shell/opening/project_copy.h"
#include "shell/opening/recent_files.h"
#include "shell/opening/tab_menu_position.h"
#include "shell/services/dialog_filter.h"
#include "shell/settings/settings_key.h"
#include "shell/settings/settings_store.h"
#include "support/test_environment.h"

#include <QFile>
#include <QStandardPaths>

using shell::RodzajPliku;
using shell::RodzajUpuszczonego;

// Lets the enum travel in a QVariant, which QTest::addColumn and QFETCH need for a column of this
// type. The macro has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(shell::RodzajPliku)
Q_DECLARE_METATYPE(shell::RodzajUpuszczonego)

namespace {

// Gives an empty array both for an empty file and for one that cannot be opened, so a comparison
// with non-empty content also catches a missing file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "zażółć" in Windows-1250 and in CP852.
const QByteArray Cp1250("za\xBF\xF3\xB3\xE6", 6);

}  // namespace

// Checks the opening functions by calling them directly and comparing what they return or leave on
// disk. QtTest runs the private slots one by one, and a slot ending in _data fills the table of
// rows for the slot it is named after. Cases that touch files or the registry first create a
// TestEnvironment and keep it to their end. No slot leaves state for another in the class, so each
// can be run alone.
class TestOpeningUnits : public QObject {
    Q_OBJECT
private slots:
    void fileKinds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<RodzajPliku>("kind");
        QTest::newRow("html") << "/home/u/Strona.HTML" << RodzajPliku::Tekst;
        // The ".com" in the middle of the name outweighs the ".htm" at its end.
        QTest::newRow("com anywhere") << "/home/u/index.com.htm" << RodzajPliku::Binarny;
        // The match is on a piece of text, not on a whole extension: ".exec" contains ".exe", so a
        // text file with this name counts as binary.
        QTest::newRow("exe anywhere") << "/home/u/report.exec.txt" << RodzajPliku::Binarny;
        QTest::newRow("png") << "/home/u/Obraz.PNG" << RodzajPliku::Obraz;
        // Both ".zip" and ".png" match here, so the row fixes which test comes first.
        QTest::newRow("binary before picture") << "/x/a.zip.png" << RodzajPliku::Binarny;
        QTest::newRow("playlist") << "/x/lista.m3u" << RodzajPliku::Dzwiek;
        QTest::newRow("folder not looked at") << "/x/a.exe/strona.htm" << RodzajPliku::Tekst;
        // A backslash ends a folder name too. Without that, the whole string would be taken as the
        // file name and its ".png" would be looked at.
        QTest::newRow("backslash folder") << "c:\\a.png\\b.htm" << RodzajPliku::Tekst;
    }
    void fileKinds()
    {
        QFETCH(QString, path);
        QFETCH(RodzajPliku, kind);
        QCOMPARE(shell::RodzajPlikuDoOtwarcia(path), kind);
    }

    void droppedKinds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<RodzajUpuszczonego>("kind");
        QTest::newRow("gif") << "/a/b.GIF" << RodzajUpuszczonego::Obraz;
        // This format has a kind of its own, so it must not fall in with the other pictures.
        QTest::newRow("wbmp") << "/a/b.wbmp" << RodzajUpuszczonego::Wbmp;
        QTest::newRow("mod") << "/a/b.mod" << RodzajUpuszczonego::Dzwiek;
        QTest::newRow("swf") << "/a/b.swf" << RodzajUpuszczonego::Flash;
        QTest::newRow("zip") << "/a/b.zip" << RodzajUpuszczonego::Binarny;
        QTest::newRow("php") << "/a/b.php" << RodzajUpuszczonego::Dokument;
    }
    void droppedKinds()
    {
        QFETCH(QString, path);
        QFETCH(RodzajUpuszczonego, kind);
        QCOMPARE(shell::RodzajUpuszczonegoPliku(path), kind);
    }

    void hardWrap_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("margin");
        QTest::addColumn<QByteArray>("wrapped");
        const QByteArray longWord(200, 'x');
        // With no blank to break at, the line stays longer than the margin; a word is never cut.
        QTest::newRow("200 without blanks stays") << longWord << 80 << longWord;
        // The blank is the fourth character, one past the margin of 3. It is replaced by the line
        // break, so neither line keeps it.
        QTest::newRow("three and three") << QByteArray("abc def") << 3 << QByteArray("abc\r\ndef");
        // Lines within the margin keep the ending they came with, LF or CRLF; new breaks are CRLF.
        QTest::newRow("short lines untouched") << QByteArray("ab\ncd\r\n") << 3 << QByteArray("ab\ncd\r\n");
        // What remains after a break is measured again: "bb cc" is still over 2, so it is broken
        // too. The LF before "z" was there already and stays.
        QTest::newRow("broken twice, end kept") << QByteArray("aa bb cc\nz") << 2 << QByteArray("aa\r\nbb\r\ncc\nz");
        // The blanks are characters 3 and 6. With a margin of 5 the sixth still qualifies, so the
        // first line is the full five characters "ab cd" and not "ab".
        QTest::newRow("last blank at or before margin+1") << QByteArray("ab cd ef") << 5 << QByteArray("ab cd\r\nef");
        QTest::newRow("tab counts as blank") << QByteArray("abcd\tef") << 4 << QByteArray("abcd\r\nef");
        // Where char is signed these bytes are negative, so a plain "not above a space" comparison
        // would take them for blanks and break the word.
        QTest::newRow("letters beyond ASCII are no blanks")
            << QByteArray("\xB9\xB9\xB9\xB9\xB9") << 2 << QByteArray("\xB9\xB9\xB9\xB9\xB9");
    }
    void hardWrap()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, margin);
        QFETCH(QByteArray, wrapped);
        QCOMPARE(shell::ZawinTwardo(text, margin), wrapped);
    }

    void loadingStepsConvertCp852()
    {
        // Code page 2 is Windows-1250 and 3 is CP852, so this turns the sample into the bytes an
        // old DOS file would hold.
        const QByteArray cp852 = shell::codepages::Konwertuj(2, 3, Cp1250);
        // If the conversion changed nothing, the checks below would be run on Windows-1250 text
        // and prove nothing about CP852.
        QVERIFY(cp852 != Cp1250);
        shell::UstawieniaWczytania u;
        u.Konf_CzytajKonwertuj = 2;
        // The word three times gives detection twelve Polish letters to judge by.
        const QByteArray text = "<html><body>" + cp852 + " " + cp852 + " " + cp852 + "</body></html>\r\n";
        const shell::WczytanyTekst w = shell::PrzygotujTekst(text, "/x/a.htm", 2, u);
        QCOMPARE(w.rozpoznanie.Kodowanie, 3);
        // OryginalneKodowanie remembers the page the file had on disk, while Kodowanie below tells
        // the page of the text now held: 3 became 2.
        QCOMPARE(w.OryginalneKodowanie, 3);
        QVERIFY(w.konwertowany);
        QCOMPARE(w.Kodowanie, 2);
        QCOMPARE(w.tekst, "<html><body>" + Cp1250 + " " + Cp1250 + " " + Cp1250 + "</body></html>\r\n");
        QCOMPARE(w.rozpoznanie.TypPliku, 1);
    }

    void noPolishLettersOriginalCodePage()
    {
        shell::UstawieniaWczytania u;
        u.Konf_CzytajKonwertuj = 2;
        // Plain ASCII gives detection nothing to go by. With conversion on, the original page is
        // therefore 0; with it off, as below, the page passed in, 2, is taken instead.
        QCOMPARE(shell::PrzygotujTekst("plain", "/x/a.txt", 2, u).OryginalneKodowanie, 0);  // converted
        u.Konf_CzytajKonwertuj = -1;
        const shell::WczytanyTekst w = shell::PrzygotujTekst("plain", "/x/a.txt", 2, u);
        QCOMPARE(w.OryginalneKodowanie, 2);
        QVERIFY(!w.konwertowany);
    }

    void utf8LeftAsItIs()
    {
        shell::UstawieniaWczytania u;
        u.Konf_CzytajKonwertuj = 2;
        const QByteArray utf8 = QString::fromUtf8("zażółć gęślą jaźń").toUtf8();
        const shell::WczytanyTekst w = shell::PrzygotujTekst(utf8, "/x/a.txt", 2, u);
        QVERIFY(w.rozpoznanie.UTF8);
        // A conversion between single-byte pages would change the bytes of multi-byte letters one
        // at a time and ruin them, so UTF-8 text has to pass through even with a target page set.
        QVERIFY(!w.konwertowany);
        QCOMPARE(w.tekst, utf8);
        // Zero stands for none of the single-byte pages, although 2 was passed in.
        QCOMPARE(w.Kodowanie, 0);
    }

    void mixedCodePagesWarnAndStayUnconverted()
    {
        shell::UstawieniaWczytania u;
        u.Konf_CzytajKonwertuj = 2;
        // No single source page reads both bytes as that letter, so converting from either page
        // would spoil the other one.
        const QByteArray text("a \xB1 \xB9 b");  // the same letter in ISO 8859-2 and in Windows-1250
        const shell::WczytanyTekst w = shell::PrzygotujTekst(text, "/x/a.txt", 2, u);
        QVERIFY(w.rozpoznanie.KilkaKodowan);
        QVERIFY(w.ostrzezKilka);
        QVERIFY(!w.konwertowany);
        QCOMPARE(w.tekst, text);
    }

    void detectionOffKeepsTheGivenCodePage()
    {
        shell::UstawieniaWczytania u;
        u.Konf_RozpoznajKod = false;
        // With a target page of 2 the final Kodowanie could be 2 through conversion. With -1 it
        // can come just from the argument.
        u.Konf_CzytajKonwertuj = -1;
        const QByteArray cp852 = shell::codepages::Konwertuj(2, 3, Cp1250);
        const shell::WczytanyTekst w = shell::PrzygotujTekst(cp852 + " " + cp852, "/x/a.txt", 2, u);
        QCOMPARE(w.rozpoznanie.Kodowanie, 3);  // detection ran
        QCOMPARE(w.Kodowanie, 2);  // but was not applied
    }

    void templateHeadIsTakenOff()
    {
        shell::UstawieniaWczytania u;
        u.Konf_CzytajKonwertuj = 1;
        // The head is two lines, a description and a type number. Both are removed from the text,
        // and the extension is recognised in capitals.
        const shell::WczytanyTekst w = shell::PrzygotujTekst("Opis strony\r\n6\r\n<?php ?>\r\n" + Cp1250,
                                                             "/x/Strona.THTM", 2, u);
        QVERIFY(w.szablon);
        QCOMPARE(w.typSzablonu, 6);
        QCOMPARE(w.tekst, "<?php ?>\r\n" + Cp1250);  // no conversion for templates
        // The sample's letters have the same bytes in ISO 8859-2, page 1, so the text alone would
        // not show a conversion; this flag does.
        QVERIFY(!w.konwertowany);
        // A second line that is not a number gives type 0.
        QCOMPARE(shell::PrzygotujTekst("x\nabc\n", "/t.thtm", 2, u).typSzablonu, 0);
    }

    void maxLeftChar()
    {
        shell::UstawieniaWczytania u;
        // Short text gets a fixed minimum: 5 characters plus the 150 spare seen in the next check
        // would be just 155.
        QCOMPARE(shell::PrzygotujTekst("short", "/a.txt", 2, u).MaxLeftChar, 1174);
        // A line of 2000 characters exceeds the minimum, so the result is its length plus 150.
        QCOMPARE(shell::PrzygotujTekst(QByteArray(2000, 'a'), "/a.txt", 2, u).MaxLeftChar, 2150);
    }

    void templateFileRoundTrip()
    {
        // The body mixes LF and CRLF and has no final line end. The result has CRLF throughout,
        // without doubling the existing one, and the letters are written in Windows-1250.
        const QByteArray t = shell::TrescSzablonu(QString::fromUtf8("Opis żółty"), 4, "a {}\nb\r\nc");
        QCOMPARE(t, QByteArray("Opis \xBF\xF3\xB3ty\r\n4\r\na {}\r\nb\r\nc\r\n"));
        // Reading back takes off the two head lines. The body returns with its line ends made
        // uniform, so it differs from the text first passed in.
        const shell::WczytanyTekst w = shell::PrzygotujTekst(t, "/x/s.thtm", 2, {});
        QCOMPARE(w.typSzablonu, 4);
        QCOMPARE(w.tekst, QByteArray("a {}\r\nb\r\nc\r\n"));
    }

    void recentList()
    {
        QStringList h;
        // Each new path goes to the front. The eleventh pushes the list over its limit of ten, so
        // Plik1, the oldest, falls off the end.
        for (int i = 1; i <= 11; ++i)
            h = shell::RejestrujWHistorii(h, QStringLiteral("/Dom/Plik%1.htm").arg(i));
        QCOMPARE(h.size(), 10);
        QCOMPARE(h.first(), QString("/Dom/Plik11.htm"));  // case kept
        QCOMPARE(h.last(), QString("/Dom/Plik2.htm"));
        const QStringList before = h;
        // A path already in the list is not moved to the front: Plik5 stays at index 6.
        QCOMPARE(shell::RejestrujWHistorii(h, "/Dom/Plik5.htm"), before);  // order kept
        QCOMPARE(shell::RejestrujWHistorii({}, "/a").value(0), QString("/a"));
    }

    void recentListInTheRegistry()
    {
        vtest::TestEnvironment env;
        QStringList h = shell::RejestrujWHistorii({}, "/Home/A.htm");
        h = shell::RejestrujWHistorii(h, "/Home/B.htm");
        {
            // The writing object is destroyed before the reading one is made, so the check sees
            // what was stored and not the writer's own state.
            platform::Registry r(platform::RegRoot::CurrentUser);
            shell::ZapiszHistorie(r, h);
        }
        platform::Registry r(platform::RegRoot::CurrentUser);
        QVERIFY(r.openKeyReadOnly(shell::settingsKey()));
        // The third place was never filled and reads as an empty string, so code using the list
        // must expect empty entries.
        QCOMPARE(shell::wczytajHistorie(r).mid(0, 3), (QStringList{"/Home/B.htm", "/Home/A.htm", ""}));
    }

    void desktopRecentDocumentsKeepOthers()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("Ala.htm", "x");
        QVERIFY(shell::DodajDoOstatnichDokumentow(a));
        const QString xbel = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                             + "/recently-used.xbel";
        // The lines below overwrite and delete this list, so the case stops here if it lies under
        // the user's own ~/.local and not in the temporary folder.
        QVERIFY(xbel.startsWith(QDir::tempPath()) || !xbel.startsWith(QDir::homePath() + "/.local"));
        QByteArray first = readAll(xbel);
        QVERIFY(first.contains("Ala.htm"));
        // Another program's entry stays; a second add of the same file keeps one entry.
        first.replace("</xbel>",
                      "  <bookmark href=\"file:///other.txt\" added=\"x\" modified=\"x\" visited=\"x\"/>\n</xbel>");
        QFile f(xbel);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(first);
        // Closing flushes the edited list to disk before the next call reads it.
        f.close();
        QVERIFY(shell::DodajDoOstatnichDokumentow(a));
        const QByteArray second = readAll(xbel);
        QVERIFY(second.contains("file:///other.txt"));
        // The closing quote ties the count to the end of an attribute value, so the name appearing
        // in other text would not be counted.
        QCOMPARE(second.count("Ala.htm\""), 1);
        QFile::remove(xbel);
    }

    void playlist()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("Muzyka/Jeden.MP3", "x");
        env.write("Muzyka/dwa.wav", "x");
        // Names are resolved against the list's own folder, and an absolute path is taken as it
        // is. Two comment lines, a missing track and a picture name that has no file either are
        // mixed in; the two existing tracks remain, in list order.
        const QString list = env.write("Muzyka/Lista.m3u", "#EXTM3U\n; komentarz\nJeden.MP3\r\nbrak.mp3\nokladka.jpg\n"
                                                               + env.file("Muzyka/dwa.wav").toUtf8() + "\n");
        shell::ListaOdtwarzania l;
        QVERIFY(shell::WczytajListeOdtwarzania(list, l));
        QCOMPARE(l.utwory, (QStringList{a, env.file("Muzyka/dwa.wav")}));
        QCOMPARE(l.Muzyka, list);
        // The same object is used again on purpose of the check: opening a single track replaces
        // the earlier entries and does not add to them.
        QVERIFY(shell::WczytajListeOdtwarzania(a, l));
        QCOMPARE(l.utwory, QStringList{a});
        shell::ListaOdtwarzania pelna;
        for (int i = 0; i < 501; ++i)
            pelna.dodaj(QString::number(i));
        // Of 501 entries, "0" to "500", the last one added is still present, so a full list makes
        // room by giving up an earlier entry.
        QCOMPARE(pelna.utwory.size(), 500);
        QCOMPARE(pelna.utwory.last(), QString("500"));
    }

    void openFilter()
    {
        const QString qt = shell::filtrQt(shell::FiltrOtwierania());
        // Qt separates the groups of a file dialog filter with two semicolons.
        const QStringList parts = qt.split(";;");
        QCOMPARE(parts.size(), 5);
        QVERIFY(parts[0].startsWith(QString::fromUtf8("Obsługiwane formaty (*.htm *.html *.php")));
        QCOMPARE(parts[3], QString("Pliki muzyczne (*.wav *.mp3 *.m3u)"));
        // A bare "*" also matches names without a dot.
        QCOMPARE(parts[4], QString("Wszystkie pliki (*)"));
        // A pattern must not be repeated in the combined group.
        QCOMPARE(parts[0].count("*.bat"), 1);
    }

    void referenceItem()
    {
        QCOMPARE(shell::OdnosnikZPodpisu(QString::fromUtf8("&Otwórz: img/A.png")).odnosnik, QString("img/A.png"));
        // The "&" marks the menu shortcut letter and may stand inside the word, so it has to be
        // disregarded when telling "create" from "open".
        QVERIFY(shell::OdnosnikZPodpisu(QString::fromUtf8("U&twórz: b.htm")).utworz);
        // A relative link is joined to the page's folder, with backslashes turned into slashes and
        // letter case kept, since file names may be case-sensitive.
        QCOMPARE(shell::PlikOdnosnika("img\\A.png", "/Dom/strona"), QString("/Dom/strona/img/A.png"));
        QCOMPARE(shell::PlikOdnosnika("/abs/B.htm", "/Dom"), QString("/abs/B.htm"));
        vtest::TestEnvironment env;
        const QString existing = env.write("jest.htm", "zostaje");
        // An existing file counts as success, so the caller need not check for it first.
        QVERIFY(shell::UtworzPustyPlik(existing));
        QCOMPARE(readAll(existing), QByteArray("zostaje"));  // never truncated
        QVERIFY(shell::UtworzPustyPlik(env.file("nowy.htm")));
        QVERIFY(QFileInfo(env.file("nowy.htm")).isFile());
        QVERIFY(!shell::UtworzPustyPlik(existing + "/pod.htm"));  // below a regular file
    }

    void copyIntoProject()
    {
        vtest::TestEnvironment env;
        const QString src = env.write("a/plik.zip", "nowy");
        const QString dst = env.write("projekt/plik.zip", "stary");
        int asked = 0;
        // The callback is asked when the target exists. False leaves the old file in place and is
        // reported as skipped, true replaces it.
        QCOMPARE(shell::KopiujDoProjektu(src, env.file("projekt"),
                                         [&] {
                                             ++asked;
                                             return false;
                                         }),
                 shell::WynikKopii::Pominiety);
        QCOMPARE(readAll(dst), QByteArray("stary"));
        QCOMPARE(shell::KopiujDoProjektu(src, env.file("projekt"),
                                         [&] {
                                             ++asked;
                                             return true;
                                         }),
                 shell::WynikKopii::Skopiowany);
        QCOMPARE(readAll(dst), QByteArray("nowy"));
        QCOMPARE(asked, 2);
        // Source and target are one file here. This is found before the question is asked, so the
        // counter stays at 2 and the file is not overwritten with itself.
        QCOMPARE(shell::KopiujDoProjektu(dst, env.file("projekt"),
                                         [&] {
                                             ++asked;
                                             return true;
                                         }),
                 shell::WynikKopii::TenSam);
        QCOMPARE(asked, 2);
        QCOMPARE(readAll(dst), QByteArray("nowy"));
        // The project has no file of this name, so no question arises and an empty callback is
        // enough.
        QCOMPARE(shell::KopiujDoProjektu(env.write("b/inny.zip", "i"), env.file("projekt"), {}),
                 shell::WynikKopii::Skopiowany);
    }

    void droppedMarkup()
    {
        // The last argument goes in just before the closing bracket: " /" gives the XHTML form,
        // and an empty one, as in the next check, gives plain HTML.
        QCOMPARE(shell::ZnacznikObrazu("Img/A.png", 3, 4, " /"),
                 QString("<img src=\"Img/A.png\" width=\"3\" height=\"4\" border=\"0\" alt=\"\" />\r\n"));
        QCOMPARE(shell::ZnacznikDzwieku("/M/A.mp3", ""),
                 QString("<embed src=\"/M/A.mp3\" loop=\"true\" autostart=\"true\" hidden=\"true\" width=\"1\" "
                         "height=\"1\">\r\n"));
        QCOMPARE(shell::NazwaFilmu("moj film.swf"), QString("moj_film"));
        // Nothing is left once the extension is cut off, so a fixed name is used in place of an
        // empty one.
        QCOMPARE(shell::NazwaFilmu(".swf"), QString("nazwa"));
    }

    void tabMenuPosition_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QPoint>("expected");
        // The plain case adds fixed offsets of 10 across and 60 down: 5+100+10 is 115 and 7+50+60
        // is 117.
        QTest::newRow("plain") << 0 << 0 << QPoint(5 + 100 + 10, 7 + 50 + 60);
        // The panel's width moves the menu sideways alone, from 115 to 335; the toolbar height in
        // the next row moves it down alone, from 117 to 149.
        QTest::newRow("panel on the left") << 220 << 0 << QPoint(5 + 100 + 10 + 220, 7 + 50 + 60);
        QTest::newRow("top toolbars") << 0 << 32 << QPoint(5 + 100 + 10, 7 + 50 + 60 + 32);
    }
    void tabMenuPosition()
    {
        QFETCH(int, panel);
        QFETCH(int, bar);
        QFETCH(QPoint, expected);
        QCOMPARE(shell::PozycjaMenuZakladek({5, 7}, {{100, 50}, panel, bar}), expected);
    }
};

VORNIK_TEST_MAIN(TestOpeningUnits)
#include "tst_opening_units.moc"

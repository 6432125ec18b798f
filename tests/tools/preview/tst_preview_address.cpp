// The preview's pure parts: the address builder, the URL a browser gets, the refresh decision,
// the screen-width wrap, the outside-browser calls and the previewed file's bytes.
#include "platform/services/launcher.h"
#include "shell/documents/tedytor.h"
#include "support/test_environment.h"
#include "tools/preview/outside_browser.h"
#include "tools/preview/preview_address.h"
#include "tools/preview/preview_file.h"
#include "tools/preview/screen_width.h"

#include <QFile>
#include <QUrl>

// Feeds small inputs to the preview's helper functions and compares what they return, mostly from
// tables. Qt Test pairs a slot named x_data with the slot x: the first fills the rows, the second
// runs once per row and fetches the columns by name, so a column's name and type must agree in
// both. Most checks only compare values. The exceptions are the file check, which writes through a
// TestEnvironment, and the launcher checks, which swap in a recording launcher and then put the
// previous one back.
class TestPreviewAddress : public QObject {
    Q_OBJECT
private slots:
    void address_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("address");
        const QString copy = "/srv/www/VrnTmp12-index.htm";
        QTest::newRow("default: the copy") << "%s" << copy << copy;
        QTest::newRow("name alone") << "%p" << copy << "VrnTmp12-index.htm";
        QTest::newRow("local server") << "http://localhost/%p" << copy << "http://localhost/VrnTmp12-index.htm";
        QTest::newRow("both") << "%s?%p" << copy << copy + "?VrnTmp12-index.htm";
        QTest::newRow("no placeholder") << "http://example.org/" << copy << "http://example.org/";
        // The inserted path must not be scanned again. Replacing %s first and %p afterwards would
        // turn this into /tmp/100VrnTmp1-a.htm/VrnTmp1-a.htm.
        QTest::newRow("path holding %p is not rewritten") << "%s"
                                                          << "/tmp/100%p/VrnTmp1-a.htm"
                                                          << "/tmp/100%p/VrnTmp1-a.htm";
        // The mirror case: replacing %p first and %s afterwards would put the whole path inside
        // the name. Together with the row above it rules out two replacements in a row, in either
        // order.
        QTest::newRow("path holding %s, name asked") << "x/%p"
                                                     << "/tmp/%s/VrnTmp1-%s.htm"
                                                     << "x/VrnTmp1-%s.htm";
        // An unknown %d stays as written, and so does a percent at the very end, where no letter
        // follows it.
        QTest::newRow("other percent kept") << "%d %s %"
                                            << "/a.htm"
                                            << "%d /a.htm %";
        // The name is what follows the last backslash too. On Linux Qt's own file functions split
        // only at "/" and would give the whole string.
        QTest::newRow("backslashes name") << "%p"
                                          << "C:\\strony\\VrnTmp2-a.htm"
                                          << "VrnTmp2-a.htm";
    }
    void address()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, copy);
        QFETCH(QString, address);
        QCOMPARE(tools::adresPodgladu(pattern, copy), address);
    }

    void url_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QUrl>("url");
        // Filled only when the address is a plain path; an address with a scheme gives an empty
        // string here.
        QTest::addColumn<QString>("file");
        QTest::newRow("absolute path") << "/srv/www/a b.htm"
                                       << "/elsewhere" << QUrl::fromLocalFile("/srv/www/a b.htm") << "/srv/www/a b.htm";
        QTest::newRow("relative against the document's folder")
            << "VrnTmp1-a.htm"
            << "/srv/www" << QUrl::fromLocalFile("/srv/www/VrnTmp1-a.htm") << "/srv/www/VrnTmp1-a.htm";
        // The folder is joined and the dots are resolved: /srv/www/../b/c.htm becomes
        // /srv/b/c.htm, in the URL and in the file path alike.
        QTest::newRow("relative with a folder") << "../b/c.htm"
                                                << "/srv/www" << QUrl::fromLocalFile("/srv/b/c.htm") << "/srv/b/c.htm";
        QTest::newRow("web address is no file") << "http://localhost/VrnTmp1-a.htm"
                                                << "/srv/www" << QUrl("http://localhost/VrnTmp1-a.htm") << QString();
        // Even a file: URL counts as an address with a scheme, so it names no file although its
        // URL is local.
        QTest::newRow("file URL kept") << "file:///srv/x.htm"
                                       << "/srv/www" << QUrl("file:///srv/x.htm") << QString();
        // An absolute path needs no folder, so an empty one does no harm here.
        QTest::newRow("Polish letters") << "/srv/żółw.htm"
                                        << "" << QUrl::fromLocalFile("/srv/żółw.htm") << "/srv/żółw.htm";
    }
    void url()
    {
        QFETCH(QString, address);
        QFETCH(QString, folder);
        QFETCH(QUrl, url);
        QFETCH(QString, file);
        QCOMPARE(tools::urlAdresu(address, folder), url);
        QCOMPARE(tools::plikAdresu(address, folder), file);
    }

    void scheme_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("scheme");
        QTest::newRow("http") << "http://x" << true;
        QTest::newRow("https") << "HTTPS://x" << true;
        QTest::newRow("file") << "file:///x" << true;
        // A colon alone does not make a scheme: QUrl would read this drive letter as the scheme
        // "c".
        QTest::newRow("drive letter") << "c:\\x.htm" << false;
        // Here and in the next row the colon comes after a slash, so it belongs to a file name.
        QTest::newRow("path") << "/tmp/a:b.htm" << false;
        QTest::newRow("relative with colon") << "dir/a:b" << false;
        QTest::newRow("empty") << "" << false;
    }
    void scheme()
    {
        QFETCH(QString, address);
        QFETCH(bool, scheme);
        QCOMPARE(tools::maSchemat(address), scheme);
    }

    void refresh_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("refresh");
        // The blank and the mixed case are deliberate: the rows below depend on percent encoding
        // and on letter case.
        const QString copy = "/srv/My Site/VrnTmp7-Index.htm";
        const QString shown = tools::tekstAdresu(QUrl::fromLocalFile(copy));
        QTest::newRow("first preview: field at its start text") << "http://" << copy << false;
        QTest::newRow("field holds the address as written") << copy << copy << true;
        QTest::newRow("field holds the browser's URL") << shown << copy << true;
        QTest::newRow("browser's URL in other case") << shown.toUpper().replace("FILE:", "file:") << copy << true;
        QTest::newRow("another document") << tools::tekstAdresu(QUrl::fromLocalFile("/srv/other.htm")) << copy << false;
        QTest::newRow("web address shown") << "http://localhost/vrntmp7-index.htm"
                                           << "http://localhost/VrnTmp7-Index.htm" << true;
        QTest::newRow("web address, other page") << "http://localhost/a.htm"
                                                 << "http://localhost/b.htm" << false;
        // The two texts are equal here, so equality alone is not enough for a refresh.
        QTest::newRow("empty address never refreshes") << ""
                                                       << "" << false;
    }
    void refresh()
    {
        QFETCH(QString, field);
        QFETCH(QString, address);
        QFETCH(bool, refresh);
        QCOMPARE(tools::odswiezycPodglad(field, address, "/srv"), refresh);
    }

    void browserUrlShowsBlanksEncoded()
    {
        QCOMPARE(tools::tekstAdresu(QUrl::fromLocalFile("/a b/c.htm")), QString("file:///a%20b/c.htm"));
    }

    void wrap_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("wrapped");
        // The opening piece ends with CR LF and the closing one starts with it, so the page's own
        // content stands on lines of its own between them.
        const QByteArray open800 =
            "<!-- Kod: Vornik --><table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" width=\"800\"><tr><td>\r\n";
        const QByteArray close = "\r\n</td></tr></table>\r\n";
        QTest::newRow("no wrap") << "--------------" << QByteArray("<body>x</body>") << QByteArray("<body>x</body>");
        QTest::newRow("800x600") << "800x600" << QByteArray("<body>x</body>")
                                 << "<body>" + open800 + "x" + close + "</body>";
        QTest::newRow("attributes and case")
            << "800x600" << QByteArray("<html><BODY bgcolor=\"red\">x</BoDy></html>")
            << "<html><BODY bgcolor=\"red\">" + open800 + "x" + close + "</BoDy></html>";
        // With no closing tag there is no place for the closing piece, so only the opening one
        // goes in.
        QTest::newRow("no closing body") << "800x600" << QByteArray("<body>x") << "<body>" + open800 + "x";
        QTest::newRow("no body") << "1024x768" << QByteArray("<p>x</p>") << QByteArray("<p>x</p>");
        // The opening piece goes after the tag's ">". Without one the text comes back unchanged.
        QTest::newRow("unfinished body tag") << "640x480" << QByteArray("<body") << QByteArray("<body");
        // "800" occurs once in the opening piece, as the width, so the replacement changes nothing
        // else. The copy is needed because replace() works in place and open800 is const.
        QTest::newRow("640, empty body") << "640x480" << QByteArray("<body></body>")
                                         << "<body>" + QByteArray(open800).replace("800", "640") + close + "</body>";
    }
    void wrap()
    {
        QFETCH(QString, item);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, wrapped);
        // Two steps in one check: the list item gives the width as text, and the width chooses the
        // wrap.
        QCOMPARE(tools::zawinDoSzerokosci(text, tools::szerokoscRozdzielczosci(item)), wrapped);
    }

    void resolutionWidths()
    {
        const QStringList items = tools::pozycjeRozdzielczosci();
        QStringList widths;
        for (const QString &item : items)
            widths << tools::szerokoscRozdzielczosci(item);
        // The order counts as well as the values: the first item means no wrap, and
        // screenWidthWrapsThePage picks row 2 expecting 800.
        QCOMPARE(widths, QStringList({"", "640", "800", "1024", "1152"}));
    }

    void previewText_data()
    {
        // As the rows show, 0 asks for the code page the document was loaded in, n above 0 for
        // code page n - 1, and -1 for no conversion.
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("original");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("written");
        // The editor holds Windows-1250 (code page 2); "\xb9" is its a-ogonek, ISO 8859-2's "\xb1".
        QTest::newRow("empty") << 0 << -3 << false << QByteArray() << QByteArray("\r\n");
        QTest::newRow("one line") << 0 << -3 << false << QByteArray("a") << QByteArray("a\r\n");
        QTest::newRow("LF lines") << 0 << -3 << false << QByteArray("a\nb") << QByteArray("a\r\nb\r\n");
        // A line end is added even after an existing one, because the text after the last CR LF
        // counts as one more, empty line.
        QTest::newRow("final line end") << 0 << -3 << false << QByteArray("a\r\n") << QByteArray("a\r\n\r\n");
        QTest::newRow("CR alone") << 0 << -3 << false << QByteArray("a\rb") << QByteArray("a\r\nb\r\n");
        QTest::newRow("back to the code page at load")
            << 0 << 1 << false << QByteArray("\xb9") << QByteArray("\xb1\r\n");
        // The original page is 2, the same as the editor's, so using it would leave the byte
        // alone. The changed byte proves that setting 2 chose code page 1.
        QTest::newRow("to code page n - 1") << 2 << 2 << false << QByteArray("\xb9") << QByteArray("\xb1\r\n");
        QTest::newRow("none asked") << -1 << 1 << false << QByteArray("\xb9") << QByteArray("\xb9\r\n");
        // Setting 2 would convert, as two rows above, but an original of -3 marks a document that
        // was not loaded and stops it.
        QTest::newRow("never loaded") << 2 << -3 << false << QByteArray("\xb9") << QByteArray("\xb9\r\n");
        // Setting 0 with original 1 converts in an earlier row; the UTF8 flag overrides that, and
        // only the line end is added.
        QTest::newRow("UTF-8 kept as it is") << 0 << 1 << true << QByteArray("\xc4\x85") << QByteArray("\xc4\x85\r\n");
    }
    void previewText()
    {
        QFETCH(int, setting);
        QFETCH(int, original);
        QFETCH(bool, utf8);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, written);
        TEdytor d;
        // The same in each row, so the results differ only through the setting, the original code
        // page and the UTF8 flag.
        d.Kodowanie = 2;
        d.OryginalneKodowanie = original;
        d.UTF8 = utf8;
        QCOMPARE(tools::tekstPodgladu(text, d, setting), written);
    }

    void previewFileFailsQuietly()
    {
        vtest::TestEnvironment env;
        const QString regular = env.write("plik", "x");
        // A path below a regular file cannot be created whatever rights the user has, so this
        // failure does not depend on who runs the test.
        QVERIFY(!tools::zapiszPlikPodgladu(regular + "/below.htm", "abc"));
        QVERIFY(!tools::zapiszPlikPodgladu(QString(), "abc"));
        const QString good = env.file("dobry.htm");
        QVERIFY(tools::zapiszPlikPodgladu(good, "abc"));
        QFile f(good);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The bytes are written exactly as given. The closing CR LF comes from tekstPodgladu, not
        // from the writer.
        QCOMPARE(f.readAll(), QByteArray("abc"));
    }

    void outsideBrowser_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("program");
        // For an "open" call the recorded program is the URL itself; for "start" it is the
        // browser's path.
        QTest::newRow("default") << 0 << "open"
                                 << "file:///srv/a%20b.htm";
        QTest::newRow("Internet Explorer opens like the default") << 1 << "open"
                                                                  << "file:///srv/a%20b.htm";
        // Tags from 2 up choose from the list of paths at tag - 2: 2 gives /opt/netscape, 3
        // /opt/opera and 4 /opt/mozilla.
        QTest::newRow("Netscape") << 2 << "start"
                                  << "/opt/netscape";
        QTest::newRow("Opera") << 3 << "start"
                               << "/opt/opera";
        QTest::newRow("Mozilla") << 4 << "start"
                                 << "/opt/mozilla";
    }
    void outsideBrowser()
    {
        QFETCH(int, tag);
        QFETCH(QString, kind);
        QFETCH(QString, program);
        auto recorder = std::make_shared<platform::RecordingLauncher>();
        auto previous = platform::setLauncher(recorder);
        const QUrl url = QUrl::fromLocalFile("/srv/a b.htm");
        QVERIFY(tools::uruchomPrzegladarke(
            tools::wywolaniePrzegladarki(tag, url, {"/opt/netscape", "/opt/opera", "/opt/mozilla"})));
        // Put back before the recording is checked, because a failing QCOMPARE leaves the test at
        // once. The recorder stays readable through its shared pointer.
        platform::setLauncher(previous);
        QCOMPARE(recorder->calls.size(), 1);
        const platform::LaunchCall &call = recorder->calls.first();
        QCOMPARE(call.kind, kind);
        QCOMPARE(call.program, program);
        if (kind == "start") {
            // The address is one argument, the same file URL for every browser.
            QCOMPARE(call.arguments, QStringList("file:///srv/a%20b.htm"));
            QCOMPARE(call.workingFolder, QString());
        }
    }

    void outsideBrowserWithoutPathStartsNothing()
    {
        const auto w = tools::wywolaniePrzegladarki(tools::PrzegladarkaOpera, QUrl("http://localhost/a.htm"), {});
        // A missing path does not turn the call into one for the default browser: it stays a call
        // with no program, which is then refused.
        QVERIFY(!w.domyslna);
        QVERIFY(w.program.isEmpty());
        auto recorder = std::make_shared<platform::RecordingLauncher>();
        auto previous = platform::setLauncher(recorder);
        QVERIFY(!tools::uruchomPrzegladarke(w));
        platform::setLauncher(previous);
        QVERIFY(recorder->calls.isEmpty());
        // A web address goes to a browser as it is.
        QCOMPARE(tools::wywolaniePrzegladarki(3, QUrl("http://localhost/a.htm"), {"", "/o", ""}).argumenty,
                 QStringList("http://localhost/a.htm"));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so moc's output has to be included after it;
// without that its meta-object code would be missing at link time.
VORNIK_TEST_MAIN(TestPreviewAddress)
#include "tst_preview_address.moc"

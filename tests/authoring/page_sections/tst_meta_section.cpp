// The META block: read back from a page, built, put in place, and refreshed on save.
#include "app/main_window/tmglowny.h"
#include "authoring/page_sections/meta_section.h"
#include "platform/editor/synedit.h"
#include "platform/services/clock.h"
#include "shell/documents/tedytor.h"
#include "shell/saving/saving_controller.h"
#include "shell/settings/settings_record.h"
#include "support/dialog_script.h"
#include "support/main_window_text.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <optional>

using namespace authoring;

namespace {

QString latin(const QByteArray &b) { return QString::fromLatin1(b); }

// Every read in this class uses the same decoder, so rows differ only in their page bytes.
OdczytMETA odczyt(const QByteArray &tekst) { return odczytajMETA(tekst, latin); }

// A file that can't be opened gives an empty array, the same as an empty file, so the comparison
// in the caller fails instead of this helper.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// The first tests call the reading, building and placing functions directly on byte arrays. The
// saving tests run the same work through a real main window and check the file on disk, so they
// depend on window settings and, for the creation date, on the clock.
class TestMetaSection : public QObject {
    Q_OBJECT
private:
    // Optionals let the environment and the dialog script be built anew for each run, not once for
    // the whole class.
    std::optional<vtest::TestEnvironment> m_env;
    std::optional<vtest::DialogScript> m_dialogs;
    // Valid only between init() and cleanup(); outside them the optional is empty and must not be
    // dereferenced.
    vtest::TestEnvironment &env() { return *m_env; }

private slots:
    // Qt Test calls this before each test function and, for a table, before each of its rows, so
    // no row inherits files or settings from another.
    void init()
    {
        m_env.emplace();
        m_dialogs.emplace();
    }
    void cleanup()
    {
        // Taken down in the reverse order of init(), so the dialog script never outlives the
        // environment it was created in.
        m_dialogs.reset();
        m_env.reset();
    }
    void readBack_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("tags");
        QTest::addColumn<QString>("fields");
        const QByteArray head = "<html><head>\r\n";
        QTest::newRow("author") << head + "<meta name=\"author\" content=\"Jan\">" << true << 1 << "author=Jan";
        QTest::newRow("content first") << head + "<META CONTENT=\"Jan\" NAME=\"Author\">" << true << 1 << "author=Jan";
        // This row and the next fix the rule that a tag counts only with exactly two attributes;
        // one or three leave it unread, even when a known name is among them.
        QTest::newRow("one attribute") << head + "<meta charset=\"utf-8\">" << false << 0 << "";
        QTest::newRow("three attributes")
            << head + "<meta name=\"author\" content=\"Jan\" lang=\"pl\">" << false << 0 << "";
        // An empty content counts as no tag at all, so its range is not recorded either.
        QTest::newRow("empty content") << head + "<meta name=\"author\" content=\"\">" << false << 0 << "";
        // Only the part after "charset=" reaches the field. A content type without a charset, as
        // in the next row, is not recognised.
        QTest::newRow("charset") << head + "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
                                 << true << 1 << "charset=UTF-8";
        QTest::newRow("no charset") << head + "<meta http-equiv=\"content-type\" content=\"text/html\">" << false << 0
                                    << "";
        // The content is split into seconds and address: "5; URL=a.html" gives 5 and a.html. The
        // two rows after it show that "URL" must be in capitals and that seconds alone are not
        // enough.
        QTest::newRow("refresh") << head + "<meta http-equiv=\"refresh\" content=\"5; URL=a.html\">" << true << 1
                                 << "refresh=5|a.html";
        QTest::newRow("refresh lower url")
            << head + "<meta http-equiv=\"refresh\" content=\"5; url=a.html\">" << false << 0 << "";
        QTest::newRow("refresh seconds") << head + "<meta http-equiv=\"refresh\" content=\"5\">" << false << 0 << "";
        // The generator is a flag, not a text: it is set only when the content is this program's
        // own name, and another program's tag is left alone.
        QTest::newRow("own generator") << head + "<meta name=\"generator\" content=\"Vornik\">" << true << 1
                                       << "generator";
        QTest::newRow("other generator") << head + "<meta name=\"generator\" content=\"Other\">" << false << 0 << "";
        // The value is compared without regard to case, unlike the "URL" of a refresh.
        QTest::newRow("pragma") << head + "<meta http-equiv=\"pragma\" content=\"No-Cache\">" << true << 1 << "pragma";
        // Both ranges are recorded, so both tags can be removed later, while the field keeps the
        // last value, B.
        QTest::newRow("two authors")
            << head + "<meta name=\"author\" content=\"A\">\r\n<meta name=\"author\" content=\"B\">" << true << 2
            << "author=B";
        // A slash directly after the quote makes the tag unrecognised; with a space before it, as
        // in the next row, it is read normally.
        QTest::newRow("slash after the quote") << head + "<meta name=\"author\" content=\"Jan\"/>" << false << 0 << "";
        QTest::newRow("xhtml") << head + "<meta name=\"author\" content=\"Jan\" />" << true << 1 << "author=Jan";
        QTest::newRow("wml") << QByteArray("<wml><head><meta http-equiv=\"content-type\" "
                                           "content=\"text/vnd.wap.wml; charset=UTF-8\" /></head></wml>")
                             << true << 1 << "charset=UTF-8";
    }
    void readBack()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, found);
        QFETCH(int, tags);
        QFETCH(QString, fields);
        const OdczytMETA o = odczyt(page);
        QCOMPARE(o.znaleziono, found);
        QCOMPARE(int(o.znaczniki.size()), tags);
        // The filled fields are flattened into one string in a fixed order, so a field set by
        // mistake fails the row just as a missing one does.
        QStringList got;
        if (!o.pola.autor.isEmpty())
            got << "author=" + o.pola.autor;
        if (!o.pola.kodowanie.isEmpty())
            got << "charset=" + o.pola.kodowanie;
        if (!o.pola.czas.isEmpty())
            got << "refresh=" + o.pola.czas + "|" + o.pola.adres;
        if (o.pola.generator)
            got << "generator";
        if (o.pola.pragma)
            got << "pragma";
        QCOMPARE(got.join(','), fields);
        // Each recorded range is a start and a length in bytes of the page, and must begin at the
        // tag itself, not at the blanks before it.
        for (const ZakresTekstu &r : o.znaczniki)
            QVERIFY(page.mid(r.od, r.dlugosc).toLower().startsWith("<meta"));
    }

    void blockFollowsTheFieldOrderAndSettings()
    {
        PolaMETA p;
        p.kodowanie = "ISO-8859-2";
        p.autor = "Jan";
        p.czas = "5";  // no address: no refresh line
        p.generator = true;
        p.data = true;
        // The braces give letter case, indent and the ending put before ">". The lines follow the
        // builder's own order: charset, author, generator, date. The date is passed in as text, so
        // the builder needs no clock.
        QCOMPARE(blokMETA(p, {WielkoscLiter::Bez, "  ", " /"}, "1.02.2026 10:00:00"),
                 QString("  <meta http-equiv=\"content-type\" content=\"text/html; charset=ISO-8859-2\" />\r\n"
                         "  <meta name=\"author\" content=\"Jan\" />\r\n"
                         "  <meta name=\"generator\" content=\"Vornik\" />\r\n"
                         "  <meta http-equiv=\"creation-date\" content=\"1.02.2026 10:00:00\" />\r\n"));
        // Capitals go to tag and attribute names, while quoted values keep their case. The first
        // 50 characters end right after "text/html", enough to show both.
        QCOMPARE(zastosujWielkosc(blokMETA(p, {}, "d").toLatin1(), WielkoscLiter::Wielkie).left(50),
                 QByteArray("<META HTTP-EQUIV=\"content-type\" CONTENT=\"text/html"));
    }

    void placement_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("result");
        // The block goes below the line break that follows the head tag, so it starts on a line of
        // its own.
        QTest::newRow("after head") << QByteArray("<html><HEAD>\r\n<title>t</title>")
                                    << QByteArray("<html><HEAD>\r\nB\r\n<title>t</title>");
        // A head tag with attributes is not taken as a place for the block, so the result is "no
        // place".
        QTest::newRow("head with attributes") << QByteArray("<head lang=\"pl\">x") << QByteArray();
        // Both author tags go, with the blanks before them and the line break after them, and one
        // block appears under the head tag. The unknown tag "x" stays. As there is a single
        // replacement, its text must also carry the title line lying between the two removed tags.
        QTest::newRow("removal with blanks and break")
            << QByteArray("<html><head>\r\n  <meta name=\"author\" content=\"A\">\r\n<title>t</title>\r\n\t<meta "
                          "name=\"author\" content=\"B\">\r\n<meta name=\"x\" content=\"y\">\r\n")
            << QByteArray("<html><head>\r\nB\r\n<title>t</title>\r\n<meta name=\"x\" content=\"y\">\r\n");
    }
    void placement()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, result);
        const ZamianaTekstu z = wstawienieMETA(page, odczyt(page), "B\r\n");
        // As an empty page is never an expected result here, emptiness can mark the rows where no
        // place exists.
        if (result.isEmpty()) {
            QCOMPARE(z.od, qsizetype(-1));
            return;
        }
        QCOMPARE(page.left(z.od) + z.tekst + page.mid(z.doo), result);
    }

    // Saving with "Konf_UaktualniacMETA" refreshes the block of HTML and WML pages only.
    void savingRefreshesTheBlock_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray html = "<html><head>\r\n<meta name=\"author\" content=\"Jan\">\r\n<meta "
                                "http-equiv=\"creation-date\" content=\"old\">\r\n</head>";
        // DATE stands for the real date, which the test masks before comparing. The two-space
        // indent comes from the window's setting, and the save adds the final line break.
        QTest::newRow("html") << "a.html" << html
                              << QByteArray("<html><head>\r\n  <meta name=\"author\" content=\"Jan\">\r\n  <meta "
                                            "http-equiv=\"creation-date\" content=\"DATE\">\r\n</head>\r\n");
        // The WML type survives the refresh, and the tag keeps its " /" although the test clears
        // the XHTML suffix. The head tag has no line break after it, so the block follows it
        // directly.
        QTest::newRow("wml") << "a.wml"
                             << QByteArray("<wml><head><meta http-equiv=\"content-type\" content=\"text/vnd.wap.wml; "
                                           "charset=UTF-8\" /></head></wml>")
                             << QByteArray("<wml><head>  <meta http-equiv=\"content-type\" content=\"text/vnd.wap.wml; "
                                           "charset=UTF-8\" />\r\n</head></wml>\r\n");
        // A content of the charset alone gets the type once and keeps it from save to save.
        QTest::newRow("charset alone")
            << "c.html" << QByteArray("<html><head><meta http-equiv=\"content-type\" content=\"charset=UTF-8\"></head>")
            << QByteArray("<html><head>  <meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\">\r\n"
                          "</head>\r\n");
        // With no recognised tag in the page, saving adds no block.
        QTest::newRow("no tags") << "b.html" << QByteArray("<html><head>\r\n<title>t</title></head>")
                                 << QByteArray("<html><head>\r\n<title>t</title></head>\r\n");
        // The text would match as an author tag, so only the kind of file keeps it from being
        // rewritten.
        QTest::newRow("css") << "a.css" << QByteArray("/* <meta name=\"author\" content=\"Jan\"> */")
                             << QByteArray("/* <meta name=\"author\" content=\"Jan\"> */\r\n");
    }
    // A user's Ctrl+S, three times, on a page whose content type is its charset alone: the
    // type is written once and the charset once, at every save.
    void ctrlSKeepsAContentOfTheCharsetAlone()
    {
        const QString path = env().write(
            "alone.html", "<html><head><meta http-equiv=\"content-type\" content=\"charset=UTF-8\"></head>\r\n");
        TMGlowny window({});
        window.ustawienia().Konf_UaktualniacMETA = true;
        window.ustawienia().Konf_ZNC_Wielkie = 0;
        window.PrzejdzDoDokumentu(path, true);
        // The keys below go to whatever widget has the focus, so the editor must have it first.
        vtest::focusEditor(window);
        for (int save = 1; save <= 3; ++save) {
            // The caret returns to the end on every pass, so the letters gather there, and each
            // typed letter marks the document as modified; otherwise the wait below would pass
            // before any save.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), "x");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            // Runs the event loop until the save has cleared the flag; only then is the file worth
            // reading.
            QTRY_VERIFY(!window.AktualnyDokument()->Modyfikowany);
            const QByteArray saved = readAll(path);
            // A refresh that added to the content instead of rebuilding it would show a second
            // charset here from the second save on.
            QCOMPARE(saved.count("charset="), 1);
            QVERIFY2(saved.contains("content=\"text/html; charset=UTF-8\""), saved.constData());
            // On the second pass the file must end in "xx", which proves that this save, and not
            // an earlier one, was read.
            QVERIFY(saved.endsWith(QByteArray(save, 'x') + "\r\n"));
        }
    }

    void savingRefreshesTheBlock()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, saved);
        const QDateTime when(QDate(2026, 2, 1), QTime(10, 0, 0));
        // A fixed clock makes the creation date depend on the test alone. The pointer is kept so
        // that the time can be moved between the saves, and the previous clock is put back
        // afterwards.
        auto zegar = std::make_shared<platform::FixedClock>(when);
        const auto poprzedni = platform::setClock(zegar);
        // The file starts with other content, so the text compared later can only come from the
        // save.
        const QString path = env().write("meta/" + name, "old\r\n");
        TMGlowny window({});
        window.ustawienia().Konf_UaktualniacMETA = true;
        window.ustawienia().Konf_ZapiszDOSLinux = true;
        window.Wciecie = "  ";
        window.SufiksXHTML.clear();
        window.ustawienia().Konf_ZNC_Wielkie = 0;
        window.PrzejdzDoDokumentu(path, true);
        TEdytor *doc = window.AktualnyDokument();
        doc->Edytor->setText(page);
        QVERIFY(window.Zapisz_plik(path));
        QByteArray first = readAll(path);
        // Saved twice: only the creation date changes.
        zegar->set(when.addDays(1));
        // The clock now stands a day later, so this save must write a different creation date.
        QVERIFY(window.Zapisz_plik(path));
        const QByteArray second = readAll(path);
        platform::setClock(poprzedni);
        // Only this row's page has a creation date; the other rows must give the same bytes at
        // both saves.
        if (name == "a.html") {
            QVERIFY(first != second);
            // The search starts at "creation-date" because the author tag has a content too. The 9
            // is the length of content=" and puts i on the first character of the date; j is its
            // closing quote.
            const qsizetype i = first.indexOf("content=\"", first.indexOf("creation-date")) + 9;
            const qsizetype j = first.indexOf('"', i);
            QVERIFY(j > i);
            first.replace(i, j - i, "DATE");
            QCOMPARE(first, saved);
            // The masking began at i, so everything before it is still as saved and can be
            // compared with the second file.
            QCOMPARE(second.left(i), first.left(i));
        } else {
            QCOMPARE(first, saved);
            QCOMPARE(second, saved);
        }
    }
};

VORNIK_TEST_MAIN(TestMetaSection)
#include "tst_meta_section.moc"

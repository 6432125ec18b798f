// "Generuj HTML" over temporary template sites: includes in mid-line, cycles by any spelling of
// a path, shared footers, skipped "Temp" pages, missing includes, the depth cut-off, the
// placeholders, and the failures that are reported.
#include "shell/language/message_slots.h"
#include "shell/language/message_table.h"
#include "shell/language/own_messages.h"
#include "support/test_environment.h"
#include "tools/projects/html_generation.h"
#include "tools/projects/new_project_folders.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

class Recorder : public tools::ZdarzeniaGenerowania {
public:
    QStringList progress;
    QStringList messages;
    void postep(const QString &nazwa) override { progress << nazwa; }
    void komunikat(const QString &tekst) override { messages << tekst; }
    QString tekst(int slot) const override { return table.tekst(slot); }
    shell::TablicaKomunikatow table;
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct Site {
    vtest::TestEnvironment env;
    tools::TProjekt project;
    Site()
    {
        project.Typ = tools::SerwisSzablonow;
        project.Nazwa = QStringLiteral("Serwis Łódź");
        project.Autor = QStringLiteral("Jan");
        project.Email = QStringLiteral("jan@example.org");
        project.DataUtworzenia = QStringLiteral("2026-12-01");
        tools::utworzKatalogiProjektu(project, env.file("site"));
    }
    void page(const QString &relative, const QByteArray &bytes) const { env.write("site/html/" + relative, bytes); }
    QByteArray out(const QString &name) const { return readAll(project.KatalogWWW + "/" + name); }
    tools::DaneGenerowania data() const
    {
        tools::DaneGenerowania d;
        d.projekt = project;
        d.teraz = QDateTime(QDate(2026, 12, 16), QTime(21, 5, 9));
        d.locale = QLocale::c();
        return d;
    }
};

}  // namespace

class TestHtmlGeneration : public QObject {
    Q_OBJECT
private slots:
    // One site, one case a page: each page's output and the messages the run shows.
    void pagesOfOneSite()
    {
        Site site;
        site.page("two.inc", "first\nsecond\n");
        site.page("midline.htm", "before #FILE_two.inc# after\r\nlast");
        site.page("self.htm", "top\n#FILE_self.htm#tail\n");
        site.page("foot.htm", "foot of #FILENAME#\n#FILE_./foot.htm#\n");
        site.page("cycle.htm", "x #FILE_../html/cycle2.inc#\n");
        site.page("cycle2.inc", "in #FILE_../html/cycle.htm# out\n");
        site.page("shared1.htm", "#FILENAME#:#FILE_foot.htm#\n");
        site.page("Temp1.htm", "never\n");
        site.page("tempLower.htm", "written\n");
        site.page("two.htm", "#FILE_a.inc# mid #FILE_b.inc# end\n");
        site.page("a.inc", "A");
        site.page("b.inc", "B");
        site.page("missing.htm", "go #FILE_brak.htm#on\n");
        site.page("page.html", "#TITLE#|#AUTHOR#|#EMAIL#|#DATECR#|#DATENOW#|#TIMENOW#|#DATETIMENOW#\n");
        site.page("notes.txt", "#FILE_a.inc#\n");
        site.page("sub/inner.htm", "not a page of the folder\n");
        site.page("kat.htm", "#FILE_sub#\n");  // a folder is not a file to include
        Recorder r;
        tools::GeneratorHTML generator(site.data(), r);
        QVERIFY(generator.KonwertujPliki(site.project.KatalogStron, site.project.KatalogWWW));
        QVERIFY(generator.blad().isEmpty());

        QCOMPARE(site.out("midline.htm"), QByteArray("before first\r\nsecond\r\n after\r\nlast\r\n"));
        QCOMPARE(site.out("self.htm"), QByteArray("top\r\ntail\r\n"));
        QCOMPARE(site.out("foot.htm"), QByteArray("foot of foot.htm\r\n\r\n"));
        QCOMPARE(site.out("cycle.htm"), QByteArray("x in  out\r\n\r\n"));
        QCOMPARE(site.out("shared1.htm"), QByteArray("shared1.htm:foot of foot.htm\r\n\r\n\r\n"));
        QCOMPARE(site.out("Temp1.htm"), QByteArray("<missing>"));
        QCOMPARE(site.out("tempLower.htm"), QByteArray("written\r\n"));
        QCOMPARE(site.out("two.htm"), QByteArray("A\r\n mid #FILE_b.inc# end\r\n"));
        QCOMPARE(site.out("missing.htm"), QByteArray("go on\r\n"));
        const QByteArray date = QLocale::c().toString(QDate(2026, 12, 16), QLocale::ShortFormat).toLatin1();
        QCOMPARE(site.out("page.html"), "Serwis \xA3\xF3"
                                        "d\x9F|Jan|jan@example.org|2026-12-01|"
                                            + date + "|21:05:09|" + date + " 21:05:09\r\n");
        QCOMPARE(site.out("notes.txt"), QByteArray("<missing>"));
        QCOMPARE(site.out("inner.htm"), QByteArray("<missing>"));
        QCOMPARE(site.out("kat.htm"), QByteArray("\r\n"));

        const QString cycle = r.table.tekst(shell::SlotRekurencja);
        const QString html = site.project.KatalogStron + "/";
        const QString missing = r.table.tekst(shell::SlotNieZnalezionoPliku2);
        // In page order: the cycle of cycle.htm, foot.htm's own, kat.htm's folder, missing.htm's
        // include, self.htm, and shared1.htm meeting foot.htm's cycle again.
        QCOMPARE(r.messages, (QStringList{cycle, cycle, "[" + html + "kat.htm]\n" + missing + ": sub",
                                          "[" + html + "missing.htm]\n" + missing + ": brak.htm", cycle, cycle}));
        QCOMPARE(r.progress, (QStringList{"cycle.htm", "foot.htm", "kat.htm", "midline.htm", "missing.htm", "page.html",
                                          "self.htm", "shared1.htm", "tempLower.htm", "two.htm"}));
    }

    // An include resolves against the including file's folder, then the page folder, never
    // against the current folder.
    void includesResolveBesideTheirFileThenInThePageFolder()
    {
        Site site;
        site.page("index.htm", "#FILE_parts/head.inc#\n#FILE_cwd.inc#\n");
        site.page("parts/head.inc", "head #FILE_menu.inc#\n#FILE_common.inc#");
        site.page("parts/menu.inc", "menu beside");
        site.page("common.inc", "common from the page folder");
        site.env.write("cwd/cwd.inc", "from the current folder");
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(site.env.file("cwd")));
        Recorder r;
        tools::GeneratorHTML generator(site.data(), r);
        const bool ok = generator.KonwertujPliki(site.project.KatalogStron, site.project.KatalogWWW);
        QDir::setCurrent(saved);
        QVERIFY(ok);
        QCOMPARE(site.out("index.htm"),
                 QByteArray("head menu beside\r\n\r\ncommon from the page folder\r\n\r\n\r\n\r\n"));
        QCOMPARE(r.messages.size(), 1);
        QVERIFY(r.messages[0].endsWith(": cwd.inc"));
    }

    // A Polish include name is found from a Windows-1250 page and from a UTF-8 one.
    void polishIncludeNamesInEitherEncoding()
    {
        Site site;
        site.page(QStringLiteral("st\u00F3pka.inc"), "foot");
        site.page("cp1250.htm", "#FILE_st\xF3pka.inc#\n");
        site.page("utf8.htm", "#FILE_st\xC3\xB3pka.inc#\n");
        Recorder r;
        tools::GeneratorHTML generator(site.data(), r);
        QVERIFY(generator.KonwertujPliki(site.project.KatalogStron, site.project.KatalogWWW));
        QCOMPARE(site.out("cp1250.htm"), QByteArray("foot\r\n\r\n"));
        QCOMPARE(site.out("utf8.htm"), QByteArray("foot\r\n\r\n"));
        QVERIFY2(r.messages.isEmpty(), qPrintable(r.messages.join(u'|')));
    }

    // Every value and included file put into a page takes that page's code page: a UTF-8 page
    // (by its letters or its charset) gets UTF-8, an ISO 8859-2 page ISO letters, whatever form
    // the value or the include came in.
    void valuesAndIncludesTakeThePagesCodePage()
    {
        Site site;
        site.project.Autor = QStringLiteral("\u0141ukasz \u017B\u00F3\u0142w");  // Łukasz Żółw
        site.page("stopka.inc", "\xA3\xF3"
                                "d\x9F\n");  // Łódź in Windows-1250
        site.page("utf8.htm", "<p>za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 #AUTHOR#</p>\n#FILE_stopka.inc#\n");
        site.page("ascii-utf8.htm", "<meta charset=\"utf-8\">#AUTHOR#\n");
        site.page("iso.htm", "\xB1\xE6 #AUTHOR#\n#FILE_stopka.inc#\n");  // ąć in ISO 8859-2
        Recorder r;
        tools::GeneratorHTML generator(site.data(), r);
        QVERIFY(generator.KonwertujPliki(site.project.KatalogStron, site.project.KatalogWWW));
        const QByteArray autorUtf8 = site.project.Autor.toUtf8();
        QCOMPARE(site.out("utf8.htm"), "<p>za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 " + autorUtf8
                                           + "</p>\r\n\xC5\x81\xC3\xB3"
                                             "d\xC5\xBA\r\n\r\n");
        QCOMPARE(site.out("ascii-utf8.htm"), "<meta charset=\"utf-8\">" + autorUtf8 + "\r\n");
        QCOMPARE(site.out("iso.htm"), QByteArray("\xB1\xE6 \xA3ukasz \xAF\xF3\xB3w\r\n\xA3\xF3"
                                                 "d\xBC\r\n\r\n"));
        QCOMPARE(site.out("stopka.inc"), QByteArray("<missing>"));
    }

    // The chain goes 99 deep: the page at depth 2 and 97 includes below it are followed, the
    // next is reported and left out.
    void depthCutOffIsReported()
    {
        Site site;
        site.page("deep.htm", "#FILE_i3.inc#\n");
        for (int depth = 3; depth <= 101; ++depth)
            site.page(QStringLiteral("i%1.inc").arg(depth),
                      QStringLiteral("%1 #FILE_i%2.inc#").arg(depth).arg(depth + 1).toLatin1());
        Recorder r;
        tools::GeneratorHTML generator(site.data(), r);
        QVERIFY(generator.KonwertujPliki(site.project.KatalogStron, site.project.KatalogWWW));
        const QByteArray out = site.out("deep.htm");
        QVERIFY(out.contains("99 "));
        QVERIFY(!out.contains("100 "));
        QCOMPARE(r.messages.size(), 1);
        QCOMPARE(
            r.messages[0],
            r.table.tekst(shell::SlotDolaczenieZaGlebokie).arg(site.project.KatalogStron + "/i99.inc", "i100.inc"));
    }

    // Pictures are copied (a folder is not), replacing the old copies; a copy that cannot be
    // written is listed. A page that cannot be read, or written, ends the run and says why.
    void failuresAreReported()
    {
        Site site;
        site.env.write("site/html/img/logo.gif", "GIF89a-new");
        site.env.write("site/html/img/photo.jpg", "JPEG");
        QDir().mkpath(site.env.file("site/html/img/sub"));
        site.env.write("site/public_html/img/logo.gif", "GIF89a-old");
        Recorder r;
        tools::GeneratorHTML generator(site.data(), r);
        QCOMPARE(generator.KopiujPliki(site.project.KatalogObrazkow, site.project.KatalogObrazkowWWW), QStringList());
        QCOMPARE(readAll(site.project.KatalogObrazkowWWW + "/logo.gif"), QByteArray("GIF89a-new"));
        QCOMPARE(readAll(site.project.KatalogObrazkowWWW + "/photo.jpg"), QByteArray("JPEG"));
        QVERIFY(!QFileInfo::exists(site.project.KatalogObrazkowWWW + "/sub"));

        const QString blocker = site.env.write("plik", "a regular file");
        const QStringList failed = generator.KopiujPliki(site.project.KatalogObrazkow, blocker + "/img");
        QCOMPARE(failed.size(), 2);
        QVERIFY2(failed[0].startsWith("logo.gif (") && failed[1].startsWith("photo.jpg ("),
                 qPrintable(failed.join('|')));

        site.page("good.htm", "fine\n");
        QVERIFY(!generator.KonwertujPliki(site.project.KatalogStron, blocker + "/www"));
        QVERIFY(generator.blad().contains(blocker + "/www/good.htm"));

        QVERIFY(QFile::link(site.env.file("nowhere.htm"), site.project.KatalogStron + "/broken.htm"));
        tools::GeneratorHTML again(site.data(), r);
        QVERIFY(!again.KonwertujPliki(site.project.KatalogStron, site.project.KatalogWWW));
        QCOMPARE(again.blad(),
                 r.table.tekst(shell::SlotGenerowanieOdczyt).arg(site.project.KatalogStron + "/broken.htm"));
    }
};

VORNIK_TEST_MAIN(TestHtmlGeneration)
#include "tst_html_generation.moc"

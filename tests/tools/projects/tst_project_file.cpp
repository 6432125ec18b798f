// The ".prj" file and the notes files: the round trip, the cap of 200 files, the flags in any
// case, the trailing lines, a file that ends early or holds a bad number, the file name and
// the notes names, Windows-1250 bytes, and the folders of both kinds of site.
#include "platform/text/text_lines.h"
#include "support/test_environment.h"
#include "tools/projects/new_project_folders.h"
#include "tools/projects/project_file.h"
#include "tools/projects/project_notes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file, so a missing file
// shows up as a failed comparison in the caller and not as an error here.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds a project whose fields differ from each other, so two fields swapped in writing or
// reading would break a comparison. Nothing is created on disk; the folders are only path strings
// under the given one.
tools::TProjekt sample(const QString &folder, int files)
{
    tools::TProjekt p;
    p.Nazwa = QStringLiteral("Strona główna");
    p.Autor = QStringLiteral("Łucja");
    p.Email = QStringLiteral("l@example.org");
    p.Katalog = folder;
    p.KatalogStron = folder + QStringLiteral("/html");
    p.KatalogObrazkow = folder + QStringLiteral("/html/img");
    p.KatalogWWW = folder + QStringLiteral("/public_html");
    p.KatalogObrazkowWWW = folder + QStringLiteral("/public_html/img");
    p.KatalogZip = folder + QStringLiteral("/html/zip");
    p.DataUtworzenia = QStringLiteral("2026-12-16 17:00");
    p.Typ = tools::SerwisSzablonow;
    // Even indexes are open and odd ones closed: three files give TRUE, FALSE, TRUE, which the
    // round trip looks for.
    for (int i = 0; i < files; ++i)
        p.Pliki.append({folder + QStringLiteral("/html/p%1.htm").arg(i), i % 2 == 0, QString()});
    // Two lines with no break after the second. The writer is expected to add the final one.
    p.Reszta = QStringLiteral("pierwsza\r\ndruga");
    return p;
}

}  // namespace

class TestProjectFile : public QObject {
    Q_OBJECT
private slots:
    void roundTrip()
    {
        vtest::TestEnvironment env;
        const tools::TProjekt p = sample(env.root(), 3);
        const QString path = env.file("s.prj");
        QVERIFY(tools::zapiszPlikProjektu(p, path));
        const QList<QByteArray> lines = platform::splitLines(readAll(path));
        // Ten text fields, the type and the count make 12 lines; each file takes three, and Reszta
        // adds two: 12 + 9 + 2 = 23. The break after the last line must not count as a further
        // empty line.
        QCOMPARE(lines.size(), 12 + 3 * 3 + 2);
        QCOMPARE(lines.at(0), QStringLiteral("Strona główna").toUtf8());
        QCOMPARE(lines.at(3), env.root().toUtf8());
        QCOMPARE(lines.at(10), QByteArray("2"));
        QCOMPARE(lines.at(11), QByteArray("3"));
        QCOMPARE(lines.mid(12, 3), (QList<QByteArray>{p.Pliki[0].Sciezka.toUtf8(), "TRUE", ""}));
        // The flag of the second file: 12 header lines, 3 lines of the first entry, then the path
        // at 15 and the flag at 16.
        QCOMPARE(lines.at(16), QByteArray("FALSE"));
        // Checked on the raw bytes, because the split lines no longer show which breaks were
        // written.
        QVERIFY(readAll(path).endsWith("pierwsza\r\ndruga\r\n"));
        const tools::OdczytProjektu r = tools::czytajPlikProjektu(path);
        QVERIFY(r.kompletny);
        QCOMPARE(r.projekt.Nazwa, p.Nazwa);
        QCOMPARE(r.projekt.Autor, p.Autor);
        QCOMPARE(r.projekt.KatalogObrazkowWWW, p.KatalogObrazkowWWW);
        QCOMPARE(r.projekt.Typ, 2);
        QCOMPARE(r.projekt.IloscPlikow(), 3);
        QCOMPARE(r.projekt.Pliki[1].Otwarty, false);
        QCOMPARE(r.projekt.Pliki[2].Sciezka, p.Pliki[2].Sciezka);
        QCOMPARE(r.projekt.Reszta, p.Reszta);
    }

    // 201 entries written by hand: 200 used, the last kept apart and written back after them, the
    // lines after it kept.
    void moreThan200FilesKeep200AndFlagsInAnyCase()
    {
        vtest::TestEnvironment env;
        // The 12 header lines by hand, ending in type 1 and count 201.
        QList<QByteArray> lines{"N", "A", "E", env.root().toUtf8(), "s", "o", "w", "ow", "z", "d", "1", "201"};
        // The remainder of i by 3 picks the spelling, so entries 0, 1 and 2 cover lower, mixed and
        // upper case. Entry 200 leaves remainder 2 and gets TRUE.
        for (int i = 0; i < 201; ++i)
            lines << QByteArray("/x/f") + QByteArray::number(i)
                  << (i % 3 == 0   ? "true"
                      : i % 3 == 1 ? "False"
                                   : "TRUE")
                  << "";
        lines << "reszta";
        const QString path = env.file("duzy.prj");
        QVERIFY(platform::writeLines(path, lines));
        const tools::OdczytProjektu r = tools::czytajPlikProjektu(path);
        QVERIFY(r.kompletny);
        QCOMPARE(r.projekt.IloscPlikow(), 200);
        QCOMPARE(r.projekt.Pliki[199].Sciezka, QString("/x/f199"));
        QCOMPARE(r.projekt.Pliki[0].Otwarty, true);
        QCOMPARE(r.projekt.Pliki[1].Otwarty, false);
        QCOMPARE(r.projekt.Pliki[2].Otwarty, true);
        // Holds only if the reader also consumes the three lines of the entry over the limit;
        // otherwise they would end up in Reszta.
        QCOMPARE(r.projekt.Reszta, QString("reszta"));
        QCOMPARE(r.projekt.PlikiPonadLimit.size(), 1);
        QVERIFY(tools::zapiszPlikProjektu(r.projekt, path));
        const QList<QByteArray> again = platform::splitLines(readAll(path));
        // The count written is the 200 entries in use plus the one kept apart. Writing 200 would
        // make the next read take the extra entry for trailing lines.
        QCOMPARE(again.mid(11, 1), QList<QByteArray>{"201"});
        QCOMPARE(again.mid(12 + 3 * 200, 4), (QList<QByteArray>{"/x/f200", "TRUE", "", "reszta"}));
    }

    void readErrorsKeepWhatCameBefore_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("files");
        QTest::addColumn<QString>("email");
        // The ten text fields, all valid, so that a row built on it can fail only at the type, the
        // count or the list.
        const QByteArray head = "N\r\nA\r\nE\r\n/k\r\ns\r\no\r\nw\r\now\r\nz\r\nd\r\n";
        // Ends after the second field, so the third, the e-mail, stays empty.
        QTest::newRow("early end") << QByteArray("N\r\nA\r\n") << 0 << QString();
        QTest::newRow("bad type") << head + "x\r\n0\r\n" << 0 << QString("E");
        QTest::newRow("bad count") << head + "1\r\ndwa\r\n" << 0 << QString("E");
        // The first entry is sound and stays; the second has a word that is no flag and is dropped
        // whole, which leaves 1 of 2.
        QTest::newRow("bad flag") << head + "1\r\n2\r\n/a\r\nTRUE\r\n\r\n/b\r\ntak\r\n\r\n" << 1 << QString("E");
        // Three entries are announced, but the second stops after its path. A partial entry is not
        // added, so 1 remains.
        QTest::newRow("list cut short") << head + "1\r\n3\r\n/a\r\nTRUE\r\n\r\n/b\r\n" << 1 << QString("E");
    }
    void readErrorsKeepWhatCameBefore()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, files);
        QFETCH(QString, email);
        vtest::TestEnvironment env;
        const QString path = env.write("zly.prj", text);
        const tools::OdczytProjektu r = tools::czytajPlikProjektu(path);
        QVERIFY(!r.kompletny);
        QCOMPARE(r.projekt.Nazwa, QString("N"));
        QCOMPARE(r.projekt.Email, email);
        QCOMPARE(r.projekt.IloscPlikow(), files);
    }

    void windows1250BytesAreRead()
    {
        vtest::TestEnvironment env;
        // The literal is split because b and a are hex digits and would otherwise be read as part
        // of the \xEA escape. The byte EA followed by a plain letter is not valid UTF-8.
        QByteArray text = "Zi\xEA"
                          "ba\r\n";  // "Zięba" in Windows-1250
        // No files and no trailing lines: a file that stops right after a count of 0 is still
        // complete.
        text += "A\r\nE\r\n/k\r\ns\r\no\r\nw\r\now\r\nz\r\nd\r\n1\r\n0\r\n";
        const tools::OdczytProjektu r = tools::czytajPlikProjektu(env.write("cp.prj", text));
        QVERIFY(r.kompletny);
        QCOMPARE(r.projekt.Nazwa, QStringLiteral("Zięba"));
    }

    void fileNameAndNotesNames()
    {
        tools::TProjekt p;
        p.Nazwa = QStringLiteral("Moja strona!");
        p.Katalog = QStringLiteral("/projekty/m");
        // The project file name has the space and the exclamation mark replaced, while the notes
        // name below keeps both.
        QCOMPARE(tools::sciezkaPlikuProjektu(p), QString("/projekty/m/Moja_strona_.prj"));
        QCOMPARE(tools::notatkiProjektu(p), QString("/projekty/m/Moja strona!.kom"));
        // Notes on a file lie in the project folder, not beside the file; only its last name part
        // is used.
        QCOMPARE(tools::notatkiPliku(p, QStringLiteral("/projekty/m/public_html/index.htm")),
                 QString("/projekty/m/index.htm.kom"));
        // One underscore per character, not per byte: the slash and the two-byte letter give two
        // in all.
        QCOMPARE(tools::nazwaPlikuProjektu(QStringLiteral("a-b.c_d/ę")), QString("a-b.c_d__"));
        // A name read from a ".prj" never places notes outside the folder.
        p.Nazwa = QStringLiteral("../../etc/x");
        QCOMPARE(QFileInfo(tools::notatkiProjektu(p)).absolutePath(), QString("/projekty/m"));
        QCOMPARE(QFileInfo(tools::notatkiPliku(p, QStringLiteral("..\\..\\x.htm"))).absolutePath(),
                 QString("/projekty/m"));
    }

    void notesRoundTrip()
    {
        vtest::TestEnvironment env;
        const QString path = env.file("n.kom");
        // A missing file gives an empty string, not nullopt, so callers can tell "no notes yet"
        // from "could not be read".
        QCOMPARE(tools::czytajNotatki(path), std::optional<QString>(QString()));
        QVERIFY(tools::zapiszNotatki(path, QString()));
        QVERIFY(!QFileInfo::exists(path));  // no notes, no file
        QVERIFY(tools::zapiszNotatki(path, QStringLiteral("zażółć\ngęślą")));
        QCOMPARE(tools::czytajNotatki(path), std::optional<QString>(QStringLiteral("zażółć\ngęślą")));
    }

    // Notes that cannot be read whole are no empty notes.
    void notesThatCannotBeReadWholeAreNone()
    {
        vtest::TestEnvironment env;
        // One byte over the 4 MiB limit gives nullopt, not a shortened text; the last check here
        // shows that exactly 4194304 bytes are still read.
        QCOMPARE(tools::czytajNotatki(env.write("duze.kom", QByteArray(4 * 1024 * 1024 + 1, 'n'))), std::nullopt);
        // A folder under the notes name exists but cannot be read as a file, so it must not pass
        // for missing notes.
        QVERIFY(QDir().mkpath(env.file("katalog.kom")));
        QCOMPARE(tools::czytajNotatki(env.file("katalog.kom")), std::nullopt);
        QCOMPARE(tools::czytajNotatki(env.write("pelne.kom", QByteArray(4 * 1024 * 1024, 'n'))),
                 std::optional<QString>(QString(4 * 1024 * 1024, u'n')));
    }

    void foldersOfBothKinds()
    {
        vtest::TestEnvironment env;
        tools::TProjekt prosty;
        // The call does two things, both checked below: it fills in the path fields of the project
        // and creates the folders.
        tools::utworzKatalogiProjektu(prosty, env.file("p"));
        QCOMPARE(prosty.KatalogStron, env.file("p/public_html"));
        QCOMPARE(prosty.KatalogObrazkow, env.file("p/public_html/img"));
        QCOMPARE(prosty.KatalogZip, env.file("p/public_html/zip"));
        QVERIFY(prosty.KatalogWWW.isEmpty());
        // Plain C strings, because QVERIFY2 takes its message as one; a failure then names the
        // folder.
        for (const char *f : {"p/public_html", "p/public_html/img", "p/public_html/zip"})
            QVERIFY2(QFileInfo(env.file(f)).isDir(), f);
        tools::TProjekt szablony;
        // Must be set before the call, since the type decides the layout: pages go to html and the
        // WWW fields are filled in too.
        szablony.Typ = tools::SerwisSzablonow;
        tools::utworzKatalogiProjektu(szablony, env.file("s"));
        QCOMPARE(szablony.KatalogStron, env.file("s/html"));
        QCOMPARE(szablony.KatalogWWW, env.file("s/public_html"));
        QCOMPARE(szablony.KatalogObrazkowWWW, env.file("s/public_html/img"));
        for (const char *f : {"s/public_html", "s/public_html/img", "s/html", "s/html/img", "s/html/zip"})
            QVERIFY2(QFileInfo(env.file(f)).isDir(), f);
        // With templates the zip folder belongs under html only.
        QVERIFY(!QFileInfo::exists(env.file("s/public_html/zip")));
    }

    // The write is whole or nothing: a path below a regular file fails and leaves no file.
    void failedWriteReportsFalse()
    {
        vtest::TestEnvironment env;
        // A regular file stands where the path needs a folder, so a.prj cannot be created below
        // it.
        const QString plain = env.write("plik", "x");
        QVERIFY(!tools::zapiszPlikProjektu(sample(env.root(), 1), plain + QStringLiteral("/a.prj")));
    }
};

VORNIK_TEST_MAIN(TestProjectFile)
#include "tst_project_file.moc"

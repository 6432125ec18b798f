// Backup copies in the user folder's "Kopia/": one name per modified document for as long as it
// stays modified, listed in "backups.dat" until it is saved, closed or renamed; a copy another
// document keeps is never written over.
#include "platform/editor/synedit.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/backup_copies.h"
#include "shell/documents/backup_copy.h"
#include "shell/documents/document_list.h"
#include "shell/documents/pending_backups.h"
#include "support/test_environment.h"

#include <memory>

namespace {

const QString kSlot37 = QStringLiteral("Tworzenie kopii pliku...");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// A document of the list with an editor of its own, modified.
TEdytor &document(shell::DocumentList &list, QWidget &parent, const QString &name, const QByteArray &text)
{
    auto d = std::make_unique<TEdytor>();
    d->NazwaPliku = name;
    d->Modyfikowany = true;
    d->Edytor = new TSynEdit(&parent);
    d->Edytor->setText(text);
    TEdytor &kept = *d;
    list.dodaj(std::move(d));
    return kept;
}

QStringList listedCopies()
{
    QStringList names;
    for (const shell::PendingBackup &e : shell::readPendingBackups())
        names << QFileInfo(e.copy).fileName() + " " + e.document;
    return names;
}

}  // namespace

class TestBackupCopy : public QObject {
    Q_OBJECT
private slots:
    void aCopyIsWrittenAndListed()
    {
        vtest::TestEnvironment env;
        QWidget window;
        auto *status = new platform::TStatusBar({60, 60, 60, 60, 40, 40, 40, 0}, &window);
        shell::DocumentList list;
        TEdytor &d = document(list, window, "/srv/site/index.htm", "<html>\n<body>\xB9\n</html>");
        shell::BackupCopies copies;
        QVERIFY(copies.zapisz(d, status, kSlot37, {}));
        QCOMPARE(status->panelText(shell::kBackupStatusPanel), kSlot37);
        QCOMPARE(readFile(env.userFolder() + "/Kopia/index.htm"), QByteArray("<html>\r\n<body>\xB9\r\n</html>\r\n"));
        QCOMPARE(listedCopies(), QStringList{"index.htm /srv/site/index.htm"});
        QCOMPARE(shell::readPendingBackups().first().process, shell::thisInstance());
    }

    void copyNames_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("file");
        QTest::newRow("saved") << "/home/u/www/a.htm"
                               << "Kopia/a.htm";
        QTest::newRow("untitled") << "Bez nazwy2"
                                  << "Kopia/Bez nazwy2";
        QTest::newRow("backslashes") << "C:\\www\\b.php"
                                     << "Kopia/b.php";
        QTest::newRow("no file name") << "/home/u/www/"
                                      << "";
        QTest::newRow("parent folder") << "/home/u/.."
                                       << "";
    }
    void copyNames()
    {
        QFETCH(QString, document);
        QFETCH(QString, file);
        vtest::TestEnvironment env;
        QWidget window;
        shell::DocumentList list;
        shell::BackupCopies copies;
        const bool ok = copies.zapisz(::document(list, window, document, "x\ny"), nullptr, kSlot37, {});
        QCOMPARE(ok, !file.isEmpty());
        if (ok)
            QCOMPARE(readFile(env.userFolder() + QLatin1Char('/') + file), QByteArray("x\r\ny\r\n"));
        else
            QCOMPARE(QDir(env.userFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{});
    }

    // Two documents of one file name, each with its changes: the second copy takes another
    // name instead of writing over the first, and each keeps its own name on later turns.
    void aCopyAnotherDocumentKeepsIsNotWrittenOver()
    {
        vtest::TestEnvironment env;
        QWidget window;
        shell::DocumentList list;
        shell::BackupCopies copies;
        TEdytor &one = document(list, window, "/one/index.htm", "first");
        TEdytor &two = document(list, window, "/two/index.htm", "second");
        QVERIFY(copies.zapisz(one, nullptr, kSlot37, {}));
        QVERIFY(copies.zapisz(two, nullptr, kSlot37, {}));
        QCOMPARE(readFile(env.userFolder() + "/Kopia/index.htm"), QByteArray("first\r\n"));
        QCOMPARE(copies.kopia(two), shell::markedBackupCopyPath("/two/index.htm"));
        QCOMPARE(readFile(copies.kopia(two)), QByteArray("second\r\n"));
        two.Edytor->setText("second, later");
        QVERIFY(copies.zapisz(two, nullptr, kSlot37, {}));
        QCOMPARE(readFile(copies.kopia(two)), QByteArray("second, later\r\n"));
        QCOMPARE(listedCopies().size(), 2);
    }

    // Another run's copy, neither taken nor refused yet, keeps its name too.
    void anotherRunsCopyIsNotWrittenOver()
    {
        vtest::TestEnvironment env;
        QWidget window;
        QDir().mkpath(env.userFolder() + "/Kopia");
        const QString theirs = env.userFolder() + "/Kopia/a.htm";
        QFile f(theirs);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("their changes\r\n"));
        f.close();
        QVERIFY(shell::writePendingBackups({{theirs, "/site/a.htm", shell::thisInstance() + 1}}));
        shell::DocumentList list;
        shell::BackupCopies copies;
        QVERIFY(copies.zapisz(document(list, window, "/site/a.htm", "mine"), nullptr, kSlot37, {}));
        QCOMPARE(readFile(theirs), QByteArray("their changes\r\n"));
        QCOMPARE(listedCopies().size(), 2);
    }

    // Saved (no longer modified), renamed or closed: the copy is let go, and stays on disk.
    void theCopyIsLetGoWhenTheDocumentIsSavedRenamedOrClosed_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("saved") << "saved";
        QTest::newRow("renamed") << "renamed";
        QTest::newRow("closed") << "closed";
    }
    void theCopyIsLetGoWhenTheDocumentIsSavedRenamedOrClosed()
    {
        QFETCH(QString, what);
        vtest::TestEnvironment env;
        QWidget window;
        shell::DocumentList list;
        shell::BackupCopies copies;
        TEdytor &kept = document(list, window, "/site/kept.htm", "kept");
        TEdytor &d = document(list, window, "/site/a.htm", "a");
        QVERIFY(copies.zapisz(kept, nullptr, kSlot37, {}));
        QVERIFY(copies.zapisz(d, nullptr, kSlot37, {}));
        copies.porzadkuj(list);
        QCOMPARE(listedCopies().size(), 2);
        if (what == "saved")
            d.Modyfikowany = false;
        else if (what == "renamed")
            d.NazwaPliku = "/site/b.htm";
        else
            list.usun(list.indeks(&d));
        copies.porzadkuj(list);
        QCOMPARE(listedCopies(), QStringList{"kept.htm /site/kept.htm"});
        QVERIFY(QFile::exists(env.userFolder() + "/Kopia/a.htm"));
    }

    void copyOfAnOpenDocumentsFileIsSkipped()
    {
        vtest::TestEnvironment env;
        QWidget window;
        // "Kopia/index.htm" opened to recover it; the document of that name is copied on.
        const QString copy = env.userFolder() + QStringLiteral("/Kopia/index.htm");
        {
            shell::DocumentList list;
            shell::BackupCopies copies;
            QVERIFY(copies.zapisz(document(list, window, "/site/index.htm", "recovered"), nullptr, kSlot37, {}));
        }
        QVERIFY(shell::writePendingBackups({}));
        const QStringList open{QStringLiteral("/site/index.htm"),
                               env.userFolder() + QStringLiteral("/Kopia/../Kopia/index.htm")};
        shell::DocumentList list;
        shell::BackupCopies copies;
        // The open copy shares the name: the document's copy goes under its path's mark instead.
        QVERIFY(copies.zapisz(document(list, window, "/site/index.htm", "newer"), nullptr, kSlot37, open));
        QCOMPARE(readFile(shell::markedBackupCopyPath(QStringLiteral("/site/index.htm"))), QByteArray("newer\r\n"));
        // Its own copy, under its mark, does not overwrite it either.
        QVERIFY(copies.zapisz(document(list, window, copy, "edited"), nullptr, kSlot37, open));
        QCOMPARE(readFile(copy), QByteArray("recovered\r\n"));
        QVERIFY(copies.zapisz(document(list, window, "/site/about.htm", "other"), nullptr, kSlot37, open));
    }
};

VORNIK_TEST_MAIN(TestBackupCopy)
#include "tst_backup_copy.moc"

// The converter's folder walk over real files in a temporary tree.
#include "platform/system/write_signals.h"
#include "tools/code_page_converter/folder_conversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// "ą" and "ł" in Windows-1250 and in ISO 8859-2.
const QByteArray kWin("a\xb9\xb3");
// ą is 0xb9 in Windows-1250 and 0xb1 in ISO 8859-2, while ł is 0xb3 in both, so a conversion
// changes the middle byte alone: a b9 b3 becomes a b1 b3.
const QByteArray kIso("a\xb1\xb3");

// Makes the missing parent folders first, so a test can name sub/deeper/b.HTML at once. A failed
// write aborts the whole run, because a test without its input would prove nothing. The path comes
// back so that the caller can keep it for later reads.
QString write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A file that cannot be opened gives a marker instead of an empty array, so a lost file fails the
// comparison and is not taken for an emptied one.
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A file time far back, so a rewrite shows.
void age(const QString &path)
{
    // ReadWrite opens the file without truncating it, so its bytes stay while the time changes. A
    // failing QVERIFY here leaves just this helper; the calling test goes on, marked as failed.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
}

QDateTime modified(const QString &path) { return QFileInfo(path).lastModified(); }

// Runs one walk with a fresh result. In these tests 1 stands for ISO 8859-2, 2 for Windows-1250,
// and -1 as the source asks for detection. The folder is passed on with a closing slash. When no
// running is given, the walk gets an empty std::function and has to go on without asking it.
tools::WynikKatalogu walk(const QString &folder, const QString &mask, int from, int to,
                          std::function<bool()> running = {})
{
    tools::KonwersjaKatalogu k;
    k.zrodlo = from;
    k.cel = to;
    k.dzialaj = std::move(running);
    tools::WynikKatalogu w;
    tools::SzukajPRG(folder + QLatin1Char('/'), mask, k, w);
    return w;
}

}  // namespace

// Each test builds its own temporary tree, walks it and compares the files byte by byte, so the
// tests share no files and can run in any order.
class TestFolderConversion : public QObject {
    Q_OBJECT
private slots:
    void convertsSubfoldersAndSkipsDottedFoldersAndLinks()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        const QString top = write(root + "/a.htm", kWin + "\r\n" + kWin + "\r\n");
        // The mask *.htm is expected to take this name too, in upper case and with the longer
        // extension. The last line has no line end, and none may be added.
        const QString deep = write(root + "/sub/deeper/b.HTML", kWin + "\n" + kWin);
        const QString dotted = write(root + "/sub.old/c.htm", kWin);
        const QString other = write(root + "/d.txt", kWin);
        const QString noDot = write(root + "/htm", kWin);
        // The link leads back to the root, so a walk that followed it would go round in circles.
        QVERIFY(QFile::link(root, root + "/sub/loop"));
        const tools::WynikKatalogu w = walk(root, QStringLiteral("*.htm"), 2, 1);
        QCOMPARE(read(top), kIso + "\r\n" + kIso + "\r\n");  // line ends as they were
        QCOMPARE(read(deep), kIso + "\n" + kIso);
        QCOMPARE(read(dotted), kWin);
        QCOMPARE(read(other), kWin);
        QCOMPARE(read(noDot), kWin);
        // a.htm and deeper/b.HTML count. The file in sub.old, the .txt file and the name without a
        // dot do not.
        QCOMPARE(w.licznik, 2);
        QVERIFY(w.bledy.isEmpty());
    }

    void aFileWithoutADotIsNeitherConvertedNorCounted()
    {
        QTemporaryDir dir;
        const QString noDot = write(dir.path() + "/README", kWin);
        write(dir.path() + "/x.txt", kWin);
        const tools::WynikKatalogu w = walk(dir.path(), QStringLiteral("*.*"), 2, 1);
        QCOMPARE(read(noDot), kWin);
        QCOMPARE(w.licznik, 1);
    }

    void binaryUtf8AndUnchangedFilesKeepTheirBytesAndTime()
    {
        QTemporaryDir dir;
        // The NUL is added as a counted byte, because a plain string literal would end at it.
        const QByteArray nul = kWin + QByteArray(1, '\0') + kWin;
        const QByteArray utf8("za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87");
        const QString binary = write(dir.path() + "/a.bin", nul);
        const QString text8 = write(dir.path() + "/b.txt", utf8);
        const QString done = write(dir.path() + "/c.txt", kIso);
        // The times are moved back before they are noted. Otherwise a rewrite within the same
        // clock tick could leave the time looking unchanged.
        for (const QString &p : {binary, text8, done})
            age(p);
        const QList<QDateTime> before{modified(binary), modified(text8), modified(done)};
        const tools::WynikKatalogu w = walk(dir.path(), QStringLiteral("*.*"), 2, 1);
        QCOMPARE(read(binary), nul);
        QCOMPARE(read(text8), utf8);
        QCOMPARE(read(done), kIso);
        QCOMPARE(QList<QDateTime>({modified(binary), modified(text8), modified(done)}), before);
        // Files count as handled even when nothing in them changes: all three are in licznik, and
        // the UTF-8 one is also in utf8.
        QCOMPARE(w.licznik, 3);
        QCOMPARE(w.utf8, 1);
    }

    void detectionFindsTheSourceOfEachFile()
    {
        QTemporaryDir dir;
        const QString win = write(dir.path() + "/w.txt", kWin);
        const QString maz = write(dir.path() + "/m.txt", QByteArray("a\x86\x92"));  // ą ł in Mazovia
        // The source is worked out for each file: a b9 b3 and a 86 92 must both end as a b1 b3 in
        // a single walk.
        walk(dir.path(), QStringLiteral("*.txt"), -1, 1);
        QCOMPARE(read(win), kIso);
        QCOMPARE(read(maz), kIso);
    }

    void keepsPermissions()
    {
        QTemporaryDir dir;
        const QString p = write(dir.path() + "/run.sh", kWin);
        QVERIFY(QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        walk(dir.path(), QStringLiteral("*.sh"), 2, 1);
        // This shows that the file really was rewritten; on an untouched file the permission check
        // below would pass for nothing.
        QCOMPARE(read(p), kIso);
        QVERIFY(QFileInfo(p).permissions() & QFile::ExeOwner);
    }

    void cancelStopsEnteringFolders()
    {
        QTemporaryDir dir;
        const QString top = write(dir.path() + "/a.txt", kWin);
        const QString sub = write(dir.path() + "/sub/b.txt", kWin);
        // Both callbacks hold this flag by reference, so what naPlik sets is what dzialaj reports
        // the next time it is asked.
        bool running = true;
        tools::KonwersjaKatalogu k;
        k.zrodlo = 2;
        k.cel = 1;
        k.dzialaj = [&] { return running; };
        k.naPlik = [&](const QString &) { running = false; };  // "&Anuluj" while the first file is handled
        tools::WynikKatalogu w;
        tools::SzukajPRG(dir.path() + "/", QStringLiteral("*.txt"), k, w);
        // The file in hand is still finished after the cancel, and sub is not entered. The test
        // relies on a folder's own files being handled before its subfolders.
        QCOMPARE(read(top), kIso);
        QCOMPARE(read(sub), kWin);
        QCOMPARE(w.licznik, 1);
    }

    // A write past a file-size limit (a read-only folder stops no root) leaves the old file whole
    // and is reported apart.
    void aFailedWriteIsCountedApartAndLeavesTheFileWhole()
    {
        QTemporaryDir dir;
        // 8003 bytes, past the 4096 limit set below, while small.txt with its 3 bytes stays under
        // it. One walk thus meets a failure and a success.
        const QByteArray big = QByteArray(8000, 'x') + kWin;
        const QString p = write(dir.path() + "/big.txt", big);
        const QString small = write(dir.path() + "/small.txt", kWin);
        // The size limit belongs to a process, and an ordinary process cannot raise a lowered hard
        // limit again. A child takes it, so the later tests can still write.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; the
            // child needs the failure as an error from the write instead.
            platform::ignoreWriteSignals();
            rlimit limit{4096, 4096};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(10);
            const tools::WynikKatalogu w = walk(dir.path(), QStringLiteral("*.txt"), 2, 1);
            // The failed file is counted in licznik as well as listed in bledy. _exit runs no
            // destructors, so the child does not delete the temporary folder the parent still
            // needs. Code 10 means the limit was not set, 11 a wrong result.
            _exit(w.licznik == 2 && w.bledy.size() == 1 && w.bledy.first().contains("big.txt") ? 0 : 11);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        // The exit code means something only if the child ended by itself and was not killed by a
        // signal.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(read(p), big);
        QCOMPARE(read(small), kIso);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // no temporary file left
    }

    void anUnreadableFileIsCountedApart()
    {
        QTemporaryDir dir;
        write(dir.path() + "/a.txt", kWin);
        // A name below a regular file cannot be read, even by root.
        QString opis;
        QCOMPARE(tools::konwertujPlik(dir.path() + "/a.txt/b.txt", 2, 1, &opis), tools::WynikPliku::Blad);
        QVERIFY(!opis.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFolderConversion)
#include "tst_folder_conversion.moc"

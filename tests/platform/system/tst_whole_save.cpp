// Files written whole or not at all: a write the system cuts short (here past the file-size
// limit, as on a full disk) leaves the old file and names its cause.
#include "platform/system/whole_save.h"
#include "platform/system/write_signals.h"
#include "platform/text/text_lines.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <cerrno>
#include <sys/resource.h>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the write while no file may grow past `limit` bytes.
template <class Write>
bool underLimit(rlim_t limit, Write write)
{
    platform::ignoreWriteSignals();
    rlimit saved{};
    if (::getrlimit(RLIMIT_FSIZE, &saved) != 0)
        return false;
    const rlimit small{limit, saved.rlim_max};
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0)
        return false;
    const bool written = write();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    return written;
}

}  // namespace

class TestWholeSave : public QObject {
    Q_OBJECT
private slots:
    void aWholeWriteReplacesTheFile()
    {
        vtest::TestEnvironment env;
        const QString path = env.write("plik.txt", "stary");
        QString cause = "nic";
        QVERIFY(platform::saveWhole(path, QByteArray(100000, 'n'), false, &cause));
        QCOMPARE(fileBytes(path), QByteArray(100000, 'n'));
        QCOMPARE(cause, QString("nic"));
    }

    void aWriteCutShortLeavesTheOldFile_data()
    {
        QTest::addColumn<bool>("lines");
        QTest::newRow("saveWhole") << false;
        QTest::newRow("writeBytes") << true;
    }
    void aWriteCutShortLeavesTheOldFile()
    {
        QFETCH(bool, lines);
        vtest::TestEnvironment env;
        const QByteArray before(3000, 'o');
        const QString path = env.write("a/plik.txt", before);
        const QByteArray after(8192, 'n');
        QString cause;
        const bool written = underLimit(4096, [&] {
            return lines ? platform::writeBytes(path, after) : platform::saveWhole(path, after, false, &cause);
        });
        QVERIFY(!written);
        QCOMPARE(fileBytes(path), before);
        if (!lines)
            QCOMPARE(cause, qt_error_string(EFBIG));
        // No part-written temporary file is left beside it.
        QCOMPARE(QDir(env.file("a")).entryList(QDir::Files | QDir::Hidden), QStringList{"plik.txt"});
    }
};

VORNIK_TEST_MAIN(TestWholeSave)
#include "tst_whole_save.moc"

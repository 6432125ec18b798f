// Names that are not UTF-8: the path Qt makes of them is told apart from a new name that only
// holds a replacement character, with real files in a temporary folder.
#include "platform/system/file_name_bytes.h"
#include "support/test_environment.h"

#include <QFile>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates a file or folder under the raw bytes of its name.
bool makeRaw(const QByteArray &path, bool folder)
{
    if (folder)
        return ::mkdir(path.constData(), 0700) == 0;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    return fd >= 0 && ::close(fd) == 0;
}

// Removes a raw name when the test ends: the temporary folder's own clean-up cannot.
struct RawName {
    QByteArray path;
    bool folder;
    ~RawName()
    {
        if (folder)
            ::rmdir(path.constData());
        else
            ::unlink(path.constData());
    }
};

}  // namespace

class TestFileNameBytes : public QObject {
    Q_OBJECT
private slots:
    void lostNames_data()
    {
        QTest::addColumn<QByteArray>("onDisk");  // made below the folder, raw
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("asked");  // below the folder, as text
        QTest::addColumn<bool>("lost");
        const QString fffd(QChar::ReplacementCharacter);
        QTest::newRow("a Latin-2 byte") << QByteArray("strona\xB1.html") << false << "strona" + fffd + ".html" << true;
        QTest::newRow("a folder's byte") << QByteArray("kat\xB3") << true << "kat" + fffd + "/new.html" << true;
        QTest::newRow("a new name with U+FFFD")
            << QByteArray("other.html") << false << "nowa" + fffd + ".html" << false;
        QTest::newRow("a real U+FFFD name")
            << QByteArray("real\xEF\xBF\xBD.html") << false << "real" + fffd + ".html" << false;
        QTest::newRow("plain names") << QByteArray("plain.html") << false << "plain.html" << false;
        QTest::newRow("another byte, same length")
            << QByteArray("x\xB1.html") << false << "y" + fffd + ".html" << false;
    }
    void lostNames()
    {
        QFETCH(QByteArray, onDisk);
        QFETCH(bool, folder);
        QFETCH(QString, asked);
        QFETCH(bool, lost);
        vtest::TestEnvironment env;
        const RawName raw{QFile::encodeName(env.root()) + "/" + onDisk, folder};
        QVERIFY(makeRaw(raw.path, folder));
        QCOMPARE(platform::nameLostItsBytes(env.root() + "/" + asked), lost);
    }
};

VORNIK_TEST_MAIN(TestFileNameBytes)
#include "tst_file_name_bytes.moc"

// A backup copy left by an end that kept no file (SIGTERM, a crash) is offered at the next
// start: taken, its text goes into the document, modified; refused, it is kept under a dated
// name, so the timer's next copy cannot overwrite it.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "shell/documents/backup_copy.h"
#include "shell/documents/open_files_list.h"
#include "shell/documents/tedytor.h"
#include "support/dialog_script.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

void writeCopy(const vtest::TestEnvironment &env, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(env.userFolder() + "/Kopia");
    QFile copy(env.userFolder() + "/Kopia/" + name);
    QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size());
}

}  // namespace

class TestBackupOffer : public QObject {
    Q_OBJECT
private slots:
    void aCopyWithChangesIsOfferedAtStart_data()
    {
        QTest::addColumn<bool>("take");
        QTest::newRow("Tak") << true;
        QTest::newRow("Nie") << false;
    }
    void aCopyWithChangesIsOfferedAtStart()
    {
        QFETCH(bool, take);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString page = env.write("site/a.html", "<p>z dysku\r\n");
        writeCopy(env, "a.html", "<p>niezapisana zmiana\r\n");
        QVERIFY(shell::writeOpenFiles({page}));
        dialogs->answers << (take ? platform::Answer::Yes : platform::Answer::No);
        TMGlowny window({});
        QCOMPARE(dialogs->count("question"), 1);
        TEdytor *doc = window.AktualnyDokument();
        QVERIFY(doc);
        QCOMPARE(doc->NazwaPliku, page);
        QCOMPARE(doc->Modyfikowany, take);
        const QStringList copies = QDir(env.userFolder() + "/Kopia").entryList(QDir::Files);
        if (take) {
            QCOMPARE(doc->Edytor->text(), QByteArray("<p>niezapisana zmiana\r\n"));
            QCOMPARE(readAll(page), QByteArray("<p>z dysku\r\n"));
        } else {
            QCOMPARE(doc->Edytor->text(), QByteArray("<p>z dysku\r\n"));
            QCOMPARE(copies.size(), 1);
            QVERIFY2(copies.first().startsWith("a.html.2"), qPrintable(copies.first()));
            QCOMPARE(readAll(env.userFolder() + "/Kopia/" + copies.first()), QByteArray("<p>niezapisana zmiana\r\n"));
        }
    }

    // A copy with the file's own text asks nothing.
    void aCopyLikeItsFileIsNotOffered()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString page = env.write("site/a.html", "<p>taka sama\r\n");
        writeCopy(env, "a.html", "<p>taka sama\r\n");
        QVERIFY(shell::writeOpenFiles({page}));
        TMGlowny window({});
        QCOMPARE(dialogs->count("question"), 0);
        QVERIFY(!window.AktualnyDokument()->Modyfikowany);
    }
};

VORNIK_TEST_MAIN(TestBackupOffer)
#include "tst_backup_offer.moc"

// Backup copies land in the user folder's "Kopia/" when the 100 ms timer says so.
#include "platform/widgets/status_bar.h"
#include "shell/documents/backup_copy.h"
#include "shell/timer/timer_tick.h"
#include "support/test_environment.h"

#include <Qsci/qsciscintilla.h>

namespace {

const QString kSlot37 = QStringLiteral("Tworzenie kopii pliku...");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

}  // namespace

class TestBackupCopy : public QObject {
    Q_OBJECT
private slots:
    void timerWritesCopy()
    {
        vtest::TestEnvironment env;
        QWidget window;
        auto *editor = new QsciScintilla(&window);
        editor->setUtf8(false);
        editor->setText(QStringLiteral("<html>\n<body>\xB9\n</html>"));
        auto *status = new platform::TStatusBar({60, 60, 60, 60, 40, 40, 40, 0}, &window);
        window.show();

        shell::TimerState state;
        shell::TickInputs in;
        in.hasDocument = true;
        in.backupEveryTicks = 5;
        int written = 0;
        for (int i = 0; i < 6; ++i) {
            if (shell::RozneCzasTick(state, in).writeBackup) {
                QVERIFY(shell::writeBackupCopy(QStringLiteral("/srv/site/index.htm"), editor->text().toLatin1(), status,
                                               kSlot37, {}));
                ++written;
            }
        }
        QCOMPARE(written, 1);
        QCOMPARE(status->panelText(shell::kBackupStatusPanel), kSlot37);
        QCOMPARE(readFile(env.userFolder() + QStringLiteral("/Kopia/index.htm")),
                 QByteArray("<html>\r\n<body>\xB9\r\n</html>\r\n"));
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
        const bool ok = shell::writeBackupCopy(document, "x\ny", nullptr, kSlot37, {});
        QCOMPARE(ok, !file.isEmpty());
        if (ok)
            QCOMPARE(readFile(env.userFolder() + QLatin1Char('/') + file), QByteArray("x\r\ny\r\n"));
        else
            QCOMPARE(QDir(env.userFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{});
    }

    void sameNameOverwrites()
    {
        vtest::TestEnvironment env;
        QVERIFY(shell::writeBackupCopy(QStringLiteral("/one/index.htm"), "first", nullptr, kSlot37, {}));
        QVERIFY(shell::writeBackupCopy(QStringLiteral("/two/index.htm"), "second", nullptr, kSlot37, {}));
        QCOMPARE(readFile(env.userFolder() + QStringLiteral("/Kopia/index.htm")), QByteArray("second\r\n"));
    }

    void copyOfAnOpenDocumentsFileIsSkipped()
    {
        vtest::TestEnvironment env;
        // "Kopia/index.htm" opened to recover it; the document of that name is copied on.
        const QString copy = env.userFolder() + QStringLiteral("/Kopia/index.htm");
        QVERIFY(shell::writeBackupCopy(QStringLiteral("/site/index.htm"), "recovered", nullptr, kSlot37, {}));
        const QStringList open{QStringLiteral("/site/index.htm"),
                               env.userFolder() + QStringLiteral("/Kopia/../Kopia/index.htm")};
        // The open copy shares the name: the document's copy goes under its path's mark instead.
        QVERIFY(shell::writeBackupCopy(QStringLiteral("/site/index.htm"), "newer", nullptr, kSlot37, open));
        QCOMPARE(readFile(shell::markedBackupCopyPath(QStringLiteral("/site/index.htm"))), QByteArray("newer\r\n"));
        // Its own copy, under its mark, does not overwrite it either.
        QVERIFY(shell::writeBackupCopy(copy, "edited", nullptr, kSlot37, open));
        QVERIFY(!shell::writeBackupCopy(copy, "edited", nullptr, kSlot37, {copy}));
        QCOMPARE(readFile(copy), QByteArray("recovered\r\n"));
        QVERIFY(shell::writeBackupCopy(QStringLiteral("/site/about.htm"), "other", nullptr, kSlot37, open));
    }
};

VORNIK_TEST_MAIN(TestBackupCopy)
#include "tst_backup_copy.moc"

// The instance lock: its name exists while any holder runs, whichever of them came first.
#include "platform/system/named_mutex.h"
#include "support/test_environment.h"

#include <QTemporaryDir>
#include <memory>

class TestNamedMutex : public QObject {
    Q_OBJECT
private slots:
    void nameLastsWhileAnyHolderRuns()
    {
        QTemporaryDir folder;
        const QString name = QStringLiteral("Vornik3:Taskel:");
        auto first = std::make_unique<platform::NamedMutex>(name, folder.path());
        QVERIFY(first->acquired());
        auto second = std::make_unique<platform::NamedMutex>(name, folder.path());
        QVERIFY(!second->acquired());
        // The first holder ends; the independent second one still keeps the name.
        first.reset();
        QVERIFY(!platform::NamedMutex(name, folder.path()).acquired());
        second.reset();
        QVERIFY(platform::NamedMutex(name, folder.path()).acquired());
        QVERIFY(platform::NamedMutex(QStringLiteral("other"), folder.path()).acquired());
    }
};

VORNIK_TEST_MAIN(TestNamedMutex)
#include "tst_named_mutex.moc"

// The administration window's statements, width rule and stored connection, and the window
// over a connector that plays the server.
#include "platform/mysql/mysql_dataset.h"
#include "platform/registry/registry.h"
#include "platform/system/program_folder.h"
#include "platform/text/text_lines.h"
#include "shell/language/component_roles.h"
#include "shell/language/language_file.h"
#include "shell/language/language_loader.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "tools/mysql_admin/admin_login_record.h"
#include "tools/mysql_admin/admin_statements.h"
#include "tools/mysql_admin/admin_window_session.h"
#include "tools/mysql_admin/description_grid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSet>

namespace {

// Checks the administration window's building blocks directly and then the window itself, without
// a real server. Plain function tests cover the statement texts, the width rule and the reading of
// the stored login from registry and secret store. The window tests open the real window through
// FakeSession, whose FakeServer takes the connector's place, answers from a table and keeps the
// requests for later comparison. Secret store and connector are swapped through setters that
// return the previous one, and whoever swaps has to put that one back.
const QString kKey = QStringLiteral("Software\\Taskel\\Vornik5.0\\AdminMySQL");
const QString kSecret = QStringLiteral("AdminMySQL\\Haslo");

// Answers every statement with the rows set for it and records what was sent.
class FakeServer : public platform::MySQLConnector {
public:
    // Keyed by the exact statement text. A statement without an entry gets an empty list, which
    // the window sees as a successful answer with no rows.
    QHash<QString, QList<QStringList>> answers;
    // In the order of sending, since tests pick requests out by index.
    QList<platform::MySQLRequest> requests;

    platform::MySQLResult run(const platform::MySQLRequest &request) override
    {
        requests << request;
        platform::MySQLResult r;
        r.rows = answers.value(request.statement);
        // The column count comes from the first row: {{"alfa"}, {"beta"}} gives 1. With no rows it
        // is still 1, so an empty answer remains a result with a column.
        r.fieldCount = r.rows.isEmpty() ? 1 : int(r.rows.first().size());
        r.serverInfo = QStringLiteral("fake 1.0");
        r.clientInfo = QStringLiteral("client 2.0");
        // Echoes the requested host, so the window's host field proves which address was sent:
        // db.example comes back as "db.example via TCP/IP".
        r.hostInfo = request.host + QStringLiteral(" via TCP/IP");
        return r;
    }
};

// Member order matters: server must be built before the initializer of before installs it. The
// destructor puts the old connector back while the base's main window still exists.
struct FakeSession : AdminWindowSession {
    std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();
    std::shared_ptr<platform::MySQLConnector> before = platform::setMySQLConnector(server);
    ~FakeSession() { platform::setMySQLConnector(before); }
};

// A failed QVERIFY in here leaves only this helper. The calling test is marked as failed but runs
// on.
void writeKey(const QList<std::pair<QString, QString>> &values)
{
    platform::Registry reg(platform::RegRoot::CurrentUser);
    QVERIFY(reg.openKey(kKey, true));
    for (const auto &[name, value] : values)
        reg.writeString(name, value);
}

QString regString(const QString &name)
{
    platform::Registry reg(platform::RegRoot::CurrentUser);
    QString value;
    if (!reg.openKeyReadOnly(kKey) || reg.tryReadString(name, value) != platform::RegRead::Ok)
        return QStringLiteral("<none>");
    return value;
}

}  // namespace

class TestMySQLAdminFunctions : public QObject {
    Q_OBJECT
private slots:
    void statements()
    {
        QCOMPARE(tools::polecenieBazDanych(), QStringLiteral("show databases"));
        QCOMPARE(tools::polecenieTabel(), QStringLiteral("show tables"));
        // A name is wrapped in backquotes and each backquote inside it is doubled, so x`y z
        // becomes `x``y z`.
        const QString name = QStringLiteral("x`y z");
        QCOMPARE(tools::polecenieOpisu(name), QStringLiteral("describe `x``y z`"));
        QCOMPARE(tools::polecenieUsunieciaTabeli(name), QStringLiteral("drop table `x``y z`"));
        // The semicolon and the second statement stay inside the quoted name, which leaves a
        // single drop statement.
        QCOMPARE(tools::polecenieUsunieciaBazy(QStringLiteral("a`; drop database mysql")),
                 QStringLiteral("drop database `a``; drop database mysql`"));
        QCOMPARE(tools::polecenieUtworzeniaBazy(QStringLiteral("a b`c")), QStringLiteral("create database `a b``c`"));
    }

    // The expected width is the larger of the current width and 8 per character. At 64, 8
    // characters need 64 and change nothing, while 9 need 72. After 320, a text of 12 needs only
    // 96, so 320 stays.
    void columnWidthOnlyGrows_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("grown");
        QTest::newRow("short") << 64 << 3 << 64;
        QTest::newRow("exactly the width") << 64 << 8 << 64;
        QTest::newRow("one more") << 64 << 9 << 72;
        QTest::newRow("long") << 64 << 40 << 320;
        QTest::newRow("after a long one") << 320 << 12 << 320;
        QTest::newRow("empty") << 64 << 0 << 64;
    }
    void columnWidthOnlyGrows()
    {
        QFETCH(int, width);
        QFETCH(int, length);
        QFETCH(int, grown);
        QCOMPARE(tools::szerokoscKolumny(width, length), grown);
    }

    // Each value is read on its own: a port that is not a number leaves the port alone and the
    // user and password are still read.
    void storedValuesAreReadEachOnItsOwn_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("expected");
        // 3307 is the port the record holds before reading, so seeing it again means the stored
        // text was passed over.
        QTest::newRow("empty") << "" << 3307;
        QTest::newRow("not a number") << "abc" << 3307;
        QTest::newRow("a number") << "3310" << 3310;
    }
    void storedValuesAreReadEachOnItsOwn()
    {
        QFETCH(QString, port);
        QFETCH(int, expected);
        vtest::TestEnvironment env;
        auto secrets = std::make_shared<platform::MemorySecretStore>();
        auto previous = platform::setSecrets(secrets);
        // The password lies only in the secret store and the other three values only in the
        // registry, so one call has to gather from both.
        QVERIFY(secrets->write(kSecret, QStringLiteral("tajne")));
        writeKey({{"Serwer", "db.example"}, {"Port", port}, {"Uzytkownik", "anna"}});
        // Each starting value differs from the stored one, otherwise a value that was never read
        // would go unnoticed.
        tools::LogowanieMySQL l{QStringLiteral("127.0.0.1"), 3307, QStringLiteral("root"), QString()};
        tools::wczytajLogowanieMySQL(platform::RegRoot::CurrentUser, l);
        // The old store goes back before the comparisons, because a failed QCOMPARE returns at
        // once and would leave this test's store installed for the next ones.
        platform::setSecrets(previous);
        QCOMPARE(l.serwer, QStringLiteral("db.example"));
        QCOMPARE(l.port, expected);
        QCOMPARE(l.uzytkownik, QStringLiteral("anna"));
        QCOMPARE(l.haslo, QStringLiteral("tajne"));
    }

    void firstUseCreatesTheKeyAndKeepsTheDefaults()
    {
        vtest::TestEnvironment env;
        auto secrets = std::make_shared<platform::MemorySecretStore>();
        auto previous = platform::setSecrets(secrets);
        tools::LogowanieMySQL l{QStringLiteral("127.0.0.1"), 0, QStringLiteral("root"), QString()};
        tools::wczytajLogowanieMySQL(platform::RegRoot::CurrentUser, l);
        platform::setSecrets(previous);
        QVERIFY(platform::Registry(platform::RegRoot::CurrentUser).keyExists(kKey));
        QCOMPARE(l.serwer, QString());
        QCOMPARE(l.port, 0);
        QCOMPARE(l.uzytkownik, QStringLiteral("root"));
        QCOMPARE(l.haslo, QString());
    }

    // A password found as plain text in the registry is still returned to the caller, is written
    // to the secret store, and its registry value is blanked, not removed.
    void aPlainPasswordMovesToTheSecretStore()
    {
        vtest::TestEnvironment env;
        auto secrets = std::make_shared<platform::MemorySecretStore>();
        auto previous = platform::setSecrets(secrets);
        writeKey({{"Serwer", "h"}, {"Port", "3306"}, {"Uzytkownik", "u"}, {"Haslo", "jawne-haslo"}});
        tools::LogowanieMySQL l;
        tools::wczytajLogowanieMySQL(platform::RegRoot::CurrentUser, l);
        platform::setSecrets(previous);
        QCOMPARE(l.haslo, QStringLiteral("jawne-haslo"));
        QCOMPARE(secrets->read(kSecret).value_or(QString()), QStringLiteral("jawne-haslo"));
        QCOMPARE(regString("Haslo"), QString());
    }

    // Without a secret service the password is not kept anywhere, and the user is told once.
    void withoutASecretServiceThePasswordIsNotKept()
    {
        FakeSession s;
        s.secrets->dostepny = false;
        // The job only types the password. Closing the window afterwards is what tries to store it
        // and brings up the message.
        QVERIFY(s.work([&](TAdministruj &a) { a.Edit3->setText(QStringLiteral("tajne-haslo")); }));
        QCOMPARE(regString("Haslo"), QString());
        QCOMPARE(s.dialogs()->count("message"), 1);
        QCOMPARE(s.dialogs()->calls.last().text,
                 QStringLiteral("Nie działa żadna usługa przechowywania haseł: hasło nie zostało zapamiętane."));
        // The second opening starts with an empty password, since neither the registry nor the
        // store received it.
        QVERIFY(s.work([&](TAdministruj &a) { QCOMPARE(a.Edit3->text(), QString()); }));
    }

    void theConnectionEditsReachTheDataset()
    {
        FakeSession s;
        // Only these two statements have rows. Their texts must match what the window sends,
        // letter for letter.
        s.server->answers[QStringLiteral("show databases")] = {{"alfa"}, {"beta"}};
        s.server->answers[QStringLiteral("show tables")] = {{"t1"}};
        QVERIFY(s.work([&](TAdministruj &a) {
            QCOMPARE(a.Edit1->text(), QString());
            QCOMPARE(a.Edit5->text(), QStringLiteral("0"));
            QCOMPARE(a.Edit2->text(), QStringLiteral("root"));
            a.Edit1->setText(QStringLiteral("db.example"));
            a.Edit5->clear();
            // Typed key by key, because setText would bypass the handling of single keys. The
            // letter and the minus are dropped, so 33a0-6 leaves 3306.
            vtest::typeKeys(a.Edit5, QStringLiteral("33a0-6"));
            QCOMPARE(a.Edit5->text(), QStringLiteral("3306"));
            a.Edit2->setText(QStringLiteral("anna"));
            a.Edit3->setText(QStringLiteral("tajne"));
            vtest::click(a.BitBtn1);
            QCOMPARE(items(a.ListBox1), (QStringList{"alfa", "beta"}));
            QCOMPARE(a.Edit6->text(), QStringLiteral("fake 1.0"));
            QCOMPARE(a.Edit7->text(), QStringLiteral("client 2.0"));
            QCOMPARE(a.Edit8->text(), QStringLiteral("db.example via TCP/IP"));
            vtest::click(a.BitBtn1);  // disconnect
            a.Edit5->clear();  // an empty port leaves the port as it was
            vtest::click(a.BitBtn1);
            // The double click makes beta the current database, which the third request must then
            // carry.
            QVERIFY(doubleClick(a.ListBox1, QStringLiteral("beta")));
            QCOMPARE(items(a.ListBox2), QStringList{"t1"});
        }));
        // Two connections and one table listing make three requests, so disconnecting sends
        // nothing.
        QCOMPARE(s.server->requests.size(), 3);
        const platform::MySQLRequest &first = s.server->requests.at(0);
        QCOMPARE(first.host, QStringLiteral("db.example"));
        QCOMPARE(first.port, 3306);
        QCOMPARE(first.user, QStringLiteral("anna"));
        QCOMPARE(first.password, QStringLiteral("tajne"));
        QCOMPARE(first.database, QString());
        QCOMPARE(first.timeoutSeconds, 10);
        // The second connection was made with the port edit empty and still uses 3306 from the
        // first.
        QCOMPARE(s.server->requests.at(1).port, 3306);
        QCOMPARE(s.server->requests.at(2).statement, QStringLiteral("show tables"));
        QCOMPARE(s.server->requests.at(2).database, QStringLiteral("beta"));
    }

    // The fake has no rows for any statement here. The connection still counts as made, so the
    // button offers to disconnect although there is nothing to list.
    void noDatabasesVisibleLeavesTheListDisabled()
    {
        FakeSession s;
        QVERIFY(s.work([&](TAdministruj &a) {
            vtest::click(a.BitBtn1);
            QCOMPARE(s.dialogs()->count("message"), 1);
            QCOMPARE(s.dialogs()->calls.last().text, QStringLiteral("Nie znaleziono żadnych baz danych."));
            QVERIFY(!a.ListBox1->isEnabled() && !a.Label11->isEnabled() && !a.Button1->isEnabled());
            QCOMPARE(a.BitBtn1->text(), QStringLiteral("Rozłącz..."));
        }));
    }

    void escapeClosesFromTheEditsAndTheGrid()
    {
        FakeSession s;
        for (const char *name : {"Edit1", "Edit5", "Tablica2"}) {
            bool closed = false;
            QVERIFY(s.work([&](TAdministruj &a) {
                auto *w = a.findChild<QWidget *>(QLatin1String(name));
                // The grid is disabled until a table is described, and a disabled widget takes no
                // key presses.
                w->setEnabled(true);
                vtest::pressKey(w, Qt::Key_Escape);
                // Recorded inside the job, because workAdminWindow presses Escape itself when the
                // window is still open afterwards and would hide a key that did nothing.
                closed = !a.isVisible();
            }));
            QVERIFY2(closed, name);
        }
    }

    // In English: the window's own section, with an entry for every captioned component.
    void englishSectionIsComplete()
    {
        vtest::TestEnvironment env;
        QList<QByteArray> lines;
        QVERIFY(platform::readLines(platform::readPath(QStringLiteral("Data\\English.lng")), lines, 1 << 24));
        QSet<QString> names;
        // The section's names are later looked up by lower-cased object name, so they have to be
        // in lower case here.
        for (const shell::TElement &e : shell::czytajSekcje(lines, QStringLiteral("administruj")))
            names.insert(e.Nazwa);
        // The language is stored before the main window is built. AdminWindowSession brings
        // environment and main window up together and leaves no moment in between, hence the setup
        // by hand.
        QVERIFY(shell::zapiszJezyk(platform::RegRoot::CurrentUser, QStringLiteral("Data\\English.lng")));
        vtest::DialogScript dialogs;
        auto previous = platform::setSecrets(std::make_shared<platform::MemorySecretStore>());
        TMGlowny window({QStringLiteral("vornik")});
        window.show();
        QVERIFY(vtest::startedUp(window));
        while (window.AktualnyDokument())
            QVERIFY(vtest::choose(window.OpcZamknij));
        // The three fixed texts sample a title, a label and a menu item. The loop then asks for an
        // entry for every named component with a caption, so a new button without a translation
        // fails here by name.
        QVERIFY(workAdminWindow(window, [&](TAdministruj &a) {
            QCOMPARE(a.windowTitle(), QStringLiteral("MySQL administration"));
            QCOMPARE(a.Label11->text(), QStringLiteral("Databases:"));
            QCOMPARE(a.Usutabel1->text(), QStringLiteral("Delete table..."));
            // The edits' texts are values, not captions.
            for (QObject *c : shell::skladnikiOkna(&a))
                if (!qobject_cast<QLineEdit *>(c) && !shell::podpisSkladnika(c).isEmpty() && !c->objectName().isEmpty())
                    QVERIFY2(names.contains(c->objectName().toLower()), qPrintable(c->objectName()));
        }));
        platform::setSecrets(previous);
    }
};

VORNIK_TEST_MAIN(TestMySQLAdminFunctions)
#include "tst_mysql_admin_functions.moc"

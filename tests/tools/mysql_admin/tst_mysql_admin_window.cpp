// The MySQL administration window against a MariaDB server of the test's own: connecting,
// listing, describing, creating and dropping with hostile names, and every failure shown.
#include "platform/mysql/mariadb_test_server.h"
#include "platform/registry/registry.h"
#include "support/live_processes.h"
#include "support/user_choice.h"
#include "tools/mysql_admin/admin_window_session.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Drives the real administration window against a MariaDB server that is started once for the
// whole class, and skips the tests when that server is not available. Each test opens its own
// AdminWindowSession, queues the answers for the dialogs it expects, and does its work in a job
// that runs while the window is open. Results are read from the widgets, the recorded dialog
// calls, the registry and the secret store. Databases stay on the server between tests, and the
// last test stops it, so the order of the slots counts.
const QString kKey = QStringLiteral("Software\\Taskel\\Vornik5.0\\AdminMySQL");

// Three outcomes stay apart: no key, no such value, and a value that is there but blank. Comparing
// with an empty QString therefore asks for the last one.
QString regString(const QString &name)
{
    platform::Registry reg(platform::RegRoot::CurrentUser);
    if (!reg.openKeyReadOnly(kKey))
        return QStringLiteral("<no key>");
    QString value;
    return reg.tryReadString(name, value) == platform::RegRead::Ok ? value : QStringLiteral("<none>");
}

// Counts only message boxes whose text contains the fragment. Questions and input boxes are
// recorded in the same list and are passed over.
int messagesWith(const platform::ScriptedDialogs &d, const QString &text)
{
    int n = 0;
    for (const platform::DialogCall &c : d.calls)
        if (c.kind == QLatin1String("message") && c.text.contains(text))
            ++n;
    return n;
}

}  // namespace

class TestMySQLAdminWindow : public QObject {
    Q_OBJECT

    MariaDBTestServer server;
    // Stays false when the server is missing, and init() then skips every test.
    bool running = false;

    // Only fills in the edits and does not connect, so a test can change a field first or close
    // the window without connecting.
    void fill(TAdministruj &a, const QString &password = QLatin1String(MariaDBTestServer::kPassword))
    {
        a.Edit1->setText(QStringLiteral("127.0.0.1"));
        a.Edit5->setText(QString::number(server.port()));
        a.Edit2->setText(QLatin1String(MariaDBTestServer::kUser));
        a.Edit3->setText(password);
    }

    // The failure text is the status bar's, where the window puts the server's error. A failed
    // check leaves only this helper, and the calling job goes on.
    void connectWindow(TAdministruj &a)
    {
        fill(a);
        vtest::click(a.BitBtn1);
        QVERIFY2(a.ListBox1->count() > 0, qPrintable(statusText(a)));
    }

private slots:
    void initTestCase()
    {
        // An empty text means that nothing is missing. Returning early is not a failure: the tests
        // are reported as skipped, with this text as the reason.
        if (!MariaDBTestServer::missing().isEmpty())
            return;
        running = server.start();
        // A server that is present but does not start is a failure, and Qt Test then runs none of
        // the tests.
        QVERIFY2(running, "the MariaDB test server did not start");
    }

    void init()
    {
        if (!running)
            QSKIP(qPrintable(MariaDBTestServer::missing()));
    }

    void connectFillsTheInformationAndListsTheDatabases()
    {
        AdminWindowSession s;
        QVERIFY(s.work([&](TAdministruj &a) {
            QCOMPARE(statusText(a), QStringLiteral("Vornik"));
            // Before a connection the lists, the refresh button and the grid must not react.
            for (QWidget *w : {static_cast<QWidget *>(a.ListBox1), static_cast<QWidget *>(a.ListBox2),
                               static_cast<QWidget *>(a.Button1), static_cast<QWidget *>(a.Tablica2)})
                QVERIFY(!w->isEnabled());
            connectWindow(a);
            QVERIFY(a.Edit6->text().contains(QLatin1String("MariaDB")));
            // The fields show their texts from the start: the version's number, not its tail.
            for (QLineEdit *e : {a.Edit6, a.Edit7, a.Edit8}) {
                // A long text set into a line edit would leave the cursor at its end and scroll
                // the beginning out of view. The tool tip carries the whole text.
                QCOMPARE(e->cursorPosition(), 0);
                QCOMPARE(e->toolTip(), e->text());
            }
            // The part before the first hyphen: 1.2.3-MariaDB gives 1.2.3. It has to fit into the
            // field with 8 pixels to spare.
            const QString number = a.Edit6->text().section(QLatin1Char('-'), 0, 0);
            QVERIFY2(a.Edit6->fontMetrics().horizontalAdvance(number) < a.Edit6->width() - 8, qPrintable(number));
            QVERIFY(!a.Edit7->text().isEmpty());
            QVERIFY2(a.Edit8->text().contains(QLatin1String("127.0.0.1")), qPrintable(a.Edit8->text()));
            QVERIFY(items(a.ListBox1).contains(QStringLiteral("information_schema")));
            QVERIFY(a.ListBox1->isEnabled() && a.Button1->isEnabled());
            QCOMPARE(a.BitBtn1->text(), QStringLiteral("Rozłącz..."));
            // The edits are locked while connected, so what they show is what the connection was
            // made with.
            QVERIFY(!a.Edit1->isEnabled() && !a.Edit3->isEnabled());
            QCOMPARE(statusText(a), QStringLiteral("Operacja została zakończona."));
            QVERIFY(a.cursor().shape() == Qt::ArrowCursor);
            vtest::click(a.BitBtn1);  // "Rozłącz..."
            QVERIFY(a.Edit1->isEnabled() && a.Edit2->isEnabled() && a.Edit3->isEnabled() && a.Edit5->isEnabled());
            QVERIFY(!a.ListBox1->isEnabled() && !a.Button1->isEnabled());
            QCOMPARE(a.BitBtn1->text(), QStringLiteral("Połącz..."));
        }));
    }

    // Names with blanks, backquotes and statement text reach the server as one name each.
    void hostileNamesAreCreatedListedDescribedAndDropped()
    {
        // The first two names hold a blank and a backquote. The third would end the quoted name
        // and drop the mysql database if its backquote were not doubled.
        const QString base = QStringLiteral("a b`c");
        const QString table = QStringLiteral("x`y z");
        const QString trap = QStringLiteral("d`; drop database mysql; --x");
        AdminWindowSession s;
        // The input boxes take the names in this order. The three Yes answers go to the drop of
        // the table and then of the two databases.
        s.dialogs()->inputs << base << trap;
        s.dialogs()->answers << platform::Answer::Yes << platform::Answer::Yes << platform::Answer::Yes;
        QVERIFY(s.work([&](TAdministruj &a) {
            connectWindow(a);
            choose(a.PopupMenu2, a.Utwrzbazdanych1);
            QVERIFY2(items(a.ListBox1).contains(base), qPrintable(items(a.ListBox1).join('|')));
            choose(a.PopupMenu2, a.Utwrzbazdanych1);
            QVERIFY(items(a.ListBox1).contains(trap));
            // Had the text inside the trap name run as a statement, mysql would be gone from the
            // list.
            QVERIFY(items(a.ListBox1).contains(QStringLiteral("mysql")));
            QCOMPARE(s.dialogs()->calls.at(0).caption, QStringLiteral("Nowa baza danych"));
            QCOMPARE(s.dialogs()->calls.at(0).text, QStringLiteral("Podaj nazwę nowej bazy danych:"));

            // The table is made behind the window's back, with the quoting written out by hand: `a
            // b``c` is the name a b`c. The window learns of it only when the double click below
            // reads the tables.
            QVERIFY(server.rootExec("CREATE TABLE `a b``c`.`x``y z` (`k``1` INT PRIMARY KEY, `opis` VARCHAR(30))"));
            QVERIFY(doubleClick(a.ListBox1, base));
            QCOMPARE(items(a.ListBox2), QStringList{table});
            QVERIFY(a.ListBox2->isEnabled());
            QVERIFY(doubleClick(a.ListBox2, table));
            // One row for each of the table's two columns.
            QCOMPARE(a.Tablica2->rowCount(), 2);
            QCOMPARE(a.Tablica2->columnCount(), 6);  // Field, Type, Null, Key, Default, Extra
            QCOMPARE(a.Tablica2->item(0, 0)->text(), QStringLiteral("k`1"));
            QCOMPARE(a.Tablica2->item(1, 0)->text(), QStringLiteral("opis"));
            QVERIFY(a.Tablica2->isEnabled());

            // The double click has left the table as the current item, and the menu acts on that
            // item.
            choose(a.PopupMenu1, a.Usutabel1);
            QCOMPARE(s.dialogs()->calls.last().kind, QStringLiteral("message"));  // slot 117
            QCOMPARE(s.dialogs()->calls.last().text, QStringLiteral("Brak tabel w bazie."));
            // The table was the last in its database, so the message about having no tables
            // follows the question, which is therefore the last call but one.
            const platform::DialogCall question = s.dialogs()->calls.at(s.dialogs()->calls.size() - 2);
            QCOMPARE(question.caption, QStringLiteral("Uwaga!"));
            QCOMPARE(question.text, QStringLiteral("Na pewno chcesz usunąć tabelę:") + table + "?");
            QVERIFY(a.ListBox2->count() == 0 && !a.ListBox2->isEnabled());

            for (const QString &name : {base, trap}) {
                // Looked up anew for each name, because dropping a database changes the list and
                // an item pointer kept from before might no longer be valid.
                a.ListBox1->setCurrentItem(a.ListBox1->findItems(name, Qt::MatchExactly).first());
                choose(a.PopupMenu2, a.Usubazdanych1);
                QVERIFY(!items(a.ListBox1).contains(name));
            }
            // Other databases remain, so no message follows and the question about the trap name
            // is the last call.
            QCOMPARE(s.dialogs()->calls.last().text, QStringLiteral("Na pewno chcesz usunąć bazę:") + trap + "?");
            QVERIFY(items(a.ListBox1).contains(QStringLiteral("mysql")));
        }));
    }

    void declinedQuestionsAndEmptySelectionsSendNothing()
    {
        AdminWindowSession s;
        // A single answer for the single question. No input is queued, which makes the input box
        // count as cancelled.
        s.dialogs()->answers << platform::Answer::No;
        QVERIFY(server.rootExec("CREATE DATABASE IF NOT EXISTS zostaje"));
        QVERIFY(s.work([&](TAdministruj &a) {
            connectWindow(a);
            a.ListBox1->clearSelection();
            // The menu is opened without choosing anything, because the state of its items is
            // checked while it is shown. With nothing selected, creating is still offered but
            // dropping is not.
            a.PopupMenu2->popup(QPoint(10, 10));
            QVERIFY(!a.Usubazdanych1->isEnabled());
            QVERIFY(a.Utwrzbazdanych1->isEnabled());
            a.PopupMenu2->hide();
            a.PopupMenu1->popup(QPoint(10, 10));
            QVERIFY(!a.Usutabel1->isEnabled());
            a.PopupMenu1->hide();
            a.ListBox1->setCurrentItem(a.ListBox1->findItems("zostaje", Qt::MatchExactly).first());
            choose(a.PopupMenu2, a.Usubazdanych1);  // answered No
            QVERIFY(items(a.ListBox1).contains(QStringLiteral("zostaje")));
            choose(a.PopupMenu2, a.Utwrzbazdanych1);  // the input box cancelled
            QCOMPARE(s.dialogs()->count("input"), 1);
            // The declined question is not recorded as a message, so zero means that neither
            // refusal led to an error or a notice.
            QCOMPARE(s.dialogs()->count("message"), 0);
        }));
    }

    // A name the server could not take is refused before anything is sent.
    void namesTheServerCannotTakeAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        // Only five characters long, so it is the zero character in the middle that gets it
        // refused. The other name is one character over the limit of 64.
        QTest::newRow("nul") << QString(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
        QTest::newRow("65 characters") << QString(65, QLatin1Char('n'));
    }
    void namesTheServerCannotTakeAreRefused()
    {
        QFETCH(QString, name);
        AdminWindowSession s;
        s.dialogs()->inputs << name;
        QVERIFY(s.work([&](TAdministruj &a) {
            connectWindow(a);
            // The list is compared as a whole, which also shows that no shortened name, such as
            // ab, was created.
            const QStringList before = items(a.ListBox1);
            choose(a.PopupMenu2, a.Utwrzbazdanych1);
            QCOMPARE(messagesWith(*s.dialogs().operator->(), QStringLiteral("64 znaki")), 1);
            QCOMPARE(items(a.ListBox1), before);
            // Still the text left by connecting: a refused name does not count as a failed
            // operation.
            QCOMPARE(statusText(a), QStringLiteral("Operacja została zakończona."));
        }));
    }

    // The name passes the window's own check, so the error comes from the server. It is shown both
    // in a message, after a sentence of the program's own, and in the status bar, and the list
    // stays usable.
    void creatingADatabaseThatExistsShowsTheServersError()
    {
        AdminWindowSession s;
        s.dialogs()->inputs << QStringLiteral("mysql");
        QVERIFY(s.work([&](TAdministruj &a) {
            connectWindow(a);
            choose(a.PopupMenu2, a.Utwrzbazdanych1);
            QCOMPARE(messagesWith(*s.dialogs().operator->(), QStringLiteral("database exists")), 1);
            QVERIFY2(statusText(a).contains(QLatin1String("database exists")), qPrintable(statusText(a)));
            QVERIFY(
                s.dialogs()->calls.last().text.startsWith(QString::fromUtf8("Serwer MySQL nie wykonał polecenia.\n")));
            QVERIFY(statusText(a) != QStringLiteral("Operacja została zakończona."));
            QVERIFY(a.cursor().shape() == Qt::ArrowCursor);
            QVERIFY(a.ListBox1->isEnabled());
        }));
    }

    void aWrongPasswordGivesTheEditsBack()
    {
        AdminWindowSession s;
        QVERIFY(s.work([&](TAdministruj &a) {
            fill(a, QStringLiteral("zle-haslo"));
            vtest::click(a.BitBtn1);
            QCOMPARE(s.dialogs()->count("message"), 1);
            QCOMPARE(s.dialogs()->calls.last().caption, QStringLiteral("Błąd!"));
            QVERIFY(s.dialogs()->calls.last().text.contains(QLatin1String("Access denied")));
            // The client library's own text comes after a sentence of the program's language.
            QVERIFY(s.dialogs()->calls.last().text.startsWith(
                QString::fromUtf8("Nie można połączyć się z serwerem MySQL.\n")));
            // The rejected password must not appear in what the user is shown.
            QVERIFY(!s.dialogs()->calls.last().text.contains(QLatin1String("zle-haslo")));
            QVERIFY(statusText(a).contains(QLatin1String("Access denied")));
            QVERIFY(a.cursor().shape() == Qt::ArrowCursor);
            QVERIFY(a.Edit1->isEnabled() && a.Edit2->isEnabled() && a.Edit3->isEnabled() && a.Edit5->isEnabled());
            QCOMPARE(a.BitBtn1->text(), QStringLiteral("Połącz..."));
            QVERIFY(!a.ListBox1->isEnabled() && !a.Button1->isEnabled());
            // The second try happens in the same window, so nothing from the failed one may stand
            // in the way.
            a.Edit3->setText(QLatin1String(MariaDBTestServer::kPassword));
            vtest::click(a.BitBtn1);  // the next try reads the edits again
            QVERIFY(a.ListBox1->count() > 0);
        }));
    }

    // Long values widen every column, and a later description with short ones keeps the width.
    void longValuesWidenTheColumnsForGood()
    {
        // Created before the window connects, so that the database is in the first listing. IF NOT
        // EXISTS lets the statements run again on a server that already has them.
        QVERIFY(server.rootExec("CREATE DATABASE IF NOT EXISTS szerokie"));
        QVERIFY(server.rootExec("CREATE TABLE IF NOT EXISTS szerokie.dlugie (kolumna_o_bardzo_dlugiej_nazwie_"
                                "numer_jeden INT DEFAULT 1, b VARCHAR(50) DEFAULT 'wartosc domyslna bardzo dluga "
                                "az do piecdziesieciu')"));
        QVERIFY(server.rootExec("CREATE TABLE IF NOT EXISTS szerokie.krotkie (a INT)"));
        AdminWindowSession s;
        QVERIFY(s.work([&](TAdministruj &a) {
            connectWindow(a);
            QCOMPARE(a.Tablica2->horizontalHeader()->defaultSectionSize(), 64);
            QVERIFY(doubleClick(a.ListBox1, QStringLiteral("szerokie")));
            QVERIFY(doubleClick(a.ListBox2, QStringLiteral("dlugie")));
            // The default value is the longest text at 50 characters, which gives 8 * 50 = 400.
            // The long column name has 43 and would need only 344.
            const int longest = 8 * int(QStringLiteral("wartosc domyslna bardzo dluga az do piecdziesieciu").size());
            QCOMPARE(a.Tablica2->horizontalHeader()->defaultSectionSize(), longest);
            // The width is shared: one long value widens all columns, not just its own.
            for (int c = 0; c < a.Tablica2->columnCount(); ++c)
                QCOMPARE(a.Tablica2->columnWidth(c), longest);
            // The row is as high as the font needs, but not below 16.
            QCOMPARE(a.Tablica2->rowHeight(0), std::max(16, QFontMetrics(a.Tablica2->font()).height()));
            QVERIFY(doubleClick(a.ListBox2, QStringLiteral("krotkie")));
            QCOMPARE(a.Tablica2->rowCount(), 1);
            QCOMPARE(a.Tablica2->item(0, 0)->text(), QStringLiteral("a"));
            // The short description would fit into far less, yet the columns stay at 400, because
            // the width does not shrink between tables.
            for (int c = 0; c < a.Tablica2->columnCount(); ++c)
                QCOMPARE(a.Tablica2->columnWidth(c), longest);
        }));
    }

    void closeAndReopenReadsTheConnectionBack()
    {
        AdminWindowSession s;
        QVERIFY(s.work([&](TAdministruj &a) {
            fill(a);
            // Not the server's real user, and no connection is made: closing the window is enough
            // to store the edits.
            a.Edit2->setText(QStringLiteral("ktos"));
        }));
        QCOMPARE(regString("Serwer"), QStringLiteral("127.0.0.1"));
        QCOMPARE(regString("Port"), QString::number(server.port()));
        QCOMPARE(regString("Uzytkownik"), QStringLiteral("ktos"));
        // The value exists but is blank, and the password itself is in the secret store.
        QCOMPARE(regString("Haslo"), QString());
        QCOMPARE(s.secrets->read(QStringLiteral("AdminMySQL\\Haslo")).value_or(QString()),
                 QLatin1String(MariaDBTestServer::kPassword));
        QVERIFY(s.work([&](TAdministruj &a) {
            QCOMPARE(a.Edit1->text(), QStringLiteral("127.0.0.1"));
            QCOMPARE(a.Edit5->text(), QString::number(server.port()));
            QCOMPARE(a.Edit2->text(), QStringLiteral("ktos"));
            QCOMPARE(a.Edit3->text(), QLatin1String(MariaDBTestServer::kPassword));
            QCOMPARE(a.Edit3->echoMode(), QLineEdit::Password);
            // Closing with an empty password removes the stored secret, so the read below finds no
            // entry at all, not an empty one.
            a.Edit3->clear();
        }));
        QVERIFY(!s.secrets->read(QStringLiteral("AdminMySQL\\Haslo")));
        // The whole registry file is searched, as the password could have been written under some
        // other name than Haslo.
        const QByteArray everything = vtest::fileBytes(s.shown.env().registryFolder() + "/HKEY_CURRENT_USER.reg");
        QVERIFY(!everything.contains(MariaDBTestServer::kPassword));
    }

    // Last: the server goes away under a connected window.
    void aStoppedServerGivesAnErrorOnRefresh()
    {
        AdminWindowSession s;
        QVERIFY(s.work([&](TAdministruj &a) {
            connectWindow(a);
            server.stop();
            QElapsedTimer clock;
            clock.start();
            vtest::click(a.Button1);
            // In milliseconds. A request carries a timeout of 10 seconds, so the window may use
            // that up and has two more to report the error.
            QVERIFY2(clock.elapsed() < 12000, qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(s.dialogs()->count("message"), 1);
            QVERIFY2(statusText(a).contains(QLatin1String("connect")), qPrintable(statusText(a)));
            QVERIFY(a.cursor().shape() == Qt::ArrowCursor);
            // Refreshing stays possible after the failure, so the user can try again once the
            // server is back.
            QVERIFY(a.Button1->isEnabled());
        }));
    }

    // Runs after the last test has already stopped the server, and also when it was never started,
    // so stop() has to cope with both.
    void cleanupTestCase() { server.stop(); }
};

VORNIK_TEST_MAIN(TestMySQLAdminWindow)
#include "tst_mysql_admin_window.moc"

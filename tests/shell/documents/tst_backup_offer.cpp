// A backup copy that an end left with text its document's file lacks (a crash, SIGTERM, a lost
// display: here the window goes without its close) is offered at the next start, whether or
// not the document is reopened, untitled ones too: taken, its text goes into the document,
// modified; refused, it is kept under a dated name and not offered again. A copy whose changes
// were saved or thrown away at the close is not offered. The session list is kept current, so
// a crash reopens the documents too.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "shell/documents/open_files_list.h"
#include "shell/documents/pending_backups.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"
#include "shell/timer/timer_controller.h"
#include "support/dialog_script.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <memory>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

QStringList copies(const vtest::TestEnvironment &env)
{
    return QDir(env.userFolder() + "/Kopia").entryList(QDir::Files);
}

bool listed(const QString &document)
{
    for (const shell::PendingBackup &e : shell::readPendingBackups())
        if (e.document == document)
            return true;
    return false;
}

// A window on screen with its timer running and a backup period of three ticks.
std::unique_ptr<TMGlowny> startWindow()
{
    auto window = std::make_unique<TMGlowny>(QStringList{});
    window->ustawienia().Konf_CzasKopia = 3;
    vtest::showStarted(*window);  // brought out by its first tick, the tray icon shown
    return window;
}

// Typed at the start of the current document, as a user types, and kept by its copy.
void typeAndWaitForTheCopy(TMGlowny &window, const QString &text)
{
    window.activateWindow();
    window.AktualnyEdytor()->setFocus();
    QVERIFY(QApplication::focusWidget());
    QTest::keyClicks(QApplication::focusWidget(), text);
    QVERIFY(window.AktualnyDokument()->Modyfikowany);
    QTRY_VERIFY(listed(window.AktualnyDokument()->NazwaPliku));
}

// A run that types into `page` (a new untitled one when empty), keeps its copy and ends
// without its close, as a crash does.
void crashAfterTyping(const QString &page, const QString &text)
{
    std::unique_ptr<TMGlowny> crashed = startWindow();
    if (page.isEmpty())
        QVERIFY(vtest::choose(crashed->OpcNowy));
    else
        crashed->PrzejdzDoDokumentu(page, true);
    typeAndWaitForTheCopy(*crashed, text);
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
        crashAfterTyping(page, "zmiana");
        QCOMPARE(shell::readOpenFiles(), QStringList{page});
        dialogs->answers << (take ? platform::Answer::Yes : platform::Answer::No);
        std::unique_ptr<TMGlowny> window = startWindow();
        QCOMPARE(dialogs->count("question"), 1);
        TEdytor *doc = window->AktualnyDokument();
        QVERIFY(doc);
        QCOMPARE(doc->NazwaPliku, page);
        QCOMPARE(doc->Modyfikowany, take);
        QCOMPARE(readAll(page), QByteArray("<p>z dysku\r\n"));
        if (take) {
            QCOMPARE(doc->Edytor->text(), QByteArray("zmiana<p>z dysku\r\n"));
            QVERIFY(listed(page));  // the copy is the document's again
        } else {
            QCOMPARE(doc->Edytor->text(), QByteArray("<p>z dysku\r\n"));
            QCOMPARE(copies(env).size(), 1);
            QVERIFY2(copies(env).first().startsWith("a.html.2"), qPrintable(copies(env).first()));
            QCOMPARE(readAll(env.userFolder() + "/Kopia/" + copies(env).first()), QByteArray("zmiana<p>z dysku\r\n"));
            QVERIFY(!listed(page));
        }
        // Offered once: the next start asks only about what changed since.
        window.reset();
        std::unique_ptr<TMGlowny> next = startWindow();
        QCOMPARE(dialogs->count("question"), take ? 2 : 1);
    }

    // The copy is found without the session list: its document is opened for it.
    void aCopyIsOfferedEvenWhenItsDocumentIsNotReopened()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString page = env.write("site/b.html", "<p>\r\n");
        crashAfterTyping(page, "b");
        QVERIFY(shell::writeOpenFiles({}));
        dialogs->answers << platform::Answer::Yes;
        std::unique_ptr<TMGlowny> window = startWindow();
        QCOMPARE(dialogs->count("question"), 1);
        QCOMPARE(window->OtwarteDokumenty(), QStringList{page});
        QCOMPARE(window->AktualnyEdytor()->text(), QByteArray("b<p>\r\n"));
        QVERIFY(window->AktualnyDokument()->Modyfikowany);
    }

    void anUntitledDocumentsCopyIsOffered()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        crashAfterTyping(QString(), "bez pliku");
        dialogs->answers << platform::Answer::Yes;
        std::unique_ptr<TMGlowny> window = startWindow();
        QCOMPARE(dialogs->count("question"), 1);
        QVERIFY(dialogs->calls.first().text.startsWith("Kopia zapasowa nowego dokumentu"));
        QCOMPARE(window->IloscDokumentow(), 1);
        QCOMPARE(window->AktualnyEdytor()->text(), QByteArray("bez pliku\r\n"));
        QVERIFY(window->AktualnyDokument()->Modyfikowany);
    }

    // Saved, or thrown away with "Nie" at the close: the copy's changes are no one's to offer.
    void aCopyWhoseChangesWereSavedOrThrownAwayIsNotOffered_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("saved") << "saved";
        QTest::newRow("Nie at the close") << "Nie";
    }
    void aCopyWhoseChangesWereSavedOrThrownAwayIsNotOffered()
    {
        QFETCH(QString, how);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString page = env.write("site/c.html", "<p>\r\n");
        {
            std::unique_ptr<TMGlowny> window = startWindow();
            window->PrzejdzDoDokumentu(page, true);
            typeAndWaitForTheCopy(*window, "c");
            QTest::keyClicks(QApplication::focusWidget(), "d");  // the copy is older than what is saved
            if (how == "saved") {
                QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_S));
                QVERIFY(readAll(page).startsWith("cd<p>"));
                QTRY_VERIFY(!listed(page));
            } else {
                dialogs->answers << platform::Answer::No;
                QVERIFY(vtest::choose(window->Koniec1));
                QVERIFY(window->Zakonczony());
                QCOMPARE(readAll(page), QByteArray("<p>\r\n"));
                QVERIFY(!listed(page));
            }
        }
        QCOMPARE(shell::readOpenFiles(), QStringList{page});
        const qsizetype before = dialogs->count("question");
        std::unique_ptr<TMGlowny> window = startWindow();
        QCOMPARE(dialogs->count("question"), before);
        QVERIFY(!window->AktualnyDokument()->Modyfikowany);
    }

    // "openfiles.dat" follows the documents as they open, close and are renamed, so a crash
    // reopens the session; the final close keeps what was open when it began.
    void theSessionListFollowsTheOpenDocuments()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString a = env.write("a.html", "<p>a");
        const QString b = env.write("b.html", "<p>b");
        const QString c = env.file("c.html");
        std::unique_ptr<TMGlowny> window = startWindow();
        window->PrzejdzDoDokumentu(a, true);
        window->PrzejdzDoDokumentu(b, true);
        QCOMPARE(shell::readOpenFiles(), (QStringList{a, b}));
        QVERIFY(vtest::choose(window->OpcZamknij));
        QCOMPARE(shell::readOpenFiles(), QStringList{a});
        dialogs->saveResults << c;
        QVERIFY(vtest::choose(window->findChild<QAction *>("GMN68")));
        QTRY_COMPARE(shell::readOpenFiles(), QStringList{c});
        window->PrzejdzDoDokumentu(b, true);
        QVERIFY(vtest::choose(window->Koniec1));
        QVERIFY(window->Zakonczony());
        QCOMPARE(shell::readOpenFiles(), (QStringList{c, b}));
    }

    // A listed copy with its file's own text asks nothing.
    void aCopyLikeItsFileIsNotOffered()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString page = env.write("site/a.html", "<p>taka sama\r\n");
        QDir().mkpath(env.userFolder() + "/Kopia");
        const QString copy = env.userFolder() + "/Kopia/a.html";
        QVERIFY(QFile::copy(page, copy));
        QVERIFY(shell::writePendingBackups({{copy, page, 1}}));
        QVERIFY(shell::writeOpenFiles({page}));
        std::unique_ptr<TMGlowny> window = startWindow();
        QCOMPARE(dialogs->count("question"), 0);
        QVERIFY(!window->AktualnyDokument()->Modyfikowany);
        QVERIFY(shell::readPendingBackups().isEmpty());
    }
};

VORNIK_TEST_MAIN(TestBackupOffer)
#include "tst_backup_offer.moc"

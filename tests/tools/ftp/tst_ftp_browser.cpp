// The FTP browser, its connect dialog and the save-back on the real main window, against a
// real FTP server on 127.0.0.1, in active and passive mode.
#include "platform/editor/synedit.h"
#include "platform/ftp/ftp_paths.h"
#include "platform/ftp/ftp_test_server.h"
#include "platform/registry/registry.h"
#include "platform/secrets/secret_store.h"
#include "platform/system/program_folder.h"
#include "platform/text/text_lines.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/document_list.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/language/component_roles.h"
#include "shell/language/language_file.h"
#include "shell/language/language_loader.h"
#include "shell/saving/saving_controller.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/user_choice.h"
#include "tools/ftp/ftp_connect_dialog.h"
#include "tools/ftp/ftp_controller.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QEventLoop>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace {

// The tests open this key directly, so they check what was really stored and not only what a
// dialog shows.
const QString kFtpKey = QStringLiteral("Software\\Taskel\\Vornik5.0\\FTP");

// The tree every test starts from.
void seed(const FtpTestServer &server)
{
    // The five bytes of "hello" are what the size column must show as "5" in the details test. The
    // index.htm in both sub and other lets one test open two documents with the same name.
    server.write("a.txt", "hello");
    server.write("sub/index.htm", "<p>sub</p>");
    server.write("sub/inner.txt", "inner");
    server.write("other/index.htm", "<p>other</p>");
}

// Reads the model and not a view, so the answer is the same whether the list or the details view
// is showing. The order is the model's row order.
QStringList names(tools::TOtwieranieFTP &b)
{
    QStringList out;
    for (int i = 0; i < b.modelListy->rowCount(); ++i)
        out << b.modelListy->item(i)->text();
    return out;
}

// Gives the column 0 index of the first entry with that text, or an invalid index when there is
// none. A caller that needs a position on screen must check isValid first, as into does.
QModelIndex row(tools::TOtwieranieFTP &b, const QString &name)
{
    for (int i = 0; i < b.modelListy->rowCount(); ++i)
        if (b.modelListy->item(i)->text() == name)
            return b.modelListy->index(i, 0);
    return {};
}

// Replaces the whole selection: the Select flag only adds, so the old one has to be cleared first,
// and then several names can be selected together.
void select(tools::TOtwieranieFTP &b, const QStringList &items)
{
    b.MFtpListView1->selectionModel()->clearSelection();
    for (const QString &name : items)
        b.MFtpListView1->selectionModel()->select(row(b, name), QItemSelectionModel::Select);
}

// "<no key>" sets a key that was never created apart from a missing value, which gives an empty
// string. A comparison with QString() therefore also proves that the key exists. A value written
// as a bool reads as empty here too, so use readBool for those.
QString regString(const QString &name)
{
    platform::Registry reg(platform::RegRoot::LocalMachine);
    if (!reg.openKeyReadOnly(kFtpKey))
        return "<no key>";
    QString value;
    reg.tryReadString(name, value);
    return value;
}

// One running program with its own secret store and FTP server. Members are built in the order
// they are declared, and that order matters: the window must exist before its controller can be
// looked up, and the store before it can be installed. A test calls start or startIn first;
// browser stays null until open has run.
struct Session {
    vtest::ShownMainWindow shown;
    std::shared_ptr<platform::MemorySecretStore> secrets = std::make_shared<platform::MemorySecretStore>();
    // Installs the test's store as a side effect of the initialiser and keeps the one it replaced
    // for the destructor.
    std::shared_ptr<platform::SecretStore> previous = platform::setSecrets(secrets);
    FtpTestServer server;
    tools::FtpController *ftp = shown.window().findChild<tools::FtpController *>();
    tools::TOtwieranieFTP *browser = nullptr;

    // This body runs before the members are destroyed, so the earlier store is back before the
    // window goes away. It also removes a store that a test installed itself in place of secrets.
    ~Session() { platform::setSecrets(previous); }
    TMGlowny &window() { return shown.window(); }

    // Only brings up the server and its files; nothing is connected yet. False means that the
    // server did not start or that the window has no FTP controller.
    bool start()
    {
        if (!server.start(shown.env().file("server"))) {
            qWarning("the FTP server did not start");
            return false;
        }
        seed(server);
        return ftp != nullptr;
    }

    // Started, connected, in the folder.
    bool startIn(const QString &folder)
    {
        if (!start())
            return false;
        open(false);
        into(folder);
        // open and into return nothing, and a failed QVERIFY leaves only the function it stands
        // in. Asking the test framework is how their failure reaches the caller.
        return !QTest::currentTestFailed();
    }

    // "Otwórz z FTP", then "Łączenie..." filled in and confirmed.
    void open(bool passive, const QString &password = FtpTestServer::kPassword, bool keep = true)
    {
        ftp->Action12->trigger();
        browser = ftp->przegladarka();
        QVERIFY(browser);
        QTRY_VERIFY(browser->isVisible());
        // Must be queued before ToolButton1 is clicked: that click opens a modal dialog and does
        // not return until it closes, so the filling in has to run from the dialog's own event
        // loop. The arguments are captured by value because the lambda runs later.
        QTimer::singleShot(0, [this, passive, password, keep] {
            auto *d = qobject_cast<tools::TFTPPolaczZ *>(QApplication::activeModalWidget());
            if (!d)
                return;
            d->Edit1->setText(QStringLiteral("127.0.0.1:%1").arg(server.port()));
            d->CheckBox1->setChecked(false);
            d->Edit3->setText(FtpTestServer::kUser);
            d->Edit4->setText(password);
            d->CheckBox2->setChecked(keep);
            d->CheckBox3->setChecked(passive);
            d->Button1->click();
        });
        browser->ToolButton1->click();
        // The listing arrives after the click has returned. "sub" is in the seeded top folder, so
        // its name shows that the list has been filled.
        QTRY_VERIFY(names(*browser).contains("sub"));
    }

    // Enters a folder with a single left click, as a user would. It works from the top folder
    // only, because the path waited for is "/" + folder + "/", for example "/sub/"; from
    // elsewhere, go up with ToolButton8 first. It then waits until the client is idle, so that the
    // next command does not meet one still running.
    void into(const QString &folder)
    {
        const QModelIndex i = row(*browser, folder);
        QVERIFY(i.isValid());
        select(*browser, {folder});
        QTest::mouseClick(browser->MFtpListView1->viewport(), Qt::LeftButton, {},
                          browser->MFtpListView1->visualRect(i).center());
        QTRY_COMPARE(browser->MFtp1.currentFolder(), "/" + folder + "/");
        QTRY_VERIFY(!browser->MFtp1.busy());
    }

    // Opens a file of the current folder through "Open file"; the new document.
    TEdytor *openFile(const QString &name)
    {
        // The count taken before the download is what reveals the new document: the wait ends once
        // the list has grown. The browser's timer tick is run by hand between the selection and
        // the trigger, so the test does not depend on when the timer fires.
        const int before = window().dokumenty().lista().IloscDokumentow();
        select(*browser, {name});
        browser->Timer1Timer();
        browser->Openfile1->trigger();
        // Null means that no document appeared within 15 seconds. A test that expects a refused
        // download gets its null this way and waits the full time.
        if (!QTest::qWaitFor([&] { return window().dokumenty().lista().IloscDokumentow() > before; }, 15000))
            return nullptr;
        return window().aktualnyDokument();
    }

    // "Zapisz" on the current document, then waits for the upload to end.
    void save()
    {
        // A question asked while saving is answered from the scripted dialogs, so a test has to
        // queue its answers before calling this. The wait ends when no upload is running, whether
        // it succeeded or failed; the caller must check which.
        window().zapisywanie().OpcZapisz->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!window().wysylanieTrwa(), 30000);
    }
};

}  // namespace

// The tests work the real windows and then look for the outcome outside them: in the server's
// files, the registry, the secret store and the document's own flags.
class TestFtpBrowser : public QObject {
    Q_OBJECT

private slots:
    void browse_data()
    {
        QTest::addColumn<bool>("passive");
        QTest::newRow("active") << false;
        QTest::newRow("passive") << true;
    }
    void browse()
    {
        QFETCH(bool, passive);
        Session s;
        QVERIFY(s.start());
        s.open(passive);
        QCOMPARE(s.browser->MFtp1.passive(), passive);
        QVERIFY(names(*s.browser).contains("a.txt"));
        s.into("sub");
        QTRY_VERIFY(names(*s.browser).contains("inner.txt"));
        s.browser->Timer1Timer();
        // Goes back up to the parent folder; a.txt exists only at the top, so seeing it again
        // proves the move.
        s.browser->ToolButton8->click();
        QTRY_VERIFY(names(*s.browser).contains("a.txt"));
        // A second "Otwórz z FTP" leaves the open browser as it is.
        tools::TOtwieranieFTP *first = s.browser;
        s.ftp->Action12->trigger();
        QCOMPARE(s.ftp->przegladarka(), first);
        // While it is open, the main window does not take the focus back to its document.
        {
            TSynEdit *dokument = vtest::editorWith(s.window(), "x");
            // The focus is taken away first, so that if UstawFocus gave it to the document, the
            // check below would see it.
            dokument->clearFocus();
            s.window().UstawFocus();
            QVERIFY(s.window().focusWidget() != dokument);
        }
        // The choices are kept, the password not in the registry.
        QCOMPARE(regString("Passive").isEmpty(), true);
        platform::Registry reg(platform::RegRoot::LocalMachine);
        QVERIFY(reg.openKeyReadOnly(kFtpKey));
        QCOMPARE(reg.readBool("Passive"), passive);
        QCOMPARE(regString("Pass"), QString());
        QCOMPARE(s.secrets->read("FTP\\Pass"), std::optional<QString>(FtpTestServer::kPassword));
    }

    // Shares the active and passive rows, so a row added to browse_data also runs here.
    void openEditSave_data() { browse_data(); }
    void openEditSave()
    {
        QFETCH(bool, passive);
        Session s;
        QVERIFY(s.start());
        s.open(passive);
        s.into("sub");
        TEdytor *doc = s.openFile("index.htm");
        QVERIFY(doc);
        QCOMPARE(doc->NazwaPliku, QString("index.htm"));
        // FTPSciezka holds the server, port and folder up to the last slash, without the file
        // name; the status bar check below therefore appends "index.htm" itself.
        QVERIFY(doc->FTPSciezka.endsWith(":" + QString::number(s.server.port()) + "/sub/"));
        QCOMPARE(doc->Edytor->text(), QString("<p>sub</p>"));
        QVERIFY(!doc->Modyfikowany);
        s.window().UstawStatus();
        QVERIFY(s.window().pasekStatusu()->panelText(7).contains(doc->FTPSciezka + "index.htm"));
        doc->Edytor->setText("<p>new</p>");
        s.shown.dialogs()->answers = {platform::Answer::Yes};  // overwrite
        s.save();
        // Saving ends the last line: the 10 characters of "<p>new</p>" reach the server as 12
        // bytes, with CR LF added.
        QTRY_COMPARE(s.server.read("sub/index.htm"), QByteArray("<p>new</p>\r\n"));
        QVERIFY(!doc->Modyfikowany);
        QVERIFY(!doc->NieWyslany);
    }

    void fileExists_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("written");
        // The answer travels through the table as an int and is cast back to platform::Answer in
        // the test.
        QTest::newRow("yes") << int(platform::Answer::Yes) << true;
        QTest::newRow("no") << int(platform::Answer::No) << false;
        QTest::newRow("cancel") << int(platform::Answer::Cancel) << false;
    }
    void fileExists()
    {
        QFETCH(int, answer);
        QFETCH(bool, written);
        Session s;
        QVERIFY(s.startIn("sub"));
        TEdytor *doc = s.openFile("index.htm");
        QVERIFY(doc);
        doc->Edytor->setText("<p>edited</p>");
        s.shown.dialogs()->answers = {platform::Answer(answer)};
        s.save();
        QCOMPARE(s.shown.dialogs()->count("question"), 1);
        QVERIFY(s.shown.dialogs()->calls.last().text.startsWith("\"index.htm\" "));
        // The seeded file has no line end and a saved one gains CR LF, so after "no" or "cancel"
        // the exact bytes show that nothing was uploaded.
        QTRY_COMPARE(s.server.read("sub/index.htm"),
                     written ? QByteArray("<p>edited</p>\r\n") : QByteArray("<p>sub</p>"));
        // A refused overwrite leaves both flags set, so the document still counts as changed and
        // as not sent.
        QCOMPARE(doc->Modyfikowany, !written);
        QCOMPARE(doc->NieWyslany, !written);
    }

    void wrongPasswordOnSave()
    {
        Session s;
        QVERIFY(s.startIn("sub"));
        TEdytor *doc = s.openFile("index.htm");
        QVERIFY(doc);
        // The save logs in with the password kept in the document, so changing it here makes the
        // upload fail although the browser connected with the right one.
        doc->FTPHaslo = "wrong";
        doc->Edytor->setText("<p>lost?</p>");
        s.save();
        QTRY_COMPARE(s.shown.dialogs()->count("message"), 1);
        const QString shown = s.shown.dialogs()->calls.last().text;
        QVERIFY(shown.contains("index.htm"));
        // The message names the file but must never show the password that was tried.
        QVERIFY(!shown.contains("wrong"));
        QVERIFY(doc->Modyfikowany);
        QCOMPARE(s.server.read("sub/index.htm"), QByteArray("<p>sub</p>"));
    }

    void serverGoneKeepsDocumentOpen()
    {
        Session s;
        QVERIFY(s.startIn("sub"));
        TEdytor *doc = s.openFile("index.htm");
        QVERIFY(doc);
        doc->Edytor->setText("<p>unsent</p>");
        s.browser->close();
        s.server.stop();
        // "Zamknij", "Yes" to saving: the upload fails and the document stays.
        s.shown.dialogs()->answers = {platform::Answer::Yes};
        QVERIFY(vtest::choose(s.window().OpcZamknij));
        QTRY_VERIFY(!s.window().wysylanieTrwa());
        // Asks the list for the document before its fields are read: only a document that is still
        // open may be dereferenced. Index 0 is the place of the only document.
        QCOMPARE(s.window().dokumenty().lista().indeks(doc), 0);
        QVERIFY(doc->Modyfikowany);
        QVERIFY(doc->NieWyslany);
        QVERIFY(s.shown.dialogs()->count("message") >= 1);
    }

    void downloadRefusedOpensNothing()
    {
        Session s;
        QVERIFY(s.startIn("sub"));
        // An old copy lies where the download would go, and the file leaves the server.
        const QString copy = platform::ftp::localCopyPath(s.browser->MFtp1.location(), "index.htm");
        QFile f(copy);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("stale");
        f.close();
        // Removed behind the browser's back, after the folder was listed, so the name can still be
        // selected and the download is really attempted.
        QVERIFY(QFile::remove(s.server.path("sub/index.htm")));
        QCOMPARE(s.openFile("index.htm"), nullptr);
        QCOMPARE(s.window().dokumenty().lista().IloscDokumentow(), 0);
        // The browser must leave its opening mode after the failure as well, or it would stay
        // waiting for a file that never comes.
        QTRY_COMPARE(s.browser->TrybOtwierania, 0);
        QVERIFY(s.shown.dialogs()->count("message") >= 1);
    }

    void twoIndexFilesSaveToTheirOwnFolders()
    {
        Session s;
        QVERIFY(s.startIn("sub"));
        TEdytor *first = s.openFile("index.htm");
        QVERIFY(first);
        s.browser->ToolButton8->click();
        QTRY_VERIFY(names(*s.browser).contains("other"));
        s.into("other");
        TEdytor *second = s.openFile("index.htm");
        QVERIFY(second && second != first);
        first->Edytor->setText("<p>one</p>");
        second->Edytor->setText("<p>two</p>");
        // One answer for each save, since both folders already hold an index.htm.
        s.shown.dialogs()->answers = {platform::Answer::Yes, platform::Answer::Yes};
        s.save();  // the current one: second
        QTabBar *tabs = s.window().Page->tabBar();
        // The tab's position is the document's index in the list, so the first document is made
        // current by a real click on its tab.
        QVERIFY(vtest::click(tabs, tabs->tabRect(s.window().dokumenty().lista().indeks(first)).center()));
        s.save();
        QTRY_COMPARE(s.server.read("sub/index.htm"), QByteArray("<p>one</p>\r\n"));
        QTRY_COMPARE(s.server.read("other/index.htm"), QByteArray("<p>two</p>\r\n"));
    }

    void dropMakeFolderDelete()
    {
        Session s;
        QVERIFY(s.start());
        s.open(false);
        const QString one = s.shown.env().file("local/one.txt");
        const QString two = s.shown.env().file("local/two.txt");
        QDir().mkpath(QFileInfo(one).absolutePath());
        for (const QString &p : {one, two}) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QFileInfo(p).fileName().toUtf8());
        }
        // The events only borrow this object, so it must outlive both of them and is deleted by
        // hand at the end.
        auto *mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(one), QUrl::fromLocalFile(two)});
        QWidget *viewport = s.browser->MFtpListView1->viewport();
        // A drop is preceded by a drag enter, as on a real desktop, and the list has to accept
        // that before files may be dropped on it.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &drop);
        // Each file contains its own name. The last one dropped is waited for; the first must then
        // be there already, because they are sent in order.
        QTRY_COMPARE(s.server.read("two.txt"), QByteArray("two.txt"));
        QCOMPARE(s.server.read("one.txt"), QByteArray("one.txt"));
        delete mime;

        s.browser->Timer1Timer();
        // The folder name is queued before the click, because the prompt is answered while the
        // click is still being handled.
        s.shown.dialogs()->inputs = {"made"};
        s.browser->ToolButton11->click();
        QTRY_VERIFY(QFileInfo(s.server.path("made")).isDir());
        QTRY_VERIFY(names(*s.browser).contains("made"));

        // Making the folder also refreshes the list, so the client must be idle before the
        // deletion starts.
        QTRY_VERIFY(!s.browser->MFtp1.busy());
        select(*s.browser, {"a.txt", "made"});
        s.browser->ToolButton6->click();
        QTRY_VERIFY(!QFileInfo::exists(s.server.path("made")));
        QTRY_VERIFY(!QFileInfo::exists(s.server.path("a.txt")));
    }

    void copyLocation()
    {
        Session s;
        QVERIFY(s.start());
        s.open(false);
        select(*s.browser, {"sub"});
        s.browser->CopyLocation1->trigger();
        // A folder's address ends with a slash and a file's does not, which the second half checks
        // with "/a.txt".
        QVERIFY(QApplication::clipboard()->text().endsWith(":" + QString::number(s.server.port()) + "/sub/"));
        select(*s.browser, {"a.txt"});
        s.browser->CopyLocation1->trigger();
        QVERIFY(QApplication::clipboard()->text().endsWith("/a.txt"));
    }

    void connectDialogRemembers()
    {
        Session s;
        QVERIFY(s.start());
        s.open(true);
        s.browser->close();
        // Reopened: the dialog shows what was stored, the password from the secret store.
        TMFtp client;
        // A new dialog on a client that never connected, so what it shows can come only from
        // storage. FormShow is called directly and does the loading without opening a window.
        tools::TFTPPolaczZ again(client, "anonymous@");
        again.FormShow();
        QVERIFY(again.CheckBox3->isChecked());
        QVERIFY(!again.CheckBox1->isChecked());
        QVERIFY(again.Edit3->isEnabled());
        QCOMPARE(again.Edit3->text(), QString(FtpTestServer::kUser));
        QCOMPARE(again.Edit4->text(), QString(FtpTestServer::kPassword));
    }

    void connectDialogOpensAtItsSizeAfterAKeptPassword()
    {
        // The desktop's secret store answers through the event loop.
        struct LateStore : platform::MemorySecretStore {
            int shownWhileRead = 0;  // reads while a connect dialog was on the screen
            std::optional<QString> read(const QString &key) override
            {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (qobject_cast<tools::TFTPPolaczZ *>(w) && w->isVisible())
                        ++shownWhileRead;
                // Imitates a slow answer: the nested loop lets pending events run, such as those
                // of a window being shown, while mouse and key events are held back. The zero
                // timer ends it on the next pass.
                QEventLoop loop;
                QTimer::singleShot(0, &loop, &QEventLoop::quit);
                loop.exec(QEventLoop::ExcludeUserInputEvents);
                return MemorySecretStore::read(key);
            }
        };
        Session s;
        const auto late = std::make_shared<LateStore>();
        // Takes the place of the session's store before anything is connected, so open saves the
        // password into this one.
        platform::setSecrets(late);
        QVERIFY(s.start());
        s.open(false);
        QTRY_VERIFY(s.browser->ToolButton2->isEnabled());
        QTest::mouseClick(s.browser->ToolButton2, Qt::LeftButton);
        QTRY_VERIFY(!s.browser->MFtp1.connected());
        // The dialog is opened twice, so a repeated opening has to pass the same checks as the
        // first.
        for (int opening = 0; opening < 2; ++opening) {
            QSize shown;
            QSize least;
            QString password;
            QTimer closer;
            // The click on ToolButton1 blocks while the modal dialog is open, so this timer looks
            // for the dialog every 10 ms from inside its loop. It stops itself once the dialog is
            // visible, before measuring and closing it, so it acts once per opening.
            QObject::connect(&closer, &QTimer::timeout, [&] {
                auto *d = qobject_cast<tools::TFTPPolaczZ *>(QApplication::activeModalWidget());
                if (!d || !d->isVisible())
                    return;
                closer.stop();
                shown = d->size();
                least = d->minimumSizeHint();
                password = d->Edit4->text();
                QTest::mouseClick(d->Button2, Qt::LeftButton);
            });
            closer.start(10);
            QTest::mouseClick(s.browser->ToolButton1, Qt::LeftButton);
            // If no dialog had been seen, both sizes would still be -1 by -1 and this would pass;
            // the password check after it is what proves that the dialog was open.
            QVERIFY2(shown.width() >= least.width() && shown.height() >= least.height(),
                     qPrintable(QString("%1x%2").arg(shown.width()).arg(shown.height())));
            QCOMPARE(password, QString(FtpTestServer::kPassword));
        }
        // Read before the window shows: a wait while it is being shown leaves it at the size
        // the window system saw first.
        QCOMPARE(late->shownWhileRead, 0);
    }

    void detailsViewShowsTheColumns()
    {
        Session s;
        QVERIFY(s.start());
        s.open(false);
        tools::TOtwieranieFTP &b = *s.browser;
        // The list's own menu, from a right click on it (through the window, which makes the
        // menu's event of it).
        const auto rightClick = [&b](QWidget *on, QPoint at) {
            QTest::mouseClick(b.windowHandle(), Qt::RightButton, {}, on->mapTo(&b, at));
        };
        rightClick(b.MFtpListView1->viewport(), QPoint(5, b.MFtpListView1->viewport()->height() - 5));
        QTRY_VERIFY(b.MenuListy->isVisible());
        QTest::mouseClick(b.MenuListy, Qt::LeftButton, {}, b.MenuListy->actionGeometry(b.Details1).center());
        QTRY_VERIFY(b.MFtpListView1Szczegoly->isVisible());
        QVERIFY(!b.MFtpListView1->isVisible());
        QVERIFY(b.Details1->isChecked());
        QStringList headers;
        for (int c = 0; c < b.modelListy->columnCount(); ++c)
            headers << b.modelListy->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, QStringList({"Nazwa", "Rozmiar", "Zmieniony", "Atrybuty"}));
        QVERIFY(!b.MFtpListView1Szczegoly->isHeaderHidden());
        const QModelIndex file = row(b, "a.txt");
        // The 5 is the length of the seeded "hello". A folder shows no size at all, as checked
        // below.
        QCOMPARE(file.siblingAtColumn(1).data().toString(), QString("5"));
        QVERIFY(!file.siblingAtColumn(2).data().toString().isEmpty());
        QCOMPARE(row(b, "sub").siblingAtColumn(1).data().toString(), QString());
        // A file picked in the columns opens; a folder clicked there is entered.
        QCOMPARE(b.zaznaczonePliki(), QStringList());
        // The click lands in the size column, not on the name, so it proves that the whole row is
        // selected and that the name is still found from it.
        QTest::mouseClick(b.MFtpListView1Szczegoly->viewport(), Qt::LeftButton, {},
                          b.MFtpListView1Szczegoly->visualRect(file.siblingAtColumn(1)).center());
        QCOMPARE(b.zaznaczonePliki(), QStringList({"a.txt"}));
        const QModelIndex sub = row(b, "sub");
        QTest::mouseClick(b.MFtpListView1Szczegoly->viewport(), Qt::LeftButton, {},
                          b.MFtpListView1Szczegoly->visualRect(sub).center());
        QTRY_COMPARE(b.MFtp1.currentFolder(), QString("/sub/"));
        QTRY_VERIFY(names(b).contains("inner.txt"));
        // Back to the list: the same entries there.
        rightClick(b.MFtpListView1Szczegoly->viewport(), QPoint(5, 30));
        QTRY_VERIFY(b.MenuListy->isVisible());
        QTest::mouseClick(b.MenuListy, Qt::LeftButton, {}, b.MenuListy->actionGeometry(b.List1).center());
        QTRY_VERIFY(b.MFtpListView1->isVisible());
        QVERIFY(!b.MFtpListView1Szczegoly->isVisible());
    }

    void passwordNotKept()
    {
        Session s;
        QVERIFY(s.start());
        s.open(false, FtpTestServer::kPassword, false);
        QCOMPARE(regString("Pass"), QString());
        // nullopt means that there is no entry at all, which is stricter than an empty password.
        QCOMPARE(s.secrets->read("FTP\\Pass"), std::nullopt);
        TMFtp client;
        tools::TFTPPolaczZ again(client, "anonymous@");
        again.FormShow();
        QCOMPARE(again.Edit4->text(), QString());
    }

    // A password left in the clear moves into the secret store; while no store can take it, it
    // stays where it is, never lost.
    void plainPasswordMovesToTheSecretStore_data()
    {
        QTest::addColumn<bool>("storeAnswers");
        QTest::newRow("a store") << true;
        QTest::newRow("no store") << false;
    }
    void plainPasswordMovesToTheSecretStore()
    {
        QFETCH(bool, storeAnswers);
        vtest::TestEnvironment env;
        auto store = std::make_shared<platform::MemorySecretStore>();
        // With false the store behaves as if no secret service were running, which is the second
        // row of the table.
        store->dostepny = storeAnswers;
        auto previous = platform::setSecrets(store);
        {
            platform::Registry reg(platform::RegRoot::LocalMachine);
            QVERIFY(reg.openKey(kFtpKey, true));
            reg.writeString("Pass", "plain-old");
            reg.writeBool("PassRem", true);
        }
        TMFtp client;
        tools::TFTPPolaczZ dialog(client, "anonymous@");
        // Loading the dialog is what moves the password: it is shown in both cases, but it leaves
        // the registry only when the store has taken it.
        dialog.FormShow();
        QCOMPARE(dialog.Edit4->text(), QString("plain-old"));
        QCOMPARE(regString("Pass"), storeAnswers ? QString() : QString("plain-old"));
        // Switched back on so that the store can be read. In the "no store" row it must turn out
        // empty, which shows that nothing was written while it was away.
        store->dostepny = true;
        QCOMPARE(store->read("FTP\\Pass"), storeAnswers ? std::optional<QString>("plain-old") : std::nullopt);
        platform::setSecrets(previous);
    }

    void noSecretServiceTellsTheUser()
    {
        Session s;
        // Must be set before open, because the password is handed to the store when the connect
        // dialog is confirmed.
        s.secrets->dostepny = false;
        QVERIFY(s.start());
        s.open(false);
        QCOMPARE(s.shown.dialogs()->count("message"), 1);
        // In the program's language, from the message table.
        QCOMPARE(s.shown.dialogs()->calls.last().text,
                 QString::fromUtf8("Nie działa żadna usługa przechowywania haseł: hasło nie zostało zapamiętane."));
        QCOMPARE(regString("Pass"), QString());
        // Failing to keep the password must not stop the connection itself.
        QVERIFY(s.browser->MFtp1.connected());
    }

    // Both windows have complete English sections and take them when shown.
    void englishSections()
    {
        vtest::TestEnvironment env;
        auto dialogs = std::make_shared<platform::ScriptedDialogs>();
        platform::setDialogs(dialogs);
        // The language has to be in the registry before the main window is built, which is why
        // this test does not use Session.
        QVERIFY(shell::zapiszJezyk(platform::RegRoot::CurrentUser, QStringLiteral("Data\\English.lng")));
        {
            TMGlowny window({QStringLiteral("vornik")});
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            auto *ftp = window.findChild<tools::FtpController *>();
            QVERIFY(ftp);
            QTRY_COMPARE(ftp->Action12->text(), QString("Open from FTP"));
            ftp->Action12->trigger();
            tools::TOtwieranieFTP *browser = ftp->przegladarka();
            QVERIFY(browser);
            QTRY_COMPARE(browser->windowTitle(), QString("Opening from FTP"));
            QCOMPARE(browser->ToolButton4->toolTip(), QString("Download..."));
            QCOMPARE(browser->SpeedButton2->text(), QString("&Cancel"));
            TMFtp client;
            tools::TFTPPolaczZ connect(client, "anonymous@");
            connect.show();
            QCOMPARE(connect.windowTitle(), QString("Connecting..."));
            QCOMPARE(connect.CheckBox3->text(), QString("Passive mode"));
            QList<QByteArray> lines;
            QVERIFY(platform::readLines(platform::readPath(QStringLiteral("Data\\English.lng")), lines, 1 << 24));
            for (QWidget *w : {static_cast<QWidget *>(browser), static_cast<QWidget *>(&connect)}) {
                QSet<QString> named;
                // A window's section is found by its object name in lower case, and the entries
                // are compared in lower case as well.
                for (const shell::TElement &e : shell::czytajSekcje(lines, w->objectName().toLower()))
                    named.insert(e.Nazwa);
                QStringList missing;
                for (const QObject *o : shell::skladnikiOkna(w))
                    if (!o->objectName().isEmpty() && !QStringLiteral("EMZ").contains(shell::kodKlasy(o))
                        && !shell::podpisSkladnika(o).isEmpty() && !named.contains(o->objectName().toLower()))
                        missing << o->objectName();
                QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
            }
            browser->close();
            window.OpcZamknijWszystkieExecute(nullptr);
        }
        // Reset only after the block above has ended, so the scripted dialogs still serve the
        // window while it closes its documents and is destroyed.
        platform::setDialogs(nullptr);
    }
};

VORNIK_TEST_MAIN(TestFtpBrowser)
#include "tst_ftp_browser.moc"

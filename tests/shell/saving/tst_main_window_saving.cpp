// Saving through the real main window: names, dialogs, code pages and line ends on disk, the
// preview copy, failures that change nothing, save as, save all and the FTP hand-over.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/ftp/ftp_paths.h"
#include "platform/services/dialogs.h"
#include "shell/documents/tedytor.h"
#include "shell/language/own_messages.h"
#include "shell/opening/opening_controller.h"
#include "shell/saving/saving_controller.h"
#include "shell/settings/settings_record.h"
#include "support/dialog_script.h"
#include "support/main_window_item.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTabWidget>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {

// The word "missing" stands for a file that cannot be opened, so a failed comparison tells an
// absent file from an empty one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// The messages shown so far.
QStringList messages(const platform::ScriptedDialogs &d)
{
    // The script records other kinds of dialog as well, so calls are filtered by kind; the texts
    // keep the order in which they were shown.
    QStringList texts;
    for (const platform::DialogCall &call : d.calls)
        if (call.kind == QLatin1String("message"))
            texts << call.text;
    return texts;
}

// Opens the file and replaces its text (the document is then modified).
TEdytor *openWith(TMGlowny &window, const QString &path, const QByteArray &text)
{
    // Only the editor's text changes here. The file keeps its old bytes until a save, which lets
    // the failure tests check that it was left alone.
    window.PrzejdzDoDokumentu(path, true);
    TEdytor *doc = window.AktualnyDokument();
    doc->Edytor->setText(text);
    return doc;
}

// The failure tests compare this wording in full, and as the sole entry of the message list, so a
// second message would fail them too.
const QString kSlot3 = QStringLiteral(
    "Błąd podczas zapisu do pliku. Sprawdź, czy dysk nie jest pełny lub zabezpieczony przed zapisem.");

}  // namespace

// Each test opens a real window on files in a fresh folder, changes the editor's text, saves
// through Zapisz_plik or a menu item, and then checks both the bytes on disk and the document's
// own fields. Dialog answers are queued beforehand; a save dialog without one counts as cancelled.
class TestMainWindowSaving : public QObject {
    Q_OBJECT
private:
    // Held as optionals so that init() can build both anew for each test and cleanup() can destroy
    // them in a chosen order; the accessors below are valid only between the two.
    std::optional<vtest::TestEnvironment> m_env;
    std::optional<vtest::DialogScript> m_dialogs;
    vtest::TestEnvironment &env() { return *m_env; }
    platform::ScriptedDialogs &dialogs() { return *m_dialogs->operator->(); }

private slots:
    void init()
    {
        m_env.emplace();
        m_dialogs.emplace();
    }
    void cleanup()
    {
        // The reverse of the order in init(): the dialogs go before the environment they were
        // created in.
        m_dialogs.reset();
        m_env.reset();
    }

    void lineEndsBothWays()
    {
        const QString path = env().write("a/page.txt", "old\r\n");
        TMGlowny window({});
        TEdytor *doc = openWith(window, path, "a\r\nb");
        // With the setting off, lines end in a bare \n. The editor's "a\r\nb" becomes "a\nb\n":
        // the pair is reduced and the unfinished last line gets an end of its own.
        window.ustawienia().Konf_ZapiszDOSLinux = false;
        QVERIFY(window.Zapisz_plik(path));
        QCOMPARE(readAll(path), QByteArray("a\nb\n"));
        QVERIFY(!doc->Modyfikowany);
        // The document must remember the time of the file just written, not that of the one it
        // loaded.
        QCOMPARE(doc->CzasPliku, QFileInfo(path).lastModified());

        // This text already ends with a line end, so the expected bytes have no extra empty line;
        // each \n turns into \r\n.
        doc->Edytor->setText("x\ny\n");
        window.ustawienia().Konf_ZapiszDOSLinux = true;
        QVERIFY(window.Zapisz_plik(path));
        QCOMPARE(readAll(path), QByteArray("x\r\ny\r\n"));
        QCOMPARE(window.otwieranie().HISA[0]->text(), path);
    }

    void codePageOnSave_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("original");
        QTest::addColumn<bool>("mixed");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QByteArray>("written");
        // The editor holds "ą ś" in Windows-1250.
        const QByteArray win("\xB9 \x9C\r\n"), iso("\xB1 \xB6\r\n"), mazovia("\x86 \x9E\r\n");
        // The setting picks the target: -1 writes the editor's Windows-1250 bytes as they are, 0
        // goes back to the original code page, here 1 for ISO 8859-2, and 5 converts to Mazovia.
        QTest::newRow("none") << -1 << 1 << false << false << win;
        QTest::newRow("back to ISO") << 0 << 1 << false << false << iso;
        // Going back needs one known original page. A document of mixed code pages, one in UTF-8
        // or one whose original is 0 is therefore written unchanged.
        QTest::newRow("back, mixed") << 0 << 1 << true << false << win;
        QTest::newRow("back, UTF-8") << 0 << 1 << false << true << win;
        QTest::newRow("back, original 0") << 0 << 0 << false << false << win;
        QTest::newRow("to Mazovia") << 5 << 1 << false << false << mazovia;
        // Mixed pages do not stop this conversion, since its target does not depend on the
        // original page; an original of -3 does stop it.
        QTest::newRow("to Mazovia, mixed") << 5 << 1 << true << false << mazovia;
        QTest::newRow("to Mazovia, never loaded") << 5 << -3 << false << false << win;
    }

    void codePageOnSave()
    {
        QFETCH(int, setting);
        QFETCH(int, original);
        QFETCH(bool, mixed);
        QFETCH(bool, utf8);
        QFETCH(QByteArray, written);
        const QString path = env().write("a/page.txt", "old\r\n");
        TMGlowny window({});
        TEdytor *doc = openWith(window, path, "\xB9 \x9C");
        // These fields are set after opening, so the row decides the combination and not what
        // loading "old" found. 2 is the Windows-1250 the editor's bytes are in.
        doc->Kodowanie = 2;
        doc->OryginalneKodowanie = original;
        doc->KilkaKodowan = mixed;
        doc->UTF8 = utf8;
        window.ustawienia().Konf_ZapiszKonwertuj = setting;
        window.ustawienia().Konf_ZapiszDOSLinux = true;
        QVERIFY(window.Zapisz_plik(path));
        QCOMPARE(readAll(path), written);
        // An original of 0 is filled in by the save with the current page, 2; other values stay,
        // even after a conversion to Mazovia.
        QCOMPARE(doc->OryginalneKodowanie, original == 0 ? 2 : original);
    }

    void untitledAsksForAName()
    {
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QVERIFY(vtest::choose(window.OpcNowy));
        TEdytor *doc = window.AktualnyDokument();
        doc->Edytor->setText("<p>nowy</p>");
        // The provisional name is kept to prove that the cancelled save leaves it alone.
        const QString name = doc->NazwaPliku;

        // Cancelled: nothing written, nothing changed.
        QVERIFY(!window.Zapisz_plik(doc->NazwaPliku));
        QCOMPARE(doc->NazwaPliku, name);
        QVERIFY(doc->Modyfikowany);
        QCOMPARE(dialogs().saveRequests.size(), 1);
        QCOMPARE(dialogs().saveRequests[0].defaultSuffix, QString("htm"));
        QVERIFY(dialogs().saveRequests[0].filter.startsWith("Obsługiwane formaty (*.htm *.html"));

        // Named: lower-case with "Konf_MaleLitery", the folders as they are.
        QDir().mkpath(env().file("Site"));
        window.ustawienia().Konf_MaleLitery = true;
        // The answer has capitals in the folder, the name and the extension. Only the last two are
        // lowered, so "Site/Główna.HTM" is saved as "Site/główna.htm"; lowering the folder as well
        // would point to one that does not exist.
        dialogs().saveResults << env().file("Site/Główna.HTM");
        QVERIFY(vtest::choose(window.zapisywanie().OpcZapisz));
        const QString saved = env().file("Site/główna.htm");
        QCOMPARE(doc->NazwaPliku, saved);
        QCOMPARE(readAll(saved), QByteArray("<p>nowy</p>\r\n"));
        QVERIFY(!doc->Modyfikowany);
        QCOMPARE(window.Page->tabText(window.Page->indexOf(doc->Zakladka)), QString("główna.htm"));
        QCOMPARE(doc->MenuOkna->text(), QString("główna.htm"));
        QCOMPARE(window.otwieranie().HISA[0]->text(), saved);
        // The preview copy follows the document into its folder.
        QCOMPARE(QFileInfo(doc->NazwaTemp).absolutePath(), env().file("Site"));
        QCOMPARE(readAll(doc->NazwaTemp), QByteArray("<p>nowy</p>\r\n"));
    }

    void existingNamesKeepTheirCase()
    {
        // The lower-case setting is for new names. Applied to an existing README on a
        // case-sensitive file system, it would create a second file, readme, and leave the real
        // one stale.
        const QString path = env().write("Docs/README", "old\r\n");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TEdytor *doc = openWith(window, path, "new");
        window.ustawienia().Konf_MaleLitery = true;
        QVERIFY(vtest::choose(window.zapisywanie().OpcZapisz));
        QCOMPARE(doc->NazwaPliku, path);
        QCOMPARE(readAll(path), QByteArray("new\r\n"));
        QVERIFY(!QFile::exists(env().file("Docs/readme")));

        // A name picked from the dialog's listing is an existing file: kept as it is.
        const QString other = env().write("Docs/NOTES.TXT", "x\r\n");
        dialogs().saveResults << other;
        QVERIFY(vtest::choose(window.zapisywanie().GMN68));
        QCOMPARE(doc->NazwaPliku, other);
        QCOMPARE(readAll(other), QByteArray("new\r\n"));
    }

    // The save dialog hands back the name of a file whose bytes are not UTF-8 with replacement
    // characters: "Zapisz jako" refuses it in words, writes nothing, and the document stays as it was.
    void saveAsToANameThatIsNotUtf8()
    {
        // A lone 0xB1 is not valid UTF-8, so no QString can carry this name. The path stays a byte
        // array and the file is handled with the system calls; O_EXCL makes the test fail if the
        // file already exists.
        const QByteArray raw = QFile::encodeName(env().root()) + "/stary\xB1.html";
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "old", 3), ssize_t(3));
        ::close(fd);
        // A destructor does the removal because a failing QVERIFY returns from the test early. It
        // also runs before cleanup() removes the folder.
        struct Unlink {
            QByteArray path;
            ~Unlink() { ::unlink(path.constData()); }  // the temporary folder cannot remove it
        } unlink{raw};
        // Decoding puts a replacement character where 0xB1 was, so this string names a different
        // path, one at which no file exists.
        const QString shown = QFile::decodeName(raw);
        const QString path = env().write("page.html", "x\r\n");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TEdytor *doc = openWith(window, path, "new");
        dialogs().saveResults << shown;
        // Cleared after start-up, so the message list below holds just what "Zapisz jako" showed.
        dialogs().calls.clear();
        QVERIFY(vtest::choose(window.zapisywanie().GMN68));
        QCOMPARE(messages(dialogs()), QStringList({window.Komunikat(shell::SlotNazwaNieUtf8).arg(shown)}));
        QCOMPARE(doc->NazwaPliku, path);
        QVERIFY(doc->Modyfikowany);
        QVERIFY(!QFileInfo::exists(shown));  // nothing written beside the user's file
        QCOMPARE(readAll(path), QByteArray("x\r\n"));
        // Opened again through the raw bytes, the one way to reach the original. Three bytes are
        // read into a zero-filled buffer of eight, so the text is terminated for the comparison.
        const int again = ::open(raw.constData(), O_RDONLY);
        char bytes[8] = {};
        QCOMPARE(::read(again, bytes, sizeof bytes), ssize_t(3));
        ::close(again);
        QCOMPARE(QByteArray(bytes), QByteArray("old"));
    }

    void longNamesAreShortenedInCaptions()
    {
        const QString path = env().write("a/a_very_long_file_name.htm", "x\r\n");
        TMGlowny window({});
        TEdytor *doc = openWith(window, path, "y");
        QVERIFY(window.Zapisz_plik(path));
        // The caption keeps the first 13 characters and adds three dots, 16 in all, in place of
        // the 25 of the full name.
        QCOMPARE(window.Page->tabText(window.Page->indexOf(doc->Zakladka)), QString("a_very_long_f..."));
    }

    void saveAsNamesAndExtensions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        // The folder "b.d" has a dot of its own, so the extension must be looked for in the file
        // name alone: "b.d/page" has none and gets ".htm". The type number also selects the
        // expected suffix in the test below.
        QTest::newRow("html kept") << 1 << "b.d/page.html"
                                   << "b.d/page.html";
        QTest::newRow("java kept") << 9 << "b.d/Main.java"
                                   << "b.d/Main.java";
        QTest::newRow("none gets htm") << 1 << "b.d/page"
                                       << "b.d/page.htm";
        QTest::newRow("none gets txt") << 0 << "b.d/notes"
                                       << "b.d/notes.txt";
        QTest::newRow("two dots kept") << 6 << "b.d/a.inc.php"
                                       << "b.d/a.inc.php";
    }

    void saveAsNamesAndExtensions()
    {
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        const QString path = env().write("a/first.txt", "x\r\n");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TEdytor *doc = openWith(window, path, "text");
        window.Zmien_TypPliku(type);
        doc->TypPliku = type;
        QDir().mkpath(env().file("b.d"));
        // Lowering is switched off because the rows expect the typed case, as in "Main.java".
        window.ustawienia().Konf_MaleLitery = false;
        dialogs().saveResults << env().file(typed);
        QVERIFY(vtest::choose(window.zapisywanie().GMN68));
        QCOMPARE(doc->NazwaPliku, env().file(saved));
        QCOMPARE(readAll(env().file(saved)), QByteArray("text\r\n"));
        QCOMPARE(readAll(path), QByteArray("x\r\n"));
        const platform::FileDialogRequest &request = dialogs().saveRequests.last();
        // The position in the list is the type number: 0 gives txt, 1 htm, 6 php and 9 java. The
        // dialog must offer this suffix even when the typed name already has one.
        static const QStringList suffixes = {"txt", "htm", "wml", "wmls", "css", "js", "php", "pl", "sql", "java"};
        QCOMPARE(request.defaultSuffix, suffixes[type]);
        QVERIFY2(request.filter.startsWith(type == 1   ? "Pliki internetowe (*.htm *.html)"
                                           : type == 0 ? "Pliki tekstowe (*.txt)"
                                           : type == 9 ? "Pliki JAVA (*.java)"
                                                       : "Pliki PHP (*.php"),
                 qPrintable(request.filter));
    }

    void saveAsMovesThePreviewCopy()
    {
        const QString path = env().write("a/page.htm", "x\r\n");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TEdytor *doc = openWith(window, path, "y");
        // The preview copy is made before the save, so that there is an old one in folder "a" to
        // be removed. The new copy must lie beside the page in "b".
        QVERIFY(window.ZapiszTemp(doc));
        const QString oldCopy = doc->NazwaTemp;
        QCOMPARE(QFileInfo(oldCopy).absolutePath(), env().file("a"));
        QDir().mkpath(env().file("b"));
        dialogs().saveResults << env().file("b/page.htm");
        QVERIFY(vtest::choose(window.zapisywanie().GMN68));
        QVERIFY(!QFile::exists(oldCopy));
        QCOMPARE(QFileInfo(doc->NazwaTemp).absolutePath(), env().file("b"));
        QCOMPARE(readAll(doc->NazwaTemp), QByteArray("y\r\n"));
    }

    void failedSaveBelowARegularFile()
    {
        // A path below a regular file cannot be created whatever the user's rights, so this
        // failure also happens for root, whom folder permissions would not stop.
        env().write("plain", "a file, not a folder");
        const QString path = env().write("a/page.htm", "old\r\n");
        TMGlowny window({});
        TEdytor *doc = openWith(window, path, "new");
        const QString target = env().file("plain/page.htm");
        QVERIFY(!window.Zapisz_plik(target));
        QCOMPARE(messages(dialogs()), QStringList{kSlot3});
        QVERIFY(doc->Modyfikowany);
        QCOMPARE(doc->NazwaPliku, path);  // the file it still belongs to
        QCOMPARE(readAll(path), QByteArray("old\r\n"));
        QCOMPARE(readAll(env().file("plain")), QByteArray("a file, not a folder"));
    }

    // "Zapisz jako" to a path that cannot be written: the document keeps its name, tab and
    // place in the recent files, and stays modified.
    void failedSaveAsKeepsTheDocumentsName()
    {
        env().write("plain", "a file, not a folder");
        const QString path = env().write("a/page.htm", "old\r\n");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TEdytor *doc = openWith(window, path, "new");
        // The path is registered first, so the list of recent files compared after the failure is
        // known to be one that includes this document.
        window.Rejestruj(path);
        const QStringList recent = window.ustawienia().Historia;
        const QString tab = window.Page->tabText(window.Page->indexOf(doc->Zakladka));
        dialogs().saveResults << env().file("plain/page.htm");
        QVERIFY(vtest::choose(window.zapisywanie().GMN68));
        QCOMPARE(messages(dialogs()), QStringList{kSlot3});
        QCOMPARE(doc->NazwaPliku, path);
        QVERIFY(doc->Modyfikowany);
        QCOMPARE(window.ustawienia().Historia, recent);
        QCOMPARE(window.Page->tabText(window.Page->indexOf(doc->Zakladka)), tab);
        QCOMPARE(window.OtwarteDokumenty(), QStringList{path});
        QCOMPARE(readAll(path), QByteArray("old\r\n"));
    }

    void failedSaveUnderAFileSizeLimit()
    {
        const QByteArray before(3000, 'o');
        const QString path = env().write("a/page.txt", before);
        QProcess helper;
        // The save runs in a helper process, since a file size limit applies to a whole process
        // and would also hit the test's own writes. The helper reports on standard output: the
        // flags on the first line, the message on the second.
        helper.start(vtest::helperBinary("limited_save"), {path});
        QVERIFY(helper.waitForFinished(60000));
        QCOMPARE(helper.exitCode(), 0);
        const QList<QByteArray> lines = helper.readAllStandardOutput().split('\n');
        // value() gives an empty array when the helper printed fewer lines, so short output fails
        // the comparison instead of indexing past the end.
        QCOMPARE(lines.value(0), QByteArray("saved=0 modified=1 errors=1"));
        QCOMPARE(QString::fromUtf8(lines.value(1)), kSlot3);
        QCOMPARE(readAll(path), before);
        // No half-written temporary file is left beside it.
        QCOMPARE(QDir(env().file("a")).entryList(QDir::Files | QDir::Hidden), QStringList{"page.txt"});
    }

    void linksAndPermissionsSurvive()
    {
        const QString real = env().write("real/page.htm", "old\r\n");
        // Read and write for the owner and read for the group differ from common defaults, so a
        // save that replaced the file without copying its permissions would show.
        QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QString link = env().file("page-link.htm");
        QVERIFY(QFile::link(real, link));
        TMGlowny window({});
        openWith(window, link, "new");
        QVERIFY(window.Zapisz_plik(link));
        // Renaming a new file over the link's path would turn the link into a regular file and
        // leave the real page old; both the link and its target are checked for that reason.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(real), QByteArray("new\r\n"));
        // The user, group and other bits: rw- r-- ---.
        QCOMPARE(int(QFile::permissions(real) & 0x0777), 0x0640);
    }

    void saveAllWritesOnlyChangedDocuments()
    {
        const QString a = env().write("a.txt", "a\r\n");
        const QString b = env().write("b.txt", "b\r\n");
        const QString c = env().write("c.txt", "c\r\n");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        openWith(window, a, "A");
        window.PrzejdzDoDokumentu(b, true);  // unchanged
        openWith(window, c, "C");
        QVERIFY(vtest::choose(window.OpcNowy));  // untitled and empty: nothing to save
        QVERIFY(vtest::choose(window.OpcNowy));
        window.AktualnyEdytor()->setText("new");
        // One answer is enough: of the two untitled documents just the one with text asks for a
        // name, which the count of requests confirms below.
        dialogs().saveResults << env().file("d.txt");
        // Document 1 is b.txt, the unchanged one. Save all has to come back to it after visiting
        // the others, as the index check below shows.
        QVERIFY(vtest::chooseDocument(window, 1));
        // The unchanged file is changed on disk behind the editor's back: save all leaves it.
        QFile fb(b);
        QVERIFY(fb.open(QIODevice::WriteOnly));
        fb.write("changed elsewhere\r\n");
        // Closing flushes the bytes to disk before save all runs.
        fb.close();

        QVERIFY(vtest::choose(window.zapisywanie().GMN69));
        QCOMPARE(readAll(a), QByteArray("A\r\n"));
        QCOMPARE(readAll(b), QByteArray("changed elsewhere\r\n"));
        QCOMPARE(readAll(c), QByteArray("C\r\n"));
        QCOMPARE(readAll(env().file("d.txt")), QByteArray("new\r\n"));
        QCOMPARE(dialogs().saveRequests.size(), 1);
        QCOMPARE(window.AktualnyIndeks(), 1);
        for (int i = 0; i < window.IloscDokumentow(); ++i)
            QVERIFY(!window.Dokumenty(i)->Modyfikowany);
    }

    void metaRefreshBeforeWriting_data()
    {
        QTest::addColumn<bool>("setting");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("refreshed");
        // The refresh depends on both the setting and the type: types 1 and 2 get it, while 4 is
        // written as it stands even with the setting on.
        QTest::newRow("HTML") << true << 1 << true;
        QTest::newRow("WML") << true << 2 << true;
        QTest::newRow("CSS") << true << 4 << false;
        QTest::newRow("setting off") << false << 1 << false;
    }

    void metaRefreshBeforeWriting()
    {
        QFETCH(bool, setting);
        QFETCH(int, type);
        QFETCH(bool, refreshed);
        const QString path = env().write("a/page.htm", "old\r\n");
        TMGlowny window({});
        TEdytor *doc = openWith(window, path, "<head></head>");
        doc->TypPliku = type;
        window.ustawienia().Konf_UaktualniacMETA = setting;
        int calls = 0;
        // The hook puts a new text into the editor. It has to run before the bytes are taken for
        // writing, or the file would lack the tag, and before the modified flag is cleared, or
        // this edit would leave the document modified.
        window.zapisywanie().OdswiezMETA = [&](TEdytor &d) {
            ++calls;
            QCOMPARE(&d, doc);
            QCOMPARE(d.NazwaPliku, path);
            d.Edytor->setText("<head><meta name=\"generator\" content=\"Vornik\"></head>");
        };
        QVERIFY(window.Zapisz_plik(path));
        QCOMPARE(calls, refreshed ? 1 : 0);
        QCOMPARE(readAll(path), refreshed ? QByteArray("<head><meta name=\"generator\" content=\"Vornik\"></head>\r\n")
                                          : QByteArray("<head></head>\r\n"));
        QVERIFY(!doc->Modyfikowany);
    }

    void ftpDocumentsGoThroughTheLocalCopy()
    {
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QVERIFY(vtest::choose(window.OpcNowy));
        TEdytor *doc = window.AktualnyDokument();
        // The server and remote folder are filled in by hand, which makes this a remote document
        // without any connection; NazwaPliku is then a bare name and not a local path.
        doc->NazwaPliku = QStringLiteral("index.htm");
        doc->FTPSciezka = QStringLiteral("/www/");
        doc->FTPSerwer = QStringLiteral("127.0.0.1");
        doc->Edytor->setText("<p>remote</p>");
        QStringList uploads;
        // The hook takes the place of the upload. It reads the copy at the moment of the call, so
        // the local file must be complete before the hand-over.
        window.zapisywanie().WyslijFTP = [&](TEdytor &d, const QString &copy) {
            uploads << d.NazwaPliku + "|" + readAll(copy);
        };

        QVERIFY(window.Zapisz_plik(*doc, doc->NazwaPliku));
        QCOMPARE(uploads, QStringList{"index.htm|<p>remote</p>\r\n"});
        QCOMPARE(window.zapisywanie().NazwaFTP, QString("index.htm"));
        // The hook returns without reporting an end to the transfer, so the window still counts
        // the upload as running, although the document is no longer modified.
        QVERIFY(window.wysylanieTrwa());
        const QString copy = platform::ftp::localCopyPath(doc->FTPSciezka, "index.htm");
        QVERIFY(copy.contains("/Temp/ftp-"));
        QVERIFY(QFileInfo(copy).isFile());
        QVERIFY(!doc->Modyfikowany);
    }
};

VORNIK_TEST_MAIN(TestMainWindowSaving)
#include "tst_main_window_saving.moc"

// Preview copies: where they go, when their name is kept, what they hold, that they never
// overwrite a file, and that they are deleted.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/saving/preview_copy.h"
#include "shell/saving/preview_copy_list.h"
#include "support/dialog_script.h"
#include "support/document_editor.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <csignal>

namespace {

// The text by which zapiszTemp() recognises a document without a file. The match is loose: a
// NazwaPliku of "bez nazwy 3" counts as untitled too, so case and a trailing number do not matter.
const QString kUntitled = QStringLiteral("Bez nazwy");

// A file that cannot be opened reads as "missing", so a failed comparison shows that the copy is
// absent instead of passing it off as an empty one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// Numbers of the copies' names come from this list, in order, then from 1000 up.
class Numbers {
public:
    // Replaces the program-wide number source for the life of this object. The old one is saved
    // before the assignment, and the lambda keeps a pointer to this object, so the object has to
    // stay in place while copies are being written.
    explicit Numbers(QList<int> numbers) : m_numbers(std::move(numbers))
    {
        m_saved = shell::losowanieKopii();
        // With {7, 7, 8} successive calls give 7, 7, 8, 1000, 1001. The fallback keeps counting
        // up, so a search for a free name ends even when a test listed too few numbers.
        shell::losowanieKopii() = [this] { return m_numbers.isEmpty() ? m_next++ : m_numbers.takeFirst(); };
    }
    // Runs also when a failed QVERIFY leaves the test early, so the next test does not call a
    // lambda whose object is gone.
    ~Numbers() { shell::losowanieKopii() = m_saved; }

private:
    QList<int> m_numbers;
    int m_next = 1000;
    std::function<int()> m_saved;
};

}  // namespace

// The slots up to failureIsQuiet() call shell::zapiszTemp() directly on a document without a
// window, then read the file named in NazwaTemp. The later ones go through TMGlowny, which also
// deletes copies, and through the list on disk that lets another run of the program find what was
// left behind. Each slot builds its own TestEnvironment first, so the files, the window and the
// document are destroyed before it.
class TestPreviewCopy : public QObject {
    Q_OBJECT
private slots:
    void savedDocumentCopyLiesBesideIt()
    {
        vtest::TestEnvironment env;
        vtest::DocumentEditor doc;
        Numbers numbers({4711});
        // The dot in the folder's name must not be taken for the start of an extension: the prefix
        // goes before "index.htm" and the folder stays as it is.
        doc.document().NazwaPliku = env.write("site.v2/index.htm", "");
        doc.editor().setText("<p>a</p>\n<br />\n");

        // Here -1 asks for no conversion of the code page, WszystkieLinie for the whole text, and
        // false leaves "<br />" as typed.
        QVERIFY(shell::zapiszTemp(doc.document(), kUntitled, -1, shell::WszystkieLinie, false));
        QCOMPARE(doc.document().NazwaTemp, env.file("site.v2/VrnTmp4711-index.htm"));
        // The LF ends of the editor's text come out as CR LF. The text already ends with a line
        // end, so no empty third line is added.
        QCOMPARE(readAll(doc.document().NazwaTemp), QByteArray("<p>a</p>\r\n<br />\r\n"));
    }

    void untitledCopyGoesToUserTemp()
    {
        vtest::TestEnvironment env;
        vtest::DocumentEditor doc;
        Numbers numbers({12});
        doc.document().NazwaPliku = QStringLiteral("bez nazwy 3");  // the untitled text in any case
        doc.editor().setText("x");
        QVERIFY(shell::zapiszTemp(doc.document(), kUntitled, -1, shell::WszystkieLinie, false));
        // Canonical paths are compared because one folder can be reached under two spellings
        // through a symbolic link. A missing file has an empty canonical path, so the content
        // check below is what proves that the copy is there.
        QCOMPARE(QFileInfo(doc.document().NazwaTemp).canonicalFilePath(),
                 QFileInfo(env.userFolder() + "/Temp/Vrn12.htm").canonicalFilePath());
        // The last line had no line end and is given one.
        QCOMPARE(readAll(doc.document().NazwaTemp), QByteArray("x\r\n"));
    }

    void nameIsKeptWhileTheFolderStays()
    {
        vtest::TestEnvironment env;
        vtest::DocumentEditor doc;
        Numbers numbers({1, 2, 3});
        doc.document().NazwaPliku = env.write("a/page.htm", "");
        doc.editor().setText("one");
        QVERIFY(shell::zapiszTemp(doc.document(), kUntitled, -1, shell::WszystkieLinie, false));
        const QString first = doc.document().NazwaTemp;
        doc.editor().setText("two");
        // The document has a copy in the right folder already, so this call rewrites that file in
        // place.
        QVERIFY(shell::zapiszTemp(doc.document(), kUntitled, -1, shell::WszystkieLinie, false));
        QCOMPARE(doc.document().NazwaTemp, first);
        QCOMPARE(readAll(first), QByteArray("two\r\n"));

        // Saved as into another folder: the copy follows and the old one is gone.
        doc.document().NazwaPliku = env.write("b/page.htm", "");
        QVERIFY(shell::zapiszTemp(doc.document(), kUntitled, -1, shell::WszystkieLinie, false));
        // The number is 2 and not 3: the first write drew 1, and the second kept its name without
        // drawing any.
        QCOMPARE(doc.document().NazwaTemp, env.file("b/VrnTmp2-page.htm"));
        QVERIFY(!QFile::exists(first));
        // The folder holds the document alone, so neither the old copy nor a helper file from
        // writing it stays behind.
        QCOMPARE(QDir(env.file("a")).entryList(QDir::Files), QStringList{"page.htm"});
    }

    void existingFilesAreNeverOverwritten()
    {
        vtest::TestEnvironment env;
        vtest::DocumentEditor doc;
        // 7 is drawn twice and refused twice because VrnTmp7-page.htm exists. Drawing goes on
        // until a number gives a free name, here 8.
        Numbers numbers({7, 7, 8});
        const QString taken = env.write("a/VrnTmp7-page.htm", "the user's own file");
        doc.document().NazwaPliku = env.write("a/page.htm", "");
        doc.editor().setText("copy");
        QVERIFY(shell::zapiszTemp(doc.document(), kUntitled, -1, shell::WszystkieLinie, false));
        QCOMPARE(doc.document().NazwaTemp, env.file("a/VrnTmp8-page.htm"));
        QCOMPARE(readAll(taken), QByteArray("the user's own file"));

        // Links planted at a new copy's name are not followed, dangling or not.
        vtest::DocumentEditor other;
        other.document().NazwaPliku = env.write("b/page.htm", "");
        other.editor().setText("copy");
        const QString victim = env.write("victim.txt", "keep me");
        QVERIFY(QFile::link(victim, env.file("b/VrnTmp9-page.htm")));
        // QFile::exists() is false for a link whose target is missing, so a check by it alone
        // would take this name as free, and writing there would create the target.
        QVERIFY(QFile::link(env.file("nothing-here"), env.file("b/VrnTmp10-page.htm")));
        // Set directly, past the Numbers object, whose destructor still puts back the source it
        // saved at the start. The draws are 9 (link to a real file), 10 (dangling link) and 11,
        // which is free.
        shell::losowanieKopii() = [n = 9]() mutable { return n++; };
        QVERIFY(shell::zapiszTemp(other.document(), kUntitled, -1, shell::WszystkieLinie, false));
        QCOMPARE(other.document().NazwaTemp, env.file("b/VrnTmp11-page.htm"));
        QCOMPARE(readAll(victim), QByteArray("keep me"));
        QVERIFY(!QFileInfo::exists(env.file("nothing-here")));
    }

    void linesDropFlagAndTemplates()
    {
        vtest::TestEnvironment env;
        vtest::DocumentEditor doc;
        doc.document().NazwaPliku = env.write("a/page.htm", "");
        doc.editor().setText("<br />\r\n<hr />\r\nthird");
        // The line argument is the index of the last line written, counted from 0: 1 gives two of
        // the three lines. The flag true turns " />" into ">".
        QVERIFY(shell::zapiszTemp(doc.document(), kUntitled, -1, 1, true));
        QCOMPARE(readAll(doc.document().NazwaTemp), QByteArray("<br>\r\n<hr>\r\n"));

        vtest::DocumentEditor templ;
        // The extension is in capitals to show that a template is recognised in any case. It gets
        // no copy, and NazwaTemp stays empty.
        templ.document().NazwaPliku = env.write("a/PAGE.THTM", "");
        templ.editor().setText("x");
        QVERIFY(!shell::zapiszTemp(templ.document(), kUntitled, -1, shell::WszystkieLinie, false));
        QVERIFY(templ.document().NazwaTemp.isEmpty());
    }

    void copyIsConvertedAsForSaving()
    {
        vtest::TestEnvironment env;
        vtest::DocumentEditor doc;
        doc.document().NazwaPliku = env.write("a/page.htm", "");
        doc.document().Kodowanie = 2;  // Windows-1250 in the editor
        doc.document().OryginalneKodowanie = 1;  // loaded as ISO 8859-2
        doc.editor().setText(QByteArray("\xB9\x9C"));  // ą ś in Windows-1250
        // Setting 0 means the code page the document was loaded in, here 1, so the bytes go from
        // Windows-1250 to ISO 8859-2.
        QVERIFY(shell::zapiszTemp(doc.document(), kUntitled, 0, shell::WszystkieLinie, false));
        QCOMPARE(readAll(doc.document().NazwaTemp), QByteArray("\xB1\xB6\r\n"));  // ą ś in ISO
        // A setting above 0 names the code page one below it: 4 stands for 3, which is CP852. The
        // copy keeps its name and is rewritten from the editor's text, not from the ISO bytes of
        // the previous call.
        QVERIFY(shell::zapiszTemp(doc.document(), kUntitled, 4, shell::WszystkieLinie, false));
        QCOMPARE(readAll(doc.document().NazwaTemp), QByteArray("\xA5\x98\r\n"));  // IBM 852
        doc.document().KilkaKodowan = true;  // mixed: left as it is
        // The setting still asks for CP852, but a text of mixed code pages has no single source to
        // convert from, so the copy gets the editor's bytes.
        QVERIFY(shell::zapiszTemp(doc.document(), kUntitled, 4, shell::WszystkieLinie, false));
        QCOMPARE(readAll(doc.document().NazwaTemp), QByteArray("\xB9\x9C\r\n"));
    }

    void failureIsQuiet()
    {
        vtest::TestEnvironment env;
        vtest::DocumentEditor doc;
        // The document's folder is below a regular file: nothing can be created there.
        env.write("plain", "x");
        doc.document().NazwaPliku = env.file("plain/page.htm");
        doc.editor().setText("x");
        QVERIFY(!shell::zapiszTemp(doc.document(), kUntitled, -1, shell::WszystkieLinie, false));
        // An empty name after a failure means that a later deletion has no file to look for.
        QVERIFY(doc.document().NazwaTemp.isEmpty());
    }

    void mainWindowWritesAndDeletes()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString path = env.write("site/index.htm", "plain text\r\n");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // A null document is refused with false, so a caller with no document open needs no check
        // of its own.
        QVERIFY(!window.ZapiszTemp(nullptr));
        window.PrzejdzDoDokumentu(path, true);
        TEdytor *doc = window.AktualnyDokument();
        QVERIFY(doc);
        QVERIFY(window.ZapiszTemp(doc));
        const QString copy = doc->NazwaTemp;
        // The numbers are not fixed in this test, so the name is matched by its pattern, one to
        // four digits.
        QVERIFY(QRegularExpression("/site/VrnTmp\\d{1,4}-index\\.htm$").match(copy).hasMatch());
        QCOMPARE(readAll(copy), QByteArray("plain text\r\n"));
        // Deletes the file and clears NazwaTemp. The cleared name is what makes the second call
        // below do nothing.
        window.UsunTemp(doc);
        QVERIFY(!QFile::exists(copy));
        QVERIFY(doc->NazwaTemp.isEmpty());
        window.UsunTemp(doc);  // nothing to delete: quiet

        // Closing the document deletes its copy.
        QVERIFY(window.ZapiszTemp(doc));
        const QString second = doc->NazwaTemp;
        QVERIFY(QFile::exists(second));
        QVERIFY(vtest::choose(window.OpcZamknij));
        QVERIFY(!QFile::exists(second));
    }
    // A copy is removed when SIGTERM ends the program; one left by a killed program goes at
    // the next start.
    void copiesOfEndedProgramsAreRemoved_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGKILL") << int(SIGKILL);
    }
    // The signals end a whole process, so the copy is made by a helper program, which is given the
    // document's path and prints the path of its copy.
    void copiesOfEndedProgramsAreRemoved()
    {
        QFETCH(int, signal);
        vtest::TestEnvironment env;
        const QString path = env.write("site/page.htm", "<p>kept</p>\r\n");
        // This name has the form of a preview copy but was not made by the helper. It must
        // survive, which shows that removal goes by the list and not by the look of a name.
        const QString other = env.write("site/VrnTmp77-other.htm", "not on the list");
        QProcess holder;
        // Errors go to the test's own error output, so the helper's standard output carries just
        // the path that is read below.
        holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        holder.start(vtest::helperBinary("preview_copy_holder"), {path});
        QVERIFY(holder.waitForStarted());
        // The helper reports the copy's path once the copy is written. Sending the signal before
        // that could end it with nothing to clean up.
        QVERIFY(holder.waitForReadyRead(60000));
        const QString copy = QFile::decodeName(holder.readLine().trimmed());
        QVERIFY2(QFile::exists(copy), qPrintable(copy));
        ::kill(pid_t(holder.processId()), signal);
        QVERIFY(holder.waitForFinished(60000));
        if (signal == SIGTERM) {
            // QProcess reports a death by signal as CrashExit. NormalExit therefore shows that the
            // program caught SIGTERM and left in order, deleting the copy on its way.
            QCOMPARE(holder.exitStatus(), QProcess::NormalExit);
            QVERIFY(!QFile::exists(copy));
        } else {
            // SIGKILL cannot be caught, so the copy has to be there still. Without this check the
            // one below could pass for the wrong reason.
            QVERIFY(QFile::exists(copy));
            vtest::DialogScript dialogs;
            // Constructing the main window is enough to remove the leftovers; it is not shown.
            TMGlowny next({});
            QVERIFY(!QFile::exists(copy));
        }
        QVERIFY(QFile::exists(path));
        QVERIFY(QFile::exists(other));
        // Once no copy is left, the list file itself goes, after either signal.
        QVERIFY(!QFile::exists(shell::listaKopiiPodgladu()));
    }

    // The copies of a program still running stay.
    void copiesOfRunningProgramsStay()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString path = env.write("site/index.htm", "x\r\n");
        TMGlowny window({});
        window.PrzejdzDoDokumentu(path, true);
        TEdytor *doc = window.AktualnyDokument();
        QVERIFY(doc && window.ZapiszTemp(doc));
        QVERIFY(QFile::exists(shell::listaKopiiPodgladu()));
        // This is the clean-up for leftovers, called while the copy's owner, this very process, is
        // alive. Its entry must be passed over.
        shell::usunPozostawioneKopie();
        QVERIFY(QFile::exists(doc->NazwaTemp));
        window.UsunTemp(doc);
        // Deleting the last copy also removes its entry and with it the list file.
        QVERIFY(!QFile::exists(shell::listaKopiiPodgladu()));
    }
};

VORNIK_TEST_MAIN(TestPreviewCopy)
#include "tst_preview_copy.moc"

// The main window's services for dialogs: replacing, link paths, file-name parts, focus.
#include "platform/services/dialogs.h"
#include "shell/services/editor_focus.h"
#include "shell/services/file_name_part.h"
#include "shell/services/link_path.h"
#include "shell/services/replace_all.h"
#include "support/test_environment.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

using platform::ScriptedDialogs;

// Runs the small services behind the main window's dialogs against tables of cases: a _data slot
// fills the rows, and the slot of the same name fetches one row per run. Text replacing is checked
// on bytes and on QString. Link paths are checked together with the message they may raise, which
// a ScriptedDialogs object records in place of a real box. Focus is checked in a real, active
// window, since Qt gives a widget the keyboard focus only there. No row depends on another: each
// run has its own strings, dialogs or window.
class TestDialogServices : public QObject {
    Q_OBJECT
private slots:
    // The count column is the number of replacements made, not of matches in the starting text: a
    // replacement can join its neighbours into a new match, and the rows fix when such a match is
    // taken too.
    void zastap_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("find");
        QTest::addColumn<bool>("ignoreCase");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("count");

        QTest::newRow("entities") << QByteArray("a<b<") << QByteArray("<") << false << QByteArray("&lt;")
                                  << QByteArray("a&lt;b&lt;") << 2;
        // Three letters a give three replacements, and the text grows from 6 to 9 letters. The
        // letters just put in are not searched again, or the call would never end.
        QTest::newRow("replacement holds find")
            << QByteArray("banana") << QByteArray("a") << false << QByteArray("aa") << QByteArray("baanaanaa") << 3;
        // Five spaces become four, three, two and then one, hence 4. A single pass would replace
        // two pairs and stop with three spaces left.
        QTest::newRow("run collapses") << QByteArray("x     y") << QByteArray("  ") << false << QByteArray(" ")
                                       << QByteArray("x y") << 4;
        // Removing the inner pair at index 1 joins the outer two characters into a match at index
        // 0, before the place of the replacement. A search going on from that place would miss it
        // and return 1.
        QTest::newRow("new occurrence before the replacement")
            << QByteArray("<<>>") << QByteArray("<>") << false << QByteArray("") << QByteArray("") << 2;
        QTest::newRow("ignore case") << QByteArray("<BR><br>") << QByteArray("br") << true << QByteArray("p")
                                     << QByteArray("<p><p>") << 2;
        QTest::newRow("with case") << QByteArray("<BR><br>") << QByteArray("br") << false << QByteArray("p")
                                   << QByteArray("<BR><p>") << 1;
        // Holds find only without regard to case: repeating would never end.
        QTest::newRow("replacement holds find ignoring case")
            << QByteArray("abab") << QByteArray("ab") << true << QByteArray("xAB") << QByteArray("xABxAB") << 2;
        // Each round makes three new occurrences of every one it removes: 3^40 rounds repeated.
        QTest::newRow("replacement feeds itself")
            << (QByteArray("a") + QByteArray(40, 'b')) << QByteArray("ab") << false << QByteArray("baaa")
            << (QByteArray("baaa") + QByteArray(39, 'b')) << 1;
        // aab becomes abba, then bbaba, then bbbbaa, which holds no ab any more. Here the repeated
        // replacing comes to an end, so it is carried through, unlike in the row above.
        QTest::newRow("growth that settles")
            << QByteArray("aab") << QByteArray("ab") << false << QByteArray("bba") << QByteArray("bbbbaa") << 3;
        // An empty find could match at every position, so it has to count as nothing to do: the
        // text stays and the result is 0.
        QTest::newRow("empty find") << QByteArray("abc") << QByteArray() << false << QByteArray("x")
                                    << QByteArray("abc") << 0;
        QTest::newRow("find longer than text")
            << QByteArray("ab") << QByteArray("abc") << false << QByteArray("x") << QByteArray("ab") << 0;
        QTest::newRow("delete") << QByteArray("a--b---c") << QByteArray("-") << false << QByteArray()
                                << QByteArray("abc") << 5;
        // Only the exact byte \xB9 is replaced although ignoreCase is set. Bytes carry no
        // encoding, so case is not folded beyond ASCII.
        QTest::newRow("8-bit letters keep their case")
            << QByteArray("\xA5\xB9") << QByteArray("\xB9") << true << QByteArray("a")
            << QByteArray("\xA5"
                          "a")
            << 1;
    }
    void zastap()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, find);
        QFETCH(bool, ignoreCase);
        QFETCH(QByteArray, replacement);
        QFETCH(QByteArray, expected);
        QFETCH(int, count);
        // Zastap changes its first argument in place and returns the count, so the text is
        // compared after the call. QFETCH made a local copy, and the row's own data stays as it
        // was.
        QCOMPARE(shell::Zastap(text, find, ignoreCase, replacement), count);
        QCOMPARE(text, expected);
    }

    // The QString form folds case for letters beyond ASCII too, so Ą and both ą are replaced,
    // three in all. The byte form would leave the capital alone.
    void zastapText()
    {
        QString text = QStringLiteral("Ąą <BR> ą");
        QCOMPARE(shell::Zastap(text, QStringLiteral("ą"), true, QStringLiteral("a")), 3);
        QCOMPARE(text, QStringLiteral("aa <BR> a"));
        QString lines = QStringLiteral("#TITLE# #TITLE#");
        // The replacement holds the text sought, so each of the two places is replaced once and
        // the new #TITLE# is left standing.
        QCOMPARE(shell::Zastap(lines, QStringLiteral("#TITLE#"), false, QStringLiteral("x #TITLE#")), 2);
        QCOMPARE(lines, QStringLiteral("x #TITLE# x #TITLE#"));
    }

    // The message column is the text expected in the box, empty where no box may appear. Wherever
    // a message is due, expected equals the path: the user is told, but the link still gets the
    // full path.
    void sciezka_data()
    {
        QTest::addColumn<bool>("hasDocument");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("message");

        const QString outside = QStringLiteral("outside");
        const QString untitled = QStringLiteral("untitled");
        QTest::newRow("subfolder") << true << "/home/u/www/index.htm"
                                   << "/home/u/www/img/a.png"
                                   << "img/a.png" << QString();
        QTest::newRow("same folder") << true << "/home/u/www/index.htm"
                                     << "/home/u/www/a.png"
                                     << "a.png" << QString();
        QTest::newRow("folder differs by case") << true << "/home/u/www/index.htm"
                                                << "/home/u/WWW/img/a.png"
                                                << "/home/u/WWW/img/a.png" << outside;
        // www2 begins with www, so comparing bare prefixes would take the file for one inside the
        // folder and leave 2/a.png. The folder has to match up to its separator.
        QTest::newRow("folder name only begins alike") << true << "/home/u/www/index.htm"
                                                       << "/home/u/www2/a.png"
                                                       << "/home/u/www2/a.png" << outside;
        QTest::newRow("elsewhere") << true << "/home/u/www/index.htm"
                                   << "/tmp/a.png"
                                   << "/tmp/a.png" << outside;
        // Both kinds of slash count as separators when the folder is compared, and the resulting
        // link has forward slashes.
        QTest::newRow("backslashes") << true << "/home/u/www/index.htm"
                                     << "/home/u/www\\img\\a.png"
                                     << "img/a.png" << QString();
        QTest::newRow("untitled") << true << "Bez nazwy"
                                  << "/tmp/a.png"
                                  << "/tmp/a.png" << untitled;
        // A number after untitledName still makes the document untitled. It has no folder for a
        // link to be relative to.
        QTest::newRow("untitled numbered") << true << "Bez nazwy3"
                                           << "/home/u/www/a.png"
                                           << "/home/u/www/a.png" << untitled;
        // Without a document the path comes back untouched, backslashes included, and no box
        // appears.
        QTest::newRow("no document") << false << QString() << "C:\\x\\a.png"
                                     << "C:\\x\\a.png" << QString();
    }
    void sciezka()
    {
        QFETCH(bool, hasDocument);
        QFETCH(QString, document);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QFETCH(QString, message);

        // A fresh recorder for every row, so the number of calls checked below belongs to this one
        // call of Sciezka.
        auto dialogs = std::make_shared<ScriptedDialogs>();
        platform::setDialogs(dialogs);
        shell::LinkSource source;
        source.hasDocument = hasDocument;
        source.documentPath = document;
        source.untitledName = QStringLiteral("Bez nazwy");
        source.outsideMessage = QStringLiteral("outside");
        source.untitledMessage = QStringLiteral("untitled");

        QCOMPARE(shell::Sciezka(nullptr, path, source), expected);
        if (message.isEmpty()) {
            QCOMPARE(dialogs->calls.size(), 0);
        } else {
            QCOMPARE(dialogs->calls.size(), 1);
            QCOMPARE(dialogs->calls.first().kind, QStringLiteral("message"));
            QCOMPARE(dialogs->calls.first().text, message);
        }
        platform::setDialogs(nullptr);
    }

    void nazwaZaUkosnikiem_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("backslash") << "C:\\www\\a.htm"
                                   << "a.htm";
        QTest::newRow("slash") << "/srv/www/b.htm"
                               << "b.htm";
        // The last separator of either kind decides: cutting at the backslash alone would give
        // b/c.txt.
        QTest::newRow("mixed") << "a\\b/c.txt"
                               << "c.txt";
        QTest::newRow("no folder") << "plain.htm"
                                   << "plain.htm";
        QTest::newRow("folder only") << "dir/"
                                     << "";
        // The name is cut to 999 characters, so 1200 letters after the slash come back as 999.
        QTest::newRow("long name") << ("d/" + QString(1200, QLatin1Char('n'))) << QString(999, QLatin1Char('n'));
    }
    void nazwaZaUkosnikiem()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(shell::NazwaZaUkosnikiem(path), expected);
    }

    void ustawFocus_data()
    {
        QTest::addColumn<int>("keeper");  // index into the keeper flags, -1 none
        QTest::addColumn<QString>("editorState");
        QTest::addColumn<bool>("focused");
        QTest::newRow("free") << -1 << "shown" << true;
        // One row for each flag in the array of ustawFocus. A new keeper needs another entry there
        // and a higher limit here.
        for (int i = 0; i < 8; ++i)
            QTest::addRow("keeper %d", i) << i << "shown" << false;
        QTest::newRow("hidden editor") << -1 << "hidden" << false;
        QTest::newRow("disabled editor") << -1 << "disabled" << false;
        QTest::newRow("no editor") << -1 << "none" << false;
    }
    void ustawFocus()
    {
        QFETCH(int, keeper);
        QFETCH(QString, editorState);
        QFETCH(bool, focused);

        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *other = new QLineEdit(&window);
        auto *editor = new QsciScintilla(&window);
        layout->addWidget(other);
        layout->addWidget(editor);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The line edit gets the focus first, so that a refused call can be told from a granted
        // one by where the focus stays.
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        if (editorState == QLatin1String("hidden"))
            editor->hide();
        if (editorState == QLatin1String("disabled"))
            editor->setEnabled(false);

        shell::FocusKeepers keepers;
        // The keeper number of a row is an index into this array, so index 7 is the last valid
        // one.
        bool *flags[] = {&keepers.scriptEditorFocused,
                         &keepers.referenceTreeFocused,
                         &keepers.inspectorFocused,
                         &keepers.ftpBrowserOpen,
                         &keepers.styleEditorOpen,
                         &keepers.paletteOpen,
                         &keepers.helpOpen,
                         &keepers.hintListVisible};
        if (keeper >= 0)
            *flags[keeper] = true;

        // For "none" the target is null although the editor exists: the call has to return false
        // and leave the focus where it is.
        QWidget *target = editorState == QLatin1String("none") ? nullptr : editor;
        QCOMPARE(shell::UstawFocus(target, keepers), focused);
        // The focus must sit in the editor exactly when the call returned true. The cast gives
        // both branches a common pointer type.
        QWidget *expected = focused ? static_cast<QWidget *>(editor) : other;
        QTRY_COMPARE(QApplication::focusWidget(), expected);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the output of moc has to be included
// below it for the test to link.
VORNIK_TEST_MAIN(TestDialogServices)
#include "tst_dialog_services.moc"

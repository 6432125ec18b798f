// The PHP include dialog and file-handling wizard: their code (checked by php itself) and what
// the real "Dołacz plik" and "Kreator obsługi pliku" items insert.
#include "authoring/insertion/design_page.h"
#include "authoring/php_dialogs/php_code.h"
#include "authoring/php_dialogs/tfphpdolacz.h"
#include "authoring/php_dialogs/tfphppliki.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "support/active_window.h"
#include "support/dialog_item.h"
#include "support/dialog_script.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QToolButton>

namespace {

// Lets expected code be written with plain \n while the generated code ends its lines with \r\n.
// The argument is a copy, so the in-place replace leaves the caller's text alone. Pass text
// without \r\n in it: an existing pair would become \r\r\n.
QString crlf(QString t) { return t.replace(QLatin1String("\n"), QLatin1String("\r\n")); }

// Runs php with the arguments; its standard output, or a null string when it failed.
QString php(const QStringList &argumenty)
{
    QProcess p;
    // A php that cannot be started is not caught here but by waitForFinished below, which then
    // returns false, as it also does after 30 seconds without an end.
    p.start(QStringLiteral("php"), argumenty);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    // Standard error is left out, so warnings sent there cannot spoil a comparison. Callers that
    // pass -l test for a null string, and php prints a message when the syntax is good, so success
    // is never null for them.
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A PHP file holding the code.
QString plikPHP(const vtest::TestEnvironment &env, const QString &kod)
{
    // The opening tag is essential: without it php takes the code for plain text to print, and a
    // syntax check would accept anything. The name is fixed, so a second call in the same
    // environment overwrites the first file.
    return env.write(QStringLiteral("kod.php"), ("<?php\n" + kod + "\n").toUtf8());
}

// A design page that reports itself visible with nothing selected, and records what a dialog does
// to it: the HTML pasted and how often oddajKod was called.
class StronaWidoczna : public authoring::StronaProjektu {
public:
    bool widoczna() const override { return true; }
    QByteArray zaznaczonyHTML() const override { return {}; }
    void wklejHTML(const QByteArray &html) override { wklejone << html; }
    void oddajKod() override { ++oddane; }
    QList<QByteArray> wklejone;
    int oddane = 0;
};

}  // namespace

// QtTest keeps table values in a QVariant, which needs this to hold an OpcjePliku. It has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(authoring::OpcjePliku)

class TestPhpDialogs : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before the other slots and skips them all when it fails, so a machine
    // without php gives one clear message instead of many null-string failures.
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("php")).isEmpty())
            QFAIL("php-cli is needed (scripts/install-deps installs it)");
    }

    // The rows fix one rule: backslashes are doubled where they touch a quote or the end of the
    // text, and nowhere else. A run of n before a quote becomes 2n+1 and the quote, so one gives
    // three and two give five; a run of n at the end becomes 2n.
    void stringEscapes_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("plain") << "a/b.txt"
                               << "a/b.txt";
        QTest::newRow("quote") << "a\"b"
                               << "a\\\"b";
        QTest::newRow("backslash at the end") << "a\\"
                                              << "a\\\\";
        QTest::newRow("backslash before a quote") << "a\\\"b"
                                                  << "a\\\\\\\"b";
        QTest::newRow("two before a quote") << "\\\\\""
                                            << "\\\\\\\\\\\"";
        // The two characters \n, the variable and the inner double backslash touch neither a quote
        // nor the end, so they pass unchanged and keep their PHP meaning inside the string.
        QTest::newRow("escapes and dollars stay") << "a\\nb $x\\\\y"
                                                  << "a\\nb $x\\\\y";
    }
    void stringEscapes()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, wynik);
        QCOMPARE(authoring::wCudzyslowie(tekst), wynik);
        // php reads the string back as it was typed, when it held no escapes of its own
        if (!tekst.contains(QLatin1String("\\n")))
            QCOMPARE(php({"-r", "echo \"" + wynik + "\";"}), tekst);
    }

    void includeAndRequire()
    {
        // The flag picks the keyword: false gives include, true gives require. The closing
        // semicolon is part of the result.
        QCOMPARE(authoring::dolaczeniePHP(QStringLiteral("inc/a.php"), false),
                 QStringLiteral("include(\"inc/a.php\");"));
        QCOMPARE(authoring::dolaczeniePHP(QStringLiteral("b.php"), true), QStringLiteral("require(\"b.php\");"));
        vtest::TestEnvironment env;
        // Both keywords go through the same awkward paths. The last one ends in a backslash, which
        // must be doubled or it would escape the closing quote and leave the string open. The -l
        // option parses without running, so the named files need not exist.
        for (bool require : {false, true})
            for (const QString &sciezka :
                 {QStringLiteral("a.php"), QStringLiteral("x\"); system(\"id"), QStringLiteral("c:\\dir\\")}) {
                const QString kod = authoring::dolaczeniePHP(sciezka, require);
                QVERIFY2(!php({"-l", plikPHP(env, kod)}).isNull(), qPrintable(kod));
            }
    }

    void fileWizard_data()
    {
        QTest::addColumn<authoring::OpcjePliku>("opcje");
        QTest::addColumn<QString>("kod");
        // An untouched OpcjePliku gives the variable $plik, mode "r", an @ before both calls and
        // no condition. The empty path still produces a complete fopen.
        authoring::OpcjePliku start;
        QTest::newRow("starting values") << start
                                         << crlf("$plik = @fopen(\"\",\"r\");\n// operacje na pliku\n\n"
                                                 "@fclose($plik);\n");
        authoring::OpcjePliku stop;
        stop.sciezka = "a.txt";
        // Stopping needs a failure branch, so this flag alone brings in the if and else although
        // warunek is not set. With no message, a line holding a single space stands before exit.
        stop.zatrzymaj = true;
        QTest::newRow("only stop") << stop
                                   << crlf("if ($plik = @fopen(\"a.txt\",\"r\")) {\n // operacje na pliku\n\n"
                                           " @fclose($plik);\n} else {\n \n exit;\n}\n");
        authoring::OpcjePliku jawne;
        jawne.sciezka = "a";
        jawne.warunek = true;
        // Inside a condition fopen keeps its @ even with errors shown, and fclose loses it. The
        // "read lock" row, which has no condition, shows fopen losing it too.
        jawne.ukryjBledy = false;
        QTest::newRow("errors shown inside a condition")
            << jawne << crlf("if ($plik = @fopen(\"a\",\"r\")) {\n // operacje na pliku\n\n fclose($plik);\n}\n");
        authoring::OpcjePliku blokada;
        blokada.sciezka = "a";
        // Mode 1 opens with "w", so the lock is PHP's exclusive one, 2. The matching release, 3,
        // must come after the user's operations and before fclose.
        blokada.tryb = 1;
        blokada.blokuj = true;
        QTest::newRow("lock") << blokada
                              << crlf("$plik = @fopen(\"a\",\"w\");\n@flock($plik,2);\n// operacje na pliku\n\n"
                                      "@flock($plik,3);\n@fclose($plik);\n");
        // Starts from the write lock and changes the mode and the error flag. Mode 0 is "r", and
        // reading takes the shared lock, 1, instead of 2; the release stays 3.
        authoring::OpcjePliku odczyt = blokada;
        odczyt.tryb = 0;
        odczyt.ukryjBledy = false;
        QTest::newRow("read lock") << odczyt
                                   << crlf("$plik = fopen(\"a\",\"r\");\nflock($plik,1);\n// operacje na pliku\n\n"
                                           "flock($plik,3);\nfclose($plik);\n");
        authoring::OpcjePliku binarny;
        binarny.sciezka = "a";
        // Mode 5 is "a+", and the binary flag adds its letter at the end, giving "a+b".
        binarny.tryb = 5;
        binarny.binarny = true;
        // A blank cannot stand in a PHP variable name, so it becomes an underscore, and the
        // missing dollar sign is added: "my var" turns into $my_var in both calls.
        binarny.zmienna = "my var";
        QTest::newRow("binary, variable") << binarny
                                          << crlf("$my_var = @fopen(\"a\",\"a+b\");\n// operacje na pliku\n\n"
                                                  "@fclose($my_var);\n");
        authoring::OpcjePliku komunikat;
        // Both strings follow the quoting rule of stringEscapes. In the path the backslash before
        // x stays single and the quote gains one; in the message the final backslash is doubled.
        // Either a message or a function is reason enough for the else branch, without warunek.
        komunikat.sciezka = "d:\\x\"";
        komunikat.komunikat = "say \"hi\" \\";
        // Blanks and semicolons at the end are cut, the inner blank becomes an underscore, and the
        // call brackets and one semicolon are added: "my err ;; " gives my_err();.
        komunikat.funkcja = "my err ;; ";
        QTest::newRow("message with a quote, function") << komunikat
                                                        << crlf("if ($plik = @fopen(\"d:\\x\\\"\",\"r\")) {\n"
                                                                " // operacje na pliku\n"
                                                                "\n"
                                                                " @fclose($plik);\n"
                                                                "} else {\n"
                                                                " echo \"say \\\"hi\\\" \\\\\";\n"
                                                                " my_err();\n"
                                                                "}\n"
                                                                "");
        authoring::OpcjePliku tylkoSrednik;
        // Cleaning " ;" leaves nothing, which must count as no function at all. Otherwise the code
        // would gain a condition and a call without a name.
        tylkoSrednik.funkcja = " ;";
        tylkoSrednik.zmienna = "f";
        QTest::newRow("a function of blanks and semicolons is none")
            << tylkoSrednik << crlf("$f = @fopen(\"\",\"r\");\n// operacje na pliku\n\n@fclose($f);\n");
    }
    // The exact text is compared first and then parsed by php, so a mistaken expectation in the
    // table that is not valid PHP fails too.
    void fileWizard()
    {
        QFETCH(authoring::OpcjePliku, opcje);
        QFETCH(QString, kod);
        const QString wynik = authoring::obslugaPliku(opcje);
        QCOMPARE(wynik, kod);
        vtest::TestEnvironment env;
        QVERIFY2(!php({"-l", plikPHP(env, wynik)}).isNull(), qPrintable(wynik));
    }

    // The code runs: the read succeeds, and a missing file takes the failure branch.
    void fileWizardRuns()
    {
        vtest::TestEnvironment env;
        authoring::OpcjePliku o;
        o.sciezka = env.write(QStringLiteral("dane.txt"), "zawartosc\n");
        // The message creates the else branch that the second run needs, and its quotes show that
        // the escaping survives a real run.
        o.komunikat = QStringLiteral("Nie ma \"pliku\"");
        o.blokuj = true;
        // Swaps the placeholder comment for a read, which relies on the variable still having its
        // default name, $plik. Warnings go to standard error, which php() ignores, so the result
        // is what the script itself printed.
        auto uruchom = [&env](const authoring::OpcjePliku &opcje) {
            QString kod = authoring::obslugaPliku(opcje);
            kod.replace(QStringLiteral("// operacje na pliku"), QStringLiteral("echo fgets($plik);"));
            return php({"-d", "display_errors=stderr", "-f", plikPHP(env, kod)});
        };
        // fgets keeps the line end, so the newline belongs to the expected output.
        QCOMPARE(uruchom(o), QStringLiteral("zawartosc\n"));
        // Only the path changes. This file was never written, so fopen returns false and the
        // message is printed instead of the contents.
        o.sciezka = env.file(QStringLiteral("brak.txt"));
        QCOMPARE(uruchom(o), QStringLiteral("Nie ma \"pliku\""));
    }

    // Letters outside Windows-1250 typed into the wizard go into a UTF-8 page as they are.
    void fileItemKeepsTypedLettersInAUtf8Page()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        window.PrzejdzDoDokumentu(shown.env().write(QStringLiteral("strona.php"), "<?php // żółw ?>\r\n"), true);
        TSynEdit *editor = window.AktualnyEdytor();
        // Guards the rest of the test: the Cyrillic letter typed below has no byte in
        // Windows-1250, so the check means something only if the page was opened as UTF-8.
        QVERIFY(editor->byteForm() == TSynEdit::ByteForm::Utf8);
        editor->setCaretXY({2, 1});
        vtest::wOknie<TFPHPPliki>(window, "MPol3004", [](TFPHPPliki *okno) {
            // The keys go to whichever widget has the focus, and without an active window there is
            // none. The click then puts the focus in Edit2, the message field.
            QVERIFY(vtest::activate(okno));
            QTest::mouseClick(okno->Edit2, Qt::LeftButton);
            vtest::typeKeys(QApplication::focusWidget(), QString::fromUtf8("Błąd ж €"));
            vtest::pressKey(QApplication::focusWidget(), Qt::Key_Return);
        });
        QVERIFY2(editor->text().contains("echo \"Błąd ж €\";"), editor->text().constData());
    }

    void includeItemInsertsWithoutTagCase()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogi;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "");
        // The include path is worked out from the document's own file, so the document needs a
        // name first. From site/index.php, the file site/inc/a.php becomes inc/a.php.
        window.AktualnyDokument()->NazwaPliku = env.write(QStringLiteral("site/index.php"), "");
        const QString inc = env.write(QStringLiteral("site/inc/a.php"), "");
        vtest::wOknie<TFPHPDolacz>(window, "MPol3003", [inc, &dialogi](TFPHPDolacz *okno) {
            QVERIFY(okno->RadioButton1->isChecked());
            // The answer has to be queued before the click, because the click is what asks for a
            // file.
            dialogi->openResults << QStringList{inc};
            QTest::mouseClick(okno->SpeedButton4, Qt::LeftButton);
            QCOMPARE(okno->Edit1->text(), QStringLiteral("inc/a.php"));
            vtest::pressKey(okno->Edit1, Qt::Key_Return);
        });
        QCOMPARE(editor->text(), QByteArray("include(\"inc/a.php\");"));
        QVERIFY(dialogi->openRequests.first().filter.contains(QStringLiteral("*.php3")));
        // Empties the editor so that the second insertion is compared by itself. In both cases the
        // bare statement goes in, with no PHP tags around it.
        editor->setText({});
        vtest::wOknie<TFPHPDolacz>(window, "MPol3003", [](TFPHPDolacz *okno) {
            okno->Edit1->setText(QStringLiteral("b.php"));
            okno->RadioButton2->setChecked(true);
        });
        QCOMPARE(editor->text(), QByteArray("require(\"b.php\");"));
    }

    void fileItemInsertsAsOneUndoStep()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        // The X is replaced by the code, and the undo at the end has to bring it back in a single
        // step, covering both its removal and the insertion.
        TSynEdit *editor = vtest::editorWith(window, "<?php X ?>", "X");
        vtest::wOknie<TFPHPPliki>(window, "MPol3004", [](TFPHPPliki *okno) {
            QCOMPARE(okno->Edit4->text(), QStringLiteral("$plik"));
            QVERIFY(okno->CheckBox4->isChecked());
            okno->Edit1->setText(QStringLiteral("a.txt"));
            okno->Edit2->setText(QStringLiteral("brak"));
            vtest::pressKey(okno->Edit3, Qt::Key_Return);
            QVERIFY(okno->CheckBox3->isChecked());  // the failure branch puts the code in a condition
        });
        // The line with one space after the echo is where a function call would stand; none was
        // given.
        QCOMPARE(editor->text(),
                 QByteArray("<?php if ($plik = @fopen(\"a.txt\",\"r\")) {\r\n // operacje na pliku\r\n\r\n"
                            " @fclose($plik);\r\n} else {\r\n echo \"brak\";\r\n \r\n}\r\n ?>"));
        editor->undo();
        QCOMPARE(editor->text(), QByteArray("<?php X ?>"));
    }

    void readOnlyDocumentGetsNothing()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "abc");
        editor->setReadOnly(true);
        // Nothing is typed because the starting values already yield a full block of code.
        // Unchanged text therefore shows that the insertion was refused, not that there was
        // nothing to insert.
        vtest::wOknie<TFPHPPliki>(window, "MPol3004", [](TFPHPPliki *) {});
        vtest::wOknie<TFPHPDolacz>(window, "MPol3003",
                                   [](TFPHPDolacz *okno) { okno->Edit1->setText(QStringLiteral("a.php")); });
        QCOMPARE(editor->text(), QByteArray("abc"));
    }

    // With the design page showing, its HTML comes back first and the code goes into the editor.
    void designPageGivesItsHtmlBackFirst()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "");
        // Declared before the dialog, and so destroyed after it: the context holds a plain pointer
        // to this page.
        StronaWidoczna strona;
        authoring::KontekstWstawiania k;
        k.dokument = window.AktualnyDokument();
        k.projekt = &strona;
        TFPHPDolacz okno(k);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        okno.Edit1->setText(QStringLiteral("a.php"));
        QTest::mouseClick(okno.PrzyciskOK, Qt::LeftButton);
        // The page was asked once to hand over its code, and nothing went through wklejHTML. The
        // PHP statement goes to the editor instead.
        QCOMPARE(strona.oddane, 1);
        QVERIFY(strona.wklejone.isEmpty());
        QCOMPARE(editor->text(), QByteArray("include(\"a.php\");"));
    }
};

// The moc output is included after this because a Q_OBJECT class defined in a .cpp file needs its
// meta-object code in the same translation unit.
VORNIK_TEST_MAIN(TestPhpDialogs)
#include "tst_php_dialogs.moc"

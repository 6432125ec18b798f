// The code page a document is written in and the bytes of its lines.
#include "shell/saving/save_conversion.h"
#include "support/test_environment.h"

#include <QApplication>

using shell::CelZapisu;

Q_DECLARE_METATYPE(shell::StanKodowania)

class TestSaveConversion : public QObject {
    Q_OBJECT
private slots:
    // The rows follow one rule. Setting -1 converts nothing, 0 goes back to the code page loaded,
    // and a larger one names the code page one below it, so 5 gives 4. A target equal to the
    // editor's own code page becomes -1, as in "to its own", where 3 gives 2. UTF-8 text is left
    // unconverted in each row that has it.
    void matrix_data()
    {
        QTest::addColumn<int>("setting");  // Konf_ZapiszKonwertuj
        QTest::addColumn<int>("original");  // OryginalneKodowanie
        QTest::addColumn<bool>("mixed");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<int>("file");  // the file's code page, -1 unconverted
        QTest::addColumn<int>("preview");  // the preview copy's

        // The editor's text is in Windows-1250 (2) throughout.
        QTest::newRow("none, never loaded") << -1 << -3 << false << false << -1 << -1;
        QTest::newRow("none, loaded ISO") << -1 << 1 << false << false << -1 << -1;
        QTest::newRow("as loaded, never loaded") << 0 << -3 << false << false << -1 << -1;
        QTest::newRow("as loaded, original 0") << 0 << 0 << false << false << -1 << -1;
        QTest::newRow("as loaded, ISO") << 0 << 1 << false << false << 1 << 1;
        QTest::newRow("as loaded, same") << 0 << 2 << false << false << -1 << -1;
        QTest::newRow("as loaded, ISO, mixed") << 0 << 1 << true << false << -1 << -1;
        QTest::newRow("as loaded, ISO, UTF-8") << 0 << 1 << false << true << -1 << -1;
        // One of two rows where the file and the preview differ: a document never loaded (-3) is
        // saved as it is, while its preview follows the setting.
        QTest::newRow("to Mazovia, never loaded") << 5 << -3 << false << false << -1 << 4;
        // Original 0 is not the same as never loaded: with a target named by the setting the file
        // is converted too.
        QTest::newRow("to Mazovia, original 0") << 5 << 0 << false << false << 4 << 4;
        QTest::newRow("to Mazovia, ISO") << 5 << 1 << false << false << 4 << 4;
        // The other row where they differ: mixed text is converted in the file but left alone in
        // the preview.
        QTest::newRow("to Mazovia, mixed") << 5 << 1 << true << false << 4 << -1;
        QTest::newRow("to Mazovia, UTF-8") << 5 << 1 << false << true << -1 << -1;
        QTest::newRow("to its own") << 3 << 1 << false << false << -1 << -1;
        QTest::newRow("to none") << 1 << 1 << false << false << 0 << 0;
    }

    void matrix()
    {
        QFETCH(int, setting);
        QFETCH(int, original);
        QFETCH(bool, mixed);
        QFETCH(bool, utf8);
        QFETCH(int, file);
        QFETCH(int, preview);
        // The fields are the editor's code page, the original one, then the mixed and UTF-8 flags.
        // The two bools stand side by side, so swapping them would compile.
        const shell::StanKodowania stan{2, original, mixed, utf8};
        QCOMPARE(shell::kodowanieZapisu(stan, setting, CelZapisu::Plik), file);
        QCOMPARE(shell::kodowanieZapisu(stan, setting, CelZapisu::KopiaPodgladu), preview);
    }

    void bytes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<int>("target");
        QTest::addColumn<QByteArray>("written");

        // CR LF counts as one line end, and the last line gets one although the text has none
        // there.
        QTest::newRow("two letters, LF") << QByteArray("a\r\nb") << QByteArray("\n") << -1 << QByteArray("a\nb\n");
        QTest::newRow("LF to CR LF") << QByteArray("a\nb\n") << QByteArray("\r\n") << -1 << QByteArray("a\r\nb\r\n");
        // A lone CR ends a line as well. The two at the end give "b" its end and then one empty
        // line.
        QTest::newRow("CR to LF") << QByteArray("a\rb\r\r") << QByteArray("\n") << -1 << QByteArray("a\nb\n\n");
        // An empty text gives no bytes at all, not a single line end.
        QTest::newRow("empty") << QByteArray() << QByteArray("\r\n") << -1 << QByteArray();
        QTest::newRow("Polish to ISO") << QByteArray("\xA5\xB9\x8C\x9C\x8F\x9F") << QByteArray("\n") << 1
                                       << QByteArray("\xA1\xB1\xA6\xB6\xAC\xBC\n");
        // Target 0 replaces Polish letters with plain ones, where -1 would keep the bytes.
        QTest::newRow("Polish to none") << QByteArray("z\xBF\xF3\xB3w") << QByteArray("\n") << 0
                                        << QByteArray("zzolw\n");
        // The lengths are given because a QByteArray made from a literal alone would stop at the
        // NUL. With target 1 the bytes pass through the conversion, which must not stop there
        // either.
        QTest::newRow("NUL kept") << QByteArray("a\0b", 3) << QByteArray("\n") << 1 << QByteArray("a\0b\n", 4);
    }

    void bytes()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, lineEnd);
        QFETCH(int, target);
        QFETCH(QByteArray, written);
        shell::FormaZapisu forma;
        forma.zrodlo = 2;
        forma.cel = target;
        forma.koniecLinii = lineEnd;
        QCOMPARE(shell::tekstZapisu(text, forma), written);
    }
};

VORNIK_TEST_MAIN(TestSaveConversion)
#include "tst_save_conversion.moc"

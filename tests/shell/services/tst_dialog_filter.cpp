// Dialog filters written as the data files write them, turned into Qt filters.
#include "shell/services/dialog_filter.h"
#include "support/test_environment.h"

// Checks the conversion of bar-separated pairs of description and patterns into Qt's form, with
// patterns in parentheses and ";;" between filters. Whole strings are compared, so spacing and
// order count too.
class TestDialogFilter : public QObject {
    Q_OBJECT
private slots:
    void filtrQt_data()
    {
        QTest::addColumn<QString>("filtr");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one pair") << "Obrazy|*.gif;*.jpg"
                                  << "Obrazy (*.gif *.jpg)";
        // As a Qt wildcard "*.*" needs a dot in the name, so all files become "*".
        QTest::newRow("two pairs") << "Obrazy|*.gif;*.jpg|Wszystkie pliki|*.*;"
                                   << "Obrazy (*.gif *.jpg);;Wszystkie pliki (*)";
        QTest::newRow("empty patterns skipped") << "Strony|;*.htm;;*.html;"
                                                << "Strony (*.htm *.html)";
        // With no bar there are no patterns, and "*" stands in for them.
        QTest::newRow("description without patterns") << "Pliki"
                                                      << "Pliki (*)";
        // The patterns double as the missing description.
        QTest::newRow("patterns without description") << "|*.css"
                                                      << "*.css (*.css)";
        QTest::newRow("polish letters") << "Dźwięki|*.wav"
                                        << "Dźwięki (*.wav)";
        // The last bar opens no third pair.
        QTest::newRow("trailing bar") << "Pliki WBM|*.wbmp;|Wszystkie pliki|*.*;|"
                                      << "Pliki WBM (*.wbmp);;Wszystkie pliki (*)";
        // Empty input stays empty and does not gain the "(*)" of a bare description.
        QTest::newRow("empty") << ""
                               << "";
    }
    void filtrQt()
    {
        QFETCH(QString, filtr);
        QFETCH(QString, expected);
        QCOMPARE(shell::filtrQt(filtr), expected);
    }
};

VORNIK_TEST_MAIN(TestDialogFilter)
#include "tst_dialog_filter.moc"

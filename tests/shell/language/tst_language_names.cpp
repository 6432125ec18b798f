// Each language's menu caption, "Jezyk" value and name, and the tips that follow the language.
#include "shell/language/language_loader.h"
#include "shell/language/message_table.h"
#include "shell/language/tips.h"
#include "shell/settings/settings_menus.h"
#include "support/test_environment.h"

#include <QtTest>

// Checks how a language file name turns into a caption, a stored value and a lower-case name, and
// how one tips object changes with the language. Each row of captionValueAndName_data gives one
// run of captionValueAndName, where the caption made from the file name is the starting point for
// the other two conversions. The remaining tests cover the built-in language, whose stored value
// has no file name before the extension, and a tips object taken through three language names in a
// row.
class TestLanguageNames : public QObject {
    Q_OBJECT
private slots:
    void captionValueAndName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("english") << "english.lng"
                                 << "English"
                                 << "Data\\English.lng"
                                 << "english";
        QTest::newRow("upper case") << "DEUTSCH.LNG"
                                    << "Deutsch"
                                    << "Data\\Deutsch.lng"
                                    << "deutsch";
        QTest::newRow("mixed case") << "eSPAnol.lng"
                                    << "Espanol"
                                    << "Data\\Espanol.lng"
                                    << "espanol";
    }

    void captionValueAndName()
    {
        QFETCH(QString, file);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        QFETCH(QString, name);
        QCOMPARE(shell::podpisPliku(file), caption);
        QCOMPARE(shell::wartoscJezyka(caption), value);
        // The menu mark is put in front of the caption here because menu texts may carry one:
        // "&Deutsch" must give "deutsch", with both the mark and the capital gone.
        QCOMPARE(shell::nazwaZPodpisu(QLatin1Char('&') + caption), name);
        QVERIFY(!shell::jezykWbudowany(value));
    }

    void builtInLanguage()
    {
        QCOMPARE(shell::wartoscJezyka(QString()), QStringLiteral("Data\\.lng"));
        // The comparison ignores case, so a value spelled in capitals still counts as the built-in
        // language.
        QVERIFY(shell::jezykWbudowany(QStringLiteral("DATA\\.LNG")));
        QCOMPARE(shell::nazwaZPodpisu(QStringLiteral("&Polski")), QStringLiteral("polski"));
    }

    void tipsFollowTheLanguage()
    {
        vtest::TestEnvironment env;
        shell::TablicaKomunikatow table;
        shell::TJvTipOfDay tips;
        shell::zastosujTipsy(tips, QStringLiteral("polski"), table);
        QVERIFY(tips.Tips.size() > 2);
        QVERIFY(tips.Tips.join(' ').contains(QStringLiteral("ę")));
        QCOMPARE(tips.ButtonClose, QStringLiteral("Zamknij"));
        QCOMPARE(tips.ButtonNext, QStringLiteral("Następny"));
        QCOMPARE(tips.Title, QStringLiteral("Tipsy i Triki"));
        QCOMPARE(tips.HeaderText, QStringLiteral("Czy wiesz, że..."));
        QCOMPARE(tips.CheckBoxText, QStringLiteral("&Nie pokazuj tego okna"));
        // The list is copied before the next call refills the same object; without the copy there
        // would be nothing to compare the English tips with.
        const QStringList polish = tips.Tips;
        shell::zastosujTipsy(tips, QStringLiteral("english"), table);
        QCOMPARE(tips.Tips.size(), polish.size());
        QVERIFY(tips.Tips != polish);
        // A name without tips empties the list rather than leaving the English ones in place,
        // while the close button still gets its Polish text.
        shell::zastosujTipsy(tips, QStringLiteral("klingon"), table);
        QVERIFY(tips.Tips.isEmpty());
        QCOMPARE(tips.ButtonClose, QStringLiteral("Zamknij"));
    }
};

VORNIK_TEST_MAIN(TestLanguageNames)
#include "tst_language_names.moc"

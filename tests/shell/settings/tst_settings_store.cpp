// The settings record without a window: defaults, loading and saving through the real registry
// layer, driven by the descriptor table.
#include "platform/registry/registry.h"
#include "shell/settings/settings_key.h"
#include "shell/settings/settings_record.h"
#include "shell/settings/settings_store.h"
#include "shell/settings/settings_table.h"
#include "support/test_environment.h"

#include <QRandomGenerator>
#include <QSet>

namespace {

// Member k of a row as a variant, for comparing whole records.
QVariant valueOf(const shell::OpisUstawienia &o, int k, const shell::Ustawienia &u)
{
    // The row's accessors take a non-const record because the same ones serve for writing in
    // randomRecord. Here the pointer they return is only read, so the caller's const record is not
    // changed.
    auto &values = const_cast<shell::Ustawienia &>(u);
    // A row is told apart by which accessor it has. Text is the fallback and is called without a
    // test, so a row with neither a flag nor a number accessor must have a text one.
    if (o.flaga)
        return *o.flaga(values, k);
    if (o.liczba)
        return *o.liczba(values, k);
    return *o.tekst(values, k);
}

// Walks the descriptor table and collects the names on which the two records disagree, so a failed
// comparison prints the settings at fault. An empty list means equality only for members the table
// describes; a field without a row goes unnoticed.
QStringList differences(const shell::Ustawienia &a, const shell::Ustawienia &b)
{
    QStringList names;
    for (const shell::OpisUstawienia &o : shell::opisyUstawien()) {
        for (int k = 0; k < o.ile; ++k) {
            if (valueOf(o, k, a) != valueOf(o, k, b))
                names << o.nazwaWartosci(k);
        }
    }
    return names;
}

// The upper bound of bounded() is exclusive, hence the + 1: a limit of 40 gives lengths 0 to 40. A
// limit of 0 or less counts as no limit and gives 0 to 59 characters.
QString randomText(QRandomGenerator &random, int longest)
{
    // Mixes letter case, Polish letters outside ASCII, a tab, quotes, a backslash and a percent
    // sign, so that lossy encoding, escaping or expansion on the way to the registry and back
    // would show.
    static const QString letters = QStringLiteral("abcXYZ ąęłóśżźćń\\%;=\"'[]\t#");
    QString text;
    const int length = int(random.bounded(longest > 0 ? longest + 1 : 60));
    for (int i = 0; i < length; ++i)
        text += letters[int(random.bounded(letters.size()))];
    return text;
}

// Fills each member the table describes with a value its row permits, so a later load has no
// reason to replace it. Members without a row keep what the default constructor gave them.
shell::Ustawienia randomRecord(QRandomGenerator &random)
{
    shell::Ustawienia u;
    for (const shell::OpisUstawienia &o : shell::opisyUstawien()) {
        for (int k = 0; k < o.ile; ++k) {
            // The number of choices is computed in 64 bits, since max - min + 1 can overflow an
            // int. A row of -1 to 9, for example, has 11 choices: bounded(11) gives 0 to 10, and
            // adding min gives -1 to 9. A row spanning the whole int range simply takes 32 random
            // bits.
            if (o.flaga)
                *o.flaga(u, k) = random.bounded(2) == 1;
            else if (o.liczba)
                *o.liczba(u, k) = o.min == INT_MIN && o.max == INT_MAX
                                      ? int(random.generate())
                                      : int(o.min + qint64(random.bounded(quint64(qint64(o.max) - o.min + 1))));
            else
                *o.tekst(u, k) = randomText(random, o.dlugosc);
        }
    }
    return u;
}

platform::Registry openSettings()
{
    platform::Registry registry;
    registry.openKey(shell::settingsKey(), true);
    return registry;
}

}  // namespace

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data. Tests
// that touch the registry each create their own TestEnvironment before opening the key, so keep
// that order in new ones.
class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void tableNamesAreUniqueAndComplete()
    {
        QSet<QString> names;
        int count = 0;
        for (const shell::OpisUstawienia &o : shell::opisyUstawien()) {
            for (int k = 0; k < o.ile; ++k) {
                // Registry value names ignore case, so names are folded first: two that differ
                // only in case would share one stored value. Such a pair leaves the set smaller
                // than the count.
                names.insert(o.nazwaWartosci(k).toLower());
                ++count;
            }
        }
        QCOMPARE(names.size(), count);
        // 133 single values and the families of 14, 20 and 20.
        QCOMPARE(count, 133 + shell::kIloscPOM + 2 * shell::kIloscPRG);
        // Names count members from 1 while k counts from 0, so k = 13, the last of fourteen, must
        // give 14, and 15 must not exist.
        QVERIFY(names.contains("konf_pom_14"));
        QVERIFY(names.contains("konf_prgp_20"));
        QVERIFY(!names.contains("konf_pom_15"));
    }

    void defaultsOfTheTable()
    {
        const shell::Ustawienia u = shell::ustawieniaDomyslne(1024);
        QCOMPARE(u.KonfCzcionka, QString("Courier new"));
        QCOMPARE(u.KonfTab, 8);
        QCOMPARE(u.Konf_Kodowanie, 1);
        QCOMPARE(u.Konf_CzytajKonwertuj, 2);
        QCOMPARE(u.Konf_WywolaniePodglad, QString("%s"));
        // Colours are held as signed numbers, and one with the top byte FF is negative there. The
        // cast lets it be compared with the unsigned literal.
        QCOMPARE(quint32(u.XKonf_PoleHint_Color), 0xFF000005u);
        QCOMPARE(quint32(u.XKonf_Status_FontColor), 0xFF000012u);
        QCOMPARE(u.XKonf_sPasek1_ArrowColor, 0x00800000);
        const bool pomOn[shell::kIloscPOM] = {true,  true, true,  false, false, false, false,
                                              false, true, false, true,  false, true,  true};
        for (int n = 0; n < shell::kIloscPOM; ++n)
            QCOMPARE(u.Konf_POM[n], pomOn[n]);
        QVERIFY(u.Konf_PRGP[19].isEmpty());
    }

    void screenWidthDecidesThreeDefaults_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("on");
        QTest::newRow("640") << 640 << false;
        QTest::newRow("641") << 641 << true;
    }
    void screenWidthDecidesThreeDefaults()
    {
        QFETCH(int, width);
        QFETCH(bool, on);
        // Unlike ustawieniaDomyslne, which returns a new record, ustawDomyslne works on the record
        // it is given. That difference is what the next test relies on.
        shell::Ustawienia u;
        shell::ustawDomyslne(u, width);
        QCOMPARE(u.Konf_PrawyPanel, on);
        QCOMPARE(u.Konf_PokazDodatki, on);
        QCOMPARE(u.PasekCUT, on);
        // Expected on at both widths, as a check that the width does not switch off defaults other
        // than the three above.
        QCOMPARE(u.Konf_Menu, true);
    }

    void defaultsLeaveSomeSettingsAlone()
    {
        shell::Ustawienia u;
        // Each field gets a value that a reset would visibly change. KonfTab going from 3 back to
        // 8 proves the defaults were applied at all; without it, untouched fields would prove
        // nothing.
        u.KonfPMargVis = true;
        u.Update = 77;
        u.IDProgramu = 1234;
        u.Konf_POM.fill(true);
        u.Konf_POM[0] = false;
        u.KonfTab = 3;
        shell::ustawDomyslne(u, 1024);
        QCOMPARE(u.KonfTab, 8);
        QVERIFY(u.KonfPMargVis);
        QCOMPARE(u.Update, 77);
        QCOMPARE(u.IDProgramu, 1234);
        QVERIFY(u.Konf_POM[0]);  // on by default: reset
        for (int n : {4, 5, 6, 7, 8, 10, 12})  // off by default: left alone
            QVERIFY(u.Konf_POM[n - 1]);
    }

    void randomisedRoundTrip()
    {
        // A fixed seed makes a failure repeatable. The generator lives outside the loop so that
        // the twenty rounds get different records.
        QRandomGenerator random(20261215);
        for (int round = 0; round < 20; ++round) {
            vtest::TestEnvironment env;
            const shell::Ustawienia written = randomRecord(random);
            platform::Registry registry = openSettings();
            shell::zapiszUstawienia(registry, written);
            shell::Ustawienia read;
            // Loading goes through a second, read-only registry object, so the result does not
            // depend on the state of the one that wrote.
            platform::Registry again;
            QVERIFY(again.openKeyReadOnly(shell::settingsKey()));
            // The returned list names the values that fell back to their defaults, so an empty one
            // means every value was found and accepted.
            QCOMPARE(shell::wczytajUstawienia(again, read, 1024), QStringList());
            QCOMPARE(differences(written, read), QStringList());
        }
    }

    void booleansAreWrittenAsOneAndZero()
    {
        vtest::TestEnvironment env;
        shell::Ustawienia u = shell::ustawieniaDomyslne(1024);
        platform::Registry registry = openSettings();
        shell::zapiszUstawienia(registry, u);
        QCOMPARE(registry.readInteger("Konf_JednoUruchom"), 1);
        QCOMPARE(registry.readInteger("Konf_NaWierzchu"), 0);
        QCOMPARE(registry.value("KonfCzcionka")->type, platform::RegType::String);
        QCOMPARE(quint32(registry.readInteger("XKonf_Color")), 0xFF00000Fu);
    }

    void aMissingOrWronglyTypedValueTakesItsDefault_data()
    {
        QTest::addColumn<bool>("wrongType");
        QTest::newRow("missing") << false;
        QTest::newRow("wrong type") << true;
    }
    void aMissingOrWronglyTypedValueTakesItsDefault()
    {
        QFETCH(bool, wrongType);
        vtest::TestEnvironment env;
        QRandomGenerator random(7);
        shell::Ustawienia written = randomRecord(random);
        // These three are fixed because a random value could equal the default (8, 1 and "Courier
        // new"), and then a fallback could not be told from a successful read.
        written.KonfTab = 3;
        written.Konf_Kodowanie = 5;
        written.KonfCzcionka = "Serif";
        platform::Registry registry = openSettings();
        shell::zapiszUstawienia(registry, written);
        for (const char *name : {"KonfTab", "Konf_AutoNawiasy", "KonfCzcionka"}) {
            // Two raw bytes are neither a number nor a string, so the value exists but has a type
            // that no row can use.
            if (wrongType)
                registry.writeBinary(name, QByteArray("\1\2"));
            else
                registry.deleteValue(name);
        }
        shell::Ustawienia read;
        QCOMPARE(shell::wczytajUstawienia(registry, read, 1024),
                 QStringList({"KonfCzcionka", "KonfTab", "Konf_AutoNawiasy"}));
        QCOMPARE(read.KonfTab, 8);
        QCOMPARE(read.Konf_AutoNawiasy, true);
        QCOMPARE(read.KonfCzcionka, QString("Courier new"));
        // The values read before and after keep what was read.
        QCOMPARE(read.Konf_Kodowanie, 5);
        // Konf_AutoNawiasy was random and may already have been on, so the exact list of
        // differences is not known. Comparing the list with its own filtered copy checks only that
        // no name outside the three appears.
        QCOMPARE(differences(written, read),
                 differences(written, read).filter(QRegularExpression("^(KonfTab|Konf_AutoNawiasy|KonfCzcionka)$")));
        QCOMPARE(read.Konf_PRGP, written.Konf_PRGP);
    }

    void aValueTheDefaultsLeaveAloneKeepsItsValueWhenMissing()
    {
        vtest::TestEnvironment env;
        platform::Registry registry = openSettings();
        shell::Ustawienia u = shell::ustawieniaDomyslne(1024);
        u.IDProgramu = 4242;
        u.KonfPMargVis = true;
        shell::wczytajUstawienia(registry, u, 1024);  // an empty key
        QCOMPARE(u.IDProgramu, 4242);
        QVERIFY(u.KonfPMargVis);
        // The expected record is the plain defaults plus the two values set beforehand, so this
        // also shows that loading an empty key disturbs nothing else.
        QCOMPARE(differences(u,
                             [] {
                                 shell::Ustawienia d = shell::ustawieniaDomyslne(1024);
                                 d.IDProgramu = 4242;
                                 d.KonfPMargVis = true;
                                 return d;
                             }()),
                 QStringList());
    }

    void stringsEmptyExpandableAndCut()
    {
        vtest::TestEnvironment env;
        platform::Registry registry = openSettings();
        // Saving a full set first means that only the values altered below can differ from the
        // defaults.
        shell::zapiszUstawienia(registry, shell::ustawieniaDomyslne(1024));
        registry.writeString("Konf_Slownik", "");
        registry.deleteValue("Konf_WywolaniePodglad");
        registry.writeExpandString("Konf_PathPHP", "%HOME%/php/");
        // One character over the limit in each case: 41 is cut to 40 here, and 81 to 80 in the
        // next line. The change of letter shows that the tail is dropped, not the start.
        registry.writeString("KonfCzcionka", QString(41, 'f'));
        registry.writeString("KonfMargCzci", QString(40, 'g') + QString(41, 'h'));
        shell::Ustawienia u;
        shell::wczytajUstawienia(registry, u, 1024);
        QCOMPARE(u.Konf_Slownik, QString());  // explicit empty stays empty
        QCOMPARE(u.Konf_WywolaniePodglad, QString("%s"));  // missing takes its default
        QCOMPARE(u.Konf_PathPHP, QString("%HOME%/php/"));
        QCOMPARE(u.KonfCzcionka, QString(40, 'f'));
        QCOMPARE(u.KonfMargCzci, QString(40, 'g') + QString(40, 'h'));
    }

    // Both columns are 64 bits wide so that they hold -1 as well as 0xFF000005, which is too large
    // for a signed 32-bit number.
    void numbersAndBooleansAsRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<qint64>("read");
        QTest::newRow("boolean 7 is on") << "Konf_NaWierzchu" << qint64(7) << qint64(1);
        QTest::newRow("boolean -1 is on") << "Konf_NaWierzchu" << qint64(-1) << qint64(1);
        QTest::newRow("boolean 0 is off") << "Konf_Otwieranie" << qint64(0) << qint64(0);
        QTest::newRow("code page 9") << "Konf_Kodowanie" << qint64(9) << qint64(9);
        // An unacceptable code page comes back as 1, its default, not as the nearest permitted
        // number.
        QTest::newRow("code page 42") << "Konf_Kodowanie" << qint64(42) << qint64(1);
        QTest::newRow("code page -1") << "Konf_Kodowanie" << qint64(-1) << qint64(1);
        QTest::newRow("read conversion -1") << "Konf_CzytajKonwertuj" << qint64(-1) << qint64(-1);
        QTest::newRow("read conversion 10") << "Konf_CzytajKonwertuj" << qint64(10) << qint64(2);
        QTest::newRow("read conversion -2") << "Konf_CzytajKonwertuj" << qint64(-2) << qint64(2);
        QTest::newRow("save conversion 10") << "Konf_ZapiszKonwertuj" << qint64(10) << qint64(10);
        QTest::newRow("save conversion 11") << "Konf_ZapiszKonwertuj" << qint64(11) << qint64(0);
        QTest::newRow("save conversion -2") << "Konf_ZapiszKonwertuj" << qint64(-2) << qint64(0);
        QTest::newRow("insert caret 0") << "KonfMargKursor1" << qint64(0) << qint64(0);
        QTest::newRow("insert caret 4") << "KonfMargKursor1" << qint64(4) << qint64(3);
        QTest::newRow("overwrite caret -1") << "KonfMargKursor2" << qint64(-1) << qint64(0);
        QTest::newRow("overwrite caret 3") << "KonfMargKursor2" << qint64(3) << qint64(3);
        QTest::newRow("backup period -5") << "Konf_CzasKopia" << qint64(-5) << qint64(0);
        QTest::newRow("backup period 0") << "Konf_CzasKopia" << qint64(0) << qint64(0);
        QTest::newRow("backup period 99999") << "Konf_CzasKopia" << qint64(99999) << qint64(99999);
        // The two ends are treated differently: too large a time comes back as 10, but 0 comes
        // back as 1.
        QTest::newRow("script time 4294968") << "Konf_CzasPrzerwij" << qint64(4294968) << qint64(10);
        QTest::newRow("script time 3600") << "Konf_CzasPrzerwij" << qint64(3600) << qint64(3600);
        QTest::newRow("script time 0") << "Konf_CzasPrzerwij" << qint64(0) << qint64(1);
        QTest::newRow("system colour") << "KonfKolor" << qint64(0xFF000005) << qint64(qint32(0xFF000005));
    }
    void numbersAndBooleansAsRead()
    {
        QFETCH(QString, name);
        QFETCH(qint64, stored);
        QFETCH(qint64, read);
        vtest::TestEnvironment env;
        platform::Registry registry = openSettings();
        shell::zapiszUstawienia(registry, shell::ustawieniaDomyslne(1024));
        // The casts keep the low 32 bits, so 0xFF000005 is stored as -16777211 and -1 stays -1.
        registry.writeInteger(name, qint32(quint32(stored)));
        shell::Ustawienia u;
        shell::wczytajUstawienia(registry, u, 1024);
        int k = 0;
        // The lookup by name also sets k to the member within the row, which valueOf needs for
        // families. A flag converts to 0 or 1, hence the expected 1 for a stored 7.
        const shell::OpisUstawienia *o = shell::opisUstawienia(name, &k);
        QVERIFY(o);
        QCOMPARE(valueOf(*o, k, u).toLongLong(), read);
    }

    void recentFilesKeepTheirCase()
    {
        vtest::TestEnvironment env;
        platform::Registry registry = openSettings();
        // Only entries 1 and 3 are written. The list still has ten places, with the gap left
        // empty, so Historia3 stays at index 2 instead of moving up.
        registry.writeString("Historia1", "/Strony/Index.HTML");
        registry.writeExpandString("Historia3", "/a/B.php");
        const QStringList entries = shell::wczytajHistorie(registry);
        QCOMPARE(entries.size(), 10);
        QCOMPARE(entries[0], QString("/Strony/Index.HTML"));
        QCOMPARE(entries[1], QString());
        QCOMPARE(entries[2], QString("/a/B.php"));
    }
};

VORNIK_TEST_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"

// The window's highlighter colours: every highlighter's attributes, and reading them from the
// settings key as the settings store leaves it.
#include "platform/registry/registry.h"
#include "shell/highlighting/highlighter_colours.h"
#include "shell/highlighting/highlighter_registry.h"
#include "shell/settings/settings_key.h"
#include "support/test_environment.h"

#include <QSet>
#include <QSignalSpy>

using namespace shell::highlighting;

// Lets the test take the highlighter back out of the QVariant in which QSignalSpy records the
// signal's argument.
Q_DECLARE_METATYPE(shell::highlighting::Kolorowanie)

class TestHighlighterColours : public QObject {
    Q_OBJECT
private slots:
    void everyHighlighterHasNamedAttributes()
    {
        for (const OpisKolorowania &o : KolorowaniaZKolorami) {
            const QList<AtrybutKoloru> atrybuty = DomyslneAtrybuty(o.rodzaj);
            QVERIFY2(atrybuty.size() >= 5, o.podklucz);
            QSet<QString> nazwy;
            for (const AtrybutKoloru &a : atrybuty) {
                // The name becomes part of a registry path such as SQL\Keyword, where a backslash
                // would split it into two keys.
                QVERIFY2(!a.Nazwa.contains('\\'), qPrintable(a.Nazwa));  // a key name
                // Registry key names ignore letter case, so two names differing only in case would
                // share one key and overwrite each other.
                QVERIFY2(!nazwy.contains(a.Nazwa.toLower()), qPrintable(a.Nazwa));
                nazwy.insert(a.Nazwa.toLower());
                QVERIFY(a.Przod.isValid());
            }
        }
        QVERIFY(DomyslneAtrybuty(Kolorowanie::XHTML).isEmpty());
        QVERIFY(DomyslneAtrybuty(Kolorowanie::Brak).isEmpty());
    }

    void readingKeepsWhatIsMissing()
    {
        vtest::TestEnvironment env;
        ZestawKolorow kolory;
        // Both are copies taken before the reading, so they still hold the defaults when the set
        // has changed.
        const AtrybutKoloru komentarz = *kolory.atrybut(Kolorowanie::SQL, "Comment");
        const AtrybutKoloru slowo = *kolory.atrybut(Kolorowanie::SQL, "Keyword");
        platform::Registry rejestr(platform::RegRoot::CurrentUser);
        QVERIFY(rejestr.openKey(shell::settingsKey() + "SQL\\Keyword", true));
        // The colour is stored as 0x00BBGGRR with red in the lowest byte, so FF in the third byte
        // is pure blue, QColor(0, 0, 0xFF).
        rejestr.writeInteger("Foreground", 0x00FF0000);  // blue
        // The high byte marks a system colour. The cast is needed because the value does not fit a
        // signed 32-bit number as a positive one.
        rejestr.writeInteger("Background", qint32(0xFF000005));  // a system colour: left as it is
        rejestr.closeKey();
        QVERIFY(rejestr.openKey(shell::settingsKey() + "SQL\\Comment", true));
        rejestr.writeString("Foreground", "red");  // not a number: left as it is
        // 2 | 16 is stored as 18, and only the 2 comes back, as Kursywa.
        rejestr.writeInteger("Style", 2 | 16);  // unknown bits are dropped
        rejestr.closeKey();

        QSignalSpy zmiany(&kolory, &ZestawKolorow::zmieniono);
        WczytajKolory(platform::RegRoot::CurrentUser, shell::settingsKey(), kolory);
        // Two attributes of SQL changed, yet the signal comes once, and no other highlighter sends
        // one.
        QCOMPARE(zmiany.count(), 1);  // one notice for the highlighter
        QCOMPARE(zmiany.at(0).at(0).value<Kolorowanie>(), Kolorowanie::SQL);
        QCOMPARE(kolory.atrybut(Kolorowanie::SQL, "Keyword")->Przod, QColor(0, 0, 0xFF));
        QCOMPARE(kolory.atrybut(Kolorowanie::SQL, "Keyword")->Tlo, slowo.Tlo);
        QCOMPARE(kolory.atrybut(Kolorowanie::SQL, "Comment")->Przod, komentarz.Przod);
        QCOMPARE(kolory.atrybut(Kolorowanie::SQL, "Comment")->Wyglad, int(Kursywa));
        QCOMPARE(kolory.atrybuty(Kolorowanie::PHP), DomyslneAtrybuty(Kolorowanie::PHP));

        // Written and read back, every attribute comes back as it was.
        ZapiszKolory(platform::RegRoot::CurrentUser, shell::settingsKey(), kolory);
        // A fresh set starts from the defaults, so the changed SQL values can only have come from
        // the key.
        ZestawKolorow odczytane;
        WczytajKolory(platform::RegRoot::CurrentUser, shell::settingsKey(), odczytane);
        for (const OpisKolorowania &o : KolorowaniaZKolorami)
            QCOMPARE(odczytane.atrybuty(o.rodzaj), kolory.atrybuty(o.rodzaj));
        QSignalSpy bez(&odczytane, &ZestawKolorow::zmieniono);
        WczytajKolory(platform::RegRoot::CurrentUser, shell::settingsKey(), odczytane);
        QCOMPARE(bez.count(), 0);  // nothing changed, nothing repainted
    }
};

VORNIK_TEST_MAIN(TestHighlighterColours)
#include "tst_highlighter_colours.moc"

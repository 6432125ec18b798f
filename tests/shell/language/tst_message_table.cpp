// The message table: its Polish defaults and the slots that "O" entries of sections fill.
#include "shell/language/message_defaults.h"
#include "shell/language/message_format.h"
#include "shell/language/message_slots.h"
#include "shell/language/message_table.h"
#include "support/test_environment.h"

#include <QtTest>

namespace {

// Exercises the message table alone, without a window or a language file. A new table holds the
// Polish defaults; wpisz then lays a section's "O" entries into numbered slots by position, and
// wpiszWlasne fills the own slots by name. The main section begins at slot 0 and other sections
// follow behind it in the order they first arrive, so the order of the calls decides where a text
// lands. The entries made here carry a running number, which shows which entry reached which slot.
QList<shell::TElement> oEntries(int count, const QString &prefix)
{
    QList<shell::TElement> entries;
    // Counting starts at 1 while slots start at 0, so "m3" belongs in slot 2. The entries share
    // one name, which leaves position alone to decide the slot.
    for (int i = 1; i <= count; ++i)
        entries.append({QStringLiteral("komunikat"), prefix + QString::number(i), QStringLiteral("OC")});
    return entries;
}

}  // namespace

class TestMessageTable : public QObject {
    Q_OBJECT
private slots:
    void defaults_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Bez nazwy";
        QTest::newRow("1, two blanks") << 1 << "W dokumencie wystąpiły zmiany.  Czy chcesz je zapisać?";
        QTest::newRow("6") << 6 << "Błąd!";
        QTest::newRow("27, #13#10 converted")
            << 27 << "Wybrany plik jest niżej w strukturze katalogów. \r\nWstawiona zostanie ścieżka bezwzględna.";
        QTest::newRow("35 has none") << 35 << "";
        QTest::newRow("54") << 54 << "Zamiana języka...";
        QTest::newRow("63, line break") << 63
                                        << "W dokumencie wykryto kilka systemów kodowania polskich znaków.\r\n"
                                           "Nie konwertuję kodowania do systemu ustalonego w konfiguracji.";
        QTest::newRow("74, placeholder") << 74 << "Zastąpić wyraz \"%s\"?";
        QTest::newRow("77, carriage return alone")
            << 77 << "Aby dodać plik do projektu trzeba go najpierw zapisać!\rCzy chcesz zapisać teraz ten plik?";
        QTest::newRow("136") << 136
                             << "Sortowana tablica ma ponad 1 500 000 elementów.\r\nVornik nie potrafi posortować tak "
                                "dużej ilości danych.";
        QTest::newRow("150") << 150 << "&Nie pokazuj tego okna";
        QTest::newRow("162") << 162 << "Utworzony";
        QTest::newRow("163, placeholders and a line break")
            << 163
            << "Znaków, których nie ma w kodowaniu %s: %d (pierwszy w linii %d).\r\nZostaną zastąpione znakiem "
               "\"?\". Kontynuować?";
        // A slot that exists without a default and a number outside the table both read as empty
        // text, so a caller cannot tell them apart by the result.
        QTest::newRow("164 has none") << 164 << "";
        QTest::newRow("170 has none") << 170 << "";
        QTest::newRow("171 is outside") << 171 << "";
        QTest::newRow("-1 is outside") << -1 << "";
    }

    void defaults()
    {
        QFETCH(int, slot);
        QFETCH(QString, text);
        shell::TablicaKomunikatow table;
        QCOMPARE(table.tekst(slot), text);
    }

    // One table names the slots: each number once, and a name stands for its slot's text.
    void eachSlotIsNamedOnce()
    {
        // The list is built by including the slot definitions with a macro that keeps just the
        // number and a comma from each. The macro must be defined before the include, and it is
        // removed after it so that it can be defined differently elsewhere.
        const QList<int> numbers = {
#define VORNIK_SLOT(nazwa, numer, tekst) numer,
#include "shell/language/message_slots.def"
#undef VORNIK_SLOT
        };
        // A set drops repeated values, so the two sizes agree only when no number occurs twice.
        QCOMPARE(QSet<int>(numbers.begin(), numbers.end()).size(), numbers.size());
        // The names are one fewer than the defaults counted by kIloscDomyslnych, a count that
        // takes in slot 35 with its empty text.
        QCOMPARE(numbers.size(), shell::kIloscDomyslnych - 1);
        shell::TablicaKomunikatow table;
        QCOMPARE(table.tekst(shell::SlotBezNazwy), QStringLiteral("Bez nazwy"));
        QCOMPARE(table.tekst(shell::SlotBrakPamieci), QStringLiteral("Za mało pamięci na otwarcie okna."));
        QCOMPARE(table.tekst(shell::SlotUtworzony), QStringLiteral("Utworzony"));
    }

    void everySlotBut35HasADefault()
    {
        shell::TablicaKomunikatow table;
        for (int slot = 0; slot < shell::kIloscDomyslnych; ++slot) {
            // Comparing the two conditions works both ways: it fails when another slot is empty,
            // and also when slot 35 gains a text.
            QCOMPARE(table.tekst(slot).isEmpty(), slot == 35);
            QVERIFY2(!table.tekst(slot).contains(QStringLiteral("#13#10")), qPrintable(QString::number(slot)));
        }
        // Slots 0 to 163 are in use at the start, which makes 164 the first one free for a dialog.
        QCOMPARE(table.IloscKomunikatow, 164);
    }

    void mainSectionFillsFromSlotZero()
    {
        shell::TablicaKomunikatow table;
        // The section name is matched without regard to case. Taken for a dialog's name, it would
        // send these entries to slot 164 onwards instead of slot 0.
        table.wpisz(QStringLiteral("MGlowny"), oEntries(3, "m"));
        QCOMPARE(table.tekst(0), QStringLiteral("m1"));
        QCOMPARE(table.tekst(2), QStringLiteral("m3"));
        // A section shorter than the table replaces only as many slots as it has entries; the rest
        // keep their defaults.
        QCOMPARE(table.tekst(3), shell::domyslnyKomunikat(3));
    }

    void onlyOEntriesCount()
    {
        shell::TablicaKomunikatow table;
        // Entries of other kinds are skipped without using up a slot: "second" is the fourth entry
        // but goes to slot 1. The letter after the "O" makes no difference, as "OH" and "OX" both
        // count.
        QList<shell::TElement> entries{
            {"label1", "L", "LC"}, {"x", "first", "OH"}, {"b", "B", "BC"}, {"y", "second", "OX"}};
        table.wpisz(QStringLiteral("mglowny"), entries);
        QCOMPARE(table.tekst(0), QStringLiteral("first"));
        QCOMPARE(table.tekst(1), QStringLiteral("second"));
        QCOMPARE(table.tekst(2), shell::domyslnyKomunikat(2));
    }

    void entriesPastSlot170OverwriteIt()
    {
        shell::TablicaKomunikatow table;
        // With 180 entries, m1 to m170 fill slots 0 to 169. The remaining ten, m171 to m180, are
        // each written to slot 170, so the last of them is what stays.
        table.wpisz(QStringLiteral("mglowny"), oEntries(180, "m"));
        QCOMPARE(table.tekst(0), QStringLiteral("m1"));
        QCOMPARE(table.tekst(169), QStringLiteral("m170"));
        QCOMPARE(table.tekst(170), QStringLiteral("m180"));
    }

    void dialogSlotsFollowTheMainSection()
    {
        shell::TablicaKomunikatow table;
        // The main section fills slots 0 to 163, so TabelaO gets 164 and the two entries of Ramki
        // get 165 and 166.
        table.wpisz(QStringLiteral("mglowny"), oEntries(164, "m"));
        table.wpisz(QStringLiteral("TabelaO"), oEntries(1, "t"));
        QCOMPARE(table.tekst(164), QStringLiteral("t1"));
        table.wpisz(QStringLiteral("Ramki"), oEntries(2, "r"));
        QCOMPARE(table.tekst(165), QStringLiteral("r1"));
        QCOMPARE(table.tekst(166), QStringLiteral("r2"));
        // Shown again, a dialog takes the same slots.
        table.wpisz(QStringLiteral("tabelao"), oEntries(1, "again"));
        // The second spelling finds the slot the dialog already has. Slot 167 is still empty
        // afterwards, so showing a dialog again does not move the start for the next new one, and
        // Flash gets 167.
        QCOMPARE(table.tekst(164), QStringLiteral("again1"));
        QCOMPARE(table.tekst(167), QString());
        table.wpisz(QStringLiteral("Flash"), oEntries(1, "f"));
        QCOMPARE(table.tekst(167), QStringLiteral("f1"));
    }

    void aShortOrMissingMainSectionLeavesTheDefaultsToDialogs()
    {
        shell::TablicaKomunikatow table;
        // An empty main section does not pull the dialogs down to slot 0, where they would
        // overwrite messages of the main window; they still begin at 164.
        table.wpisz(QStringLiteral("mglowny"), {});
        table.wpisz(QStringLiteral("TabelaO"), oEntries(2, "t"));
        QCOMPARE(table.tekst(0), shell::domyslnyKomunikat(0));
        QCOMPARE(table.tekst(163), shell::TablicaKomunikatow().tekst(163));
        QCOMPARE(table.tekst(164), QStringLiteral("t1"));
        QCOMPARE(table.tekst(165), QStringLiteral("t2"));
    }

    void theMainSectionAgainStartsTheDialogsAfresh()
    {
        shell::TablicaKomunikatow table;
        table.wpisz(QStringLiteral("A"), oEntries(1, "a"));
        table.wpisz(QStringLiteral("B"), oEntries(1, "b"));
        // A first gets slot 164 and B slot 165. The main section now has 165 entries and reaches
        // slot 164 itself, over A's text, so the first dialog after it begins at 165.
        table.wpisz(QStringLiteral("mglowny"), oEntries(165, "m"));
        table.wpisz(QStringLiteral("B"), oEntries(1, "b"));
        QCOMPARE(table.tekst(165), QStringLiteral("b1"));
    }

    void tableWidePassConvertsTheFirstLineBreakOfSlotsUpTo169()
    {
        shell::TablicaKomunikatow table;
        // The texts are written straight into the table, past wpisz, so that konwertuj alone
        // accounts for the result. Of the two markers in slot 10 just the first becomes a line
        // break, and slot 170 is left as it was.
        table.teksty[10] = QStringLiteral("a#13#10b#13#10c");
        table.teksty[170] = QStringLiteral("x#13#10y");
        table.konwertuj();
        QCOMPARE(table.tekst(10), QStringLiteral("a\r\nb#13#10c"));
        QCOMPARE(table.tekst(170), QStringLiteral("x#13#10y"));
    }

    void placeholdersTakeTheirValuesLiterally_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("result");
        QTest::newRow("slot 74") << shell::domyslnyKomunikat(74) << QStringList{"kot"} << "Zastąpić wyraz \"kot\"?";
        // A value that has been put in is not searched again. The "%d" inside the first value
        // stays as text, and "2" goes to the "%d" of the message itself.
        QTest::newRow("a value holding placeholders") << "a %s b %d" << QStringList{"%s%d%n", "2"} << "a %s%d%n b 2";
        // When the values run out, the remaining placeholders stay visible in the text.
        QTest::newRow("more placeholders than values") << "%s and %s" << QStringList{"x"} << "x and %s";
        QTest::newRow("no placeholder") << "Done." << QStringList{"x"} << "Done.";
        // Only "%s" and "%d" take a value; the other percent signs pass through and the value goes
        // unused.
        QTest::newRow("other percent signs") << "100% %n %1 %" << QStringList{"x"} << "100% %n %1 %";
    }

    void placeholdersTakeTheirValuesLiterally()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(QString, result);
        QCOMPARE(shell::PodstawKomunikat(text, values), result);
    }

    // The own slots stand apart from the table's: Polish defaults, filled by name, never by the
    // windows' "O" entries, and back to Polish when a section leaves one out.
    void ownSlotsAreFilledByName()
    {
        shell::TablicaKomunikatow table;
        QCOMPARE(table.tekst(shell::SlotRejestrBrakFolderu), QStringLiteral("Nie można utworzyć folderu %1"));
        QCOMPARE(table.tekst(shell::SlotNazwaNieUtf8).count(QStringLiteral("\r\n")), 2);
        QCOMPARE(shell::nazwaWlasnego(shell::SlotRejestrBrakFolderu), QStringLiteral("RejestrBrakFolderu"));
        // Slot 170 belongs to the numbered table, and a slot outside the own range has an empty
        // name.
        QCOMPARE(shell::nazwaWlasnego(170), QString());
        // Twenty entries are more than the seven slots from 164 to 170 can hold. The surplus must
        // not run on into the own slots.
        table.wpisz(QStringLiteral("Okno"), oEntries(20, QStringLiteral("d")));
        QCOMPARE(table.tekst(shell::kPierwszyWlasny), shell::domyslnyWlasny(shell::kPierwszyWlasny));
        // The names come in lower case, as the section reader gives them, and must still match.
        // The second entry has a known name but is not an "O" entry, and the third has an unknown
        // name, so neither changes a text.
        table.wpiszWlasne({{QStringLiteral("rejestrbrakfolderu"), QStringLiteral("No folder %1"), QStringLiteral("OC")},
                           {QStringLiteral("rejestrzlytyp"), QStringLiteral("not a message"), QStringLiteral("LC")},
                           {QStringLiteral("nieznany"), QStringLiteral("nobody's"), QStringLiteral("OC")}});
        QCOMPARE(table.tekst(shell::SlotRejestrBrakFolderu), QStringLiteral("No folder %1"));
        QCOMPARE(table.tekst(shell::SlotRejestrZlyTyp), shell::domyslnyWlasny(shell::SlotRejestrZlyTyp));
        // Each call starts again from the Polish defaults, so an empty list takes back the English
        // text; otherwise a message missing from one language would keep the wording of the last.
        table.wpiszWlasne({});
        QCOMPARE(table.tekst(shell::SlotRejestrBrakFolderu), QStringLiteral("Nie można utworzyć folderu %1"));
        // The text is filled in once more so that ustawDomyslne has something to undo; it must
        // reset the own slots too, not just the numbered ones.
        table.wpiszWlasne(
            {{QStringLiteral("rejestrbrakfolderu"), QStringLiteral("No folder %1"), QStringLiteral("OC")}});
        table.ustawDomyslne();
        QCOMPARE(table.tekst(shell::SlotRejestrBrakFolderu), QStringLiteral("Nie można utworzyć folderu %1"));
    }
};

VORNIK_TEST_MAIN(TestMessageTable)
#include "tst_message_table.moc"

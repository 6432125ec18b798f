// The spelling word table: the ".dic" records, the word files, the look-up with its capital
// rule, the suggestions' scores and order, the case maps, and the checks of one word.
#include "platform/text/iso8859_2.h"
#include "shell/autocorrect/autocorrect_list.h"
#include "shell/code_pages/code_pages.h"
#include "shell/code_pages/letter_case.h"
#include "shell/code_pages/word_bucket.h"
#include "support/test_environment.h"
#include "tools/spelling/dictionary_files.h"
#include "tools/spelling/dictionary_records.h"
#include "tools/spelling/letter_case_iso.h"
#include "tools/spelling/spelling_dictionary.h"
#include "tools/spelling/word_check.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

namespace {

// The result of encode is dereferenced without a check, so each character of the text must exist
// in ISO 8859-2; a letter such as "ø" must not be passed here.
QByteArray iso(const QString &s) { return *platform::iso8859_2::encode(s); }

// Builds the bytes of a word file in memory, one record after another in the order of the list,
// each record under a key of its own.
QByteArray slownikZ(const QStringList &slowa)
{
    QByteArray b;
    // The step of 31 is added before the key is used, so the first record gets 38 and the second
    // 69. The byte wraps past 255, and because 31 is odd no key repeats within 256 words.
    unsigned char klucz = 7;
    for (const QString &s : slowa)
        b += tools::rekordSlowa(iso(s), klucz += 31);
    return b;
}

// The words go in through the record reader and not through dodaj, so each test that uses this
// table also runs the decoding of records.
tools::SlownikPisowni tabela(const QStringList &slowa)
{
    tools::SlownikPisowni s;
    s.wczytajRekordy(slownikZ(slowa));
    return s;
}

// Turns the stored ISO 8859-2 bytes back into text and keeps the order of the list, so a test can
// compare the ranking as well as the words.
QStringList slowaSugestii(const QList<tools::TSlowo> &lista)
{
    QStringList w;
    for (const tools::TSlowo &s : lista)
        w << platform::iso8859_2::decode(s.Slowo);
    return w;
}

}  // namespace

// Qt Test runs the private slots as tests and feeds a slot from the one of the same name ending in
// _data. Each test fills tables of its own, so none depends on what an earlier one loaded.
class TestSpellingDictionary : public QObject {
    Q_OBJECT
private slots:
    void recordsAreDecodedCutAndBounded()
    {
        QByteArray plik = slownikZ({QStringLiteral("kot"), QStringLiteral("żółw")});
        plik += tools::rekordSlowa(QByteArray(60, 'a'), 0x55);  // cut at 50 letters
        // Only the first four bytes of this record remain. The reader must drop the whole record
        // and must not store the letters it could still read, which the look-ups of "pies" and
        // "pi" check below.
        plik += tools::rekordSlowa("pies", 3).left(4);  // the last record cut short
        tools::SlownikPisowni s;
        s.wczytajRekordy(plik);
        // Three words count: "kot", "żółw" and the run of letters cut to 50. The running count and
        // the count taken from the table must agree.
        QCOMPARE(s.IloscSlow, 3);
        QCOMPARE(s.slowWTabeli(), 3);
        QVERIFY(s.zawiera(iso(QStringLiteral("żółw"))));
        QVERIFY(s.zawiera("kot"));
        QVERIFY(s.zawiera(QByteArray(50, 'a')));
        QVERIFY(!s.zawiera("pies"));
        QVERIFY(!s.zawiera("pi"));
        // KodZnak gives the pair of codes that names a word's bucket. None of the other loaded
        // words shares the bucket of "kot", so it holds one word, at index 0.
        const shell::codepages::KodySlowa k = shell::codepages::KodZnak("kot");
        QCOMPARE(s.iloscWKubelku(k.Pierwszy, k.Drugi), 1);
        QCOMPARE(s.slowo(k.Pierwszy, k.Drugi, 0), QByteArray("kot"));
        // A buffer that ends inside a length byte or holds nothing gives no word.
        tools::SlownikPisowni pusty;
        pusty.wczytajRekordy(QByteArray("\x05", 1));
        QCOMPARE(pusty.IloscSlow, 0);
    }

    // Every word of a bucket stays, in order, however many the bucket gets.
    void bucketsKeepEveryWordInOrder()
    {
        // The test needs many words that fall into one bucket, so it makes words from a counter,
        // asks KodZnak for the bucket of each and notes those that land where "aaaa" does.
        tools::SlownikPisowni s;
        QList<QByteArray> wKubelku;
        const shell::codepages::KodySlowa cel = shell::codepages::KodZnak("aaaa");
        for (int i = 0; i < 2000000 && wKubelku.size() < 320; ++i) {
            // The counter is written in base 36, so i = 10 gives "aaa" and i = 370 gives "aaaa"
            // itself.
            const QByteArray w = "aa" + QByteArray::number(i, 36);
            if (shell::codepages::KodZnak(w) == cel)
                wKubelku << w;
            // Words of other buckets are added too, so the chosen bucket grows while its
            // neighbours fill up.
            s.dodaj(w);
        }
        // The loop can also end at its bound of two million. This check proves that 320 words were
        // found, without which the indexing below would run past the list.
        QCOMPARE(wKubelku.size(), 320);
        QVERIFY(s.iloscWKubelku(cel.Pierwszy, cel.Drugi) >= 320);
        for (int i = 0; i < 320; ++i) {
            QVERIFY(s.zawiera(wKubelku[i]));
            // The index inside a bucket is the order of adding: the i-th noted word must be the
            // i-th stored one.
            QCOMPARE(s.slowo(cel.Pierwszy, cel.Drugi, i), wKubelku[i]);
        }
    }

    void lookupWithTheCapitalRule_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("known");
        QTest::newRow("as stored") << "dom" << true;
        QTest::newRow("capital of a small word") << "Dom" << true;
        QTest::newRow("Polish capital of a small word") << "Łąka" << true;
        // The rule works one way only. A word stored in small letters is also known with a capital
        // first letter, but a word stored with a capital is not known without it.
        QTest::newRow("small of a capital word") << "warszawa" << false;
        QTest::newRow("capital word") << "Warszawa" << true;
        // The allowance covers the first letter alone: "dom" in the table makes "Dom" known, but
        // not "DOM".
        QTest::newRow("all capitals") << "DOM" << false;
        QTest::newRow("unknown") << "dmo" << false;
    }
    void lookupWithTheCapitalRule()
    {
        QFETCH(QString, word);
        QFETCH(bool, known);
        const tools::SlownikPisowni s = tabela({"dom", "łąka", "Warszawa"});
        QCOMPARE(s.znane(iso(word)), known);
    }

    void suggestionsScoreAndOrder()
    {
        // "warszawa" is unknown; its capital form scores 999 and comes first.
        tools::SlownikPisowni s = tabela(
            {"kota", "kot", "kity", "kotek", "kto", "ko", "Warszawa", "kotara", "klot", "kostka"});
        QList<tools::TSlowo> w = s.sugestie("warszawa", tools::ProgOkna);
        QCOMPARE(slowaSugestii(w), QStringList{"Warszawa"});
        // The other scores are a share of matched letters and cannot pass 1, so 999 puts the
        // capital form ahead of them all.
        QCOMPARE(w[0].Ocena, 999.0);
        // A threshold of 0.0 lets low scores through as well, so the formula can be checked on
        // poor candidates. The list is replaced here, and the look-up below reads this new one.
        w = s.sugestie("kot", 0.0);
        QStringList slowa = slowaSugestii(w);
        QVERIFY(!slowa.contains("ko"));  // two letters or fewer: never a suggestion
        for (qsizetype i = 1; i < w.size(); ++i)
            QVERIFY(w[i - 1].Ocena >= w[i].Ocena);
        // A letter matches the candidate's letter at its place or the one after it; the score is
        // the matches over n + |m - n|.
        const auto ocena = [&](const char *slowo) {
            for (const tools::TSlowo &t : w)
                if (t.Slowo == slowo)
                    return t.Ocena;
            return -1.0;
        };
        QCOMPARE(ocena("kota"), 0.75);
        // The extra "l" costs no match: k is at its place, o and t are each one place further on,
        // so 3 / (3 + 1).
        QCOMPARE(ocena("klot"), 0.75);
        // All three letters match and the word is two longer: 3 / (3 + 2).
        QCOMPARE(ocena("kotek"), 0.6);
        QCOMPARE(ocena("kto"), 2.0 / 3);  // k, then o as the letter after "t"; t misses
        QCOMPARE(ocena("kostka"), 0.5);  // three letters longer: 3 / 6
        QCOMPARE(ocena("kity"), 0.5);  // k and t: 2 / 4
        // From 0.77 on only what scores so high is kept.
        QVERIFY(s.sugestie("kot", tools::ProgMenu).isEmpty() || s.sugestie("kot", tools::ProgMenu)[0].Ocena >= 0.77);
    }

    // Equal scores: the exchange of strictly higher scores decides their order, as the table
    // order gave them (the first of equals stays first until a higher one passes it).
    void tiesFollowTheExchangeSort()
    {
        tools::SlownikPisowni s;
        // Three words of one score and one higher, in the order the buckets give them.
        const QList<QByteArray> slowa = {"kotx", "kotu", "koty", "kota"};
        for (const QByteArray &w : slowa)
            s.dodaj(w);
        // The expected order is read from the table itself and not written out, because it depends
        // on the buckets the words fall into: first code, then second code, then the place within
        // the bucket.
        QList<QByteArray> kolejnosc;  // the order of the table walk
        for (int a = 65; a <= 100; ++a)
            for (int b = 65; b <= 100; ++b)
                for (int i = 0; i < s.iloscWKubelku(a, b); ++i)
                    kolejnosc << s.slowo(a, b, i);
        // Against "kotz" each stored word matches k, o and t and misses the last letter. The
        // lengths are equal, so each scores 3 / (4 + 0).
        const QList<tools::TSlowo> w = s.sugestie("kotz", 0.0);
        QCOMPARE(w.size(), 4);
        // All score 3/4; with no strictly higher score nothing moves.
        QList<QByteArray> wynik;
        for (const tools::TSlowo &t : w) {
            QCOMPARE(t.Ocena, 0.75);
            wynik << t.Slowo;
        }
        QCOMPARE(wynik, kolejnosc);
        // The fifth miss makes the score 0.
        s.dodaj("abcdefgh");
        // The letters a, b and h match and the five x miss. By the ratio alone this would be 3 /
        // 8, but the fifth miss sets the score to 0. The threshold of 0.0 still lets such a word
        // into the list.
        const QList<tools::TSlowo> zero = s.sugestie("abxxxxxh", 0.0);
        // Without this flag the loop would pass silently if the word were not in the list at all.
        bool znaleziony = false;
        for (const tools::TSlowo &t : zero)
            if (t.Slowo == "abcdefgh") {
                znaleziony = true;
                QCOMPARE(t.Ocena, 0.0);
            }
        QVERIFY(znaleziony);
    }

    void atMost200SuggestionsTheLastReplaced()
    {
        tools::SlownikPisowni s;
        // The digit is i % 10 and the last letter comes from i / 10, so the 250 words all differ:
        // i = 137 gives "kot7n". Each scores 3 / 5 against "kot", so the threshold drops none and
        // only the limit can shorten the list.
        for (int i = 0; i < 250; ++i)
            s.dodaj("kot" + QByteArray::number(i % 10) + QByteArray(1, char('a' + i / 10)));
        const QList<tools::TSlowo> w = s.sugestie("kot", 0.0);
        QCOMPARE(w.size(), tools::MaksSugestii);
    }

    void caseMapsMatchTheCodePageTables()
    {
        namespace cp = shell::codepages;
        // All 256 byte values are tried in both code pages, so the string maps are held to the
        // same answers as the single-byte functions NaMale and NaWielkie.
        for (int b = 0; b < 256; ++b) {
            const auto c = static_cast<unsigned char>(b);
            const QByteArray jeden(1, char(c));
            const bool latin = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            for (const auto &[kod, male, wielkie] :
                 {std::tuple{cp::Iso88592, &tools::lowercaseISO, &tools::uppercaseISO},
                  std::tuple{cp::Windows1250, &tools::lowercaseWIN, &tools::uppercaseWIN}}) {
                // The cast matters where char is signed: a byte from 128 up would otherwise be
                // negative and not equal the unsigned result.
                QCOMPARE(static_cast<unsigned char>(male(jeden)[0]), cp::NaMale(c, kod));
                QCOMPARE(static_cast<unsigned char>(wielkie(jeden)[0]), cp::NaWielkie(c, kod));
                // Only the Latin letters and the code page's nine pairs change.
                const cp::Litery &litery = cp::LiteryKodowan[kod];
                // The letters are looked up in the list of the code page under test, since a byte
                // that is a Polish letter in one page may be something else in the other.
                const bool polska = std::find(litery.begin(), litery.end(), c) != litery.end();
                if (!latin && !polska) {
                    QCOMPARE(male(jeden), jeden);
                    QCOMPARE(wielkie(jeden), jeden);
                }
            }
        }
        QCOMPARE(tools::lowercaseISO(iso(QStringLiteral("ŻÓŁW Ąę"))), iso(QStringLiteral("żółw ąę")));
        // These bytes are ą, ś and ź in Windows-1250. ISO 8859-2 has the three letters at other
        // places, so the ISO map could not give this result.
        QCOMPARE(tools::uppercaseWIN(QByteArray("\xb9\x9c\x9f", 3)), QByteArray("\xa5\x8c\x8f", 3));
    }

    void checkOfOneWord_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<bool>("ignoreCapitals");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QByteArray>("dots");
        // The kinds are held as int because the column is declared as int, which needs no
        // registration of the enum with Qt's type system.
        const int bez = tools::WynikSlowa::BezZmian;
        const int zamiana = tools::WynikSlowa::Zamiana;
        const int nieznane = tools::WynikSlowa::Nieznane;
        QTest::newRow("known") << QByteArray("dom") << false << bez << QByteArray() << QByteArray();
        // Dots at the end are taken off before the look-up and handed back separately, so "dom..."
        // is found as "dom".
        QTest::newRow("known with dots") << QByteArray("dom...") << false << bez << QByteArray() << QByteArray("...");
        QTest::newRow("unknown with a dot")
            << QByteArray("dmo.") << false << nieznane << QByteArray() << QByteArray(".");
        QTest::newRow("one letter") << QByteArray("q") << false << bez << QByteArray() << QByteArray();
        // The two rows mark the upper limit of length: 25 letters are still looked up and found
        // unknown, 26 are passed without a question.
        QTest::newRow("26 letters") << QByteArray(26, 'q') << false << bez << QByteArray() << QByteArray();
        QTest::newRow("25 letters") << QByteArray(25, 'q') << false << nieznane << QByteArray() << QByteArray();
        // A dot inside the word is not an ending. Such a word, like one with "@" or a path, is
        // passed although the table does not hold it.
        QTest::newRow("dotted") << QByteArray("a.b") << false << bez << QByteArray() << QByteArray();
        QTest::newRow("address") << QByteArray("x@y") << false << bez << QByteArray() << QByteArray();
        QTest::newRow("path") << QByteArray("c:\\x") << false << bez << QByteArray() << QByteArray();
        QTest::newRow("capitals skipped") << QByteArray("QWE") << true << bez << QByteArray() << QByteArray();
        QTest::newRow("capitals checked") << QByteArray("QWE") << false << nieznane << QByteArray() << QByteArray();
        // The pair is stored without dots. "abc.." loses its dots, matches "abc", and the
        // replacement gets them back as "abd..".
        QTest::newRow("change-all pair") << QByteArray("abc..") << false << zamiana << QByteArray("abd..")
                                         << QByteArray("..");
        QTest::newRow("autocorrect") << QByteArray("teh") << false << zamiana << QByteArray("the") << QByteArray();
        // The autocorrect list does hold "itd ", but its replacement ends with a dot. The pair is
        // passed over and the word is reported as unknown.
        QTest::newRow("autocorrect with a dot skipped")
            << QByteArray("itd") << false << nieznane << QByteArray() << QByteArray();
        QTest::newRow("Polish letters, Windows-1250 document")
            << QByteArray("\xbf\xf3\xb3w") << false << bez << QByteArray() << QByteArray();
    }
    void checkOfOneWord()
    {
        QFETCH(QByteArray, word);
        QFETCH(bool, ignoreCapitals);
        QFETCH(int, kind);
        QFETCH(QByteArray, replacement);
        QFETCH(QByteArray, dots);
        const tools::SlownikPisowni s = tabela({"dom", "żółw"});
        // The autocorrect entries end with a blank, yet the rows give the bare words: "teh" must
        // match the entry "teh ".
        const QList<shell::ParaKorekty> korekty = {{"teh ", "the"}, {"itd ", "i tak dalej."}};
        const QList<tools::ParaZamiany> zamiany = {{"abc", "abd"}};
        tools::ZasadySprawdzania z;
        z.kod = {shell::codepages::Windows1250, false};
        z.ignorujWielkie = ignoreCapitals;
        // The rules keep pointers to the lists and the table, so these locals must live until
        // Sprawdz has returned.
        z.autokorekta = &korekty;
        z.zamiany = &zamiany;
        z.slownik = &s;
        const tools::WynikSlowa w = tools::Sprawdz(word, z);
        QCOMPARE(int(w.rodzaj), kind);
        QCOMPARE(w.kropki, dots);
        // The replacement has a meaning only for this kind; the empty values in the other rows are
        // not compared.
        if (kind == tools::WynikSlowa::Zamiana)
            QCOMPARE(w.zamiana, replacement);
    }

    // A UTF-8 word is read as its characters; one that ISO 8859-2 cannot hold is unknown and
    // offers nothing.
    void utf8WordsAreReadAsCharacters()
    {
        const tools::SlownikPisowni s = tabela({"żółw"});
        tools::ZasadySprawdzania z;
        // The second field says that the document is UTF-8.
        z.kod = {0, true};
        z.slownik = &s;
        QCOMPARE(int(tools::Sprawdz(QStringLiteral("żółw").toUtf8(), z).rodzaj), int(tools::WynikSlowa::BezZmian));
        // The letter "ø" has no place in ISO 8859-2. The result then has no ISO form, while tekst
        // still holds the complete word for display.
        const tools::WynikSlowa w = tools::Sprawdz(QStringLiteral("żółwø").toUtf8(), z);
        QCOMPARE(int(w.rodzaj), int(tools::WynikSlowa::Nieznane));
        QVERIFY(!w.iso);
        QCOMPARE(w.tekst, QStringLiteral("żółwø"));
        // Even at a threshold of 0.0, which drops no candidate, a word without an ISO form must
        // give an empty list.
        QVERIFY(tools::sugestieSlowa(s, w.iso, 0.0).isEmpty());
        // The way back from text to document bytes: the same word takes seven bytes in UTF-8 and
        // four in ISO 8859-2.
        QCOMPARE(tools::bajtySlowa(QStringLiteral("żółw"), z.kod), QStringLiteral("żółw").toUtf8());
        QCOMPARE(tools::bajtySlowa(QStringLiteral("żółw"), {shell::codepages::Iso88592, false}),
                 iso(QStringLiteral("żółw")));
    }

    void contextIsTrimmed_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("shownBefore");
        QTest::addColumn<QString>("shownAfter");
        // With no text on a side, three blanks stand in its place. The window test relies on this
        // when it expects its context to begin with three blanks.
        QTest::newRow("empty") << ""
                               << ""
                               << "   "
                               << "   ";
        // A letter that would touch the checked word gets a blank between; a blank or a
        // punctuation mark at that place is left as it is, as the next row shows.
        QTest::newRow("touching letters") << "ala"
                                          << "ma"
                                          << "ala "
                                          << " ma";
        QTest::newRow("blanks kept") << "ala, "
                                     << ", ma"
                                     << "ala, "
                                     << ", ma";
        // Of 71 characters the 60 nearest the word stay, 59 letters and the dot, and three dots
        // mark the cut on the far side.
        QTest::newRow("long") << QString(70, u'x') + "."
                              << "." + QString(70, u'y') << "..." + QString(59, u'x') + "."
                              << "." + QString(59, u'y') + "...";
    }
    void contextIsTrimmed()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, shownBefore);
        QFETCH(QString, shownAfter);
        QCOMPARE(tools::kontekstPrzed(before), shownBefore);
        QCOMPARE(tools::kontekstPo(after), shownAfter);
    }

    void wordFilesLoadAndTheUserWordIsAppended()
    {
        vtest::TestEnvironment env;
        env.write("home/Data/polski.dic", slownikZ({"dom"}));
        // QFile::copy does not create folders, so the target folder must exist before the copy.
        QDir().mkpath(env.userFolder() + "/Data");
        QFile::copy(env.file("home/Data/polski.dic"), env.userFolder() + "/Data/polski.dic");
        {
            // The block ends the life of the file object, which closes the file and writes out its
            // buffer before the loader reads it.
            QFile u(env.userFolder() + "/Data/user-sl.dat");
            QVERIFY(u.open(QIODevice::WriteOnly));
            // Three cases in one file: a normal line, a word over the limit of 50 letters, and a
            // last line without a line end.
            u.write("kotek\r\n" + QByteArray(60, 'z') + "\r\nbez-konca");
        }
        tools::SlownikPisowni s;
        tools::wczytajSlownik(s, "polski");
        QVERIFY(s.zawiera("dom"));
        QVERIFY(s.zawiera("kotek"));
        QVERIFY(s.zawiera(QByteArray(50, 'z')));
        QVERIFY(s.zawiera("bez-konca"));
        QVERIFY(s.zawiera("serwer"));  // the shipped extra words
        const int wczytane = s.IloscSlow;
        // The test's own files give four words: "dom", "kotek", the 50 letters and "bez-konca".
        // More than four means that the shipped extra words were counted too.
        QVERIFY(wczytane > 4);
        QVERIFY(tools::dopiszSlowoUzytkownika("nowe"));
        tools::SlownikPisowni znowu;
        tools::wczytajSlownik(znowu, "polski");
        QVERIFY(znowu.zawiera("nowe"));
        QVERIFY(znowu.zawiera("bez-konca"));  // the unended line got its line end first
        // Exactly one more word. Had "nowe" been joined to the unended line, the count would have
        // stayed the same and both words would be lost.
        QCOMPARE(znowu.IloscSlow, wczytane + 1);

        tools::SlownikPisowni brak;
        tools::wczytajSlownik(brak, "niemiecki");
        // A missing dictionary leaves -1, which sets it apart from a readable file with no words,
        // which gives 0. The user's and the extra words are not loaded in that case either.
        QCOMPARE(brak.IloscSlow, -1);
        QCOMPARE(brak.slowWTabeli(), 0);
    }

    void aFailedUserWordWriteIsReported()
    {
        vtest::TestEnvironment env;
        // The user folder's "Data" is a regular file: nothing can be written below it.
        QDir().mkpath(env.userFolder());
        QFile zablokowany(env.userFolder() + "/Data");
        QVERIFY(zablokowany.open(QIODevice::WriteOnly));
        zablokowany.close();
        QString blad;
        QVERIFY(!tools::dopiszSlowoUzytkownika("nowe", &blad));
        QVERIFY(!blad.isEmpty());
    }

    // The dictionary the build makes from the system's Polish word list.
    void theBuiltDictionaryKnowsPolish()
    {
        vtest::TestEnvironment env;
        // QSKIP leaves the test at once, so a build without the word list reports a skip and not a
        // failure.
        if (!QFile::exists(env.shippedFolder() + "/Data/polski.dic"))
            QSKIP("no word list to make the dictionary from (wpolish)");
        tools::SlownikPisowni s;
        tools::wczytajSlownik(s, "polski");
        QVERIFY(s.IloscSlow > 1000000);
        // The list mixes plain words, a capital form accepted by the capital rule and "serwer"
        // from the extra words. The word is passed as the message, so a failure names it.
        for (const char *w : {"książka", "Książka", "źdźbło", "chrząszcz", "pisowni", "Warszawa", "zażółcić", "gęślą",
                              "jaźń", "serwer"})
            QVERIFY2(s.znane(iso(QString::fromUtf8(w))), w);
        // Each word here is a near miss of a real one, such as a lost diacritic or a dropped
        // letter, so a look-up that ignored diacritics would fail.
        for (const char *w : {"ksiązka", "chrzaszcz", "pisowini", "zazółcić", "Warszwa"})
            QVERIFY2(!s.znane(iso(QString::fromUtf8(w))), w);
        // Only z against ż misses, so "książka" scores 6 / 7, and it must be in the list at the
        // threshold ProgOkna.
        const QStringList sugestie = slowaSugestii(s.sugestie(iso(QStringLiteral("ksiązka")), tools::ProgOkna));
        QVERIFY(sugestie.contains(QStringLiteral("książka")));
    }
};

VORNIK_TEST_MAIN(TestSpellingDictionary)
#include "tst_spelling_dictionary.moc"

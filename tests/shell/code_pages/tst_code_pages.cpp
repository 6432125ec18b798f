// The letter table, detection and conversion of the ten code pages, checked against iconv.
#include "byte_list.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_page_detection.h"
#include "shell/code_pages/code_pages.h"
#include "shell/code_pages/letter_case.h"
#include "shell/code_pages/word_conversion.h"
#include "support/test_environment.h"

#include <QProcess>
#include <QRandomGenerator>

using namespace shell::codepages;

namespace {

// A Polish text holding every one of the 18 letters, as UTF-8.
const char *const PolskiTekst = "Zażółć gęślą jaźń. Pchnąć w tę łódź jeża lub ośm skrzyń fig.\r\n"
                                "Mężny bądź, chroń pułk twój i sześć flag! Źdźbło trawy w Łodzi, Śląsk, Żółw, Ćma.\n"
                                "Grzegorz Brzęczyszczykiewicz z Chrząszczyżewoszyc, powiat Łękołody: \"ŻÓŁTA ĘSKA\", "
                                "ŃAŃ, ĄŚ <b>zażółcenie</b> 1234 & ~ # źródło.\n";

// The text converted by the iconv program; empty when it fails.
QByteArray iconv(const QByteArray &tekst, const QString &doKodowania, const QString &zKodowania = "UTF-8")
{
    QProcess p;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // Transliteration depends on the locale, so it is fixed for the child process; the rest of the
    // environment is passed on unchanged.
    srodowisko.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));  // for //TRANSLIT
    p.setProcessEnvironment(srodowisko);
    p.start(QStringLiteral("/usr/bin/iconv"), {QStringLiteral("-f"), zKodowania, QStringLiteral("-t"), doKodowania});
    if (!p.waitForStarted())
        return {};
    p.write(tekst);
    // Closing the input tells iconv that the text is complete. Without it the program would go on
    // reading and waitForFinished would run into its time limit.
    p.closeWriteChannel();
    // A non-zero exit discards whatever was already written, so a half-converted text cannot pass
    // for a result. Callers see an empty array and fail their size or content check.
    if (!p.waitForFinished() || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

// The code pages that iconv knows, by their names there.
const QList<QPair<int, QString>> &WedlugIconv()
{
    // The number is the row in LiteryKodowan and the string is the name passed to iconv. The pages
    // not listed here are checked only against the table itself.
    static const QList<QPair<int, QString>> lista = {
        {Iso88592, QStringLiteral("ISO-8859-2")},
        {Windows1250, QStringLiteral("CP1250")},
        {Ibm852, QStringLiteral("CP852")},
        {Mac, QStringLiteral("MAC-CENTRALEUROPE")},
    };
    return lista;
}

// Conversion by its defining rule: the first column of the source row holding the byte.
QByteArray wedlugReguly(int zrodlo, int cel, const QByteArray &tekst)
{
    QByteArray wynik = tekst;
    // Row 0 holds the bare base letters. Used as a source it would turn every plain A into Ą, so a
    // text from page 0 is returned as it came.
    if (zrodlo == 0)
        return wynik;
    for (char &c : wynik)
        for (int k = 0; k < IloscLiter; ++k)
            if (LiteryKodowan[zrodlo][k] == static_cast<unsigned char>(c)) {
                // The search has to stop after this write, because c now holds the converted byte
                // and would be looked up again. From CP852 to Windows-1250, 164 (Ą) becomes 165,
                // which is ą in CP852, and a later column would then turn it into 185.
                c = static_cast<char>(LiteryKodowan[cel][k]);
                break;
            }
    return wynik;
}

}  // namespace

// The tests build on each other. iconv confirms four rows of LiteryKodowan, the round trip ties
// Konwertuj to the whole table, and wedlugReguly, a plain reading of the same table, is the
// yardstick for the fast loops. A wrong byte in a row that iconv does not cover would pass all
// three.
class TestCodePages : public QObject {
    Q_OBJECT
private slots:
    void everyLetterMapsColumnToColumnAndBack()
    {
        for (int z = 1; z < IloscKodowan; ++z) {
            // A full count means that no byte stands twice in the row. With a repeated byte the
            // way back could not tell two letters apart.
            QCOMPARE(ZnakiKodowania(z).count(), std::size_t(IloscLiter));  // 18 distinct bytes
            for (int c = 0; c < IloscKodowan; ++c)
                for (int k = 0; k < IloscLiter; ++k) {
                    const QByteArray litera(1, static_cast<char>(LiteryKodowan[z][k]));
                    const QByteArray tam = Konwertuj(z, c, litera);
                    QCOMPARE(static_cast<unsigned char>(tam[0]), LiteryKodowan[c][k]);
                    // Page 0 has no way back: Ź and Ż both become Z, and a text from page 0 is not
                    // converted at all.
                    if (c != BezPolskich)
                        QCOMPARE(Konwertuj(c, z, tam), litera);
                }
        }
    }

    void lettersAgreeWithIconv_data()
    {
        QTest::addColumn<int>("kodowanie");
        QTest::addColumn<QString>("nazwa");
        for (const auto &[k, nazwa] : WedlugIconv())
            QTest::newRow(qPrintable(nazwa)) << k << nazwa;
    }
    void lettersAgreeWithIconv()
    {
        QFETCH(int, kodowanie);
        QFETCH(QString, nazwa);
        // The letters are written in the column order of the table, capitals first, so position k
        // in the output belongs to column k.
        const QByteArray litery = iconv("ĄĆĘŁŃÓŚŹŻąćęłńóśźż", nazwa);
        // Eighteen bytes mean that each letter became exactly one. The check also stops the test
        // before the loop indexes an empty result from a failed iconv.
        QCOMPARE(litery.size(), qsizetype(IloscLiter));
        for (int k = 0; k < IloscLiter; ++k)
            QCOMPARE(static_cast<unsigned char>(litery[k]), LiteryKodowan[kodowanie][k]);
    }

    void detectionNamesIconvText_data() { lettersAgreeWithIconv_data(); }
    void detectionNamesIconvText()
    {
        QFETCH(int, kodowanie);
        QFETCH(QString, nazwa);
        const QByteArray tekst = iconv(PolskiTekst, nazwa);
        QVERIFY(!tekst.isEmpty());
        QCOMPARE(RozpoznajKodowanie(tekst), kodowanie);
        QCOMPARE(RozpoznajKodowanie(tekst, true), kodowanie);  // one code page: no mixed mark
        // One foreign ą is added: 185 to the ISO text, 177 to the others. It is outvoted, so the
        // code page stays the same and only the mark is added to its number.
        QCOMPARE(RozpoznajKodowanie(tekst + iconv("ą", kodowanie == Iso88592 ? "CP1250" : "ISO-8859-2"), true),
                 kodowanie + ZnacznikMieszania);
    }

    void conversionMatchesIconvBetweenEveryPair()
    {
        // Nine copies make the text longer than the 1000 bytes that detection looks at, so the
        // conversion with a detected source must still cover the part behind them.
        const QByteArray utf8 = QByteArray(PolskiTekst).repeated(9);
        QHash<int, QByteArray> teksty;
        for (const auto &[k, nazwa] : WedlugIconv())
            teksty.insert(k, iconv(utf8, nazwa));
        for (const auto &[z, nazwaZ] : WedlugIconv())
            for (const auto &[c, nazwaC] : WedlugIconv()) {
                // iconv goes straight from one page to the other here. The result is also compared
                // with the text made from UTF-8, so a loss on the way would show up.
                const QByteArray przezIconv = iconv(teksty[z], nazwaC, nazwaZ);
                QVERIFY(!przezIconv.isEmpty());
                QVERIFY2(Konwertuj(z, c, teksty[z]) == przezIconv, qPrintable(nazwaZ + " -> " + nazwaC));
                QVERIFY(przezIconv == teksty[c]);
                QVERIFY(Konwertuj(RozpoznaneZTekstu, c, teksty[z]) == przezIconv);
            }
        // Target 0 writes the base letters, as iconv's transliteration does for these letters.
        QCOMPARE(Konwertuj(Windows1250, BezPolskich, teksty[Windows1250]), iconv(utf8, "ASCII//TRANSLIT"));
    }

    // Every vector loop the processor has gives what the rule gives, for every pair, any length
    // and any alignment, in place too.
    void everyLoopFollowsTheRule()
    {
        // The fixed seed gives the same bytes on each run, so a failure can be repeated.
        QRandomGenerator los(1114);
        // The longest slice starts at 31 and takes 4000 bytes, ending at 4031, so 4099 bytes are
        // enough for every slice to have its full length.
        QByteArray dane(4099, Qt::Uninitialized);
        for (char &c : dane)
            c = static_cast<char>(los.bounded(256));
        for (const auto petla : {detail::Petla::Skalarna, detail::Petla::Avx2, detail::Petla::Avx512}) {
            QByteArray wynik(dane.size(), '\0');
            // A call with empty input only asks whether this loop can run on the processor; false
            // skips it.
            if (!detail::KonwertujPetla(petla, 1, 2, QByteArrayView(), wynik.data()))
                continue;
            for (int z = 0; z < IloscKodowan; ++z)
                for (int c = 0; c < IloscKodowan; ++c)
                    for (const int poczatek : {0, 1, 31}) {
                        // The lengths sit around the 64 bytes of an AVX-512 register: 63 just
                        // misses one, 64 fills it, 65 leaves one byte over, and 130 is two
                        // registers and two bytes. With 5 there is only a remainder, and 0 must be
                        // accepted too.
                        for (const int dlugosc : {0, 5, 63, 64, 65, 130, 4000}) {
                            const QByteArray wejscie = dane.mid(poczatek, dlugosc);
                            QVERIFY(detail::KonwertujPetla(petla, z, c, wejscie, wynik.data()));
                            // The output buffer is reused from case to case, so only the first
                            // dlugosc bytes belong to this one.
                            QVERIFY(wynik.left(dlugosc) == wedlugReguly(z, c, wejscie));
                        }
                        QByteArray wMiejscu = dane.mid(poczatek);
                        detail::KonwertujPetla(petla, z, c, wMiejscu, wMiejscu.data());
                        // The expected bytes are worked out from dane again, since wMiejscu no
                        // longer holds its input.
                        QVERIFY(wMiejscu == wedlugReguly(z, c, dane.mid(poczatek)));
                    }
        }
    }

    // The cases of note, one table: op names the function, a and b its numbers.
    void edgeCases_data()
    {
        // For convert, a and b are source and target. For the wyraz rows a is the code page the
        // document is labelled with and b the operation. The detect rows use neither.
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<QByteArray>("oczekiwane");
        const QByteArray zdzblo = bajty({143, 'd', 159, 'b', 179, 'o'});  // Źdźbło in Windows-1250
        QTest::newRow("empty text detects 0") << "detect" << 0 << 0 << QByteArray() << QByteArray("0");
        QTest::newRow("empty text, mixed mark") << "detectMixed" << 0 << 0 << QByteArray() << QByteArray("0");
        // These five bytes are ć ę ł ń ó in both ISO 8859-2 and Windows-1250, so the scores are
        // equal and the lower number wins.
        QTest::newRow("ISO/Windows tie goes to 1")
            << "detect" << 0 << 0 << bajty({230, 234, 179, 241, 243}) << QByteArray("1");
        // 177 is ą in ISO 8859-2 and 185 is ą in Windows-1250. One vote each goes to page 1, and
        // the mark raises it to 101.
        QTest::newRow("177 and 185 mix") << "detectMixed" << 0 << 0 << bajty({177, 185}) << QByteArray("101");
        QTest::newRow("one code page, no mark")
            << "detectMixed" << 0 << 0 << bajty({'a', 185, 156, 159}) << QByteArray("2");
        QTest::newRow("CP852 letters marking others, no mark")  // ą ć ł ó ś ź, also Mac/Mazovia marks
            << "detectMixed" << 0 << 0 << bajty({165, 134, 136, 162, 152, 171}) << QByteArray("3");
        // The only Polish letter is byte 1001, one past the part that is examined, so the text
        // counts as having none.
        QTest::newRow("only the first 1000 bytes count")
            << "detect" << 0 << 0 << QByteArray(1000, 'x') + bajty({185}) << QByteArray("0");
        QTest::newRow("164 from 3 to 2 is 165") << "convert" << 3 << 2 << bajty({164}) << bajty({165});
        QTest::newRow("from 0 unchanged") << "convert" << 0 << 2 << zdzblo << zdzblo;
        QTest::newRow("Źdźbło to 0") << "convert" << 2 << 0 << zdzblo << QByteArray("Zdzblo");
        // Numbers outside the known ones leave the text alone instead of failing; 10 is one past
        // the last code page.
        QTest::newRow("source 10 unchanged") << "convert" << 10 << 2 << zdzblo << zdzblo;
        QTest::newRow("source -4 unchanged") << "convert" << -4 << 1 << zdzblo << zdzblo;
        QTest::newRow("target 10 unchanged") << "convert" << 2 << 10 << zdzblo << zdzblo;
        QTest::newRow("target -1 unchanged") << "convert" << 2 << -1 << zdzblo << zdzblo;
        QTest::newRow("sentence case") << "wyraz" << 2 << int(JakWZdaniu) << QByteArray("ala ma kota. to jest")
                                       << QByteArray("Ala ma kota. To jest");
        QTest::newRow("sentence case, Polish start")
            << "wyraz" << 2 << int(JakWZdaniu) << bajty({185, 'L', 'A', '.', ' ', 159, 'l'})
            << bajty({165, 'l', 'a', '.', ' ', 143, 'l'});
        // Labelled Windows-1250, written in ISO 8859-2: the capital Ą (161) ends the sentence start.
        QTest::newRow("sentence case, detected code page")
            << "wyraz" << 2 << int(JakWZdaniu) << bajty({177, 'b', 182, 'c', '.', 188, 'D'})
            << bajty({161, 'b', 182, 'c', '.', 172, 'd'});
        // The expected result is a mirrored alphabet, not a shift by 13: A becomes Z, b becomes y
        // and M becomes N, with the case kept. Mirroring twice restores the text, which the next
        // row checks.
        QTest::newRow("ROT13 mirrors") << "wyraz" << 0 << int(KodujROT13) << QByteArray("Abc xyz MN!")
                                       << QByteArray("Zyx cba NM!");
        QTest::newRow("ROT13 twice") << "wyraz2x" << 0 << int(KodujROT13)
                                     << QByteArray("The Quick, brown fox 09") + zdzblo
                                     << QByteArray("The Quick, brown fox 09") + zdzblo;
        // A document labelled Windows-1250 whose first 1000 bytes hold no Polish letter.
        QTest::newRow("upper ą keeps its mark")
            << "wyraz" << 2 << int(WszystkoWielkimi) << QByteArray(1000, 'x') + bajty({185})
            << QByteArray(1000, 'X') + bajty({165});
    }
    void edgeCases()
    {
        QFETCH(QString, op);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QByteArray, tekst);
        QFETCH(QByteArray, oczekiwane);
        const Dokument dokument{a, tekst};
        QByteArray wynik;
        if (op == "detect")
            wynik = QByteArray::number(RozpoznajKodowanie(tekst));
        else if (op == "detectMixed")
            wynik = QByteArray::number(RozpoznajKodowanie(tekst, true));
        else if (op == "convert")
            wynik = Konwertuj(a, b, tekst);
        else if (op == "wyraz")
            wynik = KonwertujWyraz(b, tekst, dokument);
        else if (op == "wyraz2x")
            wynik = KonwertujWyraz(b, KonwertujWyraz(b, tekst, dokument), dokument);
        // An op that no branch knows leaves wynik empty. No row expects an empty result, so a
        // mistyped op fails here.
        QCOMPARE(wynik, oczekiwane);
    }

    // -3 and -2 read the document; an empty text detects as 0 and borrows nothing from it.
    void documentAndTextAreSeparateEntryPoints()
    {
        const QByteArray iso = bajty({177, 182, 188});  // ą ś ź
        const QByteArray win = bajty({185, 156, 159});
        // The label says Windows-1250 while the bytes are ISO 8859-2. The disagreement is
        // deliberate: each check below shows whether the label or the content was used.
        const Dokument dokument{Windows1250, iso};
        QCOMPARE(RozpoznajKodowanie(QByteArray()), 0);
        QCOMPARE(RozpoznajKodowanie(QByteArray(), true), 0);
        QCOMPARE(RozpoznajKodowanieDokumentu(dokument), 1);
        QCOMPARE(RozpoznajKodowanieDokumentu(Dokument{Windows1250, {}}), 0);
        QCOMPARE(Konwertuj(RozpoznaneZTekstu, Windows1250, QByteArray(), dokument), QByteArray());
        // The source is found in the document's bytes, giving 1, and the target is its label, 2,
        // so 177 becomes 185.
        QCOMPARE(Konwertuj(RozpoznaneZDokumentu, KodowanieDokumentu, iso, dokument), win);
        QCOMPARE(Konwertuj(KodowanieDokumentu, Iso88592, win, dokument), iso);
        // The source comes from the text itself, giving 2, and the target from the document's
        // bytes, giving 1.
        QCOMPARE(Konwertuj(RozpoznaneZTekstu, RozpoznaneZDokumentu, win, dokument), iso);
    }

    // Loading judges the first 500 bytes and the end of the text.
    void loadSample_data()
    {
        QTest::addColumn<int>("dlugosc");
        QTest::addColumn<int>("koniec");  // 0-based start of the end part
        QTest::newRow("empty") << 0 << -1;
        QTest::newRow("one byte") << 1 << 0;
        // With fewer than 500 bytes the first part is already the whole text, and the end part
        // adds its last byte once more: 499 + 1 bytes.
        QTest::newRow("499: the last byte again") << 499 << 498;
        QTest::newRow("500: from byte 500") << 500 << 499;
        QTest::newRow("999: from byte 500") << 999 << 499;
        // The end part starts at index 499, which the first part also covers, so that byte appears
        // twice and the sample has 500 + 501 = 1001 bytes.
        QTest::newRow("1000: the last 501") << 1000 << 499;
        QTest::newRow("5000: the last 501") << 5000 << 4499;
    }
    // The last check fits closely. Its sample has 1001 bytes, of which detection reads 1000; the
    // letters 165 and 134 lie at indices 998 and 999, and only the full stop falls outside.
    void loadSample()
    {
        QFETCH(int, dlugosc);
        QFETCH(int, koniec);
        QByteArray tekst(dlugosc, Qt::Uninitialized);
        // The pattern repeats every 251 bytes, which does not divide 500, so a part cut one byte
        // too early or too late would not match.
        for (int i = 0; i < dlugosc; ++i)
            tekst[i] = static_cast<char>(i % 251);
        const QByteArray oczekiwane = koniec < 0 ? QByteArray() : tekst.left(500) + tekst.mid(koniec);
        QCOMPARE(ProbkaWczytania(tekst), oczekiwane);
        // Polish letters only in the last line of a long text still name its code page.
        QCOMPARE(RozpoznajKodowanie(ProbkaWczytania(QByteArray(4000, 'x') + bajty({165, 134, '.'}))), int(Ibm852));
    }

    void letterSets()
    {
        QCOMPARE(ZnakiKodowan().size(), std::size_t(IloscKodowan));
        QVERIFY(ZnakiKodowania(Windows1250).test(185) && !ZnakiKodowania(Windows1250).test(177));
        // A number outside the table gives an empty set.
        QVERIFY(ZnakiKodowania(12).none());
        const ZbiorZnakow slowa = ZnakiSlowa(Ibm852);
        // Word characters are the 52 plain Latin letters and the page's 18 Polish ones; digits are
        // not among them.
        QCOMPARE(slowa.count(), std::size_t(52 + IloscLiter));
        QVERIFY(slowa.test('a') && slowa.test('Z') && slowa.test(165) && !slowa.test('1') && !slowa.test(185));
        for (int k = 1; k < IloscKodowan; ++k)
            QVERIFY(ZnakiWyrozniajace()[k].any());
    }

    // The original code page appears in parentheses, with the wider panel, only when it differs
    // from the current one and is neither -3, as for a new document, nor 0.
    void statusPanel_data()
    {
        QTest::addColumn<int>("kodowanie");
        QTest::addColumn<int>("oryginalne");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("szerokosc");
        QTest::newRow("new document") << 2 << -3 << "Windows-1250" << 100;
        QTest::newRow("loaded as 0") << 1 << 0 << "ISO 8859-2" << 100;
        QTest::newRow("same as loaded") << 3 << 3 << "IBM (CP852)" << 100;
        QTest::newRow("changed after load") << 2 << 1 << "Windows-1250 (ISO 8859-2)" << 180;
        // The number 12 is brought into range before it is shown, and becomes 0.
        QTest::newRow("12 stores 0") << KodowanieWZakresie(12) << -3 << "Bez polskich" << 100;
    }
    void statusPanel()
    {
        QFETCH(int, kodowanie);
        QFETCH(int, oryginalne);
        QFETCH(QString, tekst);
        QFETCH(int, szerokosc);
        const PanelKodowania panel = OpisPaneluKodowania(kodowanie, oryginalne);
        QCOMPARE(panel.Tekst, tekst);
        QCOMPARE(panel.Szerokosc, szerokosc);
    }
};

VORNIK_TEST_MAIN(TestCodePages)
#include "tst_code_pages.moc"

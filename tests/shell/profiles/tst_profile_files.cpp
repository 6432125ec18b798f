// The files of a profile without a window: the value functions, the line list, the settings
// file and the colour files written and read back, and the shipped standard profile.
#include "platform/system/program_folder.h"
#include "platform/text/ini_text.h"
#include "platform/text/text_lines.h"
#include "shell/highlighting/highlighter_colours.h"
#include "shell/highlighting/highlighter_registry.h"
#include "shell/profiles/profile_files.h"
#include "shell/profiles/profile_lines.h"
#include "shell/settings/settings_record.h"
#include "shell/settings/settings_store.h"
#include "shell/settings/settings_table.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QSet>

using namespace shell;
using highlighting::AtrybutKoloru;
using highlighting::KolorowaniaZKolorami;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Asks for the user folder at each call, so it belongs after the test's TestEnvironment has been
// built.
QString exportFolder() { return platform::userFolder() + "/Data/Export/"; }

// Every carried setting given a value other than its default; the others left as they are.
Ustawienia changedSettings()
{
    // Starts from the defaults, so settings flagged BezProfilu keep them and the round trip can
    // tell carried from uncarried. The counter n makes texts and unbounded numbers differ from row
    // to row, which would expose two settings that were swapped.
    Ustawienia u = ustawieniaDomyslne(1024);
    int n = 0;
    for (const OpisUstawienia &o : opisyUstawien()) {
        if (o.cechy & BezProfilu)
            continue;
        ++n;
        // A row offers one of three accessors: flag, number or text. Index 0 is enough because a
        // carried row has just one element, which theLinesAreTheCarriedSettings checks.
        if (o.flaga)
            *o.flaga(u, 0) = !*o.flaga(u, 0);
        else if (int *value = o.liczba ? o.liczba(u, 0) : nullptr)
            *value = o.min == INT_MIN && o.max == INT_MAX ? -70000 - n  // negative numbers too
                     : *value == o.min                    ? o.min + 1
                                                          : o.min;
        else
            *o.tekst(u, 0) = QString("zażółć=%1 gęślą").arg(n);
    }
    // Exactly the 40 characters that reading keeps of a font name, so the longest name must come
    // back whole.
    u.KonfCzcionka = QString(40, 'f');
    return u;
}

// The carried settings of u as their registry values.
QList<std::pair<QString, platform::RegValue>> carried(const Ustawienia &u)
{
    // The description is dereferenced unchecked, so each name given by wartosciUstawien() must
    // have a row in the table.
    QList<std::pair<QString, platform::RegValue>> values;
    for (const auto &value : wartosciUstawien(u))
        if (!(opisUstawienia(value.first)->cechy & BezProfilu))
            values << value;
    return values;
}

// Order counts: entry i is compared with entry i by name, number and text. The size check comes
// first, because the loop indexes b by the length of a.
bool sameValues(const QList<std::pair<QString, platform::RegValue>> &a,
                const QList<std::pair<QString, platform::RegValue>> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].first != b[i].first || a[i].second.dword != b[i].second.dword || a[i].second.text != b[i].second.text)
            return false;
    return true;
}

KoloryProfilu changedColours()
{
    // The counter runs on across the lists, so neighbouring attributes differ even where one
    // highlighter ends and the next begins. Attribute 1 gets foreground (1, 7, 3), background
    // (250, 1, 9) and style 1.
    KoloryProfilu kolory = koloryZestawu(highlighting::ZestawKolorow());
    int n = 0;
    for (auto &lista : kolory)
        for (AtrybutKoloru &a : lista) {
            ++n;
            a.Przod = QColor(n % 256, (n * 7) % 256, 3);
            // Each third attribute gets an invalid QColor, so having no background must survive
            // the files too.
            a.Tlo = n % 3 ? QColor(250, n % 256, 9) : QColor();
            // Runs through 0 to 15 and starts again, so attribute 16 has style 0.
            a.Wyglad = n % 16;
        }
    return kolory;
}

}  // namespace

// Goes from the parts to the whole: the value functions, then lines read into a settings record,
// then whole profiles written and read on disk. The tests that write profiles build a
// TestEnvironment first, which gives them a user folder of their own.
class TestProfileFiles : public QObject {
    Q_OBJECT
private slots:
    void valueFunctions_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("logic");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<int>("number");
        // Without "=" the whole line is the value, so a bare TRUE is true and a bare 12 is a
        // number.
        QTest::newRow("no =") << "TRUE"
                              << "TRUE" << true << false << 0;
        QTest::newRow("a bare number") << "12"
                                       << "12" << false << true << 12;
        // Only the first "=" separates; the later one stays in the value.
        QTest::newRow("a value holding =") << "Konf_WywolaniePodglad=a=b"
                                           << "a=b" << false << false << 0;
        QTest::newRow("True") << "X=True"
                              << "True" << true << false << 0;
        QTest::newRow("TRUE") << "X=TRUE"
                              << "TRUE" << true << false << 0;
        // Only the word true counts as true, in capitals or not. 1 is a number and reads as false.
        QTest::newRow("1") << "X=1"
                           << "1" << false << true << 1;
        // An empty value is no number at all, which differs from 0.
        QTest::newRow("empty") << "X="
                               << "" << false << false << 0;
        QTest::newRow("-5") << "KonfTab=-5"
                            << "-5" << false << true << -5;
        QTest::newRow("-16777211") << "XKonf_Color=-16777201"
                                   << "-16777201" << false << true << -16777201;
        QTest::newRow("not a number") << "KonfTab=x"
                                      << "x" << false << false << 0;
        // One above the largest int, 2147483647: it must give no number instead of wrapping round
        // to a negative one.
        QTest::newRow("too large") << "KonfTab=2147483648"
                                   << "2147483648" << false << false << 0;
    }
    void valueFunctions()
    {
        QFETCH(QString, line);
        QFETCH(QString, text);
        QFETCH(bool, logic);
        QFETCH(bool, isNumber);
        QFETCH(int, number);
        QCOMPARE(TekstPoRowna(line), text);
        QCOMPARE(LogikaPoRowna(line), logic);
        const std::optional<int> read = LiczbaPoRowna(line);
        QCOMPARE(read.has_value(), isNumber);
        // In rows without a number the 0 in the last column only fills the place and is not
        // compared.
        if (isNumber)
            QCOMPARE(*read, number);
    }

    // Ties the list of line names to the settings table: a setting carried in one and absent from
    // the other fails here. The two totals must change when a carried setting is added or removed.
    void theLinesAreTheCarriedSettings()
    {
        QSet<QString> rows;
        for (const OpisUstawienia &o : opisyUstawien())
            if (!(o.cechy & BezProfilu)) {
                QCOMPARE(o.ile, 1);
                rows.insert(o.nazwa);
            }
        QStringList names;
        for (const char *name : nazwyLiniiProfilu())
            names << name;
        // 123 lines but 122 settings, because PasekCUT is written twice.
        QCOMPARE(names.size(), 123);
        QCOMPARE(names.count("PasekCUT"), 2);
        QCOMPARE(QSet<QString>(names.begin(), names.end()), rows);
        QCOMPARE(rows.size(), 122);
        for (const char *outside : {"Update", "IDProgramu", "Konf_AdresWWW", "Konf_POM", "Konf_PRGN", "Konf_PRGP"})
            QVERIFY2(!rows.contains(outside), outside);
    }

    void linesSetOnlyTheSettingTheyName_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<bool>("pom1");
        // KonfCzcionka is the beginning of KonfCzcionkaS, so matching by prefix would put "14"
        // into the font name.
        QTest::newRow("KonfCzcionkaS leaves KonfCzcionka")
            << QByteArray("KonfCzcionkaS=14") << 8 << "Courier new" << 14 << "%s" << true;
        QTest::newRow("the last line wins")
            << QByteArray("KonfTab=3\r\nKonfTab=5") << 5 << "Courier new" << 10 << "%s" << true;
        // The opposite case: a known name at the end of a longer one must not match either.
        QTest::newRow("a longer name") << QByteArray("XKonfTab=5") << 8 << "Courier new" << 10 << "%s" << true;
        // Konf_POM_1 belongs to a setting that profiles do not carry, so the line is passed over
        // and the value stays true.
        QTest::newRow("a family member") << QByteArray("Konf_POM_1=FALSE") << 8 << "Courier new" << 10 << "%s" << true;
        // A setting's name inside another's value is plain text: the tab stays 8 and the preview
        // takes the whole rest of the line.
        QTest::newRow("a value naming another")
            << QByteArray("Konf_WywolaniePodglad=x KonfTab=3") << 8 << "Courier new" << 10 << "x KonfTab=3" << true;
        // Names are not trimmed, so a blank before or after one makes it unknown, and a name
        // without "=" sets nothing.
        QTest::newRow("no = and blanks") << QByteArray("KonfTab\r\n KonfTab=4\r\nKonfTab =4\r\n") << 8 << "Courier new"
                                         << 10 << "%s" << true;
        QTest::newRow("a font cut to 40")
            << QByteArray("KonfCzcionka=" + QByteArray(41, 'a')) << 8 << QString(40, 'a') << 10 << "%s" << true;
        // The four bytes BF F3 B3 77 are "żółw" in Windows-1250.
        QTest::newRow("Windows-1250 text")
            << QByteArray("Konf_WywolaniePodglad=\xbf\xf3\xb3w") << 8 << "Courier new" << 10 << "żółw" << true;
    }
    void linesSetOnlyTheSettingTheyName()
    {
        QFETCH(QByteArray, lines);
        QFETCH(int, tab);
        QFETCH(QString, font);
        QFETCH(int, fontSize);
        QFETCH(QString, preview);
        QFETCH(bool, pom1);
        Ustawienia u = ustawieniaDomyslne(1024);
        // Succeeds in each row, even where no line sets anything: an unknown line is skipped and
        // only a bad value is a failure.
        QVERIFY(wczytajLinieProfilu(platform::splitLines(lines), u));
        QCOMPARE(u.KonfTab, tab);
        QCOMPARE(u.KonfCzcionka, font);
        QCOMPARE(u.KonfCzcionkaS, fontSize);
        QCOMPARE(u.Konf_WywolaniePodglad, preview);
        QCOMPARE(u.Konf_POM[0], pom1);
    }

    void badIntegersFail_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("ok");
        // Unreadable and out-of-range integers both fail, with two exceptions below: a negative
        // backup period is raised to 0, and a boolean takes any text.
        QTest::newRow("not a number") << QByteArray("KonfTab=x") << false;
        QTest::newRow("empty") << QByteArray("KonfTab=") << false;
        QTest::newRow("caret out of range") << QByteArray("KonfMargKursor1=4") << false;
        QTest::newRow("code page out of range") << QByteArray("Konf_Kodowanie=10") << false;
        QTest::newRow("backup period below 0 reads as 0") << QByteArray("Konf_CzasKopia=-3") << true;
        QTest::newRow("a boolean is never wrong") << QByteArray("KonfMargVis=maybe") << true;
    }
    void badIntegersFail()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, ok);
        Ustawienia u = ustawieniaDomyslne(1024);
        QString bad;
        // The good line in front shows that the line reported is the offending one and not simply
        // the first.
        QCOMPARE(wczytajLinieProfilu({"KonfTab=3", line}, u, &bad), ok);
        QCOMPARE(bad, ok ? QString() : QString::fromLatin1(line));
        // The backup row must have turned -3 into 0, while the boolean row leaves the default of
        // 360.
        if (ok)
            QCOMPARE(u.Konf_CzasKopia, 0 + (line.startsWith("Konf_CzasKopia") ? 0 : 360));
    }

    void exportedProfileRoundTrips()
    {
        vtest::TestEnvironment env;
        const Ustawienia written = changedSettings();
        const KoloryProfilu colours = changedColours();
        QVERIFY(zapiszProfil("mój profil", written, colours));
        const QByteArray exp = fileBytes(exportFolder() + "mój profil.exp");
        QList<QByteArray> lines = exp.split('\n');
        // Splitting at each line feed leaves an empty last piece exactly when the file ends with a
        // line end. It is taken off so that the count below is of real lines.
        QCOMPARE(lines.takeLast(), QByteArray());
        QCOMPARE(lines.size(), 123);
        QStringList pasek;
        for (const QByteArray &line : std::as_const(lines)) {
            // The carriage return stays on each piece after the split, which shows that the lines
            // end in CR LF.
            QVERIFY(line.endsWith('\r'));
            if (line.startsWith("PasekCUT="))
                pasek << line;
        }
        // Both lines hold the same value, so it makes no difference that the later one wins on
        // reading.
        QCOMPARE(pasek, QStringList({"PasekCUT=FALSE\r", "PasekCUT=FALSE\r"}));
        QVERIFY(exp.contains("KonfMargVis=FALSE\r\n"));
        // The bytes 9C and B9 for "ś" and "ą" in the next check are where Windows-1250 differs
        // from ISO 8859-2, so the pair of checks tells the two encodings apart. The next check
        // also fixes that the Konf_AutoKorekta line follows directly.
        QVERIFY(exp.contains("\r\nKonf_Slownik=za\xbf\xf3\xb3\xe6="));  // Windows-1250
        QVERIFY(exp.contains(" g\xea\x9cl\xb9\r\nKonf_AutoKorekta=FALSE\r\n"));

        // Read over the defaults: every carried value comes back, the rest keeps the defaults.
        Ustawienia over = ustawieniaDomyslne(1024);
        // These four settings are not in the profile. They get values unlike the defaults, so a
        // read that reset them would show.
        over.Konf_AdresWWW = "http://example.invalid/";
        over.Konf_POM[3] = true;
        over.Konf_PRGP[0] = "/usr/bin/firefox";
        over.Update = 77;
        const std::optional<Profil> read = wczytajProfil("mój profil", over,
                                                         koloryZestawu(highlighting::ZestawKolorow()));
        QVERIFY(read);
        QVERIFY(sameValues(carried(read->ustawienia), carried(written)));
        QCOMPARE(read->ustawienia.Konf_AdresWWW, over.Konf_AdresWWW);
        QCOMPARE(read->ustawienia.Konf_POM, over.Konf_POM);
        QCOMPARE(read->ustawienia.Konf_PRGP, over.Konf_PRGP);
        QCOMPARE(read->ustawienia.Update, 77);
        // The profile's colour lists and KolorowaniaZKolorami run in the same order, so one index
        // serves both. An entry without a suffix has no file and must come back as it was passed
        // in.
        for (int i = 0; i < int(colours.size()); ++i) {
            if (KolorowaniaZKolorami[i].sufiks)
                QCOMPARE(read->kolory[i], colours[i]);
            else  // the assembler's colours travel with no profile
                QCOMPARE(read->kolory[i], highlighting::DomyslneAtrybuty(highlighting::Kolorowanie::ASM));
        }
        // The name a colour file would get if the missing suffix were taken as empty.
        QVERIFY(!QFile::exists(exportFolder() + "mój profil.exz"));
        // One settings file plus one colour file for each highlighter that has a suffix. The
        // number changes with the list of highlighters.
        QCOMPARE(QDir(exportFolder()).entryList(QDir::Files).size(), 14);

        // A second export of what was read gives the same bytes.
        QVERIFY(zapiszProfil("drugi", read->ustawienia, read->kolory));
        QCOMPARE(fileBytes(exportFolder() + "drugi.exp"), exp);
        QCOMPARE(fileBytes(exportFolder() + "drugi_CSS.exz"), fileBytes(exportFolder() + "mój profil_CSS.exz"));
    }

    // Merging writes the three known keys into a section and leaves foreign sections, foreign keys
    // and comment lines in place. Reading is just as tolerant of what is absent, but not of a
    // value that is no number.
    void colourFilesKeepWhatTheyDoNotWrite()
    {
        const QList<AtrybutKoloru> defaults = highlighting::DomyslneAtrybuty(highlighting::Kolorowanie::SQL);
        // "[comment]" is in small letters on purpose: it must be taken for the attribute Comment
        // and not get a second section beside it.
        const QList<QByteArray> before = platform::splitLines("; from elsewhere\r\n[comment]\r\nForeground=255\r\n"
                                                              "Extra=1\r\n[Foreign]\r\nKey=2\r\n");
        QList<AtrybutKoloru> colours = defaults;
        colours[0].Przod = QColor(1, 2, 3);
        const QList<QByteArray> merged = scalKoloryProfilu(before, colours);
        const platform::IniText ini(merged, Qt::CaseInsensitive);
        QCOMPARE(merged.first(), QByteArray("; from elsewhere"));
        QCOMPARE(ini.value("Foreign", "Key"), std::optional<QByteArray>("2"));
        QCOMPARE(ini.value("Comment", "Extra"), std::optional<QByteArray>("1"));
        // Keys already there keep their places, and the absent ones are added behind them.
        QCOMPARE(ini.keys("Comment"), QList<QByteArray>({"Foreground", "Extra", "Background", "Style"}));
        // Red is the lowest byte: 1 + 2 * 256 + 3 * 65536 = 197121.
        QCOMPARE(ini.value(colours[0].Nazwa.toLatin1(), "Foreground"), std::optional<QByteArray>("197121"));
        // A section made anew has its keys in this fixed order.
        QCOMPARE(ini.keys(colours[0].Nazwa.toLatin1()), QList<QByteArray>({"Background", "Foreground", "Style"}));

        // Reading: a key takes its part, a missing key or section leaves it, a bad number fails.
        QList<AtrybutKoloru> read = defaults;
        // Section and key names match in any case. 16711680 is 255 * 65536, so only the blue part
        // is set, as the loop below expects.
        QVERIFY(
            wczytajKoloryProfilu(platform::splitLines("[COMMENT]\nstyle=3\n[Keyword]\nForeground=16711680\n"), read));
        const AtrybutKoloru *comment = nullptr;
        for (const AtrybutKoloru &a : read) {
            if (a.Nazwa == "Comment")
                comment = &a;
            else if (a.Nazwa == "Keyword")
                QCOMPARE(a.Przod, QColor(0, 0, 255));
        }
        QVERIFY(comment);
        QCOMPARE(comment->Wyglad, 3);
        QCOMPARE(read.size(), defaults.size());
        QList<AtrybutKoloru> bad = defaults;
        QVERIFY(!wczytajKoloryProfilu(platform::splitLines("[Keyword]\nForeground=blue\n"), bad));
    }

    void missingColourFilesKeepTheColours()
    {
        vtest::TestEnvironment env;
        const KoloryProfilu colours = changedColours();
        QVERIFY(zapiszProfil("p", ustawieniaDomyslne(1024), colours));
        // An absent colour file is no error: its highlighter keeps the colours passed in, and the
        // other files are still read.
        QVERIFY(QFile::remove(exportFolder() + "p_PHP.exz"));
        const KoloryProfilu current = koloryZestawu(highlighting::ZestawKolorow());
        const std::optional<Profil> read = wczytajProfil("p", ustawieniaDomyslne(1024), current);
        QVERIFY(read);
        QCOMPARE(read->kolory[0], current[0]);  // PHP: kept
        QCOMPARE(read->kolory[1], colours[1]);  // PERL: read

        // A colour file that is there but cannot be read fails the profile.
        QVERIFY(QFile::remove(exportFolder() + "p_PERL.exz"));
        // A folder under the file's name exists but cannot be read as a file, so this case is told
        // apart from a missing one.
        QVERIFY(QDir().mkpath(exportFolder() + "p_PERL.exz"));
        QString bad;
        QVERIFY(!wczytajProfil("p", ustawieniaDomyslne(1024), current, &bad));
        // The failure names the file relative to the program folder, with backslashes, and not by
        // its real path on disk.
        QCOMPARE(bad, QString("Data\\Export\\p_PERL.exz"));
    }

    void namesThatCannotNameAFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        QTest::newRow("plain") << "Mój profil 2" << true;
        // Dots are refused only when they are the whole name.
        QTest::newRow("dots inside") << "a..b" << true;
        QTest::newRow("..") << ".." << false;
        QTest::newRow(".") << "." << false;
        QTest::newRow("../x") << "../x" << false;
        // The program's own paths use the backslash as separator, so it is refused even where the
        // file system would take it as an ordinary character.
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("tab") << "a\tb" << false;
        QTest::newRow("line end") << "a\nb" << false;
        QTest::newRow("empty") << "" << false;
    }
    void namesThatCannotNameAFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, ok);
        QCOMPARE(nazwaProfiluPoprawna(name), ok);
        vtest::TestEnvironment env;
        QCOMPARE(zapiszProfil(name, ustawieniaDomyslne(1024), koloryZestawu(highlighting::ZestawKolorow())), ok);
        // A refused name must leave the user folder empty, without even the Data folder. The "."
        // and ".." entries are filtered out, or the list would never be empty.
        QCOMPARE(QDir(platform::userFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty(), !ok);
    }

    void stringsTheFileCannotHoldFailTheExport_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("Cyrillic") << "/home/user/Документы/php";
        // Windows-1250 has no Cyrillic letters, so the export fails as a whole instead of writing
        // substitutes.
        QTest::newRow("a line end") << "/usr/bin\r\nKonfTab=3";
    }
    void stringsTheFileCannotHoldFailTheExport()
    {
        QFETCH(QString, path);
        vtest::TestEnvironment env;
        Ustawienia u = ustawieniaDomyslne(1024);
        u.Konf_PathPHP = path;
        // The lines themselves must be refused, and the export with them, before any settings file
        // appears.
        QVERIFY(!zapiszLinieProfilu(u));
        QVERIFY(!zapiszProfil("p", u, koloryZestawu(highlighting::ZestawKolorow())));
        QVERIFY(!QFile::exists(exportFolder() + "p.exp"));
    }

    void theStandardProfileNamesWhatExists()
    {
        vtest::TestEnvironment env;
        QVERIFY(platform::listProgramFolder("Data\\Export\\*.exp").contains("Vornik v5.0 - STANDARD.exp"));
        QList<QByteArray> lines;
        QVERIFY(platform::readLines(platform::readPath(plikUstawienProfilu(kProfilStandardowy)), lines, 1 << 20));
        QSet<QString> named;
        for (const QByteArray &line : std::as_const(lines)) {
            const QString name = QString::fromLatin1(line.left(line.indexOf('=')));
            const OpisUstawienia *o = opisUstawienia(name);
            // Finding a row is not enough; the row's own name must equal the one in the file, and
            // the setting must be one that profiles carry.
            QVERIFY2(o && o->nazwa == name && !(o->cechy & BezProfilu), qPrintable(name));
            QVERIFY2(!named.contains(name), qPrintable(name));
            named.insert(name);
            // Each line is read into fresh defaults, so a bad one is named by itself and cannot
            // hide behind another.
            Ustawienia u = ustawieniaDomyslne(1024);
            QVERIFY2(wczytajLinieProfilu({line}, u), line.constData());
        }
        // All but the lines that follow the screen.
        QCOMPARE(named.size(), 122 - 3);
        for (const char *screen : {"Konf_PrawyPanel", "Konf_PokazDodatki", "PasekCUT"})
            QVERIFY(!named.contains(screen));

        for (const highlighting::OpisKolorowania &o : KolorowaniaZKolorami) {
            if (!o.sufiks)
                continue;
            // The suffix brings its own underscore, as in "_CSS", so name and suffix are joined
            // directly.
            const QString file = platform::findInProgramFolder(
                QString("Data\\Export\\%1%2.exz").arg(kProfilStandardowy, o.sufiks));
            QVERIFY2(!file.isEmpty(), o.sufiks);
            QVERIFY(platform::readLines(file, lines, 1 << 20));
            const platform::IniText ini(lines, Qt::CaseInsensitive);
            QSet<QString> attributes;
            for (const AtrybutKoloru &a : highlighting::DomyslneAtrybuty(o.rodzaj))
                attributes.insert(a.Nazwa.toLower());
            // The equal count works together with the check in the loop: as many groups as
            // attributes, and each group known.
            QCOMPARE(ini.groups().size(), attributes.size());  // every attribute, once
            for (const QByteArray &group : ini.groups()) {
                QVERIFY2(attributes.contains(QString::fromLatin1(group).toLower()), group.constData());
                QCOMPARE(ini.keys(group), QList<QByteArray>({"Background", "Foreground", "Style"}));
            }
            // Beyond having the right sections and keys, the values must also be readable as
            // numbers.
            QList<AtrybutKoloru> read = highlighting::DomyslneAtrybuty(o.rodzaj);
            QVERIFY(wczytajKoloryProfilu(lines, read));
        }
    }
};

VORNIK_TEST_MAIN(TestProfileFiles)
#include "tst_profile_files.moc"

// The highlighters' language names and sample texts: the names the settings dialog lists, and
// each shipped sample, coloured by its highlighter in our editor, showing every attribute that
// highlighter can give.
#include "platform/editor/synedit.h"
#include "platform/system/program_folder.h"
#include "shell/highlighting/editor_highlighter.h"
#include "shell/highlighting/highlighter_colours.h"
#include "shell/highlighting/highlighters.h"
#include "support/test_environment.h"

#include <QFile>
#include <QSet>

using namespace shell::highlighting;

Q_DECLARE_METATYPE(shell::highlighting::Kolorowanie)

namespace {

// Attributes no text can show with the lexers as the editor sets them up, each for its reason.
struct Niewidoczne {
    Kolorowanie rodzaj;
    QStringList nazwy;
};

// Keyword lists the lexers are not given, options they keep off, and the forms of the other
// languages of a shared lexer.
const QStringList kRodzinaC = {
    "IDL UUID",  // only after "uuid" in the first keyword list
    "Secondary keywords and identifiers",
    "Global classes and typedefs",  // lists 2 and 4
    "Vala triple-quoted verbatim string",
    "Pike hash-quoted string",
    "Escape sequence",  // options
    "Task marker",  // no marker list
    "C# verbatim string",
};

const Niewidoczne kNiewidoczne[] = {
    {Kolorowanie::CPP, kRodzinaC + QStringList{"JavaScript regular expression"}},
    {Kolorowanie::JS,
     kRodzinaC
         + QStringList{"JavaDoc keyword",  // no list of documentation tags
                       "Pre-processor block", "Pre-processor C comment", "JavaDoc style pre-processor comment",
                       "C++ raw string", "User-defined literal"}},
    // Only for a here-document delimiter of 255 characters or more.
    {Kolorowanie::PERL, {"Error"}},
    // The lexer never gives the script tag style, and paints a closed first-parameter comment
    // as an SGML comment.
    {Kolorowanie::HTML, {"Script tag", "First parameter comment of an SGML command"}},
    // Keyword lists 4 to 8; variables only in the SCSS and LESS forms.
    {Kolorowanie::CSS,
     {"CSS3 property", "Pseudo-element", "Extended CSS property", "Extended pseudo-class", "Extended pseudo-element",
      "Variable"}},
    // Keyword lists 3 and 4; the rest are styles of other Basic lexers.
    {Kolorowanie::BAS, {"Keyword 3", "Keyword 4", "Constant", "Label", "Error", "Hexadecimal number", "Binary number"}},
    // Hash comments and back-quoted identifiers are options left off; list 5 holds dotted
    // words, which are off too; lists 6 to 8 are not given.
    {Kolorowanie::SQL,
     {"# comment line", "Quoted identifier", "User defined 1", "User defined 2", "User defined 3", "User defined 4"}},
};

QStringList niewidoczne(Kolorowanie rodzaj)
{
    for (const Niewidoczne &n : kNiewidoczne)
        if (n.rodzaj == rodzaj)
            return n.nazwy;
    return {};
}

// The styles the editor's highlighter gives the text.
QSet<int> style(Kolorowanie rodzaj, const QByteArray &tekst)
{
    TSynEdit edytor;
    ZestawKolorow kolory;
    UstawKolorowanie(edytor, rodzaj, false, true, kolory);
    edytor.loadText(tekst);
    const long dlugosc = edytor.SendScintilla(QsciScintilla::SCI_GETLENGTH);
    edytor.SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, dlugosc);
    QSet<int> wynik;
    for (long i = 0; i < dlugosc; ++i)
        wynik.insert(int(edytor.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, i)));
    return wynik;
}

}  // namespace

class TestHighlighterSamples : public QObject {
    Q_OBJECT
private slots:
    void languageNames()
    {
        // The names of the sample table, and one name for each of the other four.
        const QList<std::pair<Kolorowanie, QString>> probki = {
            {Kolorowanie::CPP, "C++"},
            {Kolorowanie::CSS, "Cascading Stylesheets"},
            {Kolorowanie::HTML, "HTML Document"},
            {Kolorowanie::JS, "Javascript"},
            {Kolorowanie::PAS, "ObjectPascal"},
            {Kolorowanie::PERL, "Perl"},
            {Kolorowanie::PHP, "PHP"},
            {Kolorowanie::SQL, "SQL"},
            {Kolorowanie::BAS, "Visual Basic"},
            {Kolorowanie::ASM, "x86 Assembly Language"},
        };
        for (const auto &[rodzaj, jezyk] : probki)
            QCOMPARE(QString::fromLatin1(OpisKolorowaniaZKolorami(rodzaj)->jezyk), jezyk);
        QSet<QString> nazwy;
        int zProbka = 0;
        for (const OpisKolorowania &o : KolorowaniaZKolorami) {
            const QString jezyk = QString::fromLatin1(o.jezyk);
            QVERIFY(!jezyk.isEmpty());
            QVERIFY2(!nazwy.contains(jezyk), o.jezyk);
            nazwy.insert(jezyk);
            zProbka += o.probka != nullptr;
        }
        QCOMPARE(zProbka, probki.size());
    }

    void samplesShowEveryAttribute_data()
    {
        QTest::addColumn<Kolorowanie>("rodzaj");
        for (const OpisKolorowania &o : KolorowaniaZKolorami)
            if (o.probka)
                QTest::newRow(o.jezyk) << o.rodzaj;
    }

    void samplesShowEveryAttribute()
    {
        QFETCH(Kolorowanie, rodzaj);
        vtest::TestEnvironment env;
        const OpisKolorowania *opis = OpisKolorowaniaZKolorami(rodzaj);
        const QString sciezka = platform::findInProgramFolder(QString::fromLatin1(opis->probka));
        QVERIFY2(!sciezka.isEmpty(), opis->probka);
        QFile plik(sciezka);
        QVERIFY(plik.open(QIODevice::ReadOnly));
        const QByteArray tekst = plik.readAll();
        // Plain ASCII with CR LF line ends, as the other shipped texts.
        for (const char c : tekst)
            QVERIFY2(uchar(c) < 0x80 && (c >= ' ' || c == '\r' || c == '\n' || c == '\t'), opis->probka);
        QCOMPARE(tekst.count("\r\n"), tekst.count('\n'));
        QVERIFY(tekst.count('\n') <= 120);  // short

        const QSet<int> jest = style(rodzaj, tekst);
        const QStringList pominiete = niewidoczne(rodzaj);
        QStringList brak;
        for (const AtrybutKoloru &a : DomyslneAtrybuty(rodzaj)) {
            if (!jest.contains(a.Styl) && !pominiete.contains(a.Nazwa))
                brak << QStringLiteral("%1 (%2)").arg(a.Nazwa).arg(a.Styl);
            if (jest.contains(a.Styl) && pominiete.contains(a.Nazwa))
                brak << QStringLiteral("%1 (%2) is shown after all").arg(a.Nazwa).arg(a.Styl);
        }
        QVERIFY2(brak.isEmpty(), qPrintable(brak.join(QStringLiteral(", "))));
    }
};

VORNIK_TEST_MAIN(TestHighlighterSamples)
#include "tst_highlighter_samples.moc"

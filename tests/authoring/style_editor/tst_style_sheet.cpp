// The style editor's rule table: what it reads of the pane, what it writes back, and the
// style block it finds in a document and writes into it.
#include "authoring/style_editor/style_block.h"
#include "authoring/style_editor/style_sheet.h"
#include "support/test_environment.h"

using authoring::ArkuszCSS;

namespace {

// One full pass of the pane's text through a fresh table: read it, then write it with no indent.
// The second argument of Analizuj names an element whose declarations are wanted; empty asks for
// none.
QString przejscie(const QString &tekst, bool formatuj = false)
{
    ArkuszCSS arkusz;
    arkusz.Analizuj(tekst, {});
    return arkusz.tekst({{}, formatuj});
}

// Does on plain bytes what the editor does on a document: finds the block, builds its new text and
// puts that in its place. The tags set here are for a new block; an existing one keeps its own, as
// the "existing block" row shows.
QByteArray zapisz(const QByteArray &dokument, const QByteArray &arkusz, bool komentarz)
{
    const authoring::BlokStylu blok = authoring::znajdzBlokStylu(dokument);
    authoring::ZapisBloku zapis;
    zapis.komentarz = komentarz;
    zapis.otwarcie = "<style type=\"text/css\">";
    zapis.zamkniecie = "</style>";
    QByteArray wynik = dokument;
    // od is the first byte of the replaced range and doo the one after its last, so their
    // difference is its length. Where there is no block, nothing may be cut out and the text is
    // inserted.
    wynik.replace(blok.od, blok.doo - blok.od, authoring::tekstBloku(blok, arkusz, zapis));
    return wynik;
}

}  // namespace

class TestStyleSheet : public QObject {
    Q_OBJECT
private slots:
    void builtInRules()
    {
        ArkuszCSS arkusz;
        // A new table is not empty: it starts with a rule for each built-in selector. They have no
        // properties yet, so they do not show in the written text.
        QCOMPARE(arkusz.IloscSelektorow(), authoring::RegulyWbudowane);
        QCOMPARE(arkusz.Selektory().first().Nazwa, QStringLiteral("a"));
        QCOMPARE(arkusz.Selektory().last().Nazwa, QStringLiteral("a:active"));
        // The names are stored in lower case, and the search must find them whatever the case
        // asked for.
        QVERIFY(arkusz.znajdz(QStringLiteral("H6")) >= 0);
    }

    void paneRoundTrip_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<bool>("formatuj");
        QTest::addColumn<QString>("wynik");
        // The rows are of two kinds. Rules the table understands come back with lower-case names,
        // capital values and even spacing; the rest come back letter for letter, with at most a
        // line break added.
        QTest::newRow("one line") << "p {color: red}" << false << "p {color: RED;}\r\n";
        QTest::newRow("three lines") << "p {color: red}" << true << "p {\r\n     color: RED;\r\n}\r\n";
        QTest::newRow("typed in capitals") << "P {COLOR: RED}" << false << "p {color: RED;}\r\n";
        QTest::newRow("underscore class")
            << ".my_class{color:red;margin-left:2px}" << false << ".my_class {color: RED;margin-left: 2PX;}\r\n";
        // Capitals would change which file is meant, so the text inside url() is left alone while
        // the keyword after it is still raised. Quoted names are handled likewise.
        QTest::newRow("url keeps its case")
            << "p{background:url(img/Bg.PNG) no-repeat}" << false << "p {background: url(img/Bg.PNG) NO-REPEAT;}\r\n";
        QTest::newRow("quoted keeps its case") << "p{font-family:\"Times New Roman\", serif}" << false
                                               << "p {font-family: \"Times New Roman\", SERIF;}\r\n";
        QTest::newRow("long font list") << "p{font-family:Verdana, Arial, Helvetica, sans-serif}" << false
                                        << "p {font-family: VERDANA, ARIAL, HELVETICA, SANS-SERIF;}\r\n";
        // From here on come the selectors the table does not model. They are kept as typed,
        // without even a space put before the brace.
        QTest::newRow("id selector") << "#main{color:red}" << false << "#main{color:red}\r\n";
        QTest::newRow("selector list") << "h1, h2 {margin:0}" << false << "h1, h2 {margin:0}\r\n";
        QTest::newRow("at-rule") << "@media print{p{color:red}}" << false << "@media print{p{color:red}}\r\n";
        QTest::newRow("import") << "@import url(A.css);" << false << "@import url(A.css);\r\n";
        // Comments between rules stay in their place relative to the rules, each on a line of its
        // own.
        QTest::newRow("comment in place")
            << "/* Top */ p{color:red} /* End */" << false << "/* Top */\r\np {color: RED;}\r\n/* End */\r\n";
        QTest::newRow("universal") << "* {margin:0}" << false << "* {margin:0}\r\n";
        QTest::newRow("descendant") << "div p {margin:0}" << false << "div p {margin:0}\r\n";
        // A comment inside the braces has no place in the table, so the whole rule is kept as
        // typed.
        QTest::newRow("comment in a rule") << "p{color:red /* x */}" << false << "p{color:red /* x */}\r\n";
        // The table holds one value for each property. Reading this rule into it would drop the
        // first colour, which browsers without rgba fall back on.
        QTest::newRow("fallback kept") << "p{color:red;color:rgba(0,0,0,.5)}" << false
                                       << "p{color:red;color:rgba(0,0,0,.5)}\r\n";
        // The first rule goes into the table and the second is kept as text after it. Merging them
        // could change which declaration wins in the cascade.
        QTest::newRow("second rule of a selector")
            << "p{color:red} p{margin:0}" << false << "p {color: RED;}\r\np{margin:0}\r\n";
        QTest::newRow("empty rule not written") << "p{}" << false << "";
    }
    void paneRoundTrip()
    {
        QFETCH(QString, pane);
        QFETCH(bool, formatuj);
        QFETCH(QString, wynik);
        QCOMPARE(przejscie(pane, formatuj), wynik);
        // Read again, the written text stays as it is.
        QCOMPARE(przejscie(wynik, formatuj), wynik);
    }

    void rulesBeyondTheLimitComeBack()
    {
        QString pane;
        // The selectors are all new, so each one needs a free place in the table.
        for (int i = 1; i <= 99; ++i)
            pane += QStringLiteral(".c%1{color:red}\n").arg(i);
        ArkuszCSS arkusz;
        arkusz.Analizuj(pane, {});
        QCOMPARE(arkusz.IloscSelektorow(), authoring::MaksRegul);
        const QString tekst = arkusz.tekst({});
        // .c98 is written in the table's form and .c99 as typed, so the table is full after 98
        // additions to the built-in rules. What no longer fits is carried along as text and not
        // lost.
        QVERIFY(tekst.contains(QLatin1String(".c98 {color: RED;}")));
        QVERIFY(tekst.contains(QLatin1String(".c99{color:red}")));
    }

    void propertiesBeyondTheLimitComeBack()
    {
        QString rule = QStringLiteral(".x{");
        // Builds p1 to p101, which is more than one rule can hold. The rule then comes back whole
        // as typed; cutting it off at the limit would lose properties.
        for (int i = 1; i <= 101; ++i)
            rule += QStringLiteral("p%1:1;").arg(i);
        rule += u'}';
        QCOMPARE(przejscie(rule), rule + QStringLiteral("\r\n"));
    }

    void elementStyle()
    {
        ArkuszCSS arkusz;
        // Besides filling the table, Analizuj returns the named element's declarations, in the
        // form that suits a style attribute. "IMG" finds the img rule, and the p rule before it is
        // left out.
        QCOMPARE(arkusz.Analizuj(QStringLiteral("p{margin:0} img {color: red; font-size: 12}"), QStringLiteral("IMG")),
                 QStringLiteral("color: RED; font-size: 12; "));
    }

    void settingProperties()
    {
        ArkuszCSS arkusz;
        const int p = arkusz.znajdz(QStringLiteral("p"));
        arkusz.Zmien(p, QStringLiteral("Color"), QStringLiteral("red"));
        arkusz.Zmien(p, QStringLiteral("margin"), QStringLiteral("1px"));
        // The third call differs from the first in case alone and must change that entry instead
        // of adding one. color therefore keeps its place before margin.
        arkusz.Zmien(p, QStringLiteral("COLOR"), QStringLiteral("blue"));
        QCOMPARE(arkusz.tekst({}), QStringLiteral("p {color: BLUE;margin: 1PX;}\r\n"));
        // An empty value removes the property, as the empty font entry does in the editor.
        arkusz.Zmien(p, QStringLiteral("color"), {});
        QCOMPARE(arkusz.tekst({QStringLiteral("  "), false}), QStringLiteral("  p {margin: 1PX;}\r\n"));
        // A negative result would mean that the rule was not added. The count grows by one, yet
        // the text stays the same until the new rule gets a property.
        QVERIFY(arkusz.dodaj(QStringLiteral(".nowa")) >= 0);
        QCOMPARE(arkusz.IloscSelektorow(), authoring::RegulyWbudowane + 1);
        QCOMPARE(arkusz.tekst({}), QStringLiteral("p {margin: 1PX;}\r\n"));  // no properties, not written
    }

    void newSelectorNames_data()
    {
        QTest::addColumn<QString>("wpisana");
        QTest::addColumn<QString>("nazwa");
        // A name without a dot gets one in front, so what the user types becomes a class.
        QTest::newRow("no dot") << "klasa"
                                << ".klasa";
        // Blanks and hyphens both turn into underscores: "My Class-2" gives ".my_class_2".
        QTest::newRow("blank and hyphen") << "My Class-2"
                                          << ".my_class_2";
        // There is a dot already, so none is added in front and the name stays tied to its
        // element.
        QTest::newRow("with a dot") << "p.Red"
                                    << "p.red";
        // Stays empty and does not become a lone dot, so the caller can tell that no name was
        // given.
        QTest::newRow("empty") << ""
                               << "";
    }
    void newSelectorNames()
    {
        QFETCH(QString, wpisana);
        QFETCH(QString, nazwa);
        QCOMPARE(authoring::nazwaNowegoSelektora(wpisana), nazwa);
    }

    void blockPlaces_data()
    {
        QTest::addColumn<QByteArray>("dokument");
        QTest::addColumn<QByteArray>("wynik");
        // A new block ends with a line break after its closing tag, so the text behind it starts
        // on a fresh line.
        QTest::newRow("no block, no head")
            << QByteArray("<p>x</p>")
            << QByteArray("<style type=\"text/css\">\r\np {color: RED;}\r\n</style>\r\n<p>x</p>");
        QTest::newRow("before the head end")
            << QByteArray("<html><head></head>")
            << QByteArray("<html><head><style type=\"text/css\">\r\np {color: RED;}\r\n</style>\r\n</head>");
        // The old content goes, but both tags keep their own spelling. The line break before the
        // closing tag comes on top of the one that ends the sheet.
        QTest::newRow("existing block") << QByteArray("<STYLE>old</Style>x")
                                        << QByteArray("<STYLE>\r\np {color: RED;}\r\n\r\n</Style>x");
    }
    void blockPlaces()
    {
        QFETCH(QByteArray, dokument);
        QFETCH(QByteArray, wynik);
        QCOMPARE(zapisz(dokument, "p {color: RED;}\r\n", false), wynik);
    }

    // The "<!--" "-->" wrapper read from the block is the wrapper: it is not doubled.
    void wrapperIsNotDoubled()
    {
        const QByteArray dokument = "<style>\r\n<!--\r\np{color:red}\r\n-->\r\n</style>";
        const authoring::BlokStylu blok = authoring::znajdzBlokStylu(dokument);
        // The wrapper is reported by a flag and kept out of tresc, so the rule parser does not see
        // the comment marks.
        QVERIFY(blok.oslona);
        QCOMPARE(blok.tresc.trimmed(), QByteArray("p{color:red}"));
        // Both settings are tried, as a wrapper already there has to stay single whether or not
        // one is asked for: false does not remove it and true does not add a second.
        for (bool komentarz : {false, true}) {
            const QByteArray wynik = zapisz(dokument, "p {color: RED;}\r\n", komentarz);
            QCOMPARE(wynik.count("<!--"), 1);
            QCOMPARE(wynik.count("-->"), 1);
            // Written again, the same.
            QCOMPARE(zapisz(wynik, "p {color: RED;}\r\n", komentarz), wynik);
        }
    }
};

VORNIK_TEST_MAIN(TestStyleSheet)
#include "tst_style_sheet.moc"

// The document list as a model: adding, closing, the current index, shortcuts and names.
#include "shell/documents/document_list.h"
#include "support/test_environment.h"

#include <QAction>

using shell::DocumentList;

namespace {

// Exercises the document list without a window. A test builds a QObject that owns the menu actions
// and then a DocumentList, and drives both through otworz and zamknij. otworz prepares a record,
// moves it into the list and makes it current; zamknij takes it back and destroys it with its
// action. The checks then read order, current index, free shortcut and names. Declaring the
// QObject first means the list is destroyed before the actions its records point to.
const QString bezNazwyTekst = QStringLiteral("Bez nazwy");

// Adds a document the way the window does: name, number, menu item with the free shortcut.
TEdytor *otworz(DocumentList &lista, QObject *wlasciciel, const QString &sciezka = {})
{
    lista.NazwaNowego = sciezka;
    auto dokument = std::make_unique<TEdytor>();
    // The name is made before dodaj, so its number does not count this record: the first is "Bez
    // nazwy 0". A given path is stored whole, as nazwaNowego would return only its last part.
    dokument->NazwaPliku = sciezka.isEmpty() ? lista.nazwaNowego(bezNazwyTekst) : sciezka;
    auto *menu = new QAction(dokument->NazwaPliku, wlasciciel);
    const int skrot = lista.wolnySkrot();
    // Zero means that no shortcut is left, and the item then stays without one.
    if (skrot)
        menu->setShortcut(shell::skrotDokumentu(skrot));
    dokument->MenuOkna = menu;
    // Taken before the move, which leaves dokument empty; from then on the list owns the record.
    TEdytor *wskaznik = dokument.get();
    const int indeks = lista.dodaj(std::move(dokument));
    // A negative index is the refusal of a full list. The action is deleted here, or wlasciciel
    // would keep it until the test ends.
    if (indeks < 0) {
        delete menu;
        return nullptr;
    }
    menu->setData(indeks);
    lista.ustawAktualny(indeks);
    return wskaznik;
}

void zamknij(DocumentList &lista, int indeks)
{
    // usun hands ownership back, so the record lives to the end of this function and MenuOkna can
    // still be read. A failing QVERIFY returns from this helper only, not from the calling test.
    std::unique_ptr<TEdytor> dokument = lista.usun(indeks);
    QVERIFY(dokument);
    delete dokument->MenuOkna;
}

QStringList nazwy(const DocumentList &lista)
{
    QStringList wynik;
    for (int i = 0; i < lista.IloscDokumentow(); ++i)
        wynik << lista.Dokument(i)->NazwaPliku;
    return wynik;
}

}  // namespace

class TestDocumentList : public QObject {
    Q_OBJECT
private slots:
    void startsEmpty()
    {
        DocumentList lista;
        QCOMPARE(lista.IloscDokumentow(), 0);
        QCOMPARE(lista.AktualnyIndeks(), -1);
        QVERIFY(!lista.AktualnyDokument());
        QCOMPARE(lista.LicznikDokumentow(), 0);
        QCOMPARE(lista.TrybNowego, 0);
        // An index outside the list gives a null pointer.
        QVERIFY(!lista.usun(0));
    }

    void addKeepsTabOrder()
    {
        QObject menu;
        DocumentList lista;
        for (const char *p : {"/p/a.htm", "/p/b.htm", "/p/c.htm"})
            QVERIFY(otworz(lista, &menu, QString::fromLatin1(p)));
        QCOMPARE(nazwy(lista), QStringList({"/p/a.htm", "/p/b.htm", "/p/c.htm"}));
        QCOMPARE(lista.AktualnyIndeks(), 2);
        QCOMPARE(lista.AktualnyDokument(), lista.Dokument(2));
        lista.ustawAktualny(0);
        QCOMPARE(lista.AktualnyDokument(), lista.Dokument(0));
    }

    void closeMovesCurrent_data()
    {
        QTest::addColumn<int>("zamykany");
        QTest::addColumn<QStringList>("zostaja");
        QTest::addColumn<int>("aktualny");
        // Closing 0 or 1 keeps the index, which now belongs to the next document. Closing 2 leaves
        // only 0 and 1, so the index drops to 1.
        QTest::newRow("first") << 0 << QStringList({"b", "c"}) << 0;
        QTest::newRow("middle") << 1 << QStringList({"a", "c"}) << 1;
        QTest::newRow("last") << 2 << QStringList({"a", "b"}) << 1;
    }
    void closeMovesCurrent()
    {
        QFETCH(int, zamykany);
        QFETCH(QStringList, zostaja);
        QFETCH(int, aktualny);
        QObject menu;
        DocumentList lista;
        for (const char *p : {"a", "b", "c"})
            otworz(lista, &menu, QString::fromLatin1(p));
        lista.ustawAktualny(zamykany);
        zamknij(lista, zamykany);
        QCOMPARE(nazwy(lista), zostaja);
        QCOMPARE(lista.AktualnyIndeks(), aktualny);
        QCOMPARE(lista.AktualnyDokument(), lista.Dokument(aktualny));
        // otworz wrote the index once, so the list must renumber the items: with "a" closed, the
        // item of "b" goes from 1 to 0.
        for (int i = 0; i < lista.IloscDokumentow(); ++i)
            QCOMPARE(lista.Dokument(i)->MenuOkna->data().toInt(), i);
    }

    void closingTheOnlyDocumentLeavesNone()
    {
        QObject menu;
        DocumentList lista;
        otworz(lista, &menu, "a");
        zamknij(lista, 0);
        QCOMPARE(lista.IloscDokumentow(), 0);
        QCOMPARE(lista.AktualnyIndeks(), -1);
        QVERIFY(!lista.AktualnyDokument());
    }

    void the101stIsRefused()
    {
        QObject menu;
        DocumentList lista;
        for (int i = 0; i < DocumentList::MaksDokumentow; ++i)
            QVERIFY(otworz(lista, &menu));
        QVERIFY(lista.pelna());
        QVERIFY(!otworz(lista, &menu));
        QCOMPARE(lista.IloscDokumentow(), 101);
        // 101 records take the indices 0 to 100, and the refused attempt must not move the current
        // one.
        QCOMPARE(lista.AktualnyIndeks(), 100);
    }

    void shortcutsUpToCtrl0AndFreedOneFirst()
    {
        QObject menu;
        DocumentList lista;
        for (int i = 0; i < 11; ++i)
            otworz(lista, &menu);
        QCOMPARE(lista.Dokument(0)->MenuOkna->shortcut(), QKeySequence("Ctrl+1"));
        QCOMPARE(lista.Dokument(8)->MenuOkna->shortcut(), QKeySequence("Ctrl+9"));
        QCOMPARE(lista.Dokument(9)->MenuOkna->shortcut(), QKeySequence("Ctrl+0"));
        QVERIFY(lista.Dokument(10)->MenuOkna->shortcut().isEmpty());
        zamknij(lista, 4);  // frees Ctrl+5
        // Index 4 is already gone, so index 6 is the document that was at 7.
        zamknij(lista, 6);  // the one with Ctrl+8
        QCOMPARE(lista.wolnySkrot(), 5);
        otworz(lista, &menu);
        QCOMPARE(lista.AktualnyDokument()->MenuOkna->shortcut(), QKeySequence("Ctrl+5"));
        // The document that got no shortcut does not inherit a freed one; 8 stays free for the
        // next to open.
        QCOMPARE(lista.wolnySkrot(), 8);
    }

    void untitledNamesCountOpenDocuments()
    {
        QObject menu;
        DocumentList lista;
        otworz(lista, &menu);
        QCOMPARE(lista.Dokument(0)->NazwaPliku, QString("Bez nazwy 0"));
        otworz(lista, &menu);
        QCOMPARE(lista.Dokument(1)->NazwaPliku, QString("Bez nazwy 1"));
        zamknij(lista, 0);
        // Index 0 again, because the second document has moved down. The number in the name is the
        // count of open documents, so it restarts at 0.
        zamknij(lista, 0);
        otworz(lista, &menu);
        QCOMPARE(lista.Dokument(0)->NazwaPliku, QString("Bez nazwy 0"));
        QVERIFY(shell::bezNazwy(lista.Dokument(0)->NazwaPliku, bezNazwyTekst));
        QVERIFY(!shell::bezNazwy("/home/x/Bez nazwy 0", bezNazwyTekst));
    }

    void nameOfNewDocument_data()
    {
        QTest::addColumn<QString>("nazwaNowego");
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("path") << "/home/ala/strona/index.htm"
                              << "index.htm";
        QTest::newRow("bare name") << "a.php"
                                   << "a.php";
        QTest::newRow("empty") << ""
                               << "Bez nazwy 2";
        // Nothing follows the last slash, so the name falls back to the untitled text with 2, the
        // number of documents the test has open.
        QTest::newRow("folder only") << "/home/ala/"
                                     << "Bez nazwy 2";
    }
    void nameOfNewDocument()
    {
        QFETCH(QString, nazwaNowego);
        QFETCH(QString, nazwa);
        QObject menu;
        DocumentList lista;
        otworz(lista, &menu);
        otworz(lista, &menu);
        lista.NazwaNowego = nazwaNowego;
        QCOMPARE(lista.nazwaNowego(bezNazwyTekst), nazwa);
    }

    void numbersKeepGrowing()
    {
        DocumentList lista;
        QCOMPARE(lista.nastepnyNumer(), 1);
        QCOMPARE(lista.nastepnyNumer(), 2);
        // The counter holds the number given last, not the next one.
        QCOMPARE(lista.LicznikDokumentow(), 2);
    }

    void findsByWholePath()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("a/index.htm", "a");
        const QString b = env.write("b/index.htm", "b");
        QObject menu;
        DocumentList lista;
        otworz(lista, &menu);  // untitled never matches
        otworz(lista, &menu, a);
        otworz(lista, &menu, b);
        QCOMPARE(lista.znajdz(a), 1);
        QCOMPARE(lista.znajdz(b), 2);
        QCOMPARE(lista.znajdz(env.root() + "/a/../b/./index.htm"), 2);
        QCOMPARE(lista.znajdz(env.root() + "/c/index.htm"), -1);
        // Two open files end in index.htm, so a bare name must match neither.
        QCOMPARE(lista.znajdz("index.htm"), -1);
        QCOMPARE(lista.znajdz("Bez nazwy 0"), -1);
        // The link points to folder b, so a path through it has to be resolved before it equals
        // the stored one.
        QVERIFY(QFile::link(env.root() + "/b", env.root() + "/link"));
        QCOMPARE(lista.znajdz(env.root() + "/link/index.htm"), 2);
    }
};

VORNIK_TEST_MAIN(TestDocumentList)
#include "tst_document_list.moc"

// The window and tool commands: the table by Tag, the three ways of showing a window, the
// reduced forms, failures, and the in-place commands on the real main window.
#include "authoring/window_commands/command_table.h"
#include "authoring/window_commands/wbmp_command.h"
#include "authoring/window_commands/window_commands.h"
#include "authoring/window_commands/window_registry.h"
#include "authoring/window_commands/window_show.h"
#include "platform/editor/synedit.h"
#include "shell/clipboard_slots/tschowek.h"
#include "shell/documents/tedytor.h"
#include "shell/main_window/tag.h"
#include "shell/settings/settings_record.h"
#include "support/dialog_script.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

namespace {

// What the test windows saw: one entry a window made, with the Tag it was made for.
struct Utworzone {
    // The Tag the caller asked for, which can differ from the Tag the factory was registered
    // under: command 30221 reaches the factory of 3022, so it adds 30221 here and 3022 to
    // pokazane.
    QList<int> tagi;
    QList<TEdytor *> dokumenty;
    QList<int> pokazane;  // modal runs, by the Tag of the window's factory
    // Makes the factories return nullptr before they record anything, so a failed creation leaves
    // tagi and dokumenty empty.
    bool zwrocBrak = false;
    bool przyjmuj = false;  // the windows are confirmed, not cancelled
};
// Shared by the factories and the dialogs, which have no other way to report to a test. Assigning
// {} clears the lists and also turns both switches off, so a switch has to be set after the reset.
Utworzone g_utworzone;

// A dialog with the object names that the show code and the reduced forms look for. It has no
// Q_OBJECT, so its meta-object still says QDialog; the tests find an open one through
// instancjaOkna() by the class name in the table, not by its own.
class OknoTestowe : public QDialog {
public:
    OknoTestowe(int tag, QWidget *parent) : QDialog(parent), m_tag(tag)
    {
        // All are line edits whatever their names suggest: the tests find them as plain QWidget by
        // object name and ask only whether they are enabled or visible.
        for (const char *nazwa : {"CheckBox1", "Edit1", "Edit3", "Edit8", "ComboBox2", "SpeedButton6", "SynEdit1"}) {
            auto *pole = new QLineEdit(this);
            pole->setObjectName(QLatin1String(nazwa));
        }
        // Hidden explicitly, so that referenceWindowTakesEachCallsMode can tell that the command
        // has shown it.
        findChild<QWidget *>(QStringLiteral("Edit1"))->setVisible(false);
        // Created stopped. A test that finds it active knows the command started it, and the
        // interval of a minute keeps it from firing in a short run.
        auto *timer = new QTimer(this);
        timer->setObjectName(QStringLiteral("Timer1"));
        timer->setInterval(60000);
        // A bare QObject is enough here: reducedForms reads the filter back from it as a dynamic
        // property.
        auto *oknoRys = new QObject(this);
        oknoRys->setObjectName(QStringLiteral("OknoRys"));
    }
    // Runs a real modal loop that ends by itself. The zero timer must be queued before
    // QDialog::exec(), which blocks; it fires once that loop runs and then confirms or cancels, as
    // przyjmuj stood when exec() was entered.
    int exec() override
    {
        g_utworzone.pokazane << m_tag;
        QTimer::singleShot(0, this, g_utworzone.przyjmuj ? &QDialog::accept : &QDialog::reject);
        return QDialog::exec();
    }

private:
    int m_tag;
};

// One instantiation for each registered number, so the window knows the Tag of its factory while
// w.tag carries the Tag of the call.
template <int Tag>
QWidget *fabrykaTestowa(const authoring::WywolanieOkna &w)
{
    if (g_utworzone.zwrocBrak)
        return nullptr;
    g_utworzone.tagi << w.tag;
    g_utworzone.dokumenty << w.dokument;
    return new OknoTestowe(Tag, w.wlasciciel);
}

// Unfolds to one registration per number of the sequence: the offsets 0 to 44 become the Tags 3000
// to 3044, the gaps of the table included. The five-digit commands get no factory of their own.
template <int... Tagi>
void zarejestrujTestowe(std::integer_sequence<int, Tagi...>)
{
    (authoring::zarejestrujOkno(3000 + Tagi, &fabrykaTestowa<3000 + Tagi>), ...);
}

// Every table Tag gets a test window; the registry is emptied again at the end.
struct OknaTestowe {
    // Clears the record as well, so a test declares this object first and sets zwrocBrak or
    // przyjmuj afterwards.
    OknaTestowe()
    {
        g_utworzone = {};
        zarejestrujTestowe(std::make_integer_sequence<int, 45>());
    }
    // Registry and open windows are global and outlive a test. Tag 3007 gets its earlier factory
    // back because slotViewerOpensWithoutDocument expects the real window there; the single
    // windows still open are deleted so that the next test does not find them. Deleting a null
    // pointer is harmless where none is open.
    ~OknaTestowe()
    {
        for (int tag = 3000; tag <= 3044; ++tag)
            authoring::zarejestrujOkno(tag, nullptr);
        authoring::zarejestrujOkno(3007, poprzednia3007);
        for (const char *klasa : {"TSortowanieD", "TFunkcjePHP", "TInterpreter", "TSprawdzanie", "TPrzegladarka"})
            delete authoring::instancjaOkna(QLatin1String(klasa)).data();
    }
    // As a member initializer this runs before the constructor body, so it reads the factory that
    // was there before the test ones are registered.
    authoring::FabrykaOkna poprzednia3007 = authoring::fabrykaOkna(3007);
};

// A context without a main window: it answers from plain fields that a test sets beforehand and
// counts or lists the calls it gets. With doc left null it acts as a main window with no page
// open.
struct Kontekst : authoring::KontekstOkien {
    QWidget okno;
    TEdytor *doc = nullptr;
    QList<std::pair<bool, bool>> wielkosci;
    bool podglad = false;
    int odswiezenia = 0;
    authoring::ProjektOkien proj;
    QStringList zapisane;
    int dodane = 0;
    int ulozenia = 0;

    QWidget *wlasciciel() override { return &okno; }
    TEdytor *dokument() override { return doc; }
    // Just the slots these tests reach have a text: 4 is the failure message, 59 the overwrite
    // question, 55 the label of the all-files filter. Other slots give an empty string.
    QString komunikat(int slot) const override
    {
        return slot == 4    ? QStringLiteral("Za mało pamięci na otwarcie okna.")
               : slot == 59 ? QStringLiteral("istnieje, czy nadpisać?")
               : slot == 55 ? QStringLiteral("Wszystkie pliki")
                            : QString();
    }
    authoring::WielkoscLiter wielkosc() const override { return authoring::WielkoscLiter::Bez; }
    QString wciecie() const override { return {}; }
    QString sufiks() const override { return {}; }
    void wielkoscTagow(bool wielkie, bool cudzyslowy) override { wielkosci << std::pair{wielkie, cudzyslowy}; }
    QString filtrOtwierania() const override { return QStringLiteral("Wszystkie pliki|*.*"); }
    bool podgladWidoczny() override { return podglad; }
    void odswiezPodglad() override { ++odswiezenia; }
    authoring::ProjektOkien projekt() override { return proj; }
    // Reports success but writes nothing to disk. A later run therefore finds no file at that path
    // unless the test puts one there itself.
    bool zapiszDokument(TEdytor &, const QString &sciezka) override
    {
        zapisane << sciezka;
        return true;
    }
    void dodajDoProjektu() override { ++dodane; }
    void ulozWkrotce() override { ++ulozenia; }
};

// The context with a page open. doc points into the object itself, so a copy would go on pointing
// at the document of the first one.
struct ZDokumentem : Kontekst {
    TEdytor wlasny;
    ZDokumentem() { doc = &wlasny; }
};

// Records the filters the file dialogs were given.
class DialogiZFiltrem : public platform::ScriptedDialogs {
public:
    QStringList filtry;
    // The filter is noted before the scripted answer is taken, so a dialog that ends cancelled is
    // recorded too.
    QStringList openFiles(QWidget *parent, platform::FileDialogRequest &request) override
    {
        filtry << request.filter;
        return ScriptedDialogs::openFiles(parent, request);
    }
    QString saveFile(QWidget *parent, platform::FileDialogRequest &request) override
    {
        filtry << request.filter;
        return ScriptedDialogs::saveFile(parent, request);
    }
};

QStringList g_konwersje;
// Notes the pair of paths as one string and reports success; neither file is read or made, so the
// paths in the tests need not exist.
bool konwerterTestowy(const QString &bmp, const QString &wbmp, QString *)
{
    g_konwersje << bmp + QLatin1String(" -> ") + wbmp;
    return true;
}

// A preview page's browser: counts its reloads.
class Przegladarka : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    int przeladowania = 0;
public slots:
    // Being a slot makes it callable by name through the meta-object, which is how code that
    // cannot name this class can reach it.
    void reload() { ++przeladowania; }
};

// The whole run 3000 to 3044 with its gaps, such as 3031 and 3035, then the three five-digit
// commands: 48 numbers.
QList<int> tagiTabeli()
{
    QList<int> tagi;
    for (int tag = 3000; tag <= 3044; ++tag)
        tagi << tag;
    return tagi << 30151 << 30221 << 30330;
}

}  // namespace

// Most tests drive the dispatcher with a Kontekst and the test windows; the later ones use a real
// TMGlowny. The window registry, the dialogs and the WBMP converter are global, so a test that
// replaces one of them puts it back for those that follow.
class TestWindowCommands : public QObject {
    Q_OBJECT
private slots:
    // windowTag names the command whose window is used: 3030 shares that of 3029, 3033 and 30330
    // that of 3032, and 30151 and 30221 those of 3015 and 3022. In rows with exists false the last
    // two columns are placeholders that table() does not compare.
    void table_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("needsDocument");
        QTest::addColumn<int>("windowTag");
        struct Row {
            int tag;
            bool exists, doc;
            int window;
        };
        const Row rows[] = {
            {3000, true, true, 3000},  {3007, true, false, 3007},  {3012, true, false, 3012}, {3013, true, true, 3013},
            {3014, true, false, 3014}, {3016, true, true, 3016},   {3017, true, false, 3017}, {3023, true, true, 3023},
            {3024, true, false, 3024}, {3026, true, false, 3026},  {3027, true, false, 3027}, {3030, true, true, 3029},
            {3031, false, false, 0},   {3033, true, false, 3032},  {3035, false, false, 0},   {3039, false, false, 0},
            {3041, true, false, 3041}, {3043, true, false, 3043},  {3044, true, true, 3044},  {30151, true, true, 3015},
            {30221, true, true, 3022}, {30330, true, false, 3032}, {30152, false, false, 0},
        };
        for (const Row &r : rows)
            QTest::addRow("%d", r.tag) << r.tag << r.exists << r.doc << r.window;
    }
    void table()
    {
        QFETCH(int, tag);
        QFETCH(bool, exists);
        QFETCH(bool, needsDocument);
        QFETCH(int, windowTag);
        const authoring::PolecenieOkna *row = authoring::polecenieOkna(tag);
        QCOMPARE(row != nullptr, exists);
        // A number outside the table gives a null row, and then there is nothing more to compare.
        if (row) {
            QCOMPARE(row->dokument, needsDocument);
            QCOMPARE(row->oknoTagu, windowTag);
        }
    }

    // Over every number of the range: gaps and in-place commands open nothing, the commands
    // that need a document end without one, the others open their window once.
    void everyTagWithoutDocument()
    {
        vtest::DialogScript script;  // 3024 asks for its files: cancelled
        OknaTestowe okna;
        Kontekst k;
        for (int tag : tagiTabeli()) {
            // Done for each number, so the lists below hold what this one command made. It also
            // keeps przyjmuj false: the wizard 3012 is cancelled in its first window and adds one
            // Tag, not three.
            g_utworzone = {};
            const authoring::PolecenieOkna *row = authoring::polecenieOkna(tag);
            const bool wynik = authoring::wykonajPolecenieOkna(k, tag, true);
            // False means a document was needed and none was open. 3016 gives false, 3012 gives
            // true, and so does 3031, which has no row at all.
            QCOMPARE(wynik, !(row && row->dokument));
            const bool okno = row && !row->dokument && row->pokaz != authoring::Pokaz::WMiejscu;
            QCOMPARE(g_utworzone.tagi, okno ? QList<int>{tag} : QList<int>{});
            // These windows stay open after their command. Without the delete, 3033 would reuse
            // the window of 3032 and record no Tag of its own.
            for (const char *klasa : {"TFunkcjePHP", "TInterpreter"})
                delete authoring::instancjaOkna(QLatin1String(klasa)).data();
        }
        // The in-place commands 3017 to 3020 in their order, as pairs of upper case and quotes.
        // They reach the context although it has no document.
        QCOMPARE(k.wielkosci,
                 (QList<std::pair<bool, bool>>{{true, true}, {true, false}, {false, true}, {false, false}}));
    }

    void everyDocumentTagWithDocument()
    {
        OknaTestowe okna;
        ZDokumentem k;
        for (const authoring::PolecenieOkna &row : authoring::tabelaPolecenOkien()) {
            // Commands that work in place are left out, since they make no window to look for in
            // the record.
            if (!row.dokument || row.pokaz == authoring::Pokaz::WMiejscu)
                continue;
            g_utworzone = {};
            QVERIFY(authoring::wykonajPolecenieOkna(k, row.tag, true));
            QCOMPARE(g_utworzone.tagi, QList<int>{row.tag});
            QCOMPARE(g_utworzone.dokumenty, QList<TEdytor *>{k.doc});
            // 3029 and 3030 share this single window; left open by the first, it would be reused
            // by the second and the Tag list would stay empty.
            delete authoring::instancjaOkna(QStringLiteral("TSortowanieD")).data();
        }
    }

    // Here 3016 and 3029 have no factory. The result is still true, because false is kept for a
    // missing document; no window is noted as open and no message is shown.
    void unregisteredTagDoesNothing()
    {
        vtest::DialogScript script;
        ZDokumentem k;
        QVERIFY(authoring::wykonajPolecenieOkna(k, 3016, true));
        QVERIFY(authoring::wykonajPolecenieOkna(k, 3029, true));
        QVERIFY(!authoring::instancjaOkna(QStringLiteral("TSortowanieD")));
        QVERIFY(script->calls.isEmpty());
    }

    // The direction is written into the Tag of the window when it is made: 0 for 3029, 1 for 3030.
    // Calling 3030 while the window of 3029 is open brings back that same window with its 0, and
    // only a newly made one gets 1.
    void singleModelessKeepsItsDirection()
    {
        OknaTestowe okna;
        ZDokumentem k;
        authoring::wykonajPolecenieOkna(k, 3029, true);
        // A guarded pointer, since the test later waits for the window to be deleted and this
        // turns null when it is.
        QPointer<QWidget> pierwsze = authoring::instancjaOkna(QStringLiteral("TSortowanieD")).data();
        QVERIFY(pierwsze && pierwsze->isVisible());
        authoring::wykonajPolecenieOkna(k, 3030, true);
        QCOMPARE(authoring::instancjaOkna(QStringLiteral("TSortowanieD")).data(), pierwsze.data());
        QCOMPARE(g_utworzone.tagi.size(), 1);
        QCOMPARE(shell::tag(pierwsze), 0);
        pierwsze->close();  // frees itself
        // Deletion comes later from the event loop, so the check has to keep processing events
        // instead of looking once.
        QTRY_VERIFY(!pierwsze);
        authoring::wykonajPolecenieOkna(k, 3030, true);
        QWidget *drugie = authoring::instancjaOkna(QStringLiteral("TSortowanieD"));
        QVERIFY(drugie);
        QCOMPARE(shell::tag(drugie), 1);
        QCOMPARE(g_utworzone.tagi, (QList<int>{3029, 3030}));
    }

    // Unlike the sort window, this one is reused and gets a new mode on each call: 0, 1, then 2 in
    // the Tag of the same window.
    void referenceWindowTakesEachCallsMode()
    {
        OknaTestowe okna;
        Kontekst k;
        const QList<std::pair<int, int>> wywolania{{3032, 0}, {3033, 1}, {30330, 2}};
        for (const auto &[tag, tryb] : wywolania) {
            authoring::wykonajPolecenieOkna(k, tag, true);
            QWidget *okno = authoring::instancjaOkna(QStringLiteral("TFunkcjePHP"));
            QVERIFY(okno);
            QCOMPARE(shell::tag(okno), tryb);
            // isVisibleTo() asks whether the field would show with its window, so the answer does
            // not depend on the window being on screen.
            QVERIFY(okno->findChild<QWidget *>(QStringLiteral("Edit1"))->isVisibleTo(okno));
            QVERIFY(okno->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
        }
        // Three calls, one creation: the later two found the window open.
        QCOMPARE(g_utworzone.tagi, QList<int>{3032});
    }

    // The dialog of 3013 outlives its run: the second call makes no new window but runs the first
    // one again, hence one entry in tagi and two in pokazane.
    void keptModalIsMadeOnce()
    {
        OknaTestowe okna;
        ZDokumentem k;
        authoring::wykonajPolecenieOkna(k, 3013, true);
        authoring::wykonajPolecenieOkna(k, 3013, true);
        QCOMPARE(g_utworzone.tagi, QList<int>{3013});
        QCOMPARE(g_utworzone.pokazane, (QList<int>{3013, 3013}));
    }

    void modalWindowIsFreed()
    {
        OknaTestowe okna;
        ZDokumentem k;
        authoring::wykonajPolecenieOkna(k, 3016, true);
        QCOMPARE(g_utworzone.pokazane, QList<int>{3016});
        // The window was made with k.okno as its parent, so a dialog left alive after the run
        // would turn up among the children.
        QVERIFY(k.okno.findChildren<QDialog *>().isEmpty());
    }

    void pictureBrowserLeftOpenIsUsed()
    {
        OknaTestowe okna;
        Kontekst k;
        // Made directly and not by the factory, so tagi stays empty, while the 3026 passed here is
        // what exec() will record in pokazane.
        QPointer<QWidget> otwarta = new OknoTestowe(3026, &k.okno);
        otwarta->show();
        // Entered by hand as the open window of its class, which is where the command looks before
        // it makes one.
        authoring::instancjaOkna(QStringLiteral("TPrzegladarka")) = otwarta.data();
        authoring::wykonajPolecenieOkna(k, 3026, true);
        QVERIFY(g_utworzone.tagi.isEmpty());
        QCOMPARE(g_utworzone.pokazane, QList<int>{3026});
        QVERIFY(!otwarta);  // freed afterwards
        // The first window is gone by now, so this call has to go to the factory and tagi gets its
        // first entry.
        authoring::wykonajPolecenieOkna(k, 3026, true);
        QCOMPARE(g_utworzone.tagi, QList<int>{3026});
    }

    void reducedForms()
    {
        OknaTestowe okna;
        ZDokumentem k;
        // The window of 3022 made for 30221: some fields off and the WBMP filter.
        authoring::FabrykaOkna fabryka = authoring::fabrykaOkna(3022);
        // The pointer owns the window although k.okno is its parent. Declared after k, it is
        // destroyed first, and a deleted child leaves its parent's list, so nothing is deleted
        // twice.
        std::unique_ptr<QWidget> okno(fabryka({30221, &k.okno, k.doc}));
        authoring::ograniczOkno(*okno, 30221);
        QVERIFY(!okno->findChild<QWidget *>(QStringLiteral("Edit8"))->isEnabled());
        QVERIFY(!okno->findChild<QWidget *>(QStringLiteral("ComboBox2"))->isEnabled());
        // Edit3 is the control case: it stays on for 30221 and goes off for 30151, while Edit8
        // does the reverse. A limit applied under the wrong Tag would show here.
        QVERIFY(okno->findChild<QWidget *>(QStringLiteral("Edit3"))->isEnabled());
        QCOMPARE(okno->findChild<QObject *>(QStringLiteral("OknoRys"))->property("filter").toString(),
                 QStringLiteral("Pliki WBM (*.wbmp);;Wszystkie pliki (*)"));
        std::unique_ptr<QWidget> odnosnik(authoring::fabrykaOkna(3015)({30151, &k.okno, k.doc}));
        authoring::ograniczOkno(*odnosnik, 30151);
        QVERIFY(!odnosnik->findChild<QWidget *>(QStringLiteral("CheckBox1"))->isEnabled());
        QVERIFY(!odnosnik->findChild<QWidget *>(QStringLiteral("Edit3"))->isEnabled());
        QVERIFY(odnosnik->findChild<QWidget *>(QStringLiteral("Edit8"))->isEnabled());
        // The two direct factory calls above left their Tags in the record; the full command is
        // checked from an empty one.
        g_utworzone = {};
        authoring::wykonajPolecenieOkna(k, 30221, true);
        QCOMPARE(g_utworzone.tagi, QList<int>{30221});
        QCOMPARE(g_utworzone.pokazane, QList<int>{3022});
    }

    // One modal and one modeless command, as both ways of showing must cope with a factory that
    // gives null. Each still returns true and shows one message, and no instance is left
    // registered.
    void failureBeepsAndShowsSlot4()
    {
        OknaTestowe okna;
        vtest::DialogScript script;
        ZDokumentem k;
        // Set after OknaTestowe, whose constructor resets the record.
        g_utworzone.zwrocBrak = true;
        QVERIFY(authoring::wykonajPolecenieOkna(k, 3016, true));
        QVERIFY(authoring::wykonajPolecenieOkna(k, 3029, true));
        QCOMPARE(script->count(QStringLiteral("message")), 2);
        QCOMPARE(script->calls.first().text, QStringLiteral("Za mało pamięci na otwarcie okna."));
        QVERIFY(!authoring::instancjaOkna(QStringLiteral("TSortowanieD")));
    }

    // With the preview showing, 3014 refreshes it and makes no window; with the code showing, the
    // same command opens the converter.
    void converterOnThePreviewPageRefreshes()
    {
        OknaTestowe okna;
        Kontekst k;
        k.podglad = true;
        authoring::wykonajPolecenieOkna(k, 3014, true);
        QCOMPARE(k.odswiezenia, 1);
        QVERIFY(g_utworzone.tagi.isEmpty());
        k.podglad = false;
        authoring::wykonajPolecenieOkna(k, 3014, true);
        QCOMPARE(g_utworzone.tagi, QList<int>{3014});
    }

    void skeletonWizardSequence()
    {
        OknaTestowe okna;
        vtest::TestEnvironment env;
        vtest::DialogScript script;
        ZDokumentem k;
        // Project name, its folder and the folder of its pages, in that order. The last is where
        // index.html is expected, and it has to exist before the test writes a file into it.
        k.proj = {QStringLiteral("Strona"), env.root(), env.file(QStringLiteral("strony"))};
        QDir().mkpath(k.proj.katalogStron);
        // From the menu: the three windows, each confirmed, no save.
        g_utworzone.przyjmuj = true;
        // The last argument tells the two origins apart: true from the menu, false from project
        // creation. Each confirmed window leads to the next one, so pokazane reads 3012, 3011,
        // 3010.
        authoring::wykonajPolecenieOkna(k, 3012, true);
        QCOMPARE(g_utworzone.pokazane, (QList<int>{3012, 3011, 3010}));
        QVERIFY(k.zapisane.isEmpty());
        QCOMPARE(k.ulozenia, 1);
        // From project creation: saved as the project's index.html and added.
        authoring::wykonajPolecenieOkna(k, 3012, false);
        const QString index = k.proj.katalogStron + QStringLiteral("/index.html");
        QCOMPARE(k.zapisane, QStringList{index});
        QCOMPARE(k.dodane, 1);
        // No file is there yet, so nothing was asked. The save above did not create one either, as
        // zapiszDokument() just notes the path.
        QVERIFY(script->calls.isEmpty());
        // An index.html already there is replaced only after a yes.
        env.write(QStringLiteral("strony/index.html"), "<html></html>");
        // Taken in order, one for each run: after No the list of saves stays at 1, after Yes it
        // grows to 2 and the page is added to the project a second time.
        script->answers << platform::Answer::No << platform::Answer::Yes;
        authoring::wykonajPolecenieOkna(k, 3012, false);
        QCOMPARE(k.zapisane.size(), 1);
        QVERIFY(script->calls.last().text.startsWith(index));
        authoring::wykonajPolecenieOkna(k, 3012, false);
        QCOMPARE(k.zapisane.size(), 2);
        QCOMPARE(k.dodane, 2);
        // No project: nothing saved.
        k.proj = {};
        authoring::wykonajPolecenieOkna(k, 3012, false);
        QCOMPARE(k.zapisane.size(), 2);
    }

    // No OknaTestowe here, so 3012 has no window to start with, and the layout that follows a
    // wizard run is not asked for.
    void wizardMissingDoesNothing()
    {
        Kontekst k;
        authoring::wykonajPolecenieOkna(k, 3012, true);
        QCOMPARE(k.ulozenia, 0);
    }

    // Three runs, each getting one dialog further: open cancelled, save cancelled, both answered.
    // The converter is called in the last one alone, and a target typed without an extension gets
    // one: /b/maly becomes /b/maly.wbmp.
    void bmpToWbmp()
    {
        vtest::TestEnvironment env;
        auto dialogi = std::make_shared<DialogiZFiltrem>();
        platform::setDialogs(dialogi);
        const authoring::KonwerterWBMP poprzedni = authoring::ustawKonwerterWBMP(&konwerterTestowy);
        g_konwersje.clear();
        Kontekst k;
        authoring::wykonajPolecenieOkna(k, 3024, true);  // open cancelled
        dialogi->openResults << QStringList{QStringLiteral("/a/obraz.bmp")};
        authoring::wykonajPolecenieOkna(k, 3024, true);  // save cancelled
        QVERIFY(g_konwersje.isEmpty());
        dialogi->openResults << QStringList{QStringLiteral("/a/obraz.bmp")};
        dialogi->saveResults << QStringLiteral("/b/maly");
        authoring::wykonajPolecenieOkna(k, 3024, true);
        QCOMPARE(g_konwersje, QStringList{QStringLiteral("/a/obraz.bmp -> /b/maly.wbmp")});
        // The list holds five filters: one from the first run, then an open and a save from each
        // of the other two. The first is thus an open dialog's and the last a save dialog's.
        QCOMPARE(dialogi->filtry.first(), QStringLiteral("Pliki BMP (*.bmp);;Wszystkie pliki (*)"));
        QCOMPARE(dialogi->filtry.last(), QStringLiteral("Pliki WBMP (*.wbmp);;Wszystkie pliki (*)"));
        authoring::ustawKonwerterWBMP(poprzedni);
        platform::setDialogs(nullptr);
    }

    // ---- On the real main window, through the dispatcher

    void tagCaseOfThePage_data()
    {
        // Two choices crossed: 3017 and 3018 give upper case, 3019 and 3020 lower, and the first
        // of each pair quotes the attribute values.
        QTest::addColumn<int>("tag");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("3017") << 3017 << QByteArray("<HTML><P ALIGN=\"center\"><B>x</B></P></HTML>");
        QTest::newRow("3018") << 3018 << QByteArray("<HTML><P ALIGN=center><B>x</B></P></HTML>");
        QTest::newRow("3019") << 3019 << QByteArray("<html><p align=\"center\"><b>x</b></p></html>");
        QTest::newRow("3020") << 3020 << QByteArray("<html><p align=center><b>x</b></p></html>");
    }
    void tagCaseOfThePage()
    {
        QFETCH(int, tag);
        QFETCH(QByteArray, expected);
        vtest::TestEnvironment env;
        TMGlowny window({});
        // Tags of mixed case and an unquoted value, so each of the four commands has something to
        // change; the text x must come through as it is.
        TSynEdit *editor = vtest::editorWith(window, "<html><p Align=center><B>x</b></P></Html>");
        window.Zmien_TypPliku(1);
        // A bare action with nothing but the Tag: the dispatcher goes by that number, so no menu
        // item is needed.
        QAction polecenie;
        shell::setTag(&polecenie, tag);
        window.WstawElement(&polecenie);
        QCOMPARE(editor->text(), expected);
    }

    void styleSheetLink_data()
    {
        // Without XHTML the tag is in capitals and ends plainly; with it, names are in small
        // letters and the tag closes itself. In the last row the sheet lies in the page's own
        // folder, and the link is the bare file name.
        QTest::addColumn<bool>("xhtml");
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QByteArray>("link");
        QTest::newRow("html") << false << "css/styl.css"
                              << QByteArray("<LINK REL=\"Stylesheet\" HREF=\"css/styl.css\" TYPE=\"text/css\">");
        QTest::newRow("xhtml") << true << "css/styl.css"
                               << QByteArray("<link rel=\"Stylesheet\" href=\"css/styl.css\" type=\"text/css\" />");
        QTest::newRow("beside the page") << true << "styl.css"
                                         << QByteArray(
                                                "<link rel=\"Stylesheet\" href=\"styl.css\" type=\"text/css\" />");
    }
    void styleSheetLink()
    {
        QFETCH(bool, xhtml);
        QFETCH(QString, plik);
        QFETCH(QByteArray, link);
        vtest::TestEnvironment env;
        auto dialogi = std::make_shared<DialogiZFiltrem>();
        platform::setDialogs(dialogi);
        TMGlowny window({});
        TSynEdit *editor = vtest::editorWith(window, "<html>\r\n<head>\r\n</head>\r\n</html>");
        window.Zmien_TypPliku(1);
        // The page needs a place on disk first: the link is relative to its folder, so env's
        // css/styl.css becomes css/styl.css and no full path.
        QVERIFY(window.Zapisz_plik(env.file(QStringLiteral("strona.html"))));
        const QString styl = env.write(plik, "p {}");
        // The menu item switches the setting over, so it is chosen only when the current value
        // differs from the row's. Choosing it needs a window on screen.
        if (xhtml != window.ustawienia().XHTMLEnabled) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(vtest::choose(window.findChild<QAction *>(QStringLiteral("GMN97"))));
        }
        QAction polecenie;
        shell::setTag(&polecenie, 3023);
        window.WstawElement(&polecenie);  // cancelled: nothing
        QCOMPARE(editor->text(), QByteArray("<html>\r\n<head>\r\n</head>\r\n</html>"));
        dialogi->openResults << QStringList{styl};
        window.WstawElement(&polecenie);
        // In the configured tag case, after the indent.
        QCOMPARE(editor->text(), "<html>\r\n<head>\r\n  " + link + "\r\n</head>\r\n</html>");
        QVERIFY(dialogi->filtry.first().startsWith(QStringLiteral("Style CSS (*.css);;")));
        platform::setDialogs(nullptr);
    }

    // A style sheet in a folder with Polish letters, linked from the menu into a page of each
    // code page: the path goes in as the page's own letters.
    void styleSheetLinkTakesThePagesLetters_data()
    {
        // The object name of the menu action that sets the code page, not the name of a charset.
        QTest::addColumn<QString>("kodowanie");
        QTest::addColumn<QByteArray>("href");
        QTest::newRow("UTF-8") << "KUTF" << QString::fromUtf8("śląsk/żółć.css").toUtf8();
        // Raw bytes, one to a letter, where the UTF-8 row has two for each Polish letter. A hex
        // escape runs on over any hex digit after it, so take care when adding a letter from a to
        // f behind one.
        QTest::newRow("ISO 8859-2") << "KISO" << QByteArray("\xB6l\xB1sk/\xBF\xF3\xB3\xE6.css");
    }
    void styleSheetLinkTakesThePagesLetters()
    {
        QFETCH(QString, kodowanie);
        QFETCH(QByteArray, href);
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        TSynEdit *editor = vtest::editorWith(window, "<html>\r\n<head>\r\n</head>\r\n</html>");
        QVERIFY(window.Zapisz_plik(shown.env().file(QStringLiteral("strona.html"))));
        QAction *kod = window.findChild<QAction *>(kodowanie);
        QVERIFY(kod);
        // The code page is chosen before the link goes in, because the bytes of the path depend on
        // it.
        QVERIFY(vtest::choose(kod));
        const QString styl = shown.env().write(QString::fromUtf8("śląsk/żółć.css"), "p {}");
        shown.dialogs()->openResults << QStringList{styl};
        QVERIFY(vtest::choose(window.findChild<QAction *>(QStringLiteral("MPol3023"))));
        // Compared as bytes and only from HREF to TYPE, so a path written in the wrong code page
        // fails even if it would look right on screen.
        QVERIFY2(editor->text().contains("HREF=\"" + href + "\" TYPE=\"text/css\""), editor->text().constData());
    }

    void styleSheetLinkNeedsADocument()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript script;
        TMGlowny window({});
        // The result is false and the scripted dialogs saw no call: the document is checked before
        // the user is asked for a file.
        QVERIFY(!window.PolecenieOkna(3023));
        QVERIFY(script->calls.isEmpty());
    }

    // Uses the real window of 3007, not a test one, so it depends on the factory that OknaTestowe
    // puts back.
    void slotViewerOpensWithoutDocument()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(!window.AktualnyDokument());
        QString otwarte;
        // Queued beforehand because WstawElement() does not return while the modal window is open.
        // The timer fires inside that window's loop, notes its class and closes it.
        QTimer::singleShot(0, [&otwarte] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                otwarte = QLatin1String(modal->metaObject()->className());
                modal->close();
            }
        });
        QAction polecenie;
        shell::setTag(&polecenie, 3007);
        window.WstawElement(&polecenie);
        QCOMPARE(otwarte, QStringLiteral("TSchowek"));
        // Closing ended the run, and the command then freed the window instead of keeping it under
        // the main window.
        QVERIFY(window.findChildren<TSchowek *>().isEmpty());
    }

    void converterButtonRefreshesThePreviewPage()
    {
        OknaTestowe okna;
        vtest::TestEnvironment env;
        TMGlowny window({});
        // The window has no page tabs of its own to use here, so the test builds them under the
        // object name the command searches for: code first, then a preview page with the browser
        // in it.
        auto *ogolna = new QTabWidget(&window);
        ogolna->setObjectName(QStringLiteral("OgolnaZak"));
        ogolna->addTab(new QWidget, QStringLiteral("Kod"));
        auto *strona = new QWidget;
        auto *przegladarka = new Przegladarka(strona);
        ogolna->addTab(strona, QStringLiteral("Podgląd"));
        QVERIFY(window.PolecenieOkna(3014));
        QCOMPARE(g_utworzone.tagi, QList<int>{3014});  // the code page: the converter
        ogolna->setCurrentIndex(1);
        QVERIFY(window.PolecenieOkna(3014));
        QCOMPARE(przegladarka->przeladowania, 1);
        // Still the single entry of the first call: on the preview page the command reloads the
        // browser and makes no second converter.
        QCOMPARE(g_utworzone.tagi, QList<int>{3014});
    }

    void tableDialogNeedsADocumentOnTheMainWindow()
    {
        OknaTestowe okna;
        vtest::TestEnvironment env;
        TMGlowny window({});
        // Refused before the factory is reached, which is why the record stays empty although a
        // test window is registered for 3016.
        QVERIFY(!window.PolecenieOkna(3016));
        QVERIFY(g_utworzone.tagi.isEmpty());
        vtest::editorWith(window, "x");
        QVERIFY(window.PolecenieOkna(3016));
        // The factory gets the main window's current document itself, so the dialog works on the
        // page in front.
        QCOMPARE(g_utworzone.dokumenty, QList<TEdytor *>{window.AktualnyDokument()});
    }
};

VORNIK_TEST_MAIN(TestWindowCommands)
#include "tst_window_commands.moc"

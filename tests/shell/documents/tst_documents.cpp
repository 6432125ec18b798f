// The documents' widgets: tabs, editors and menu items, closing with the save question, the
// status bar and the enabled state of the edit actions.
#include "platform/services/dialogs.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/document_host.h"
#include "shell/documents/document_state.h"
#include "shell/documents/documents.h"
#include "shell/documents/status_texts.h"
#include "shell/documents/text_size.h"
#include "shell/settings/settings_store.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include "platform/editor/synedit.h"
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>

using platform::Answer;
using shell::Documents;

namespace {

// Runs Documents against a real main window with tabs, menu, toolbar and status bar, while
// FakeHost answers what Documents asks of its surroundings and records the requests. Fixture joins
// the two and installs scripted dialogs; its open puts a mode and a name into the list, calls
// OpcNowyExecute and then loads the path, if there is one. The tests act on the current document
// and read the outcome from the widgets, the list, the host's records and the dialog calls. The
// host has to be built before Documents and outlive it.
class FakeHost : public shell::DocumentHost {
public:
    // The status bar gets window as its parent, which works because window is declared before
    // status and so is built first. The eight widths make the panels 0 to 7 that the tests read.
    FakeHost() : status(new platform::TStatusBar({80, 60, 100, 100, 50, 35, 40, 50}, &window))
    {
        window.setObjectName("MGlowny");
        page = new QTabWidget(&window);
        page->setObjectName("Page");
        menu = new QMenu(&window);
        menu->setObjectName("Dokument");
        menu->setTitle("Okna");
        window.menuBar()->addMenu(menu);  // where a user finds the documents' items
        // These exist before Fixture builds Documents, and each carries its name as objectName, by
        // which action finds it again.
        for (const char *name : {"OpcKopiuj", "OpcWytnij", "OpcWklej", "OpcUsun", "OpcCofnij", "OpcPowtorz",
                                 "OpcAnalizator", "OpcTylkoDoOdczytu", "SSWklej", "SSKopiuj", "SS_W1", "SS_W2", "GMN1",
                                 "GMN97", "GMN120", "GMN121", "GMNT1", "G1", "OpcNowy"})
            action(name);
        // Only a checkable action can show the checked state that
        // toolbarItemsShowToolbarVisibility reads.
        action("G1")->setCheckable(true);
        toolbar = new QToolBar(&window);
        toolbar->setObjectName("PasekNarzedzi_Glowny");
        window.addToolBar(toolbar);
    }

    // Finds the action by name or creates it. A misspelt name in a test therefore yields a fresh,
    // enabled action instead of a failure, so names must match the list in the constructor.
    QAction *action(const QString &name)
    {
        if (auto *a = window.findChild<QAction *>(name))
            return a;
        auto *a = new QAction(name, &window);
        a->setObjectName(name);
        return a;
    }

    QWidget *okno() override { return &window; }
    // Returned by reference, so the caller can change the host's own field.
    int &kodOperacji() override { return kod; }
    QString komunikat(int slot) const override
    {
        // Just the texts the tests need; a slot that is not listed gives an empty string. Slot 4
        // is the refusal of another document, 5 the dialog caption and 26 the start of the save
        // question.
        static const QHash<int, QString> texts = {{0, "Bez nazwy"},
                                                  {4, "Za mało pamięci na otwarcie okna."},
                                                  {5, "Uwaga!"},
                                                  {26, "Zapisać zmiany w"},
                                                  {76, "Chcesz dodać nowy plik do Twojego projektu?"},
                                                  {77, "Aby dodać plik do projektu trzeba go najpierw zapisać!"},
                                                  {83, "Czy zamknąć również projekt?"}};
        return texts.value(slot);
    }
    platform::TStatusBar *pasekStatusu() override { return status; }
    shell::UstawieniaEdytora ustawieniaEdytora() const override { return shell::ustawieniaDomyslne(1024); }
    int kodowanieNowych() const override { return 2; }
    bool pasekStatusuWlaczony() const override { return true; }
    QString nazwaTypu(int typ) const override { return typ == 1 ? "HTML" : "Zwykły plik"; }
    QString nazwaKodowania(int kod) const override { return kod == 2 ? "Windows-1250" : "?"; }
    bool zapiszPlik(TEdytor &, const QString &path) override
    {
        // Recorded before the result is returned, so a failed save counts as an attempt too;
        // closeAnswers expects 1 for it.
        saved << path;
        return saveResult;
    }
    bool zapiszDokument(TEdytor &dokument) override
    {
        saved << "current";
        // The record receives a path, so an untitled document counts as named after this save.
        // saveResult has no influence here.
        dokument.NazwaPliku = "/p/saved.htm";
        return true;
    }
    bool projektOtwarty() const override { return project; }
    void dodajDoProjektu() override { ++addedToProject; }
    void wczytajPlik(const QString &path) override
    {
        loaded << path;
        // No file is read; only the full path goes into the current record. A document must
        // therefore be open and docs set before this is called.
        docs->AktualnyDokument()->NazwaPliku = path;
    }
    bool wysylanieTrwa() const override { return uploading; }
    // Keeps the upload state at the moment Documents asks for the clean-up, so a test can tell
    // whether closing waited.
    void usunTemp(TEdytor &) override { uploadingAtClose = uploading; }
    // Only slot 2 holds something, which is why SS_W2 is expected enabled and SS_W1 disabled.
    bool schowekPusty(int slot) const override { return slot != 2; }
    void brakDokumentow() override { ++emptied; }
    shell::ElementyDokumentow elementy() const override
    {
        // elementy is const, but action may have to create an item and so needs a non-const host.
        auto *self = const_cast<FakeHost *>(this);
        shell::ElementyDokumentow e;
        e.GMN97 = self->action("GMN97");
        e.OpcNowy = self->action("OpcNowy");
        e.OpcTylkoDoOdczytu = self->action("OpcTylkoDoOdczytu");
        return e;
    }

    // Must stay above status: members are built in declaration order. The window also owns the
    // widgets and actions created with it as parent.
    QMainWindow window;
    platform::TStatusBar *status;
    QTabWidget *page;
    QMenu *menu;
    QToolBar *toolbar;
    // Set by Fixture once Documents exists, as that object needs the host first.
    Documents *docs = nullptr;
    int kod = 0;
    bool saveResult = true;
    bool project = false;
    int addedToProject = 0;
    int emptied = 0;
    bool uploading = false;
    // Starts as true, so a close that never reaches usunTemp fails the upload test instead of
    // passing it.
    bool uploadingAtClose = true;
    QStringList saved;
    QStringList loaded;
};

// The member order matters: host comes before docs, which is built on the host's widgets, and
// destruction runs the other way round. The destructor puts the previous dialogs back, so scripted
// answers do not leak into the next test.
struct Fixture {
    Fixture() : docs(host, host.page, host.menu)
    {
        host.docs = &docs;
        previous = platform::setDialogs(dialogs);
    }
    ~Fixture() { platform::setDialogs(previous); }

    TEdytor *open(const QString &path = {})
    {
        // With mode 9 OpcNowyExecute creates a document even when called with false, and does not
        // ask about the project.
        docs.lista().TrybNowego = 9;
        docs.lista().NazwaNowego = path;
        // Null is the refusal, which the101stDocumentIsRefused relies on.
        if (!docs.OpcNowyExecute(false))
            return nullptr;
        // OpcNowyExecute names the record after the last part of the path only. Loading then
        // stores the whole path: "index.htm" becomes "/p/index.htm", while the tab keeps the short
        // form.
        if (!path.isEmpty())
            host.wczytajPlik(path);
        return docs.AktualnyDokument();
    }

    FakeHost host;
    Documents docs;
    std::shared_ptr<platform::ScriptedDialogs> dialogs = std::make_shared<platform::ScriptedDialogs>();
    std::shared_ptr<platform::DialogService> previous;
};

bool enabled(FakeHost &host, const char *name) { return host.action(name)->isEnabled(); }

}  // namespace

// A test that needs documents makes its own Fixture, so names such as Strona1, "Bez nazwy 0" and
// Ctrl+1 start afresh each time.
class TestDocuments : public QObject {
    Q_OBJECT
private slots:
    void newDocumentGetsTabEditorAndMenuItem()
    {
        Fixture f;
        QVERIFY(f.docs.OpcNowyExecute(true));
        // Mode 0 is the idle state, and it is restored once the document has been made.
        QCOMPARE(f.docs.lista().TrybNowego, 0);
        TEdytor *d = f.docs.AktualnyDokument();
        QVERIFY(d);
        QCOMPARE(d->NazwaPliku, QString("Bez nazwy 0"));
        QCOMPARE(d->TypPliku, 1);
        QCOMPARE(d->Kodowanie, 2);
        QCOMPARE(d->OryginalneKodowanie, -3);
        // The numbers in the widget names start at 1, while the untitled name starts at 0, the
        // count of documents open before it.
        QCOMPARE(d->Zakladka->objectName(), QString("Strona1"));
        QCOMPARE(d->Edytor->objectName(), QString("OknoEdytor1"));
        QCOMPARE(d->Edytor->parentWidget(), d->Zakladka);
        QCOMPARE(d->MenuOkna->objectName(), QString("OknoMenu1"));
        QCOMPARE(d->MenuOkna->shortcut(), QKeySequence("Ctrl+1"));
        QCOMPARE(f.host.page->tabText(0), QString("Bez nazwy 0"));
        QCOMPARE(d->Zakladka->property("ImageIndex").toInt(), 110);

        f.open("/p/index.htm");
        QCOMPARE(f.host.page->count(), 2);
        QCOMPARE(f.host.page->tabText(1), QString("index.htm"));
        // The newest item stands first in the menu although its tab is last, so the position in
        // the menu is no list index. The item's data holds that index, here 1.
        QCOMPARE(f.host.menu->actions().first()->objectName(), QString("OknoMenu2"));
        QCOMPARE(f.host.menu->actions().first()->data().toInt(), 1);
        QCOMPARE(f.host.page->currentIndex(), 1);
    }

    // A rename puts the name on the tab and the menu item, the marks switch the tab's image; a
    // record of no list just takes the state.
    void nameAndMarkKeepTabAndMenuItemInStep_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("given");
        QTest::newRow("path") << "/p/strona.htm"
                              << "strona.htm" << QString();
        // The last part of the path is longer than a caption may be, so 13 characters remain,
        // followed by three dots.
        QTest::newRow("long name cut") << "/p/bardzo_dluga_nazwa.htm"
                                       << "bardzo_dluga_..." << QString();
        QTest::newRow("backslash") << "C:\\p\\a.htm"
                                   << "a.htm" << QString();
        // An explicit caption wins over the one derived from the name, so the number is not shown.
        QTest::newRow("caption given") << "Bez nazwy 3"
                                       << "Bez nazwy"
                                       << "Bez nazwy";
    }
    void nameAndMarkKeepTabAndMenuItemInStep()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, given);
        Fixture f;
        f.open();
        TEdytor *d = f.open();
        // An empty value selects the call without a caption, which lets przemianuj derive it from
        // the name.
        if (given.isEmpty())
            shell::przemianuj(*d, name);
        else
            shell::przemianuj(*d, name, given);
        QCOMPARE(d->NazwaPliku, name);
        QCOMPARE(f.host.page->tabText(f.host.page->indexOf(d->Zakladka)), caption);
        QCOMPARE(d->MenuOkna->text(), caption);
        QCOMPARE(f.host.page->tabText(0), QString("Bez nazwy 0"));  // the other one keeps its own

        shell::oznaczZmieniony(*d);
        QVERIFY(d->Modyfikowany);
        QCOMPARE(d->Zakladka->property("ImageIndex").toInt(), Documents::ObrazekZmieniony);
        // The first document must keep its image: a mark touches only the tab of its own record.
        QCOMPARE(f.docs.lista().Dokument(0)->Zakladka->property("ImageIndex").toInt(), Documents::ObrazekBezZmian);
        shell::oznaczZapisany(*d);
        QVERIFY(!d->Modyfikowany);
        QCOMPARE(d->Zakladka->property("ImageIndex").toInt(), Documents::ObrazekBezZmian);

        // This record has no tab, editor or menu item given to it, so both functions must manage
        // without widgets.
        TEdytor own;
        shell::przemianuj(own, name);
        shell::oznaczZmieniony(own);
        QCOMPARE(own.NazwaPliku, name);
        QVERIFY(own.Modyfikowany);
        QCOMPARE(own.OryginalneKodowanie, TEdytor::NigdyNieWczytany);
    }

    void tabsAndMenuItemsSwitchDocuments()
    {
        Fixture f;
        for (int i = 0; i < 3; ++i)
            f.open();
        // Changes only the tab widget; the list has to follow it. The menu item below tests the
        // opposite direction, from the item to the list and the tab.
        f.host.page->setCurrentIndex(0);
        QCOMPARE(f.docs.lista().AktualnyIndeks(), 0);
        f.host.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.host.window));
        QVERIFY(vtest::choose(f.docs.lista().Dokument(1)->MenuOkna));
        QCOMPARE(f.docs.lista().AktualnyIndeks(), 1);
        QCOMPARE(f.host.page->currentIndex(), 1);

        QVERIFY(f.docs.OpcZamknijExecute());  // the middle one
        QCOMPARE(f.host.page->count(), 2);
        // The index stays 1 but now means the document that was at 2. It keeps its name "Bez nazwy
        // 2", while its item's data drops from 2 to 1.
        QCOMPARE(f.docs.lista().AktualnyIndeks(), 1);
        QCOMPARE(f.docs.AktualnyDokument()->NazwaPliku, QString("Bez nazwy 2"));
        QCOMPARE(f.docs.AktualnyDokument()->MenuOkna->data().toInt(), 1);
        QCOMPARE(f.host.page->currentWidget(), f.docs.AktualnyDokument()->Zakladka);
        QCOMPARE(f.host.menu->actions().size(), 2);
    }

    void cancelStopsCloseAllAndKeepsTheRest()
    {
        Fixture f;
        f.open("/p/a.htm");
        f.open("/p/b.htm")->Modyfikowany = true;
        f.open("/p/c.htm");
        // One answer is enough: closing starts at the current c.htm, which is unchanged and goes
        // without a question. b.htm then asks, and Cancel keeps both it and a.htm.
        f.dialogs->answers = {Answer::Cancel};
        f.docs.OpcZamknijWszystkieExecute(true);
        QCOMPARE(f.docs.lista().IloscDokumentow(), 2);
        // The mode tells a stopped close from a finished one: 1 after a refusal, 0 after a
        // document was closed.
        QCOMPARE(f.docs.lista().TrybNowego, 1);
        QCOMPARE(f.dialogs->count("question"), 1);
        QCOMPARE(f.dialogs->calls.first().text, QString("Zapisać zmiany w \"/p/b.htm\""));
        QCOMPARE(f.dialogs->calls.first().caption, QString("Uwaga!"));
        QCOMPARE(f.docs.AktualnyDokument()->NazwaPliku, QString("/p/b.htm"));
        QCOMPARE(f.host.page->count(), 2);
        QVERIFY(f.host.saved.isEmpty());
        QCOMPARE(f.host.emptied, 0);
    }

    void closeAnswers_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("saveResult");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("saves");
        QTest::newRow("yes, saved") << Answer::Yes << true << true << 1;
        // A failed save must act like Cancel, or the unsaved text would be lost with the document.
        QTest::newRow("yes, save failed") << Answer::Yes << false << false << 1;
        QTest::newRow("no") << Answer::No << true << true << 0;
        QTest::newRow("cancel") << Answer::Cancel << true << false << 0;
    }
    void closeAnswers()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, saveResult);
        QFETCH(bool, closed);
        QFETCH(int, saves);
        Fixture f;
        f.open("/p/a.htm");
        TEdytor *d = f.open("/p/b.htm");
        d->Modyfikowany = true;
        f.host.saveResult = saveResult;
        f.dialogs->answers = {answer};
        QCOMPARE(f.docs.OpcZamknijExecute(), closed);
        QCOMPARE(f.host.saved.size(), saves);
        QCOMPARE(f.docs.lista().IloscDokumentow(), closed ? 1 : 2);
        QCOMPARE(f.docs.lista().TrybNowego, closed ? 0 : 1);
        // A document that stays open must remain the current one and keep its modified mark.
        if (!closed) {
            QCOMPARE(f.docs.AktualnyDokument(), d);
            QVERIFY(d->Modyfikowany);
        }
    }

    void closingAnFtpDocumentWaitsForItsUpload()
    {
        Fixture f;
        TEdytor *d = f.open("/p/a.htm");
        d->FTPSciezka = "/htdocs/";
        d->Modyfikowany = true;
        f.dialogs->answers = {Answer::Yes};
        f.host.uploading = true;
        // The upload ends only when this timer fires, and that takes a running event loop.
        // OpcZamknijExecute therefore has to process events while it waits, or it would never see
        // the flag change.
        QTimer::singleShot(20, &f.host.window, [&] { f.host.uploading = false; });
        QVERIFY(f.docs.OpcZamknijExecute());
        QVERIFY(!f.host.uploadingAtClose);
        QCOMPARE(f.docs.lista().IloscDokumentow(), 0);
    }

    void closingTheLastHidesTheDocumentArea()
    {
        Fixture f;
        // Children of a hidden window never report as visible, so without this the first status
        // bar check would fail.
        f.host.window.show();
        f.open();
        QVERIFY(f.host.status->isVisible());
        QVERIFY(enabled(f.host, "GMN1"));
        QVERIFY(f.docs.OpcZamknijExecute());
        QCOMPARE(f.docs.lista().AktualnyIndeks(), -1);
        QVERIFY(!f.docs.AktualnyDokument());
        QVERIFY(!f.host.status->isVisible());
        QVERIFY(!f.host.page->isVisible());
        QCOMPARE(f.host.emptied, 1);
        // With nothing open there is nothing to close, and the call reports false.
        QVERIFY(!f.docs.OpcZamknijExecute());
    }

    void documentItemsFollowTheList()
    {
        Fixture f;
        f.docs.UaktualnijMENU();
        for (const char *name : {"GMN1", "GMN120", "GMNT1"})
            QVERIFY2(!enabled(f.host, name), name);
        // GMN121 does not depend on an open document, unlike the neighbouring GMN120.
        QVERIFY(enabled(f.host, "GMN121"));
        f.open();
        for (const char *name : {"GMN1", "GMN120", "GMNT1", "GMN97"})
            QVERIFY2(enabled(f.host, name), name);
        f.docs.AktualnyDokument()->TypPliku = 7;
        // The type was changed directly in the record, so the items have to be refreshed by hand.
        f.docs.UaktualnijMENU();
        QVERIFY(!enabled(f.host, "GMN97"));
    }

    void statusOfANewDocument()
    {
        Fixture f;
        f.open();
        platform::TStatusBar *s = f.host.status;
        // The line number is padded to six characters and the column to three.
        QCOMPARE(s->panelText(0), QString("     1:  1"));
        QCOMPARE(s->panelText(1), QString("Insert"));
        QCOMPARE(s->panelText(2), QString("HTML"));
        QCOMPARE(s->panelText(3), QString("Windows-1250"));
        QCOMPARE(s->panelText(4), QString("SCROLL"));
        QCOMPARE(s->panelText(5), QString("NUM"));
        QCOMPARE(s->panelText(6), QString("CAPS"));
        QCOMPARE(s->panelText(7), QString("(0 B) Bez nazwy 0"));
    }

    void statusOfALoadedDocument_data()
    {
        QTest::addColumn<int>("lineLength");
        QTest::addColumn<QString>("ftp");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<QByteArray>("lastLineEnd");
        // Two lines, each counted with CR LF, less the last line end: 2 * length + 2.
        const QString kb = QLocale::system().toString(2048 / 1024.0, 'f', 2);
        QTest::newRow("bytes") << 10 << ""
                               << "(22 B) " << QByteArray("\r\n") << QByteArray();
        // 2 * 1023 + 2 gives 2048 bytes, exactly two kilobytes. The expected text uses the system
        // locale because the status bar does too.
        QTest::newRow("kilobytes") << 1023 << ""
                                   << "(" + kb + " KB) " << QByteArray("\r\n") << QByteArray();
        // A bare LF counts as two bytes, and the line end after the last line adds nothing: 10 + 2
        // + 10 = 22.
        QTest::newRow("LF, final line end") << 10 << ""
                                            << "(22 B) " << QByteArray("\n") << QByteArray("\n");
        // Each of the two letters is one byte in the editor's text, so both lines have 5 bytes: 5
        // + 2 + 5 = 12.
        QTest::newRow("Polish letters") << 4 << ""
                                        << "(12 B) " << QByteArray("\xb9\r\n") << QByteArray("\xea");
        // 3 + 2 + 3 = 8 bytes. The remote folder is put in front of the full local path.
        QTest::newRow("ftp") << 3 << "/htdocs/"
                             << "(8 B) /htdocs/" << QByteArray("\r\n") << QByteArray();
    }
    void statusOfALoadedDocument()
    {
        QFETCH(int, lineLength);
        QFETCH(QString, ftp);
        QFETCH(QString, size);
        QFETCH(QByteArray, lineEnd);
        QFETCH(QByteArray, lastLineEnd);
        Fixture f;
        TEdytor *d = f.open("/p/strona.htm");
        d->FTPSciezka = ftp;
        d->TypPliku = 0;
        const QByteArray line(lineLength, 'x');
        d->Edytor->loadText(line + lineEnd + line + lastLineEnd);
        d->Edytor->setCaretXY({2, 3});
        d->Edytor->setInsertMode(false);
        // The caret, insert mode and type were set directly, so the panels are brought up to date
        // before they are read.
        f.docs.UstawStatus();
        QCOMPARE(f.host.status->panelText(0), QString("     2:  3"));
        QCOMPARE(f.host.status->panelText(1), QString("Overwrite"));
        QCOMPARE(f.host.status->panelText(2), QString("Zwykły plik"));
        QCOMPARE(f.host.status->panelText(7), size + "/p/strona.htm");
        f.docs.OpcTylkoDoOdczytuExecute();
        // Read Only takes the place of Overwrite in the same panel, with no separate call to
        // UstawStatus.
        QCOMPARE(f.host.status->panelText(1), QString("Read Only"));
    }

    void sizeFollowsTheChangesWithoutRecounting()
    {
        Fixture f;
        TEdytor *d = f.open("/p/duza.htm");
        QByteArray text;
        for (int i = 0; i < 20000; ++i)
            text += "<p>linia \xb9\xea</p>\r\n";
        d->Edytor->loadText(text);
        // The size counter lives as a child object of the editor, which is how the test reaches
        // the very one the status bar uses.
        auto *size = d->Edytor->findChild<shell::RozmiarTekstu *>();
        QVERIFY(size);
        // What the status bar counts: every line with CR LF, less 2.
        const auto counted = [&] {
            // A new counter on the same editor has no history and must count the whole text, which
            // gives a value to compare the running one with.
            shell::RozmiarTekstu fresh(d->Edytor);
            return fresh.bajty();
        };
        // The text ends with a line end, so 20000 lines of 17 bytes make 340000. An extra empty
        // last line would add 2.
        QCOMPARE(size->bajty(), qint64(text.size()));
        // Read after the first bajty, so the count caused by loading is already included and any
        // later increase is a real recount.
        const int recounts = size->przeliczenia();
        for (int i = 0; i < 50; ++i) {
            // Caret moves and status refreshes change no text, so 50 of them must not cause a
            // single count.
            d->Edytor->setCaretXY({1 + i % 5, 1 + i});
            f.docs.UstawStatus();
        }
        d->Edytor->setCaretXY({3, 7});
        d->Edytor->setSelText("nowe \xb3\r\nlinie");
        // Removes text across several lines. Together with the insertion that splits a line, the
        // undo and the redo, this covers changes in which the number of lines grows and shrinks.
        d->Edytor->setSelection({1, 2}, {4, 5});
        d->Edytor->setSelText("");
        d->Edytor->undo();
        d->Edytor->redo();
        f.docs.UstawStatus();
        QCOMPARE(size->przeliczenia(), recounts);
        QCOMPARE(size->bajty(), counted());
        // bajty includes a CR LF for the last line, while the status bar leaves it out; hence the
        // 2.
        const QString expected = shell::tekstRozmiaru(counted() - 2);
        QCOMPARE(f.host.status->panelText(7), "(" + expected + ") /p/duza.htm");
        // A whole new text comes without change notices: counted once.
        d->Edytor->setText("ab\ncd");
        // Two lines of two letters, each with CR LF: 4 + 4.
        QCOMPARE(size->bajty(), qint64(8));
    }

    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("polish");
        QTest::newRow("bytes") << qint64(1023) << "1023 B"
                               << "1023 B";
        QTest::newRow("one kilobyte") << qint64(1024) << "1.00 KB"
                                      << "1,00 KB";
        // Large sizes stay in kilobytes: 20945480 / 1024 is about 20454.57. The locale supplies
        // the decimal sign, but its thousands separator must not appear.
        QTest::newRow("20 MB, no group separator") << qint64(20945480) << "20454.57 KB"
                                                   << "20454,57 KB";
    }
    void sizeTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, english);
        QFETCH(QString, polish);
        // The locale is passed in, so the result does not depend on the machine running the test.
        QCOMPARE(shell::tekstRozmiaru(bytes, QLocale(QLocale::English, QLocale::UnitedStates)), english);
        QCOMPARE(shell::tekstRozmiaru(bytes, QLocale(QLocale::Polish, QLocale::Poland)), polish);
    }

    void editActions_data()
    {
        QTest::addColumn<bool>("document");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<bool>("pasteFrom");
        QTest::newRow("no document") << false << false << false << false << false << false;
        QTest::newRow("no selection") << true << false << false << false << false << true;
        QTest::newRow("selection") << true << true << false << true << true << true;
        // A read-only document can still be copied from, but cutting and pasting would change it.
        QTest::newRow("read-only selection") << true << true << true << true << false << false;
    }
    void editActions()
    {
        QFETCH(bool, document);
        QFETCH(bool, selection);
        QFETCH(bool, readOnly);
        QFETCH(bool, copy);
        QFETCH(bool, cut);
        QFETCH(bool, pasteFrom);
        Fixture f;
        if (document) {
            TEdytor *d = f.open();
            d->Edytor->loadText("abc def");
            if (selection)
                d->Edytor->setSelection({1, 1}, {1, 4});
            if (readOnly)
                f.docs.OpcTylkoDoOdczytuExecute();
        }
        // The actions are set from the state at the time of this call, so it has to follow the
        // selection and the read-only switch.
        f.docs.OpcEdycjaUpdate();
        QCOMPARE(enabled(f.host, "OpcKopiuj"), copy);
        QCOMPARE(enabled(f.host, "SSKopiuj"), copy);
        QCOMPARE(enabled(f.host, "OpcWytnij"), cut);
        QCOMPARE(enabled(f.host, "OpcUsun"), cut);
        QCOMPARE(enabled(f.host, "SSWklej"), pasteFrom);
        // Holds with a document too, because loadText leaves no step to undo.
        QVERIFY(!enabled(f.host, "OpcCofnij"));  // nothing typed yet
        QVERIFY(!enabled(f.host, "OpcPowtorz"));
        QCOMPARE(enabled(f.host, "OpcAnalizator"), document);
        // The two slots follow schowekPusty alone, so the same result is expected in the row
        // without a document.
        QVERIFY(!enabled(f.host, "SS_W1"));
        QVERIFY(enabled(f.host, "SS_W2"));
    }

    void undoAndRedoFollowTheEditor()
    {
        Fixture f;
        TEdytor *d = f.open();
        // Text put in this way can be undone, unlike text from loadText.
        d->Edytor->setSelText("abc");
        f.docs.OpcEdycjaUpdate();
        QVERIFY(enabled(f.host, "OpcCofnij"));
        QVERIFY(!enabled(f.host, "OpcPowtorz"));
        d->Edytor->undo();
        f.docs.OpcEdycjaUpdate();
        QVERIFY(!enabled(f.host, "OpcCofnij"));
        QVERIFY(enabled(f.host, "OpcPowtorz"));
    }

    void toolbarItemsShowToolbarVisibility()
    {
        Fixture f;
        f.docs.OpcEdycjaUpdate();
        // The window is never shown here, so the toolbar is not visible on screen, yet G1 must be
        // checked. The state has to come from whether the toolbar itself was hidden.
        QVERIFY(f.host.action("G1")->isChecked());
        f.host.toolbar->hide();
        f.docs.OpcEdycjaUpdate();
        QVERIFY(!f.host.action("G1")->isChecked());
    }

    void readOnlySurvivesSettings()
    {
        Fixture f;
        TEdytor *d = f.open();
        QVERIFY(!d->Edytor->isReadOnly());
        f.docs.OpcTylkoDoOdczytuExecute();
        QVERIFY(d->TylkoDoOdczytu);
        QVERIFY(d->Edytor->isReadOnly());
        QVERIFY(f.host.action("OpcTylkoDoOdczytu")->isChecked());
        // Applying the settings again must take the lock from the record's TylkoDoOdczytu. The
        // second round, after unlocking, shows that an earlier lock does not come back.
        f.docs.UstawieniaOkna(0);
        QVERIFY(d->Edytor->isReadOnly());
        f.docs.OpcTylkoDoOdczytuExecute();
        QVERIFY(!d->Edytor->isReadOnly());
        QVERIFY(!f.host.action("OpcTylkoDoOdczytu")->isChecked());
        f.docs.UstawieniaOkna(0);
        QVERIFY(!d->Edytor->isReadOnly());
    }

    void goToDocumentComparesWholePaths()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("a/index.htm", "a");
        const QString b = env.write("b/index.htm", "b");
        Fixture f;
        f.docs.PrzejdzDoDokumentu(a, true);
        f.open();
        f.docs.PrzejdzDoDokumentu(b, true);
        QCOMPARE(f.docs.lista().IloscDokumentow(), 3);
        QCOMPARE(f.host.loaded, QStringList({a, b}));
        // a is already open at index 0, so this call only switches to it. Comparing bare names
        // would not do, since both files are called index.htm.
        f.docs.PrzejdzDoDokumentu(a, true);
        QCOMPARE(f.docs.lista().AktualnyIndeks(), 0);
        QCOMPARE(f.docs.lista().IloscDokumentow(), 3);
    }

    void the101stDocumentIsRefused()
    {
        Fixture f;
        for (int i = 0; i < 101; ++i)
            QVERIFY(f.open());
        QCOMPARE(f.host.page->count(), 101);
        QVERIFY(!f.open());
        QCOMPARE(f.docs.lista().IloscDokumentow(), 101);
        // The refusal must leave no half-made document behind: tabs, menu items and records all
        // stay at 101, and the user gets one message.
        QCOMPARE(f.host.page->count(), 101);
        QCOMPARE(f.host.menu->actions().size(), 101);
        QCOMPARE(f.dialogs->count("message"), 1);
        QCOMPARE(f.dialogs->calls.last().text, QString("Za mało pamięci na otwarcie okna."));
    }

    void projectQuestionSavesAnUntitledDocumentFirst()
    {
        Fixture f;
        f.host.project = true;
        // The first Yes agrees to add the new file to the project, the second to save it, because
        // an untitled document has no path to add.
        f.dialogs->answers = {Answer::Yes, Answer::Yes};
        QVERIFY(f.docs.OpcNowyExecute(true));
        QCOMPARE(f.dialogs->count("question"), 2);
        QCOMPARE(f.host.saved, QStringList({"current"}));
        QCOMPARE(f.host.addedToProject, 1);
        f.docs.lista().TrybNowego = 9;
        QVERIFY(f.docs.OpcNowyExecute(false));
        // Still 2: a document made in mode 9 with false raises no project question.
        QCOMPARE(f.dialogs->count("question"), 2);
    }

    void idleModeCreatesNothing()
    {
        Fixture f;
        // Mode 0 needs true to create a document, and mode 10 creates none even with true.
        QVERIFY(!f.docs.OpcNowyExecute(false));
        f.docs.lista().TrybNowego = 10;
        QVERIFY(!f.docs.OpcNowyExecute(true));
        QCOMPARE(f.docs.lista().IloscDokumentow(), 0);
    }

    void reloadReusesTheCurrentRecord()
    {
        Fixture f;
        TEdytor *d = f.open("/p/a.htm");
        d->FTPSciezka = "/htdocs/";
        d->TylkoDoOdczytu = true;
        TSynEdit *editor = d->Edytor;
        // Mode 3 reuses the current record and editor instead of adding a document. It keeps
        // FTPSciezka but clears the read-only state.
        f.docs.lista().TrybNowego = 3;
        f.docs.lista().NazwaNowego = "/p/b.htm";
        QVERIFY(f.docs.OpcNowyExecute(false));
        QCOMPARE(f.docs.AktualnyDokument(), d);
        QCOMPARE(d->Edytor, editor);
        // Nothing loads the file in this test, so the record holds just the last part of the path.
        QCOMPARE(d->NazwaPliku, QString("b.htm"));
        QCOMPARE(d->FTPSciezka, QString("/htdocs/"));
        QVERIFY(!d->TylkoDoOdczytu);
        QVERIFY(!editor->isReadOnly());
        QCOMPARE(f.docs.lista().IloscDokumentow(), 1);
    }
};

VORNIK_TEST_MAIN(TestDocuments)
#include "tst_documents.moc"

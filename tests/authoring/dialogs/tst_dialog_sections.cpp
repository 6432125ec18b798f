// Every insertion dialog has a complete section in the shipped English language file, takes it
// when shown, draws its buttons flat on request, and opens from its command.
#include "app/main_window/tmglowny.h"
#include "authoring/activex_dialog/tactivex.h"
#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/filter_dialog/tfiltry.h"
#include "authoring/flash_dialog/tflash.h"
#include "authoring/font_dialog/twstawczcionke.h"
#include "authoring/frames_dialog/tramki.h"
#include "authoring/image_map/tform1.h"
#include "authoring/image_map/tmaparysunku.h"
#include "authoring/insertion/design_page.h"
#include "authoring/insertion/insertion_controller.h"
#include "authoring/link_dialog/todnosnik.h"
#include "authoring/page_sections/tsekcjabody.h"
#include "authoring/page_sections/tsekcjameta.h"
#include "authoring/page_sections/tszybkistart.h"
#include "authoring/php_dialogs/tfphpdolacz.h"
#include "authoring/php_dialogs/tfphppliki.h"
#include "authoring/picture_dialog/twstawrysunek.h"
#include "authoring/references/tkreatorklas.h"
#include "authoring/references/tskrypt.h"
#include "authoring/rule_dialog/tpoziomalinia.h"
#include "authoring/sound_dialog/tdzwiek.h"
#include "authoring/style_editor/tstyle.h"
#include "authoring/table_dialog/ttabelao.h"
#include "authoring/tag_database/library_value_chooser.h"
#include "platform/services/dialogs.h"
#include "platform/system/program_folder.h"
#include "platform/text/text_lines.h"
#include "shell/language/component_roles.h"
#include "shell/language/language_file.h"
#include "shell/language/language_loader.h"
#include "support/main_window_text.h"
#include "support/modal_dialog.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace {

using Fabryka = std::function<std::unique_ptr<QDialog>()>;

// Reports itself as showing and keeps the HTML handed to it, in order of arrival, so a test can
// see what was sent to the design page and how many times.
class StronaWidoczna : public authoring::StronaProjektu {
public:
    bool widoczna() const override { return true; }
    QByteArray zaznaczonyHTML() const override { return {}; }
    void wklejHTML(const QByteArray &html) override { wklejone << html; }
    QList<QByteArray> wklejone;
};

// Reads the language file from disk on each call. An unreadable file gives an empty list, the same
// as a missing section, so a caller has to treat an empty result as a failure.
QList<shell::TElement> sekcja(const QString &nazwa)
{
    QList<QByteArray> lines;
    if (!platform::readLines(platform::readPath(QStringLiteral("Data\\English.lng")), lines, 1 << 24))
        return {};
    return shell::czytajSekcje(lines, nazwa);
}

// A dialog that names its OK and Cancel as speed buttons and has a BitBtn1 of its own.
class OknoZNazwami : public authoring::OknoWstawiania {
public:
    // The two names passed to the base become the object names of PrzyciskOK and PrzyciskAnuluj,
    // and language entries find the buttons by those names. This leaves BitBtn1 free for a button
    // that is neither OK nor Cancel.
    OknoZNazwami()
            : OknoWstawiania({}, QStringLiteral("Testowe"), QStringLiteral("Testowe"),
                             {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'})
    {
        inny = new QPushButton(QStringLiteral("Inny"), this);
        inny->setObjectName(QStringLiteral("BitBtn1"));
        auto *uklad = new QVBoxLayout(this);
        uklad->addWidget(inny);
        // The OK and Cancel buttons belong to the base class, so their row has to be added to this
        // layout for them to take a place in the window.
        uklad->addLayout(wierszPrzyciskow());
    }
    QPushButton *inny = nullptr;

protected:
    // Accepts without any checks, so a click on OK shows up directly as the dialog's result.
    void zatwierdz() override { accept(); }
};

}  // namespace

// Lets a factory travel through a test data column. It stands outside the unnamed namespace
// because it specializes a Qt template.
Q_DECLARE_METATYPE(Fabryka)

class TestDialogSections : public QObject {
    Q_OBJECT
private slots:
    // Guards against a dialog's own BitBtn1 being taken for its OK button: three entries with
    // different texts must each reach the button of that name and no other.
    void eachDialogNamesItsOkAndCancel()
    {
        OknoZNazwami okno;
        QCOMPARE(okno.PrzyciskOK->objectName(), QStringLiteral("SpeedButton1"));
        QCOMPARE(okno.PrzyciskAnuluj->objectName(), QStringLiteral("SpeedButton2"));
        // The section name is in lower case here and in the call below, while the window was made
        // with "Testowe"; the other test likewise lowers the object name before it looks for a
        // section. The speed buttons' entries start with SC, the ordinary button's with BC.
        const QList<QByteArray> plik{"[testowe]", "SC:SpeedButton1=Go", "SC:SpeedButton2=Stop", "BC:BitBtn1=Other"};
        shell::zastosujWpisy(&okno, shell::czytajSekcje(plik, QStringLiteral("testowe")));
        QCOMPARE(okno.PrzyciskOK->text(), QStringLiteral("Go"));
        QCOMPARE(okno.PrzyciskAnuluj->text(), QStringLiteral("Stop"));
        QCOMPARE(okno.inny->text(), QStringLiteral("Other"));
        okno.show();
        // A mouse click needs a window that is really on screen, so the test waits for it before
        // it clicks OK.
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(vtest::click(okno.PrzyciskOK));
        QCOMPARE(okno.result(), int(QDialog::Accepted));
    }

    // The rows hold factories, not finished dialogs. This function runs before the test body, so a
    // dialog built here would exist before the TestEnvironment it has to run in. A new insertion
    // dialog needs a row here to have its section checked.
    void sectionIsComplete_data()
    {
        QTest::addColumn<Fabryka>("fabryka");
        QTest::newRow("TTabelaO") << Fabryka(
            [] { return std::make_unique<TTabelaO>(authoring::KontekstWstawiania{}); });
        QTest::newRow("TWstawRysunek") << Fabryka(
            [] { return std::make_unique<TWstawRysunek>(authoring::KontekstWstawiania{}); });
        QTest::newRow("TFlash") << Fabryka([] { return std::make_unique<TFlash>(authoring::KontekstWstawiania{}); });
        QTest::newRow("TOdnosnik") << Fabryka(
            [] { return std::make_unique<TOdnosnik>(authoring::KontekstWstawiania{}); });
        QTest::newRow("TRamki") << Fabryka([] { return std::make_unique<TRamki>(authoring::KontekstWstawiania{}); });
        QTest::newRow("TWstawCzcionka") << Fabryka(
            [] { return std::make_unique<TWstawCzcionka>(authoring::KontekstWstawiania{}); });
        QTest::newRow("TPoziomaLinia") << Fabryka(
            [] { return std::make_unique<TPoziomaLinia>(authoring::KontekstWstawiania{}); });
        QTest::newRow("TDzwiek") << Fabryka([] { return std::make_unique<TDzwiek>(authoring::KontekstWstawiania{}); });
        QTest::newRow("TActiveX") << Fabryka(
            [] { return std::make_unique<TActiveX>(authoring::KontekstWstawiania{}); });
        QTest::newRow("TFPHPDolacz") << Fabryka(
            [] { return std::make_unique<TFPHPDolacz>(authoring::KontekstWstawiania{}); });
        QTest::newRow("TFPHPPliki") << Fabryka(
            [] { return std::make_unique<TFPHPPliki>(authoring::KontekstWstawiania{}); });
        QTest::newRow("TFiltry") << Fabryka([] { return std::make_unique<TFiltry>(authoring::KontekstWstawiania{}); });
        QTest::newRow("TMapaRysunku") << Fabryka(
            [] { return std::make_unique<TMapaRysunku>(authoring::KontekstWstawiania{}); });
        // This dialog edits one shape and can't be built without it, so a circle with two points
        // is passed along.
        QTest::newRow("TForm1") << Fabryka([] {
            return std::make_unique<TForm1>(authoring::KontekstWstawiania{},
                                            authoring::KsztaltMapy{authoring::Kolo, {{1, 2}, {3, 4}}});
        });
        QTest::newRow("TStyle") << Fabryka([] { return std::make_unique<TStyle>(authoring::KontekstWstawiania{}, 0); });
        QTest::newRow("TSekcjaBODY") << Fabryka(
            [] { return std::make_unique<TSekcjaBODY>(authoring::KontekstWstawiania{}); });
        QTest::newRow("TSekcjaMETA") << Fabryka(
            [] { return std::make_unique<TSekcjaMETA>(authoring::KontekstWstawiania{}); });
        QTest::newRow("TSzybkiStart") << Fabryka(
            [] { return std::make_unique<TSzybkiStart>(authoring::KontekstWstawiania{}, nullptr); });
        // This one takes no insertion context; its two arguments are of its own kind.
        QTest::newRow("TZBiblioteki") << Fabryka([] { return std::make_unique<TZBiblioteki>(nullptr, false); });
        QTest::newRow("TKreatorKlas") << Fabryka(
            [] { return std::make_unique<authoring::TKreatorKlas>(authoring::KontekstWstawiania{}, QStringList()); });
        QTest::newRow("TSkrypt") << Fabryka(
            [] { return std::make_unique<authoring::TSkrypt>(authoring::KontekstWstawiania{}); });
    }
    // Compares in one direction: a component with a caption must have an entry in the section.
    // Entries that match no component are not reported.
    void sectionIsComplete()
    {
        QFETCH(Fabryka, fabryka);
        vtest::TestEnvironment env;
        // Built after env and therefore destroyed before it, so the dialog never outlives its
        // environment.
        const std::unique_ptr<QDialog> okno = fabryka();
        // Section and entry names are looked up in lower case, so object names are lowered before
        // each comparison. Without that, "TTabelaO" would not match "ttabelao".
        const QList<shell::TElement> wpisy = sekcja(okno->objectName().toLower());
        QVERIFY2(!wpisy.isEmpty(), qPrintable("no section for " + okno->objectName()));
        QSet<QString> nazwy;
        bool podpis = false;
        for (const shell::TElement &e : wpisy) {
            nazwy.insert(e.Nazwa);
            // The window's own caption is an entry of kind FC that carries the dialog's name. The
            // |= keeps a match found earlier in the list when later entries don't match.
            podpis |= e.Kod == QLatin1String("FC") && e.Nazwa == okno->objectName().toLower();
        }
        QVERIFY2(podpis, "no window caption");
        // Edits, memos and combo boxes hold values, not captions.
        const QString wartosci = QStringLiteral("EMZ");
        // Gaps are gathered first and reported together as name=caption pairs, so one run shows
        // everything a section lacks.
        QStringList brak;
        // A component is skipped if it has no object name, because no entry could address it, if
        // its class code is one of the letters in wartosci, or if its caption is empty. What
        // remains is visible text that would stay untranslated.
        for (const QObject *s : shell::skladnikiOkna(okno.get()))
            if (!s->objectName().isEmpty() && !wartosci.contains(shell::kodKlasy(s))
                && !shell::podpisSkladnika(s).isEmpty() && !nazwy.contains(s->objectName().toLower()))
                brak << s->objectName() + "=" + shell::podpisSkladnika(s);
        QVERIFY2(brak.isEmpty(), qPrintable(brak.join(QLatin1String(", "))));
    }

    // Runs with both settings, so that buttons that are flat regardless of the request fail in the
    // first pass and buttons that ignore the request fail in the second.
    void flatButtonsOnRequest()
    {
        vtest::TestEnvironment env;
        for (bool plaskie : {false, true}) {
            authoring::KontekstWstawiania k;
            // Has to be set before the dialogs are built, because they get the context in their
            // constructors. None of them is shown here, so the buttons must already be right when
            // the constructor returns.
            k.plaskie = plaskie;
            TTabelaO tabela(k);
            TWstawRysunek rysunek(k);
            TFlash flash(k);
            TStyle styl(k, 0);
            TOdnosnik odnosnik(k);
            TRamki ramki(k);
            TWstawCzcionka czcionka(k);
            TPoziomaLinia linia(k);
            TDzwiek dzwiek(k);
            TActiveX activex(k);
            TFPHPDolacz dolacz(k);
            TFPHPPliki pliki(k);
            TFiltry filtry(k);
            TSekcjaBODY body(k);
            TSekcjaMETA meta(k);
            TSzybkiStart kreator(k, nullptr);
            TMapaRysunku mapa(k);
            TForm1 parametry(k, {authoring::Prostokat, {{1, 2}, {3, 4}}});
            // The list's type is spelled out because the addresses have different types and the
            // compiler could not deduce a common one. A new dialog has to be both constructed
            // above and added here; one that is just constructed is not checked.
            for (authoring::OknoWstawiania *okno : std::initializer_list<authoring::OknoWstawiania *>{
                     &tabela, &rysunek, &flash, &styl, &odnosnik, &ramki, &czcionka, &linia, &dzwiek, &filtry, &body,
                     &meta, &kreator, &mapa, &parametry, &activex, &dolacz, &pliki}) {
                QCOMPARE(okno->PrzyciskOK->isFlat(), plaskie);
                QCOMPARE(okno->PrzyciskAnuluj->isFlat(), plaskie);
            }
        }
    }

    // Through the real main window in English: commands 3016 and 3022 open their dialogs,
    // which show the English texts; Esc closes them and nothing is inserted.
    void commandsOpenTranslatedDialogs_data()
    {
        // The two five-digit tags open the same dialogs as the four-digit ones they extend, with
        // the same captions. They differ in what is disabled, which the test works out from the
        // tag and not from a column.
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("podpis");
        QTest::addColumn<QString>("przycisk");
        QTest::newRow("3008") << 3008 << "Style"
                              << "&Cancel";
        QTest::newRow("3015") << 3015 << "Insert hyperlink"
                              << "&Cancel";
        QTest::newRow("30151") << 30151 << "Insert hyperlink"
                               << "&Cancel";
        QTest::newRow("3016") << 3016 << "Insert table"
                              << "&Cancel";
        QTest::newRow("3022") << 3022 << "Insert picture"
                              << "&Cancel";
        QTest::newRow("30221") << 30221 << "Insert picture"
                               << "&Cancel";
        QTest::newRow("3042") << 3042 << "Frames"
                              << "&Cancel";
        QTest::newRow("3044") << 3044 << "FLASH"
                              << "&Cancel";
        QTest::newRow("3009") << 3009 << "Font"
                              << "&Cancel";
        QTest::newRow("3006") << 3006 << "Horizontal line"
                              << "&Cancel";
        QTest::newRow("3002") << 3002 << "Sound"
                              << "&Cancel";
        QTest::newRow("3001") << 3001 << "Filters"
                              << "&Cancel";
        QTest::newRow("3010") << 3010 << "BODY section"
                              << "&Cancel";
        QTest::newRow("3011") << 3011 << "META section"
                              << "&Cancel";
        QTest::newRow("3005") << 3005 << "Image mapping"
                              << "&Cancel";
    }
    void commandsOpenTranslatedDialogs()
    {
        QFETCH(int, tag);
        QFETCH(QString, podpis);
        QFETCH(QString, przycisk);
        vtest::TestEnvironment env;
        platform::setDialogs(std::make_shared<platform::ScriptedDialogs>());
        // The language is stored before the main window is constructed, so the window starts with
        // it already chosen.
        QVERIFY(shell::zapiszJezyk(platform::RegRoot::CurrentUser, QStringLiteral("Data\\English.lng")));
        TMGlowny window({QStringLiteral("vornik")});
        // Shown first: its first tick brings it out and would take the focus from the dialog.
        QVERIFY(vtest::showStarted(window));
        // The text gives the last comparison something to protect: a dialog that inserted or
        // replaced anything after Esc would change it.
        vtest::editorWith(window, "<p>a</p>");
        QString widziany, anuluj;
        bool wylaczone = false;
        bool przyciskWylaczony = false;
        // Set up before the command is sent, because the dialog appears while the command runs.
        // The lambda just copies values out and the comparisons follow later: a failed QCOMPARE in
        // here would return at once and skip the Escape that closes the dialog.
        const vtest::OnDialog<authoring::OknoWstawiania> dialog([&](authoring::OknoWstawiania *okno) {
            widziany = okno->windowTitle();
            anuluj = okno->PrzyciskAnuluj->text();
            // Not every dialog has these two components. Where findChild returns null the flag
            // stays false, which is also the expected value for tags outside the special ones.
            if (auto *styl = okno->findChild<QLineEdit *>(QStringLiteral("Edit8")))
                wylaczone = !styl->isEnabled();
            if (auto *przycisk = okno->findChild<QToolButton *>(QStringLiteral("SpeedButton5")))
                przyciskWylaczony = !przycisk->isEnabled();
            vtest::pressWhereKeysGo(Qt::Key_Escape);
        });
        window.PolecenieOkna(tag, true);
        QVERIFY(dialog.shown());
        QCOMPARE(widziany, podpis);
        QCOMPARE(anuluj, przycisk);
        // Tag 30221 must disable both Edit8 and SpeedButton5, tag 30151 just SpeedButton5. For
        // 3022 and 3015, the same dialogs opened the ordinary way, both flags must be false.
        QCOMPARE(wylaczone, tag == 30221);
        QCOMPARE(przyciskWylaczony, tag == 30221 || tag == 30151);
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray("<p>a</p>"));
        platform::setDialogs(nullptr);
    }

    // While the design page shows, a dialog's result goes there and the code stays as it was.
    void resultGoesToTheDesignPageWhileItShows()
    {
        vtest::TestEnvironment env;
        platform::setDialogs(std::make_shared<platform::ScriptedDialogs>());
        TMGlowny window({QStringLiteral("vornik")});
        QVERIFY(vtest::showStarted(window));
        vtest::editorWith(window, "<p>a</p>");
        StronaWidoczna strona;
        // The controller gets a plain pointer to a local object. As strona is declared after
        // window it is destroyed first, which is why the pointer is set back to null below, once
        // the command is done.
        window.wstawianie().StronaProjektu = &strona;
        const vtest::OnDialog<TTabelaO> dialog([](TTabelaO *okno) {
            // One filled cell is enough to recognize the table in the result. The table widget
            // takes ownership of the item.
            okno->Tab->setItem(0, 0, new QTableWidgetItem(QStringLiteral("x")));
            vtest::click(okno->PrzyciskOK);
        });
        window.PolecenieOkna(3016, true);
        QVERIFY(dialog.shown());
        window.wstawianie().StronaProjektu = nullptr;
        // Checked before first() is used, which must not be called on an empty list. It also shows
        // that the result was handed over once, not twice.
        QCOMPARE(strona.wklejone.size(), 1);
        // Lowered before the comparison because the case of inserted tags depends on a setting.
        // The cell is looked for as ">x<", which holds whatever the case of the tags and the
        // indent around the cell.
        QVERIFY2(strona.wklejone.first().toLower().startsWith("<table border=\"1\">"), strona.wklejone.first());
        QVERIFY(strona.wklejone.first().contains(">x<"));
        // The editor must be untouched: the result goes to one place or the other, not to both.
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray("<p>a</p>"));
        platform::setDialogs(nullptr);
    }
};

VORNIK_TEST_MAIN(TestDialogSections)
#include "tst_dialog_sections.moc"

// Each window's form (its named components, their classes, parents, captions and what the user
// meets of them, and the tab order) is the same as the stored snapshot in snapshots/, one file a
// window, so no name a language file or a test finds is lost when a window's layout is rebuilt.
// A form changed on purpose: run the test with VORNIK_REWRITE_SNAPSHOTS=1 in the environment,
// which writes the snapshots anew, and read the difference before committing it.
#include "app/main_window/tmglowny.h"
#include "authoring/activex_dialog/tactivex.h"
#include "authoring/filter_dialog/tfiltry.h"
#include "authoring/flash_dialog/tflash.h"
#include "authoring/font_dialog/twstawczcionke.h"
#include "authoring/frames_dialog/tramki.h"
#include "authoring/image_map/tform1.h"
#include "authoring/image_map/tmaparysunku.h"
#include "authoring/link_dialog/todnosnik.h"
#include "authoring/page_sections/tsekcjabody.h"
#include "authoring/page_sections/tsekcjameta.h"
#include "authoring/page_sections/tszybkistart.h"
#include "authoring/palette/tpaleta.h"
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
#include "authoring/templates/tszablony.h"
#include "authoring/window_commands/window_registry.h"
#include "platform/ftp/ftp_client.h"
#include "shell/first_run/first_run_host.h"
#include "shell/first_run/tinstall.h"
#include "shell/language/message_table.h"
#include "shell/language/tips.h"
#include "shell/language/tzmianajezyka.h"
#include "shell/printing/synedit_print.h"
#include "shell/printing/tpagesetupdlg.h"
#include "shell/printing/tpodglad.h"
#include "shell/search/confirm_replace_dialog.h"
#include "shell/search/text_search_dialog.h"
#include "shell/settings_dialog/settings_dialog_controller.h"
#include "shell/settings_dialog/tmustawienia.h"
#include "support/dialog_script.h"
#include "support/every_window.h"
#include "support/form_snapshot.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"
#include "tools/about/tabout.h"
#include "tools/ftp/ftp_browser.h"
#include "tools/ftp/ftp_connect_dialog.h"
#include "tools/ftp/ftp_controller.h"
#include "tools/help/tip_window.h"
#include "tools/help/topomoc.h"
#include "tools/projects/projects_controller.h"
#include "tools/projects/tmprojekt.h"
#include "tools/projects/tnowyprojekt.h"
#include "tools/runners/cookies_window.h"
#include "tools/splash/twizytowka.h"
#include "tools/version_check/treklamavis.h"

#include <QFileInfo>
#include <functional>
#include <memory>

namespace {

using Fabryka = std::function<std::unique_ptr<QWidget>()>;

template <class Okno>
Fabryka wstawianie()
{
    return [] { return std::make_unique<Okno>(authoring::KontekstWstawiania{}); };
}

const shell::TablicaKomunikatow &komunikaty()
{
    static const shell::TablicaKomunikatow tablica;
    return tablica;
}

QString plikObrazu(const QString &okno) { return QStringLiteral(VORNIK_FORM_SNAPSHOTS "/") + okno + ".txt"; }

// What the first-run wizard sees of the main window: its core and the settings dialog's host;
// the wizard is only made here, so what its OK and close do is left out.
struct GospodarzKreatora final : shell::FirstRunHost {
    shell::OknoGlowne &rdzen;
    shell::SettingsDialogHost &ustawienia;

    GospodarzKreatora(shell::OknoGlowne &r, shell::SettingsDialogHost &u) : rdzen(r), ustawienia(u) {}
    shell::OknoGlowne &okno() override { return rdzen; }
    shell::SettingsDialogHost &hostUstawien() override { return ustawienia; }
    platform::RegRoot kluczGlowny() const override { return platform::RegRoot::CurrentUser; }
    void domyslneUstawienia() override {}
    void importujStandard() override {}
    void zwolnijWizytowke() override {}
};

void porownaj(const QString &obraz, const QString &okno)
{
    QString roznica;
    QVERIFY2(vtest::sameAsSnapshot(obraz, plikObrazu(okno), roznica), qPrintable(roznica));
}

}  // namespace

Q_DECLARE_METATYPE(Fabryka)
Q_DECLARE_METATYPE(std::function<QWidget *(TMGlowny &)>)

class TestWindowForms : public QObject {
    Q_OBJECT
    // A window that waits in an event loop while it is made (the MySQL window reading the
    // password store) lets the main window show its held start-up messages: answered here,
    // not left open for a user who is not there.
    vtest::DialogScript m_dialogs;

private slots:
    // Every window a user opens (the table of every_window.h) has its stored snapshot.
    void everyWindowHasSnapshot()
    {
        QStringList missing;
        for (const vtest::WindowEntry &entry : vtest::everyWindow())
            if (!QFileInfo::exists(plikObrazu(entry.window)))
                missing << entry.window;
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no snapshot of ") + missing.join(QStringLiteral(", "))));
    }

    void madeWindow_data()
    {
        QTest::addColumn<Fabryka>("fabryka");
        QTest::newRow("TTabelaO") << wstawianie<TTabelaO>();
        QTest::newRow("TWstawRysunek") << wstawianie<TWstawRysunek>();
        QTest::newRow("TFlash") << wstawianie<TFlash>();
        QTest::newRow("TOdnosnik") << wstawianie<TOdnosnik>();
        QTest::newRow("TRamki") << wstawianie<TRamki>();
        QTest::newRow("TWstawCzcionka") << wstawianie<TWstawCzcionka>();
        QTest::newRow("TPoziomaLinia") << wstawianie<TPoziomaLinia>();
        QTest::newRow("TDzwiek") << wstawianie<TDzwiek>();
        QTest::newRow("TActiveX") << wstawianie<TActiveX>();
        QTest::newRow("TFPHPDolacz") << wstawianie<TFPHPDolacz>();
        QTest::newRow("TFPHPPliki") << wstawianie<TFPHPPliki>();
        QTest::newRow("TFiltry") << wstawianie<TFiltry>();
        QTest::newRow("TMapaRysunku") << wstawianie<TMapaRysunku>();
        QTest::newRow("TForm1") << Fabryka([] {
            return std::make_unique<TForm1>(authoring::KontekstWstawiania{},
                                            authoring::KsztaltMapy{authoring::Kolo, {{1, 2}, {3, 4}}});
        });
        QTest::newRow("TStyle") << Fabryka([] { return std::make_unique<TStyle>(authoring::KontekstWstawiania{}, 0); });
        QTest::newRow("TSekcjaBODY") << wstawianie<TSekcjaBODY>();
        QTest::newRow("TSekcjaMETA") << wstawianie<TSekcjaMETA>();
        QTest::newRow("TSzybkiStart") << Fabryka(
            [] { return std::make_unique<TSzybkiStart>(authoring::KontekstWstawiania{}, nullptr); });
        QTest::newRow("TZBiblioteki") << Fabryka([] { return std::make_unique<TZBiblioteki>(nullptr, false); });
        QTest::newRow("TKreatorKlas") << Fabryka(
            [] { return std::make_unique<authoring::TKreatorKlas>(authoring::KontekstWstawiania{}, QStringList()); });
        QTest::newRow("TSkrypt") << Fabryka(
            [] { return std::make_unique<authoring::TSkrypt>(authoring::KontekstWstawiania{}); });
        QTest::newRow("TSzablony") << Fabryka(
            [] { return std::make_unique<authoring::TSzablony>(nullptr, authoring::GospodarzSzablonow{}); });
        QTest::newRow("TPaleta") << Fabryka([] { return std::make_unique<authoring::TPaleta>(false); });
        QTest::newRow("TZmianaJezyka") << Fabryka([] { return std::make_unique<TZmianaJezyka>([] {}, false); });
        QTest::newRow("TConfirmReplaceDialog")
            << Fabryka([] { return std::make_unique<TConfirmReplaceDialog>(komunikaty()); });
        QTest::newRow("TTextSearchDialog") << Fabryka([] { return std::make_unique<TTextSearchDialog>(komunikaty()); });
        QTest::newRow("TTextReplaceDialog")
            << Fabryka([] { return std::make_unique<TTextReplaceDialog>(komunikaty()); });
        QTest::newRow("TPageSetupDlg") << Fabryka([] {
            return std::make_unique<shell::printing::TPageSetupDlg>([](const auto &) { return QString(); }, nullptr);
        });
        QTest::newRow("TMNowyProjekt") << Fabryka([] { return std::make_unique<tools::TMNowyProjekt>(false); });
        QTest::newRow("TCiasteczka") << Fabryka([] { return std::make_unique<tools::TCiasteczka>(); });
        QTest::newRow("TReklamaVis") << Fabryka([] { return std::make_unique<TReklamaVis>(); });
        QTest::newRow("TAbout") << Fabryka([] { return std::make_unique<tools::TAbout>(false); });
        QTest::newRow("TOknoTipsow") << Fabryka([] {
            shell::TJvTipOfDay tipsy;
            shell::zastosujTipsy(tipsy, QString(), komunikaty());
            return std::make_unique<tools::TOknoTipsow>(tipsy, false, 0);
        });
        QTest::newRow("TOPomoc") << Fabryka([] { return std::make_unique<tools::TOPomoc>(tools::KontekstPomocy{}); });
        QTest::newRow("TFTPPolaczZ") << Fabryka([] {
            auto *klient = new TMFtp;
            auto okno = std::make_unique<tools::TFTPPolaczZ>(*klient, QStringLiteral("anonymous@"));
            klient->setParent(okno.get());
            return okno;
        });
        QTest::newRow("TWizytowka") << Fabryka([] { return std::make_unique<tools::TWizytowka>(); });
    }
    void madeWindow()
    {
        QFETCH(Fabryka, fabryka);
        vtest::TestEnvironment env;
        const std::unique_ptr<QWidget> okno = fabryka();
        porownaj(vtest::formSnapshot(okno.get()), QLatin1String(QTest::currentDataTag()));
    }

    // The windows of the window commands as the main window's command makes them.
    void registeredWindow_data()
    {
        QTest::addColumn<int>("tag");
        for (const int tag : {3007, 3013, 3014, 3021, 3025, 3026, 3027, 3028, 3029, 3032, 3040, 3041, 3043})
            QTest::newRow(qPrintable(QString::number(tag))) << tag;
    }
    void registeredWindow()
    {
        QFETCH(int, tag);
        vtest::TestEnvironment env;
        TMGlowny window({QStringLiteral("vornik")});
        const authoring::FabrykaOkna fabryka = authoring::fabrykaOkna(tag);
        QVERIFY(fabryka);
        const std::unique_ptr<QWidget> okno(fabryka({tag, &window, nullptr}));
        QVERIFY(okno);
        QString klasa = QLatin1String(okno->metaObject()->className());
        klasa = klasa.mid(klasa.lastIndexOf(QLatin1Char(':')) + 1);
        // The drives offered are the machine's own.
        porownaj(vtest::formSnapshot(okno.get(), {QStringLiteral("WyborDysku")}), klasa);
    }

    // The windows the main window's controllers make for it.
    void controllersWindow_data()
    {
        using Okno = std::function<QWidget *(TMGlowny &)>;
        QTest::addColumn<Okno>("okno");
        QTest::newRow("TMProjekt") << Okno([](TMGlowny &w) { return new tools::TMProjekt(w.projekty(), w); });
        QTest::newRow("TOtwieranieFTP") << Okno([](TMGlowny &w) -> QWidget * {
            auto *ftp = w.findChild<tools::FtpController *>();
            if (!ftp || !vtest::showStarted(w) || !vtest::choose(ftp->Action12))
                return nullptr;
            return ftp->przegladarka();
        });
    }
    void controllersWindow()
    {
        using Okno = std::function<QWidget *(TMGlowny &)>;
        QFETCH(Okno, okno);
        vtest::TestEnvironment env;
        TMGlowny window({QStringLiteral("vornik")});
        const std::unique_ptr<QWidget> zrobione(okno(window));
        QVERIFY(zrobione);
        porownaj(vtest::formSnapshot(zrobione.get()), QLatin1String(QTest::currentDataTag()));
    }

    // The main window itself, its menus, bars and panels, as the program starts it.
    void mainWindow()
    {
        vtest::TestEnvironment env;
        TMGlowny window({QStringLiteral("vornik")});
        porownaj(vtest::formSnapshot(&window, {QStringLiteral("ListaDyskow")}), QStringLiteral("TMGlowny"));
    }

    // The settings dialog made for the main window as its menu item makes it, before its values load.
    void settingsDialog()
    {
        vtest::TestEnvironment env;
        TMGlowny window({QStringLiteral("vornik")});
        shell::TMUstawienia okno(window, window.oknoUstawien().host(), &window);
        porownaj(vtest::formSnapshot(&okno, {QStringLiteral("ComboBox12"), QStringLiteral("ComboBox15")}),
                 QStringLiteral("TMUstawienia"));
    }

    // The print preview over the main window's print engine and printer.
    void printPreview()
    {
        vtest::TestEnvironment env;
        shell::printing::TSynEditPrint silnik;
        shell::printing::DrukarkaStron drukarka(silnik);
        shell::printing::TPodglad okno(silnik, drukarka, {}, nullptr);
        porownaj(vtest::formSnapshot(&okno), QStringLiteral("TPodglad"));
    }

    // The first-run wizard as start-up makes it on a system in another language than Polish.
    void firstRunWizard()
    {
        vtest::TestEnvironment env;
        TMGlowny window({QStringLiteral("vornik")});
        GospodarzKreatora gospodarz(window, window.oknoUstawien().host());
        shell::TInstall okno(gospodarz, false);
        porownaj(vtest::formSnapshot(&okno), QStringLiteral("TInstall"));
    }
};

VORNIK_TEST_MAIN(TestWindowForms)
#include "tst_window_forms.moc"

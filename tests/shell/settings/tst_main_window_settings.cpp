// The settings in the running main window: the first start saves the defaults, loading and the
// menus it builds, a failing save, applying to open editors, XHTML mode and the hidden reload.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/registry/registry.h"
#include "platform/services/dialogs.h"
#include "platform/widgets/menu_side_bar.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/tedytor.h"
#include "shell/hints_window/hint_window.h"
#include "shell/language/language_controller.h"
#include "shell/language/message_slots.h"
#include "shell/settings/screen_width.h"
#include "shell/settings/settings_controller.h"
#include "shell/settings/settings_key.h"
#include "shell/settings/settings_record.h"
#include "shell/settings/settings_table.h"
#include "support/main_window_text.h"
#include "support/settings_dialog_item.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolTip>

namespace {

// Starts the real main window on a test registry and checks how settings travel between that
// registry, the record behind ustawienia() and the window's parts. A test can write values
// straight into the key through settingsKey(), which creates it when absent, and then build a
// window or reload a running one, so the writes must come first. In the other direction it changes
// the record and calls Zatwierdz_Zmiany() to apply it or Zapisz_Ustawienia() to save it. Boxes go
// to the ScriptedDialogs object that init() installs; cleanup() removes it along with any fixed
// screen width.
platform::Registry settingsKey()
{
    platform::Registry registry;
    registry.openKey(shell::settingsKey(), true);
    return registry;
}

// Counts all matches instead of stopping at the first, so a caller can tell an item that was added
// twice from one that is there once. Items without data give an empty string and do not match a
// file name.
int itemsWithData(const QMenu *menu, const QString &file)
{
    int count = 0;
    for (const QAction *action : menu->actions())
        count += action->data().toString() == file;
    return count;
}

}  // namespace

class TestMainWindowSettings : public QObject {
    Q_OBJECT
private:
    // Shared with the platform layer, which records each box in calls. init() makes a new one for
    // every test and data row, so boxes raised by an earlier window are gone.
    std::shared_ptr<platform::ScriptedDialogs> m_dialogs;

private slots:
    void init()
    {
        m_dialogs = std::make_shared<platform::ScriptedDialogs>();
        platform::setDialogs(m_dialogs);
    }
    // QtTest runs this after a failed test too, so neither the recorder nor a fixed screen width
    // reaches the next one.
    void cleanup()
    {
        platform::setDialogs(nullptr);
        shell::szerokoscEkranuTest() = nullptr;
    }

    void firstStartSavesEveryDefault()
    {
        vtest::TestEnvironment env;
        // The width decides a default: at 640 pixels Konf_PokazDodatki is saved as 0, while
        // anEmptyKeyGivesEveryDefault uses 1280 and gets true.
        shell::szerokoscEkranuTest() = [] { return 640; };
        TMGlowny window({});
        platform::Registry registry;
        QVERIFY(registry.openKeyReadOnly(shell::settingsKey()));
        for (const shell::OpisUstawienia &o : shell::opisyUstawien()) {
            // One description can stand for several registry values, ile of them, each with its
            // own name from nazwaWartosci(k). Every one has to exist.
            for (int k = 0; k < o.ile; ++k)
                QVERIFY2(registry.valueExists(o.nazwaWartosci(k)), qPrintable(o.nazwaWartosci(k)));
        }
        QCOMPARE(registry.readInteger("Konf_JednoUruchom"), 1);
        QCOMPARE(registry.readInteger("Konf_PokazDodatki"), 0);
        // Compared with the running window and not with a fixed number: the value saved must be
        // the one in use.
        QCOMPARE(registry.readInteger("IDProgramu"), window.ustawienia().IDProgramu);
        QCOMPARE(m_dialogs->calls.size(), 0);
    }

    void anOutOfRangeCodePageGivesNewDocumentsTheDefault()
    {
        vtest::TestEnvironment env;
        {
            // This window only has to start and go. Its start saves the defaults, so the lines
            // below overwrite existing values and the second window is no first start.
            TMGlowny first({});
        }
        settingsKey().writeInteger("Konf_Kodowanie", 42);
        settingsKey().writeInteger("KonfTab", 5);
        TMGlowny window({});
        // 42 is refused and becomes the default 1, while the KonfTab of 5 written beside it is
        // kept: one bad value does not reset the others.
        QCOMPARE(window.ustawienia().Konf_Kodowanie, 1);
        QCOMPARE(window.ustawienia().KonfTab, 5);
        window.ustawienia().Konf_CzytajKonwertuj = -1;  // no conversion on load
        window.PrzejdzDoDokumentu(env.write("nowy.txt", "abc"), true);
        QVERIFY(window.AktualnyDokument());
        QCOMPARE(window.AktualnyDokument()->Kodowanie, 1);
    }

    void anEmptyKeyGivesEveryDefault()
    {
        vtest::TestEnvironment env;
        shell::szerokoscEkranuTest() = [] { return 1280; };
        settingsKey();  // the key exists, with no values: no first start
        TMGlowny window({});
        QCOMPARE(window.ustawienia().KonfCzcionka, QString("Courier new"));
        QCOMPARE(window.ustawienia().Konf_PodpowiedziReak, 1500);
        QVERIFY(window.ustawienia().Konf_PokazDodatki);
        // The two spaces come with the default settings. hiddenReloadReadsTheRegistry turns
        // Konf_WcieciaR off and gets an empty string instead.
        QCOMPARE(window.Wciecie, QString("  "));
    }

    void loadingTwiceKeepsOneItemPerLanguageFile()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QCOMPARE(itemsWithData(window.jezyk().Jzyk1, "English.lng"), 1);
        // With the one at the start this is the second load, and the shortcut below makes a third.
        // None of them may leave a further English.lng beside the item already in the menu.
        window.Wczytaj_Ustawienia();
        vtest::pressInWindow(&window, Qt::Key_U,
                             Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);  // its shortcut only
        QCOMPARE(itemsWithData(window.jezyk().Jzyk1, "English.lng"), 1);
        // The file items stand above the separator and the built-in item.
        QCOMPARE(window.jezyk().Jzyk1->actions().first()->text(), QString("English"));
        QCOMPARE(window.jezyk().Jzyk1->actions().last(), window.jezyk().Polski1);
        // "Jezyk" names no file: Polski1 stays checked.
        QVERIFY(window.jezyk().Polski1->isChecked());
        QCOMPARE(window.jezyk().AktualnyJezyk, window.jezyk().Polski1);
        QCOMPARE(window.jezyk().NazwaJezyka, QString("polski"));
    }

    void jezykChecksItsFileItem()
    {
        vtest::TestEnvironment env;
        // The folder and the case differ from the item's data. Only the file name counts, compared
        // without regard to case, so ENGLISH.lng finds English.lng.
        settingsKey().writeString("Jezyk", "data\\ENGLISH.lng");
        TMGlowny window({});
        QVERIFY(!window.jezyk().Polski1->isChecked());
        QCOMPARE(window.jezyk().AktualnyJezyk->data().toString(), QString("English.lng"));
        QVERIFY(window.jezyk().AktualnyJezyk->isChecked());
        QCOMPARE(window.jezyk().NazwaJezyka, QString("english"));
    }

    void aFailingSaveIsReported()
    {
        vtest::TestEnvironment env;
        // A plain file stands where a folder would be needed, so creating anything below it fails
        // whatever rights the user has, root included.
        const QString blocker = env.write("plik", "not a folder");
        qputenv("VORNIK_REGISTRY", (blocker + "/registry").toLocal8Bit());
        {
            TMGlowny window({});
            // Boxes raised while the window started are dropped, so that the single one counted
            // below belongs to this save.
            m_dialogs->calls.clear();
            QVERIFY(!window.Zapisz_Ustawienia());
            QCOMPARE(m_dialogs->calls.size(), 1);
            QCOMPARE(m_dialogs->calls[0].caption, window.Komunikat(shell::SlotBlad));
            QVERIFY(!m_dialogs->calls[0].text.isEmpty());
            // No key can exist there: loading gives every default.
            window.ustawienia().KonfTab = 3;
            window.ustawienia().Konf_Slownik.clear();
            window.Wczytaj_Ustawienia();
            QCOMPARE(window.ustawienia().KonfTab, 8);
            QCOMPARE(window.ustawienia().Konf_Slownik, QString("polski"));
        }
        qputenv("VORNIK_REGISTRY", env.registryFolder().toLocal8Bit());
    }

    // The settings store speaks the interface language: the built-in Polish, or the language
    // file's own messages once the window has shown.
    void aFailingSaveIsToldInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("told");
        // The expected texts stop before the folder's path, which changes from run to run, so the
        // test compares beginnings only. The told column is the reason with the sentence about
        // saving put before it.
        QTest::newRow("built-in Polish") << ""
                                         << "Nie można utworzyć folderu "
                                         << "Nie można zapisać ustawień: Nie można utworzyć folderu ";
        QTest::newRow("English") << "Data\\English.lng"
                                 << "Cannot create the folder "
                                 << "The settings cannot be saved: Cannot create the folder ";
    }
    void aFailingSaveIsToldInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, reason);
        QFETCH(QString, told);
        vtest::TestEnvironment env;
        if (!language.isEmpty())
            settingsKey().writeString("Jezyk", language);
        TMGlowny window({});
        window.show();
        // The wait matters: a save made before the language file's messages are in force would
        // still be reported in Polish.
        QTRY_COMPARE(window.jezyk().Polski1->isChecked(), language.isEmpty());
        const QString blocker = env.write("plik", "not a folder");
        qputenv("VORNIK_REGISTRY", (blocker + "/" + QTest::currentDataTag()).toLocal8Bit());
        m_dialogs->calls.clear();
        QVERIFY(!window.Zapisz_Ustawienia());
        // Put back right after the save and before the first comparison, because a failing
        // QCOMPARE leaves the function at once.
        qputenv("VORNIK_REGISTRY", env.registryFolder().toLocal8Bit());
        QStringList texts;
        for (const platform::DialogCall &call : std::as_const(m_dialogs->calls))
            texts << call.text;
        // The store's report of the failed write, then the save's own box.
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts[0].startsWith(told), qPrintable(texts[0]));
        QVERIFY2(texts[1].startsWith(reason), qPrintable(texts[1]));
    }

    void applyChangesEveryOpenEditor()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        // Two documents, so that a change reaching only the current editor would be noticed.
        window.PrzejdzDoDokumentu(env.write("a.html", "<p>"), true);
        window.PrzejdzDoDokumentu(env.write("b.html", "<p>"), true);
        QCOMPARE(window.IloscDokumentow(), 2);
        // The default is 8, so a tab width of 3 in both editors can come only from applying the
        // changed record.
        window.ustawienia().KonfTab = 3;
        window.ustawienia().KonfCzcionkaS = 17;
        window.ustawienia().KonfMargVis = false;
        window.ustawienia().KonfMargCyfr = 6;
        window.Zatwierdz_Zmiany();
        for (int i = 0; i < 2; ++i) {
            TSynEdit *editor = window.Dokumenty(i)->Edytor;
            QCOMPARE(editor->tabWidth(), 3);
            QCOMPARE(editor->editorFont().pointSize(), 17);
            QVERIFY(!editor->gutter().visible);
            QCOMPARE(editor->gutter().digitCount, 6);
        }
    }

    void applyShowsTheStatusBarOnlyWithDocuments()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        // The bar needs both the setting and a document. The first apply has the setting alone,
        // the second a document alone, and the third has both and shows it.
        window.ustawienia().Konf_PasekStatus = true;
        window.Zatwierdz_Zmiany();
        QVERIFY(!window.Status->isVisible());  // no document: left as it is
        window.PrzejdzDoDokumentu(env.write("a.html", "<p>"), true);
        window.ustawienia().Konf_PasekStatus = false;
        window.Zatwierdz_Zmiany();
        QVERIFY(!window.Status->isVisible());
        window.ustawienia().Konf_PasekStatus = true;
        window.Zatwierdz_Zmiany();
        QVERIFY(window.Status->isVisible());
        QCOMPARE(window.Status->palette().color(QPalette::Window),
                 QGuiApplication::palette().color(QPalette::Button));  // 0xFF00000F: button face
    }

    // Applying draws the editor's context menu with its side bar in the two gradient colours,
    // and the tips in theirs; the settings dialog's "Użyj menu w stylu XP" gives the menus the
    // XP look without the bar, and unchecked gives both back. The design page's details stay.
    void applyDrawsTheMenusAndTheContextMenuSideBar()
    {
        vtest::ShownMainWindow shown(QSize(800, 600));
        TMGlowny &window = shown.window();
        vtest::editorWith(window, "x");
        // Colours are held as 0x00BBGGRR, with red in the low byte. 0x0000FFFF is red 255 and
        // green 255 without blue, so QColor(255, 255, 0) is expected for it below.
        window.ustawienia().XKonf_Popup_Start = 0x000000FF;  // red, at the bottom
        window.ustawienia().XKonf_Popup_End = 0x00FF0000;  // blue, at the top
        window.ustawienia().XKonf_Hint_BG = 0x0000FFFF;  // yellow
        window.ustawienia().XKonf_Hint_ColorArrow = 0x000000FF;
        window.ustawienia().XKonf_Hint_ColorArrowBG = 0x0000FF00;
        window.ustawienia().XKonf_Hint_ColorBorder = 0x00FF0000;
        window.KonfSzczegoly = true;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Zatwierdz_Zmiany();
        QVERIFY(window.KonfSzczegoly);
        QCOMPARE(window.findChild<QAction *>(QStringLiteral("GMN99"))->isChecked(), true);
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(255, 255, 0));
        auto *hinty = window.findChild<shell::HintWindow *>(QStringLiteral("Hinty"));
        QVERIFY(hinty);
        QCOMPARE(hinty->tlo(), QColor(255, 255, 0));
        QCOMPARE(hinty->kolorStrzalki(), QColor(255, 0, 0));
        QCOMPARE(hinty->tloStrzalki(), QColor(0, 255, 0));
        QCOMPARE(hinty->kolorRamki(), QColor(0, 0, 255));

        QMenu *menu = window.PopupEkran;
        // Shows the menu, takes its picture and hides it again. The picture has to be taken while
        // the menu is on screen and laid out; if the menu never appears the image stays null,
        // which is checked before the first pixels are read.
        const auto pokaz = [&window](QMenu *m) {
            m->popup(window.mapToGlobal(QPoint(40, 40)));
            QImage obraz;
            if (QTest::qWaitForWindowExposed(m))
                obraz = m->grab().toImage();
            m->hide();
            return obraz;
        };
        // Gives the left edge of the first visible item that is not a separator, which tells how
        // far a side bar pushes the items in. Without such an item it gives -1, which fails the
        // checks for at least 18.
        const auto lewyBrzeg = [](QMenu *m) {
            for (QAction *a : m->actions())
                if (a->isVisible() && !a->isSeparator())
                    return m->actionGeometry(a).left();
            return -1;
        };
        QImage obraz = pokaz(menu);
        QVERIFY(!obraz.isNull());
        // Two pixels from the left edge lies in the side bar. The limits of 180 and 80 leave room
        // for the blending of the gradient, whose colour need not be pure just inside its ends.
        const QRgb dol = obraz.pixel(2, obraz.height() - 2);  // beside the text
        const QRgb gora = obraz.pixel(2, 2);
        QVERIFY2(qRed(dol) > 180 && qBlue(dol) < 80, qPrintable(QColor(dol).name()));
        QVERIFY2(qBlue(gora) > 180 && qRed(gora) < 80, qPrintable(QColor(gora).name()));
        QVERIFY(lewyBrzeg(menu) >= 18);
        QMenu *plik = window.menuBar()->actions().first()->menu();
        QVERIFY(plik);
        // The ordinary colour is measured and not written down as a number, since it depends on
        // the style in use. The same spot must show it again once the XP look is off.
        const QColor zwykle = pokaz(plik).pixelColor(plik->width() - 4, plik->height() / 2);

        // Opens the settings dialog, brings the check box to the wanted state and then clicks
        // SpeedButton1. One helper serves both directions, and its result tells whether the dialog
        // could be worked.
        const auto xp = [&window](bool wlacz) {
            return vtest::wUstawieniach(window, "Vornik1", [wlacz](shell::TMUstawienia *okno) {
                auto *pole = vtest::kontrolka<QAbstractButton>(okno, "CheckBox65");
                // A click toggles, so it is made only when the state differs; otherwise asking for
                // a state already set would undo it. It lands 6 pixels from the left at half
                // height, on the box itself and not in empty space beside the label.
                if (pole->isChecked() != wlacz)
                    QTest::mouseClick(pole, Qt::LeftButton, {}, QPoint(6, pole->height() / 2));
                QTest::mouseClick(vtest::kontrolka<QAbstractButton>(okno, "SpeedButton1"), Qt::LeftButton);
            });
        };
        QVERIFY(xp(true));
        QVERIFY(window.ustawienia().Konf_XPStyle);
        // The XP look takes the bar itself away, so the items move back to less than 18 pixels
        // from the edge.
        QVERIFY(!platform::pasekMenu(*menu));
        QVERIFY(lewyBrzeg(menu) < 18);
        QCOMPARE(pokaz(plik).pixelColor(plik->width() - 4, plik->height() / 2), QColor(0xFC, 0xFC, 0xF9));

        // The way back must restore all of it: the bar, the shifted items and the colour measured
        // at the start.
        QVERIFY(xp(false));
        QVERIFY(platform::pasekMenu(*menu));
        QVERIFY(lewyBrzeg(menu) >= 18);
        QCOMPARE(pokaz(plik).pixelColor(plik->width() - 4, plik->height() / 2), zwykle);
        QVERIFY(window.KonfSzczegoly);
    }

    void applyKeepsTheWindowOnTop()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.ustawienia().Konf_NaWierzchu = true;
        window.Zatwierdz_Zmiany();
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Applying has to clear the window flag as well as set it, so the same window goes both
        // ways.
        window.ustawienia().Konf_NaWierzchu = false;
        window.Zatwierdz_Zmiany();
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void xhtmlModeSurvivesApplying_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    // The mode shows in three places that must agree: the record, the check mark of GMN97 and
    // SufiksXHTML, which is a space and a slash when on and empty when off. Making a new document
    // leaves the mode alone, and choosing GMN97 turns it over.
    void xhtmlModeSurvivesApplying()
    {
        QFETCH(bool, on);
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.ustawienia().XHTMLEnabled = on;
        window.Zatwierdz_Zmiany();
        QCOMPARE(window.ustawienia().XHTMLEnabled, on);
        QCOMPARE(window.konfiguracja().GMN97->isChecked(), on);
        QCOMPARE(window.SufiksXHTML, on ? QString(" /") : QString());
        QVERIFY(vtest::choose(window.OpcNowy));  // the item is enabled for an HTML document
        QCOMPARE(window.ustawienia().XHTMLEnabled, on);
        QVERIFY(vtest::choose(window.konfiguracja().GMN97));
        QCOMPARE(window.ustawienia().XHTMLEnabled, !on);
        QCOMPARE(window.konfiguracja().GMN97->isChecked(), !on);
    }

    void hiddenReloadReadsTheRegistry()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // In Qt an invisible action does not answer its shortcut. The action therefore stays
        // visible and is hidden only by being in no menu, which the loop checks.
        QVERIFY(window.konfiguracja().Uaktywnij1->isVisible());
        for (const QMenu *menu : window.findChildren<QMenu *>())
            QVERIFY(!menu->actions().contains(window.konfiguracja().Uaktywnij1));
        QCOMPARE(window.konfiguracja().Uaktywnij1->shortcut(), QKeySequence("Ctrl+Shift+Alt+U"));
        // Written while the window runs, so the new values can arrive only through the reload;
        // until then the window holds what it read at its start.
        settingsKey().writeBool("Konf_WcieciaR", false);
        settingsKey().writeInteger("KonfTab", 2);
        vtest::pressInWindow(&window, Qt::Key_U,
                             Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);  // its shortcut only
        QCOMPARE(window.ustawienia().KonfTab, 2);
        QCOMPARE(window.Wciecie, QString());
    }

    // Both windows share env and with it the registry, which is the only way for the state to get
    // from the first to the second. The values are odd ones such as 123 and 234, so a default is
    // unlikely to pass for them.
    void windowStateIsReadBackFromAnEmptyRegistry()
    {
        vtest::TestEnvironment env;
        {
            TMGlowny window({});
            QVERIFY(vtest::showStarted(window));
            window.G01->setChecked(false);
            window.KonfSzczegoly = true;
            window.PodgladDyn = 123;
            window.SzerokoscPaska = 234;
            window.Suwak2 = 77;
            // Ends the window through its menu item, as a user would, before the block destroys
            // it. The state set above has to be in the registry by then.
            QVERIFY(vtest::choose(window.Koniec1));
        }
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QVERIFY(!window.G01->isChecked());
        QVERIFY(window.KonfSzczegoly);
        QCOMPARE(window.PodgladDyn, 123);
        QCOMPARE(window.SzerokoscPaska, 234);
        QCOMPARE(window.Suwak2, 77);
        QCOMPARE(window.Uruchomien, 1);
    }
};

VORNIK_TEST_MAIN(TestMainWindowSettings)
#include "tst_main_window_settings.moc"

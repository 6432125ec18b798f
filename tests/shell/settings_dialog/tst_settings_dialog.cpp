// The settings dialog opened from its menu items in the running main window: what it shows and
// what OK stores, the dependent controls, the key filters, a failed save, the desktop entries
// OK writes, and its English section.
#include "platform/desktop/association_groups.h"
#include "platform/desktop/desktop_integration.h"
#include "platform/desktop/xdg_desktop.h"
#include "platform/registry/registry.h"
#include "platform/system/program_folder.h"
#include "platform/system/write_signals.h"
#include "platform/text/text_lines.h"
#include "shell/language/component_roles.h"
#include "shell/language/language_file.h"
#include "shell/language/language_loader.h"
#include "shell/language/message_slots.h"
#include "shell/settings/settings_controller.h"
#include "shell/settings/settings_key.h"
#include "shell/settings/settings_record.h"
#include "shell/settings/settings_table.h"
#include "shell/settings_dialog/settings_dialog_controller.h"
#include "shell/settings_dialog/tmustawienia.h"
#include "support/desktop_home.h"
#include "support/settings_dialog_item.h"
#include "support/shown_main_window.h"
#include "support/tray_menu.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTabWidget>
#include <cerrno>
#include <sys/resource.h>

using shell::TMUstawienia;
using vtest::kontrolka;

namespace {

// Every value of the settings key, as text that tells types apart.
QMap<QString, QString> wartosciKlucza()
{
    // Names are put in lower case, so two snapshots match whatever case a value was written in. A
    // key that cannot be opened gives an empty map.
    QMap<QString, QString> wynik;
    platform::Registry r;
    if (!r.openKeyReadOnly(shell::settingsKey()))
        return wynik;
    for (const QString &nazwa : r.valueNames()) {
        const std::optional<platform::RegValue> v = r.value(nazwa);
        // Text and bytes go in through one arg call with two arguments. Chained calls would search
        // the text already inserted for place markers, and the random texts do contain percent
        // signs and digits: a "%4" inside one would be replaced.
        wynik.insert(nazwa.toLower(), QStringLiteral("%1:%2:%3:%4")
                                          .arg(int(v->type))
                                          .arg(v->dword)
                                          .arg(v->text, QString::fromLatin1(v->data.toHex())));
    }
    return wynik;
}

platform::Registry kluczUstawien()
{
    platform::Registry r;
    r.openKey(shell::settingsKey(), true);
    return r;
}

// The upper bound of bounded is not included, so one is added to let the full length occur. Length
// 0 occurs too, and the characters include backslash, percent, space and Polish letters, which a
// careless save could change.
QString losowyTekst(QRandomGenerator &los, int najwiecej)
{
    static const QString znaki = QStringLiteral("abcdefghijklmnoprstuwyzABCXYZ0123456789 _-./\\%ąćęłńóśźżĄŁŻ");
    QString t;
    const int dlugosc = los.bounded(najwiecej + 1);
    for (int i = 0; i < dlugosc; ++i)
        t += znaki[int(los.bounded(int(znaki.size())))];
    return t;
}

// Every setting a random value it keeps through loading, then the values the dialog's lists
// do not hold.
void zapiszLosowe(quint32 ziarno)
{
    // A fixed seed gives the same values on every run, so a failure can be repeated. The values go
    // to the registry and not to a window's settings, so the window under test has to be created
    // after this call.
    QRandomGenerator los(ziarno);
    platform::Registry r = kluczUstawien();
    for (const shell::OpisUstawienia &o : shell::opisyUstawien()) {
        for (int k = 0; k < o.ile; ++k) {
            const QString nazwa = o.nazwaWartosci(k);
            switch (o.typ()) {
            case shell::TypUstawienia::Flaga:
                r.writeBool(nazwa, los.bounded(2) == 1);
                break;
            case shell::TypUstawienia::Liczba: {
                // A row without a limit gets one here: no minimum becomes -100, and no maximum
                // becomes the lower end plus 5000. With neither, the values run from -100 to 4900.
                const qint64 od = o.min == INT_MIN ? -100 : o.min;
                const qint64 doW = o.max == INT_MAX ? od + 5000 : o.max;
                // The span is computed in 64 bits and has one added, so the maximum itself can be
                // drawn; a row from 1 to 8 draws 0 to 7 and adds 1.
                r.writeInteger(nazwa, qint32(od + qint64(los.bounded(quint32(doW - od + 1)))));
                break;
            }
            case shell::TypUstawienia::Tekst:
                // A length of 0 in the table means no limit, so 30 characters are used.
                r.writeString(nazwa, losowyTekst(los, o.dlugosc > 0 ? o.dlugosc : 30));
                break;
            }
        }
    }
    // Written after the loop, because these replace the random values that the same names received
    // in it.
    r.writeInteger("Konf_SzybkiPodgladT", 500);
    r.writeInteger("Konf_PodpowiedziReak", 1500);
    r.writeInteger("Konf_ZNC_Wielkie", 5);
    r.writeString("Konf_Slownik", "wlasny");  // no such ".dic"
    r.writeString("KonfCzcionka", "Czcionka, której nie ma");
    r.writeInteger("KonfMargMKolor", qint32(0xFF00000F));  // a system colour
    r.writeBool("Tipsy", los.bounded(2) == 1);
    r.writeBool("SoundStart", los.bounded(2) == 1);
}

// Clicks the tab of the page that holds w, as a user brings a page up; true once w shows.
bool pokazStrone(TMUstawienia *okno, QWidget *w)
{
    // Does nothing when w already shows, so it also serves controls outside the pages. The page is
    // found as the ancestor of w, since a control may sit several containers deep.
    QTabWidget *strony = okno->PageControl1;
    for (int i = 0; i < strony->count() && !w->isVisible(); ++i) {
        if (!strony->widget(i)->isAncestorOf(w))
            continue;
        QTabBar *zakladki = strony->tabBar();
        if (!vtest::click(zakladki, zakladki->tabRect(i).center()))
            return false;
    }
    // The click's effect may need events to be handled, so the answer is awaited for up to two
    // seconds. A control on none of the pages ends here with false if it is hidden.
    return QTest::qWaitFor([w] { return w->isVisible(); }, 2000);
}

// Brings up the page of the dialog's control when it does not show.
bool naWidoku(QWidget *k)
{
    // For a control of any other window the cast gives null, and the answer is then just whether
    // the control shows.
    auto *okno = qobject_cast<TMUstawienia *>(k->window());
    return k->isVisible() || (okno && pokazStrone(okno, k));
}

// A click on the dialog's button, its page brought up first.
void kliknij(QAbstractButton *k)
{
    QVERIFY(naWidoku(k));
    QVERIFY(vtest::click(k));
}

// A click on the box when it is not as wanted.
void ustaw(QAbstractButton *k, bool zaznaczony)
{
    // A real click and not setChecked, because setChecked does not send the clicked signal, and
    // code tied to that signal would not run. The state is tested first since a second click would
    // turn the box back.
    if (k->isChecked() != zaznaczony)
        kliknij(k);
}

// The text typed over what the field (a line or an editable list) holds, selected with
// Shift+Home from its end (keys with no text of their own, which the boxes' filters pass).
void wpisz(QWidget *pole, const QString &tekst)
{
    // Typing replaces the selection, but an empty text has no key to do that, so Delete clears the
    // field instead.
    QVERIFY(naWidoku(pole));
    QVERIFY(vtest::focusOn(pole));
    vtest::pressKey(pole, Qt::Key_End);
    vtest::pressKey(pole, Qt::Key_Home, Qt::ShiftModifier);
    if (tekst.isEmpty())
        vtest::pressKey(pole, Qt::Key_Delete);
    else
        vtest::typeKeys(pole, tekst);
}

// The list's row picked by keys: Home for the first, then down to it.
void wybierzWiersz(QComboBox *lista, int wiersz)
{
    // Home gives a known start whatever row was chosen before. The last check catches a list that
    // skipped a row or did not take the keys.
    QVERIFY(naWidoku(lista));
    vtest::pressKey(lista, Qt::Key_Home);
    for (int i = 0; i < wiersz; ++i)
        vtest::pressKey(lista, Qt::Key_Down);
    QCOMPARE(lista->currentIndex(), wiersz);
}

// Any one of the boxes in gdy, checked by itself, is enough to enable the controls listed with it.
struct Zaleznosc {
    QStringList gdy;
    QStringList kontrolki;
};

}  // namespace

// The tests compare up to three places: the controls of the open dialog, the window's settings in
// memory, and the values in the registry. OK carries the first to the other two, so a test that
// edits a control and expects it stored must click OK before it reads them. Failed checks in a
// lambda leave only that lambda, which is why flags such as zamkniete start as false and are
// checked outside.
class TestSettingsDialog : public QObject {
    Q_OBJECT
private slots:
    void eachMenuItemOpensItsPage_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("page");
        // Each row is a menu item and the object name of the page it must bring up. The tray's
        // item and "Vornik1" both lead to the first page.
        const char *pozycje[][2] = {
            {"Vornik1", "TabSheet1"},      {"Edytor1", "TabSheet2"},    {"Kolorowanieskadki1", "TabSheet4"},
            {"Opcjeuatwie1", "TabSheet5"}, {"Specjalne1", "TabSheet6"}, {"Pisownia1", "TabSheet7"},
            {"Skrty1", "TabSheet8"},       {"Programy1", "TabSheet10"}, {"Inne1", "TabSheet11"},
            {"Ustawienia3", "TabSheet1"}};
        for (const auto &p : pozycje)
            QTest::newRow(p[0]) << p[0] << p[1];
    }
    void eachMenuItemOpensItsPage()
    {
        QFETCH(QString, item);
        QFETCH(QString, page);
        // Declared before the window so that the tray is there when the window builds its menus.
        const vtest::WithTray tray;  // Ustawienia3 is the tray menu's
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        // The items stand where users find them: the Options menu's "Ustawienia", the tray menu.
        shell::SettingsDialogController &c = window.oknoUstawien();
        QCOMPARE(window.konfiguracja().MOpcje->actions().first(), c.Ustawienia1->menuAction());
        QVERIFY(window.MenuTry->actions().contains(c.Ustawienia3));
        auto *akcja = window.findChild<QAction *>(item);
        QVERIFY(akcja);
        // The action is searched for by name in the whole window, so this shows that it also
        // stands in one of the menus a user can open.
        QVERIFY(c.Ustawienia1->actions().contains(akcja) || akcja == c.Ustawienia3);
        QString shown1;
        QString caption;
        QVERIFY(vtest::wUstawieniach(window, qPrintable(item), [&](TMUstawienia *okno) {
            // Copied out while the dialog is open: the comparisons come after it has been freed.
            shown1 = okno->PageControl1->currentWidget()->objectName();
            caption = okno->windowTitle();
            // The window counts as busy exactly while the dialog is up; the same question is asked
            // again below, after it has closed.
            QVERIFY(window.zajete());
        }));
        QCOMPARE(shown1, page);
        QCOMPARE(caption, QString("Ustawienia..."));
        QVERIFY(!window.zajete());
        QVERIFY(!window.findChild<TMUstawienia *>());  // freed after use
    }

    // Every row's control is a control of the dialog, and the settings the dialog shows are
    // exactly these rows.
    void theTableNamesTheDialogsControls()
    {
        static const char *const kontrolki[] = {
            "CheckBox4",    "CheckBox25",   "CheckBox9",    "CheckBox18",   "ComboBox7",    "ComboBox3",
            "CheckBox17",   "CheckBox59",   "CheckBox64",   "CheckBox65",   "CheckBox66",   "CheckBox68",
            "CheckBox69",   "CheckBox8",    "CheckBox2",    "CheckBox3",    "CheckBox43",   "CheckBox16",
            "SpeedButton3", "SpeedButton4", "ComboBox6",    "ComboBox20",   "CheckBox14",   "ComboBox5",
            "SpeedButton5", "ComboBox2",    "ComboBox1",    "ComboBox4",    "ComboBox8",    "CheckBox44",
            "CheckBox45",   "CheckBox5",    "SpeedButton6", "SpeedButton7", "SpeedButton8", "SpeedButton19",
            "CheckBox10",   "CheckBox72",   "CheckBox58",   "ComboBox12",   "ComboBox15",   "CheckBox15",
            "CheckBox11",   "CheckBox7",    "CheckBox12",   "CheckBox27",   "CheckBox28",   "CheckBox29",
            "CheckBox30",   "CheckBox6",    "CheckBox32",   "CheckBox33",   "CheckBox34",   "ComboBox9",
            "CheckBox13",   "CheckBox57",   "CheckBox61",   "CheckBox24",   "CheckBox54",   "CheckBox53",
            "CheckBox52",   "CheckBox55",   "CheckBox56",   "CheckBox60",   "RadioButton5", "CheckBox51",
            "CheckBox67",   "ComboBox11",   "CheckBox21",   "CheckBox31",   "CheckBox42",   "Edit1",
            "Edit7",        "Edit2",        "Edit3",        "Edit4",        "CheckBox19",   "CheckBox35",
            "CheckBox36",   "Edit5",        "Edit6",        "ComboBox18",   "CheckBox20",   "RadioButton1",
            "ComboBox16",   "CheckBox62",   "ComboBox17",   "CheckBox48",   "CheckBox49",   "CheckBox1",
            "ComboBox19",   "CheckBox50"};
        QStringList wiersze;
        for (const shell::OpisUstawienia &o : shell::opisyUstawien())
            if (o.kontrolka) {
                // A control shows one value, so a setting that is a row of several values cannot
                // name one.
                QCOMPARE(o.ile, 1);
                wiersze << QLatin1String(o.kontrolka);
            }
        QStringList oczekiwane;
        for (const char *k : kontrolki)
            oczekiwane << QLatin1String(k);
        // Sorting removes the order from the comparison but not the repeats, so two rows that name
        // the same control make the lists differ.
        wiersze.sort();
        oczekiwane.sort();
        QCOMPARE(wiersze, oczekiwane);  // each named by one row

        vtest::ShownMainWindow shown;
        QVERIFY(vtest::wUstawieniach(shown.window(), "Vornik1", [&](TMUstawienia *okno) {
            for (const QString &k : std::as_const(wiersze))
                QVERIFY2(okno->findChildren<QWidget *>(k).size() == 1, qPrintable(k));
            // The colour buttons have their shapes.
            for (const char *b : {"SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7",
                                  "SpeedButton8", "SpeedButton19"})
                QVERIFY(okno->findChild<QWidget *>(QStringLiteral("SH") + b));
        }));
    }

    // OK with nothing changed stores every value as it was, values no list holds included.
    void anUnchangedOkKeepsEveryValue_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("1") << 1u;
        QTest::newRow("2") << 20261217u;
    }
    void anUnchangedOkKeepsEveryValue()
    {
        QFETCH(quint32, seed);
        vtest::DialogScript dialogs;
        vtest::TestEnvironment env;
        {
            TMGlowny first({});  // a configured key: no first start below
        }
        // Has to stand between the two windows: the first leaves the key configured, and the
        // second reads these values when it starts.
        zapiszLosowe(seed);
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const shell::Ustawienia &u = window.ustawienia();
        // Shows that loading kept the values no list holds. Had it replaced them, the rest of the
        // test would compare ordinary values.
        QCOMPARE(u.Konf_SzybkiPodgladT, 500);
        QCOMPARE(u.Konf_ZNC_Wielkie, 5);
        QCOMPARE(u.KonfCzcionka, QString("Czcionka, której nie ma"));
        // Saved once before the snapshot, so the comparison starts from what the program itself
        // writes, and a difference found later can come only from the dialog's OK.
        QVERIFY(window.Zapisz_Ustawienia());
        const QMap<QString, QString> przed = wartosciKlucza();
        // One name from outside the table's loop, another, and one of a setting with several
        // values: the snapshot is not empty and covers these kinds.
        QVERIFY(przed.contains("tipsy") && przed.contains("soundstart") && przed.contains("konf_pom_14"));
        bool zamkniete = false;
        QVERIFY(vtest::wUstawieniach(window, "Inne1", [&](TMUstawienia *okno) {
            // No row is current when the value is not in the list. OK must then leave the setting
            // alone; storing the row, -1, would lose the 500 loaded for the preview time.
            QCOMPARE(kontrolka<QComboBox>(okno, "ComboBox7")->currentIndex(), -1);
            QCOMPARE(kontrolka<QComboBox>(okno, "ComboBox9")->currentIndex(), -1);
            QCOMPARE(kontrolka<QComboBox>(okno, "ComboBox11")->currentIndex(), -1);
            QCOMPARE(okno->ComboBox12->currentText(), QString("Czcionka, której nie ma"));
            for (const char *r : {"RadioButton3", "RadioButton4", "RadioButton5"})
                QVERIFY(!kontrolka<QRadioButton>(okno, r)->isChecked());
            kliknij(okno->SpeedButton1);
            zamkniete = !okno->isVisible();
        }));
        QVERIFY(zamkniete);
        const QMap<QString, QString> po = wartosciKlucza();
        for (auto it = przed.cbegin(); it != przed.cend(); ++it)
            QVERIFY2(po.value(it.key()) == it.value(),
                     qPrintable(it.key() + ": " + it.value() + " became " + po.value(it.key())));
        // With every old value found again, an equal count means that OK added none either.
        QCOMPARE(po.size(), przed.size());
        QCOMPARE(dialogs->calls.size(), 0);
        window.OpcZamknijWszystkieExecute(nullptr);
    }

    // What OK stores after one control is edited.
    void okStoresTheEditedControl_data()
    {
        QTest::addColumn<QString>("control");
        // "index:n", "text:t", "check", or "font:f", the font the settings hold when the dialog
        // opens: the font list drops every typed character.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("stored");
        const QString dlugaCzcionka = QString(41, 'F');
        // The caret lists store the position of the shape: Pełny 0, Połówkowy 1, Poziomy 2,
        // Pionowy 3. The two lists share the order but not the setting, so the rows take turns
        // between them.
        QTest::newRow("caret Pełny") << "ComboBox2"
                                     << "text:Pełny"
                                     << "KonfMargKursor1"
                                     << "0";
        QTest::newRow("caret Połówkowy") << "ComboBox1"
                                         << "text:Połówkowy"
                                         << "KonfMargKursor2"
                                         << "1";
        QTest::newRow("caret Poziomy") << "ComboBox2"
                                       << "text:Poziomy"
                                       << "KonfMargKursor1"
                                       << "2";
        QTest::newRow("caret Pionowy") << "ComboBox1"
                                       << "text:Pionowy"
                                       << "KonfMargKursor2"
                                       << "3";
        QTest::newRow("code page by name") << "ComboBox3"
                                           << "text:Mac"
                                           << "Konf_Kodowanie"
                                           << "6";
        // The first two entries stand before the code pages: none is stored as -1 and the original
        // coding as 0, so the row number is not the stored number.
        QTest::newRow("save: none") << "ComboBox16"
                                    << "index:0"
                                    << "Konf_ZapiszKonwertuj"
                                    << "-1";
        QTest::newRow("save: original") << "ComboBox16"
                                        << "index:1"
                                        << "Konf_ZapiszKonwertuj"
                                        << "0";
        QTest::newRow("save: Windows-1250") << "ComboBox16"
                                            << "text:Windows-1250"
                                            << "Konf_ZapiszKonwertuj"
                                            << "3";
        QTest::newRow("read: none") << "ComboBox17"
                                    << "index:0"
                                    << "Konf_CzytajKonwertuj"
                                    << "-1";
        QTest::newRow("read: ISO 8859-2") << "ComboBox17"
                                          << "text:ISO 8859-2"
                                          << "Konf_CzytajKonwertuj"
                                          << "1";
        QTest::newRow("radio lower") << "RadioButton4"
                                     << "check"
                                     << "Konf_ZNC_Wielkie"
                                     << "2";
        QTest::newRow("radio keep") << "RadioButton5"
                                    << "check"
                                    << "Konf_ZNC_Wielkie"
                                    << "0";
        QTest::newRow("radio UNIX") << "RadioButton2"
                                    << "check"
                                    << "Konf_ZapiszDOSLinux"
                                    << "0";
        QTest::newRow("list item") << "ComboBox7"
                                   << "text:3000"
                                   << "Konf_SzybkiPodgladT"
                                   << "3000";
        QTest::newRow("digits") << "ComboBox8"
                                << "text:12"
                                << "KonfTab"
                                << "12";
        // Emptied boxes do not share one rule: the tab width returns to 8 and the copy time to
        // 360, while the margin size keeps the value it had.
        QTest::newRow("digits empty: fallback") << "ComboBox8"
                                                << "text:"
                                                << "KonfTab"
                                                << "8";
        QTest::newRow("copies empty: fallback") << "ComboBox19"
                                                << "text:"
                                                << "Konf_CzasKopia"
                                                << "360";
        // Values outside the range are pulled to its nearer end and not refused: 4294968 becomes
        // 3600, and 0 becomes 1.
        QTest::newRow("script time past its range") << "ComboBox18"
                                                    << "text:4294968"
                                                    << "Konf_CzasPrzerwij"
                                                    << "3600";
        QTest::newRow("script time 0") << "ComboBox18"
                                       << "text:0"
                                       << "Konf_CzasPrzerwij"
                                       << "1";
        QTest::newRow("margin digits: fallback") << "ComboBox6"
                                                 << "text:x"
                                                 << "KonfMargCyfr"
                                                 << "4";
        QTest::newRow("margin size: kept") << "ComboBox20"
                                           << "text:"
                                           << "KonfMargSize"
                                           << "10";
        QTest::newRow("font size: fallback") << "ComboBox15"
                                             << "text:"
                                             << "KonfCzcionkaS"
                                             << "10";
        // The stored name is cut to 40 characters. One character more is the shortest name that
        // shows the cut.
        QTest::newRow("41-character font")
            << "ComboBox12" << ("font:" + dlugaCzcionka) << "KonfCzcionka" << dlugaCzcionka.left(40);
        QTest::newRow("program path") << "Edit1"
                                      << "text:/usr/bin/"
                                      << "Konf_PathPHP"
                                      << "/usr/bin/";
        QTest::newRow("check") << "CheckBox4"
                               << "check"
                               << "Konf_NaWierzchu"
                               << "1";
    }
    void okStoresTheEditedControl()
    {
        QFETCH(QString, control);
        QFETCH(QString, edit);
        QFETCH(QString, setting);
        QFETCH(QString, stored);
        vtest::ShownMainWindow shown;
        if (edit.startsWith("font:"))
            shown.window().ustawienia().KonfCzcionka = edit.mid(5);
        QVERIFY(vtest::wUstawieniach(shown.window(), "Vornik1", [&](TMUstawienia *okno) {
            QWidget *k = kontrolka<QWidget>(okno, qPrintable(control));
            QVERIFY(k);
            // The live preview's time list is enabled with the live preview.
            if (control == "ComboBox7")
                ustaw(kontrolka<QCheckBox>(okno, "CheckBox18"), true);
            if (edit.startsWith("font:")) {
                QCOMPARE(qobject_cast<QComboBox *>(k)->currentText(), edit.mid(5));
            } else if (auto *lista = qobject_cast<QComboBox *>(k)) {
                if (edit.startsWith("index:")) {
                    // The prefix "index:" has six characters; "text:" and "font:" have five, hence
                    // the different lengths cut off.
                    wybierzWiersz(lista, edit.mid(6).toInt());
                } else if (lista->isEditable()) {
                    wpisz(lista, edit.mid(5));
                } else {
                    // A list that cannot be edited takes no typed text, so the row is looked up
                    // first and then reached with the arrow keys, as a user would.
                    const int indeks = lista->findText(edit.mid(5));
                    QVERIFY(indeks >= 0);
                    wybierzWiersz(lista, indeks);
                }
            } else if (auto *pole = qobject_cast<QLineEdit *>(k)) {
                wpisz(pole, edit.mid(5));
            } else {
                // Only check boxes and radio buttons are left here, and the cast does not check
                // that. A data row for any other kind of control needs its own branch above.
                ustaw(static_cast<QAbstractButton *>(k), true);
            }
            kliknij(okno->SpeedButton1);
            QVERIFY(!okno->isVisible());
        }));
        platform::Registry r;
        QVERIFY(r.openKeyReadOnly(shell::settingsKey()));
        const platform::RegValue v = *r.value(setting);
        // Numbers are stored as unsigned 32-bit values, so the cast back to signed is what turns
        // 0xFFFFFFFF into the "-1" expected for none.
        QCOMPARE(v.type == platform::RegType::DWord ? QString::number(qint32(v.dword)) : v.text, stored);
    }

    // A ".dic" file fills the dictionary list; the setting's name chooses its item without
    // regard to case, and OK stores the item.
    void theDictionaryListShowsTheFiles()
    {
        vtest::ShownMainWindow shown;
        // Made after the window but before the dialog, because the list is filled with the files
        // found when the dialog opens. An empty file is enough: the entry comes from its name.
        QFile slownik(platform::writePath("Data\\polski.dic"));
        QVERIFY(slownik.open(QIODevice::WriteOnly));
        slownik.close();
        QVERIFY(platform::programFileExists("Data\\polski.dic"));
        shown.window().ustawienia().Konf_Slownik = "polski";
        QVERIFY(vtest::wUstawieniach(shown.window(), "Pisownia1", [&](TMUstawienia *okno) {
            auto *lista = kontrolka<QComboBox>(okno, "ComboBox11");
            QCOMPARE(lista->count(), 1);
            // The entry is in capitals while the setting was "polski". Finding it shows the
            // comparison without case, and storing the entry changes the setting's spelling.
            QCOMPARE(lista->currentText(), QString("POLSKI"));
            kliknij(okno->SpeedButton1);
        }));
        QCOMPARE(shown.window().ustawienia().Konf_Slownik, QString("POLSKI"));
    }

    // Klikniete, box by box: each row's controls follow its boxes.
    void dependentControlsFollowTheirBoxes()
    {
        // The order matters. The first row ends with CheckBox10 checked, which leaves CheckBox18
        // and CheckBox14 enabled for their own rows further down; a box that depends on another
        // belongs after it.
        const QList<Zaleznosc> tablica = {
            {{"CheckBox10"},
             {"CheckBox72", "CheckBox17", "CheckBox18", "CheckBox14", "CheckBox40", "CheckBox41", "CheckBox46",
              "CheckBox47", "ComboBox12", "ComboBox15", "ComboBox13", "Label22", "Label23"}},
            {{"CheckBox2"},
             {"CheckBox3", "CheckBox16", "CheckBox43", "SpeedButton3", "SpeedButton4", "ComboBox6", "Label1"}},
            {{"CheckBox14"}, {"ComboBox5", "SpeedButton5"}},
            {{"CheckBox18"}, {"ComboBox7"}},
            {{"CheckBox1"}, {"CheckBox70"}},
            {{"CheckBox68"}, {"CheckBox69"}},
            {{"CheckBox65"}, {"CheckBox66"}},
            {{"CheckBox11"}, {"CheckBox7", "CheckBox61"}},
            {{"CheckBox29"}, {"CheckBox30"}},
            {{"CheckBox6"}, {"CheckBox32", "CheckBox33", "CheckBox34"}},
            {{"CheckBox6", "CheckBox57"}, {"ComboBox9", "Label18"}},
            {{"CheckBox13"}, {"ComboBox10", "CheckBox26", "Label16"}},
            {{"CheckBox55"}, {"CheckBox56"}},
        };
        vtest::ShownMainWindow shown;
        shown.window().ustawienia().Konf_Kolorowac = true;  // CheckBox18 and CheckBox14 can be clicked
        QVERIFY(vtest::wUstawieniach(shown.window(), "Vornik1", [&](TMUstawienia *okno) {
            for (const Zaleznosc &z : tablica) {
                for (const QString &pole : z.gdy) {
                    // Every box of the row is cleared first, so the one being clicked acts alone.
                    // Without this, ComboBox9 would stay enabled through CheckBox6 while
                    // CheckBox57 is tested.
                    for (const QString &inne : z.gdy)
                        ustaw(kontrolka<QCheckBox>(okno, qPrintable(inne)), false);
                    auto *box = kontrolka<QCheckBox>(okno, qPrintable(pole));
                    QVERIFY2(box->isEnabled(), qPrintable(pole));
                    // The call above brings the page up only if it had something to click, so the
                    // box may still be on a hidden page.
                    QVERIFY(pokazStrone(okno, box));
                    // The box was just cleared, so the first click checks it and the second clears
                    // it, and the controls have to follow both ways.
                    for (const bool zaznaczony : {true, false}) {
                        QVERIFY(vtest::click(box));
                        QCOMPARE(box->isChecked(), zaznaczony);
                        for (const QString &k : z.kontrolki)
                            QVERIFY2(kontrolka<QWidget>(okno, qPrintable(k))->isEnabled() == zaznaczony,
                                     qPrintable(pole + " -> " + k));
                    }
                    QVERIFY(vtest::click(box));  // on again, so the boxes it enables can be clicked
                }
            }
        }));
    }

    // Esc in a combo box closes the dialog like Cancel: nothing is taken back or saved.
    void escInAComboClosesWithoutSaving_data()
    {
        QTest::addColumn<QString>("combo");
        // One box of each kind of key filter, as each has to let Esc through to the dialog.
        QTest::newRow("digits") << "ComboBox8";
        QTest::newRow("fixed") << "ComboBox2";
        QTest::newRow("list") << "ComboBox16";
    }
    void escInAComboClosesWithoutSaving()
    {
        QFETCH(QString, combo);
        vtest::ShownMainWindow shown;
        const QMap<QString, QString> przed = wartosciKlucza();
        QVERIFY(vtest::wUstawieniach(shown.window(), "Edytor1", [&](TMUstawienia *okno) {
            // Two edits of different kinds, so that there is something a wrong save would leave
            // behind in the settings or in the key.
            ustaw(kontrolka<QCheckBox>(okno, "CheckBox4"), true);
            wpisz(kontrolka<QComboBox>(okno, "ComboBox8"), QStringLiteral("3"));
            auto *lista = kontrolka<QComboBox>(okno, qPrintable(combo));
            // Sent to the combo box and not to the dialog: a box that kept the key for itself
            // would leave the dialog open.
            vtest::pressKey(lista, Qt::Key_Escape);
            QVERIFY(!okno->isVisible());
            QCOMPARE(okno->result(), int(QDialog::Rejected));
        }));
        QVERIFY(!shown.window().ustawienia().Konf_NaWierzchu);
        QCOMPARE(shown.window().ustawienia().KonfTab, 8);
        QCOMPARE(wartosciKlucza(), przed);
    }

    // The digits boxes take digits and the editing keys, and drop every other character.
    void backspaceEditsADigitsCombo()
    {
        vtest::ShownMainWindow shown;
        QVERIFY(vtest::wUstawieniach(shown.window(), "Edytor1", [&](TMUstawienia *okno) {
            auto *lista = kontrolka<QComboBox>(okno, "ComboBox8");
            lista->setFocus();
            lista->lineEdit()->selectAll();
            vtest::typeKeys(lista, "12");
            QCOMPARE(lista->currentText(), QString("12"));
            vtest::pressKey(lista, Qt::Key_Backspace);
            QCOMPARE(lista->currentText(), QString("1"));
            // Of the five characters only the 5 is taken, so "1" becomes "15".
            vtest::typeKeys(lista, "a-x 5");
            QCOMPARE(lista->currentText(), QString("15"));
            // Left puts the caret between 1 and 5, and Delete then removes the 5. The "1" that
            // remains is what OK stores as the tab width.
            vtest::pressKey(lista, Qt::Key_Left);
            vtest::pressKey(lista, Qt::Key_Delete);
            QCOMPARE(lista->currentText(), QString("1"));
            // A fixed box drops typing and Backspace alike.
            auto *kursor = kontrolka<QComboBox>(okno, "ComboBox2");
            const QString byl = kursor->currentText();
            vtest::typeKeys(kursor, "Pi");
            vtest::pressKey(kursor, Qt::Key_Backspace);
            QCOMPARE(kursor->currentText(), byl);
            vtest::typeKeys(okno->ComboBox12, "abc");
            vtest::pressKey(okno->ComboBox12, Qt::Key_Backspace);
            // The font list also shows the name unchanged after typed letters and Backspace, so a
            // font can be chosen but not written by hand.
            QCOMPARE(okno->ComboBox12->currentText(), shown.window().ustawienia().KonfCzcionka);
            kliknij(okno->SpeedButton1);
        }));
        QCOMPARE(shown.window().ustawienia().KonfTab, 1);
    }

    // The colour buttons take the palette's pick; a cancelled palette changes nothing.
    void colourButtonsTakeThePalettesPick()
    {
        vtest::ShownMainWindow shown;
        // White is a known start, so a cancelled palette can be told from one that changed the
        // button.
        shown.window().ustawienia().KonfKolor = 0x00FFFFFF;
        QVERIFY(vtest::wUstawieniach(shown.window(), "Edytor1", [&](TMUstawienia *okno) {
            auto *przycisk = kontrolka<QPushButton>(okno, "SpeedButton6");
            // Queued before the click because the click does not return while the palette is open.
            // Without an answer waiting, the test would hang there.
            QTimer::singleShot(0, [] {
                if (QWidget *paleta = QApplication::activeModalWidget())
                    static_cast<QDialog *>(paleta)->reject();
            });
            kliknij(przycisk);
            QVERIFY(przycisk->styleSheet().contains("#ffffff"));
            QTimer::singleShot(0, &shown.window(), [&shown] {
                // The pick lands in the main window's fields, as the palette's cell click leaves it.
                shown.window().WybranyKolorTekst = "#102030";
                // The same colour in its second form, with red lowest: 0x10 red, 0x20 green, 0x30
                // blue. Both fields have to be set together, or the button and the setting could
                // show different colours.
                shown.window().WybranyKolor = 0x302010;
                static_cast<QDialog *>(QApplication::activeModalWidget())->accept();
            });
            kliknij(przycisk);
            QVERIFY(przycisk->styleSheet().contains("#102030"));
            QVERIFY(okno->findChild<QWidget *>("SHSpeedButton6")->styleSheet().contains("#102030"));
            kliknij(okno->SpeedButton1);
        }));
        QCOMPARE(shown.window().ustawienia().KonfKolor, 0x00302010);
    }

    // A save that fails leaves the dialog open after its one message. (The registry reports
    // its first failed write itself, here at the window's start.)
    void aFailedSaveKeepsTheDialogOpen()
    {
        vtest::DialogScript dialogs;
        vtest::TestEnvironment env;
        const QString blocker = env.write("plik", "not a folder");
        // A folder cannot be made below a regular file, so every write to this registry fails. It
        // is set before the window is created, so the window meets the failure from its start.
        qputenv("VORNIK_REGISTRY", (blocker + "/registry").toLocal8Bit());
        bool otwarte = false;
        {
            TMGlowny window({});
            QVERIFY(vtest::showStarted(window));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Drops the message from the window's start, so the count below covers only what the
            // dialog's OK says.
            dialogs->calls.clear();
            QVERIFY(vtest::wUstawieniach(window, "Vornik1", [&](TMUstawienia *okno) {
                ustaw(kontrolka<QCheckBox>(okno, "CheckBox4"), true);
                kliknij(okno->SpeedButton1);
                // Read inside, while the dialog still exists; once the lambda ends the dialog is
                // closed and freed.
                otwarte = okno->isVisible();
            }));
            QVERIFY(otwarte);
            QCOMPARE(dialogs->calls.size(), 1);
            QCOMPARE(dialogs->calls[0].caption, window.Komunikat(shell::SlotBlad));
            QVERIFY(window.ustawienia().Konf_NaWierzchu);  // taken back before the save
        }
        // The inner block has already destroyed the window, so nothing of it writes to the
        // restored folder. The variable belongs to the whole process, and the tests after this one
        // would otherwise inherit the broken path.
        qputenv("VORNIK_REGISTRY", env.registryFolder().toLocal8Bit());
    }

    // A save the file system refuses (no room left, here past the file-size limit) names the
    // cause, never an unknown error; the dialog stays open.
    void aRefusedSaveNamesItsCause()
    {
        vtest::DesktopHome home;
        vtest::ShownMainWindow shown;
        bool otwarte = false;
        QVERIFY(vtest::wUstawieniach(shown.window(), "Vornik1", [&](TMUstawienia *okno) {
            ustaw(kontrolka<QCheckBox>(okno, "CheckBox4"), true);
            shown.dialogs()->calls.clear();
            // By default a write past the file-size limit ends the process with a signal. With the
            // signal ignored the write fails with EFBIG instead, and that is the error the message
            // has to carry.
            platform::ignoreWriteSignals();
            rlimit przed{};
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &przed), 0);
            // Only the soft limit goes down to 1024 bytes. The hard limit stays, because a process
            // without privileges can raise the soft limit again only as far as the hard one.
            const rlimit male{1024, przed.rlim_max};
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &male), 0);
            kliknij(okno->SpeedButton1);
            // Put back straight after the click, before anything else in the process writes a
            // file. A failed check in kliknij leaves only that helper, so this line is still
            // reached.
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &przed), 0);
            otwarte = okno->isVisible();
        }));
        QVERIFY(otwarte);
        QVERIFY(!shown.dialogs()->calls.isEmpty());
        const platform::DialogCall &komunikat = shown.dialogs()->calls.last();
        QCOMPARE(komunikat.caption, shown.window().Komunikat(shell::SlotBlad));
        // The expected text is taken from the system for this error code, so the test does not
        // depend on the wording or language of the machine.
        QVERIFY2(komunikat.text.contains(qt_error_string(EFBIG)), qPrintable(komunikat.text));
        for (const platform::DialogCall &c : std::as_const(shown.dialogs()->calls))
            QVERIFY2(!c.text.contains("Unknown error"), qPrintable(c.text));
    }

    // OK writes the autostart entry, associates the checked groups, removes ours from an
    // unchecked one and writes the chosen shortcuts.
    void okSetsAutostartAssociationsAndShortcuts()
    {
        vtest::DesktopHome home;
        QVERIFY(QDir().mkpath(home.path("Desktop")));
        vtest::ShownMainWindow shown;
        platform::desktop::DesktopIntegration &pulpit = platform::desktop::desktop();
        // Makes one association beforehand, so the dialog has a checked group to show and OK has
        // one to remove.
        pulpit.associate("css", 9);
        QVERIFY(pulpit.isAssociated("css"));
        QVERIFY(!pulpit.autostartIsOn());
        QVERIFY(vtest::wUstawieniach(shown.window(), "Skrty1", [&](TMUstawienia *okno) {
            QVERIFY(kontrolka<QCheckBox>(okno, "W4")->isChecked());  // css is ours
            QVERIFY(!kontrolka<QCheckBox>(okno, "W1")->isChecked());
            QVERIFY(!kontrolka<QCheckBox>(okno, "CheckBox63")->isChecked());  // no entry: off
            QVERIFY(!kontrolka<QCheckBox>(okno, "CheckBox38")->isEnabled());
            QVERIFY(!kontrolka<QCheckBox>(okno, "CheckBox39")->isEnabled());
            // Plain clicks, because the checks above fixed the state of these two boxes: the first
            // turns on and the second turns off.
            kliknij(kontrolka<QCheckBox>(okno, "W1"));
            kliknij(kontrolka<QCheckBox>(okno, "W4"));
            kliknij(kontrolka<QCheckBox>(okno, "CheckBox22"));
            kliknij(kontrolka<QCheckBox>(okno, "CheckBox37"));
            kliknij(kontrolka<QCheckBox>(okno, "CheckBox63"));
            kliknij(okno->SpeedButton1);
            QVERIFY(!okno->isVisible());
        }));
        QVERIFY(pulpit.autostartIsOn());
        QVERIFY(QFile::exists(platform::desktop::XdgDesktop::autostartFile()));
        // One box stands for a group of extensions, so all three have to be associated after a
        // single click.
        for (const char *e : {"htm", "html", "shtml"})
            QVERIFY2(pulpit.isAssociated(e), e);
        QVERIFY(!pulpit.isAssociated("css"));
        QVERIFY(QFile::exists(home.path("Desktop/Vornik.desktop")));
        QVERIFY(QFile::exists(home.path(".local/share/applications/Vornik.desktop")));
        QCOMPARE(shown.dialogs()->calls.size(), 0);

        // Shown again: the groups and autostart read back.
        QVERIFY(vtest::wUstawieniach(shown.window(), "Skrty1", [&](TMUstawienia *okno) {
            QVERIFY(kontrolka<QCheckBox>(okno, "W1")->isChecked());
            QVERIFY(!kontrolka<QCheckBox>(okno, "W4")->isChecked());
            QVERIFY(kontrolka<QCheckBox>(okno, "CheckBox63")->isChecked());
            // The shortcut box does not read back what was written: it is clear again although the
            // file exists, so a later OK writes no shortcut unless it is checked once more.
            QVERIFY(!kontrolka<QCheckBox>(okno, "CheckBox22")->isChecked());
            ustaw(kontrolka<QCheckBox>(okno, "CheckBox63"), false);
            kliknij(okno->SpeedButton1);
        }));
        QVERIFY(!pulpit.autostartIsOn());
        QVERIFY(QFile::exists(platform::desktop::XdgDesktop::autostartFile()));  // the off entry stays
    }

    // A removal that fails ends OK with the error after the settings were saved; the dialog
    // stays open.
    void aFailedRemovalKeepsTheDialogOpen()
    {
        vtest::DesktopHome home;
        vtest::ShownMainWindow shown;
        const QString mimeapps = platform::desktop::XdgDesktop::mimeappsFile();
        bool otwarte = false;
        QVERIFY(vtest::wUstawieniach(shown.window(), "Vornik1", [&](TMUstawienia *okno) {
            // Done after the dialog has opened, so the associations were readable then and fail
            // only at OK. The file has to go first, since a folder cannot be made under a name
            // that is taken; its absence is no error here.
            QFile::remove(mimeapps);
            QVERIFY(QDir().mkpath(mimeapps));  // the associations can no longer be read
            shown.dialogs()->calls.clear();
            ustaw(kontrolka<QCheckBox>(okno, "CheckBox4"), true);
            kliknij(okno->SpeedButton1);
            otwarte = okno->isVisible();
        }));
        QVERIFY(otwarte);
        QCOMPARE(shown.dialogs()->calls.size(), 1);
        QVERIFY(shown.dialogs()->calls[0].text.startsWith("Błąd! Wystąpił błąd przy rejestracji plików!"));
        platform::Registry r;
        QVERIFY(r.openKeyReadOnly(shell::settingsKey()));
        // OK saves the settings before it touches the associations, so the edit is kept although
        // the dialog stayed open with an error.
        QCOMPARE(r.readInteger("Konf_NaWierzchu"), 1);
    }

    // Associations that cannot be read show as none, told once with the file's name; the
    // dialog opens, its association boxes disabled, and OK stores the settings and leaves the
    // associations alone.
    void unreadableAssociationsAreToldOnceAndTheDialogOpens()
    {
        vtest::DesktopHome home;
        const QString mimeapps = platform::desktop::XdgDesktop::mimeappsFile();
        // Made before the dialog opens, unlike in the test of a failed removal, so here the first
        // reading already fails.
        QVERIFY(QDir().mkpath(mimeapps));  // a folder for the file
        vtest::ShownMainWindow shown;
        shown.dialogs()->calls.clear();
        QStringList komunikaty;
        bool zamkniete = false;
        QVERIFY(vtest::wUstawieniach(shown.window(), "Vornik1", [&](TMUstawienia *okno) {
            // Copied before OK is clicked, so these are the messages of the opening alone. The
            // later count of all calls, still 1, shows that OK added none.
            for (const platform::DialogCall &c : std::as_const(shown.dialogs()->calls))
                komunikaty << c.text;
            for (const platform::desktop::AssociationGroup &g : platform::desktop::associationGroups()) {
                // Each group names its own check box, so a group added to the list is covered here
                // without a change to the test.
                auto *pole = kontrolka<QCheckBox>(okno, g.box);
                QVERIFY2(!pole->isChecked() && !pole->isEnabled(), g.box);
            }
            ustaw(kontrolka<QCheckBox>(okno, "CheckBox4"), true);
            kliknij(okno->SpeedButton1);
            zamkniete = !okno->isVisible();
        }));
        QCOMPARE(komunikaty.size(), 1);
        QVERIFY2(komunikaty[0].contains(mimeapps), qPrintable(komunikaty[0]));
        QVERIFY(zamkniete);
        QCOMPARE(shown.dialogs()->calls.size(), 1);
        platform::Registry r;
        QVERIFY(r.openKeyReadOnly(shell::settingsKey()));
        QCOMPARE(r.readInteger("Konf_NaWierzchu"), 1);
        // The folder is still in place, so OK neither replaced it nor wrote a new file over it.
        QVERIFY(QFileInfo(mimeapps).isDir());
    }

    // A call from anything but a menu item opens no dialog: the window says it could not.
    void aCallFromNoMenuItemIsTold()
    {
        vtest::DesktopHome home;
        vtest::ShownMainWindow shown;
        shown.dialogs()->calls.clear();
        // With no sender there is no page to choose. The checks after the message show that the
        // refusal also leaves nothing half done: no dialog object, no busy mark, and the
        // controller not open.
        shown.window().Ustawienia1Click(nullptr);
        QCOMPARE(shown.dialogs()->calls.size(), 1);
        QCOMPARE(shown.dialogs()->calls[0].text, shown.window().Komunikat(shell::SlotBrakPamieci));
        QVERIFY(!shown.window().findChild<TMUstawienia *>());
        QVERIFY(!shown.window().zajete());
        QVERIFY(!shown.window().oknoUstawien().otwarte());
    }

    // "Tipsy" and "SoundStart" each on its own: missing "Tipsy" is off, missing "SoundStart" on.
    void tipsAndStartSoundAreReadEachOnItsOwn()
    {
        vtest::ShownMainWindow shown;
        platform::Registry r = kluczUstawien();
        // Deleted after the window has started and just before the dialog opens, so the dialog
        // itself meets the missing values.
        r.deleteValue("Tipsy");
        r.deleteValue("SoundStart");
        QVERIFY(vtest::wUstawieniach(shown.window(), "Inne1", [&](TMUstawienia *okno) {
            QVERIFY(!kontrolka<QCheckBox>(okno, "CheckBox71")->isChecked());
            QVERIFY(kontrolka<QCheckBox>(okno, "CheckBox70")->isChecked());
            kliknij(okno->SpeedButton1);
        }));
        platform::Registry po;
        QVERIFY(po.openKeyReadOnly(shell::settingsKey()));
        // OK writes both values even though neither box was touched, so what was a default while
        // missing becomes an explicit 0 and 1.
        QCOMPARE(po.readInteger("Tipsy"), 0);
        QCOMPARE(po.readInteger("SoundStart"), 1);
        // The reverse of the first round. There tips were off and the sound on, so a box that read
        // the other's value, or only its default, would fail in this round.
        kluczUstawien().writeBool("Tipsy", true);
        kluczUstawien().writeBool("SoundStart", false);
        QVERIFY(vtest::wUstawieniach(shown.window(), "Inne1", [&](TMUstawienia *okno) {
            QVERIFY(kontrolka<QCheckBox>(okno, "CheckBox71")->isChecked());
            QVERIFY(!kontrolka<QCheckBox>(okno, "CheckBox70")->isChecked());
        }));
    }

    // The buttons are drawn flat when "Konf_PlaskieIkony" is on.
    void flatButtonsFollowTheSetting()
    {
        vtest::ShownMainWindow shown;
        for (const bool plaskie : {false, true}) {
            // Set in the live settings between openings; each opening creates a new dialog, which
            // picks the value up as it is then.
            shown.window().ustawienia().Konf_PlaskieIkony = plaskie;
            QVERIFY(vtest::wUstawieniach(shown.window(), "Vornik1", [&](TMUstawienia *okno) {
                QCOMPARE(okno->SpeedButton1->isFlat(), plaskie);
                QCOMPARE(okno->SpeedButton2->isFlat(), plaskie);
            }));
        }
    }

    // The English file has an entry for every caption of the dialog and none for what it lacks,
    // and the dialog takes it when shown.
    void theEnglishSectionIsComplete()
    {
        vtest::ShownMainWindow shown;
        QList<QByteArray> lines;
        QVERIFY(platform::readLines(platform::readPath(QStringLiteral("Data\\English.lng")), lines, 1 << 24));
        QSet<QString> wpisy;
        // The entries' names are in lower case, so every object name is lowered before it is
        // compared with them.
        for (const shell::TElement &e : shell::czytajSekcje(lines, "mustawienia"))
            wpisy.insert(e.Nazwa);
        QVERIFY(!wpisy.isEmpty());
        QStringList brak;
        QSet<QString> nazwy;
        QVERIFY(vtest::wUstawieniach(shown.window(), "Vornik1", [&](TMUstawienia *okno) {
            // The window's own name belongs to the set too, because the section has an entry for
            // the title.
            nazwy.insert(okno->objectName().toLower());
            for (const QObject *k : shell::skladnikiOkna(okno)) {
                // Lists and edit boxes show values, not captions.
                if (qobject_cast<const QComboBox *>(k) || qobject_cast<const QLineEdit *>(k))
                    continue;
                const QString nazwa = k->objectName();
                nazwy.insert(nazwa.toLower());
                // A control without a name or a caption needs no entry. The missing ones are
                // gathered, so one failure lists them all with their captions.
                if (!nazwa.isEmpty() && !shell::podpisSkladnika(k).isEmpty() && !wpisy.contains(nazwa.toLower()))
                    brak << nazwa + "=" + shell::podpisSkladnika(k);
            }
        }));
        QVERIFY2(brak.isEmpty(), qPrintable(brak.join(", ")));
        for (const QString &w : std::as_const(wpisy))
            QVERIFY2(nazwy.contains(w), qPrintable(w));

        // Written to the registry and not to the window's settings: the dialog reads the language
        // file's name when it is opened, so the next opening is in English without a restart.
        kluczUstawien().writeString("Jezyk", "Data\\English.lng");
        QVERIFY(vtest::wUstawieniach(shown.window(), "Vornik1", [&](TMUstawienia *okno) {
            QCOMPARE(okno->windowTitle(), QString("Settings..."));
            QCOMPARE(okno->SpeedButton2->text(), QString("&Cancel"));
            QCOMPARE(okno->PageControl1->tabText(2), QString("Syntax colouring"));
        }));
    }
};

VORNIK_TEST_MAIN(TestSettingsDialog)
#include "tst_settings_dialog.moc"

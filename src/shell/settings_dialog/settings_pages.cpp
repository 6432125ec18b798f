// The nine pages of the settings dialog and their controls, each under its objectName.
#include "platform/desktop/association_groups.h"
#include "platform/editor/synedit.h"
#include "shell/forms/form_builder.h"
#include "shell/settings/settings_table.h"
#include "shell/settings_dialog/control_bindings.h"
#include "shell/settings_dialog/dependent_controls.h"
#include "shell/settings_dialog/key_filters.h"
#include "shell/settings_dialog/tmustawienia.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <initializer_list>
#include <utility>

namespace shell {

namespace {

// The controls of the settings, each named by its setting (the registry value): the setting's
// row gives the objectName, the fixed items, what typing lets through and the enabling rule.
class KontrolkiUstawien {
public:
    // Keeps a reference only, so the Formularz has to outlive this object; in zbudujStrony it is
    // declared just before it.
    explicit KontrolkiUstawien(const Formularz &f) : m_f(f) {}

    QCheckBox *pole(const char *ustawienie, const QString &podpis) const
    {
        // The caller names the setting, and the objectName comes from the table row. Renaming a
        // control is therefore done in the table, not here.
        const OpisUstawienia &o = wiersz(ustawienie);
        return oznacz(m_f.pole(o.kontrolka, podpis), o);
    }
    QComboBox *lista(const char *ustawienie) const
    {
        const OpisUstawienia &o = wiersz(ustawienie);
        // These two kinds of binding get the list made by listaPisana; the others get the one made
        // by lista. The choice follows the row's binding, so a setting changes its kind of list
        // when its wiazanie changes.
        const bool pisana = o.wiazanie == RodzajWiazania::Cyfry || o.wiazanie == RodzajWiazania::Czcionka;
        QComboBox *c = pisana ? m_f.listaPisana(o.kontrolka) : m_f.lista(o.kontrolka);
        // A caret's item keeps its built-in name beside the text it shows.
        for (const QString &pozycja : pozycjeUstawienia(o))
            c->addItem(pozycja, o.wiazanie == RodzajWiazania::Kursor ? QVariant(pozycja) : QVariant());
        // The rules go on after the items are in, and the same pointer comes back for the caller
        // to place.
        return oznacz(c, o);
    }
    QLineEdit *edycja(const char *ustawienie) const
    {
        const OpisUstawienia &o = wiersz(ustawienie);
        return oznacz(m_f.edycja(o.kontrolka), o);
    }
    QPushButton *kolor(const char *ustawienie, const QString &podpis) const
    {
        const OpisUstawienia &o = wiersz(ustawienie);
        return oznacz(m_f.przyciskSzybki(o.kontrolka, podpis), o);
    }
    // The group's buttons in the row's order, with these captions.
    void radia(QGroupBox *grupa, const char *ustawienie, std::initializer_list<const char *> podpisy) const
    {
        const OpisUstawienia &o = wiersz(ustawienie);
        // Captions and buttons are paired by position, so both lists must have the same length and
        // order. The assert checks the length in debug builds only; three captions need three
        // entries in o.radia.
        Q_ASSERT(podpisy.size() == o.radia.size());
        auto podpis = podpisy.begin();
        // Each button of the group gets the row's enabling rule and typing mark, so the buttons
        // are enabled and disabled together.
        for (const PrzyciskRadia &p : o.radia)
            doGrupy(grupa, {oznacz(m_f.radio(p.przycisk, QString::fromUtf8(*podpis++)), o)});
    }

private:
    static const OpisUstawienia &wiersz(const char *ustawienie)
    {
        const OpisUstawienia *o = opisUstawienia(QLatin1String(ustawienie));
        // The name must be a row of the settings table that has a control. It is looked up as text
        // at run time, so a misspelt one is not noticed by the compiler but by this assert.
        Q_ASSERT(o && o->kontrolka);
        return *o;
    }
    template <class W>
    static W *oznacz(W *kontrolka, const OpisUstawienia &o)
    {
        // The rule is a C string and must not be null; an empty one means that the control gets no
        // rule here.
        if (*o.gdy)
            wlaczaneGdy(kontrolka, o.gdy);
        if (o.pisanie != Pisanie::Dowolne)
            oznaczPisanie(kontrolka, o.pisanie);
        // Returning the typed pointer lets the call stand directly inside dodaj, wiersz or
        // doGrupy.
        return kontrolka;
    }

    const Formularz &m_f;
};

// The settings' check boxes one under another: setting and caption.
void pola(Kolumny &s, const KontrolkiUstawien &k, std::initializer_list<std::pair<const char *, const char *>> pola)
{
    // The boxes are added in the order of the list, which makes that order the one on the page.
    for (const auto &[ustawienie, podpis] : pola)
        s.dodaj(k.pole(ustawienie, QString::fromUtf8(podpis)));
}

// A control no setting has: enabled when the box of one of these settings is checked.
template <class W>
W *zalezne(W *kontrolka, const char *ustawienia)
{
    // For controls without a row in the settings table, which KontrolkiUstawien cannot reach.
    // Several settings are joined with "|", and one checked box among them is enough.
    wlaczaneGdy(kontrolka, ustawienia);
    return kontrolka;
}

}  // namespace

// Builds the pages one block at a time, each with its own Kolumny, then the buttons below them.
// Controls that stand for a setting are made through k, which takes name and rules from the table;
// the others are made through f and get their rules by hand with zalezne and oznaczPisanie. Those
// the dialog needs later are kept in members. No signal is connected and no setting's value is
// read here.
void TMUstawienia::zbudujStrony()
{
    Formularz f;
    f.szerokoscList(8);
    const KontrolkiUstawien k(f);
    // The coloured shape beside a colour button: "SH" + the button's name.
    const auto ksztalt = [&f](const QPushButton *przycisk) {
        // The button must already have its objectName, as "SpeedButton17" gives "SHSpeedButton17".
        // The temporary byte array lives until the end of the statement, long enough for the call
        // that reads it.
        auto *sh = f.nowy<QFrame>((QStringLiteral("SH") + przycisk->objectName()).toLatin1().constData());
        // A bare frame has next to no size of its own, so without a fixed one the layout could
        // shrink it away.
        sh->setFixedSize(20, 16);
        return sh;
    };
    // Made with the dialog itself as the form's parent, unlike the controls from f.
    // SettingsDialogController sets the page Tag on this widget right after constructing the
    // dialog.
    PageControl1 = Formularz(this).nowy<QTabWidget>("PageControl1");
    PageControl1->setUsesScrollButtons(false);  // every page's tab in sight
    {
        // The order of these blocks is the page number the menu items carry, counted from 0. The
        // sheet names do not give it: they skip 3 and 9, so "TabSheet10" is page 7. Moving a block
        // means moving its entry in kStrony too.
        Kolumny s(PageControl1, "TabSheet1", "Vornik");
        pola(s, k,
             {
                 {"Konf_NaWierzchu", "Czy wyświetlać zawsze na wierzchu"},
                 {"Konf_NaSrodku", "Czy wyświetlać zawsze na środku"},
                 {"Konf_PasekStatus", "Czy wyświetlać pasek statusu"},
             });
        // The list and its unit share the row of the box. Whether the list is enabled is up to its
        // own row in the table, not to its place here.
        s.wiersz(k.pole("Konf_SzybkiPodglad", "Czy wyświetlać szybki podgląd"), k.lista("Konf_SzybkiPodgladT"),
                 f.etykieta("Label2", "ms"));
        s.wiersz(f.etykieta("Label3", "Kodowanie:"), k.lista("Konf_Kodowanie"));
        s.dodaj(k.pole("Konf_RozpoznajKod", "Rozpoznawać kodowanie "));
        // Carries on the caption of the check box above, so the two texts have to be changed and
        // translated together.
        s.dodaj(f.etykieta("Label4", "przy wczytywaniu pliku"));
        s.prawa();
        pola(s, k,
             {
                 {"Konf_Otwieranie", "Otwieraj nie zamknięte pliki"},
             });
        // No setting is named for this box, so it comes from f and is kept in a member. It stands
        // between two calls of pola only to take its place in the column.
        CheckBox63 = f.pole("CheckBox63", "Uruchamiaj przy starcie systemu");
        s.dodaj(CheckBox63);
        pola(s, k,
             {
                 {"Konf_Zamykanie", "Minimalizuj przy zamykaniu"},
                 {"Konf_XPStyle", "Użyj menu w stylu XP"},
                 {"Konf_XPStyleEx", "Gradient + Flat"},
                 {"Konf_StyleXP", "Style Windows XP"},
                 {"Konf_PlaskieIkony", "Płaskie ikony"},
                 {"Konf_Minimize", "Minimalizuj do Traya"},
             });
    }
    {
        Kolumny s(PageControl1, "TabSheet2", "Edytor");
        pola(s, k,
             {
                 {"KonfMargVis", "Czy wyświetlać lewy margines"},
                 {"KonfMargNumer", "Czy numerwać linie"},
                 {"KonfMargOdZera", "Wyświetlać zera"},
                 {"KonfMargZeraW", "Czy numerować od zera"},
             });
        // The buttons are kept in variables because each is used twice: once for its place in the
        // row and once to name its shape.
        QPushButton *tlo = k.kolor("KonfMargMKolor", "TŁO"), *litery = k.kolor("KonfMargKolor", "LITERY");
        s.wiersz(tlo, ksztalt(tlo), litery, ksztalt(litery));
        // A label has no row in the table, so its rule is repeated here by hand and has to follow
        // the one meant for the list beside it.
        s.wiersz(zalezne(f.etykieta("Label1", "Cyfr:"), "KonfMargVis"), k.lista("KonfMargCyfr"));
        s.wiersz(f.etykieta("Label5", "Wielkość:"), k.lista("KonfMargSize"));
        s.dodaj(k.pole("KonfPMargVis", "Czy wyświetlić prawy margines"));
        QPushButton *prawy = k.kolor("KonfPMargKolor", "KOLOR");
        s.wiersz(k.lista("KonfPMargSize"), prawy, ksztalt(prawy));
        s.prawa();
        s.wiersz(f.etykieta("Label6", "Insert:"), k.lista("KonfMargKursor1"));
        s.wiersz(f.etykieta("Label7", "Overwrite:"), k.lista("KonfMargKursor2"));
        s.wiersz(f.etykieta("Label8", "Odstęp między liniami:"), k.lista("KonfOdsLinie"));
        s.wiersz(f.etykieta("Label9", "Tabulator:"), k.lista("KonfTab"));
        pola(s, k,
             {
                 {"KonfPrzeciagnij", "Obsługiwać \"Przeciągnij i upuść\""},
                 {"KonfZawijacW", "Łamanie wierszy"},
                 {"KonfPasHint", "Podpowiedź na pasku przewijania"},
             });
        // std::pair deduces const char * for both halves whatever the length of the literals, so
        // the four pairs have one type and can stand in one list. Each turn makes a button and the
        // shape next to it.
        for (const auto &[ustawienie, podpis] :
             {std::pair{"KonfKolor", "KOLOR OKNA"}, std::pair{"KonfSelKolor", "KOLOR ZAZNACZENIA"},
              std::pair{"KonfSelTlo", "TŁO ZAZNACZENIA"}, std::pair{"KonfKolorAktL", "KOLOR LINII"}}) {
            QPushButton *przycisk = k.kolor(ustawienie, QString::fromUtf8(podpis));
            s.wiersz(przycisk, ksztalt(przycisk));
        }
    }
    {
        Kolumny s(PageControl1, "TabSheet4", "Kolorowanie składni");
        pola(s, k,
             {
                 {"Konf_Kolorowac", "Czy kolorować składnię"},
                 {"Konf_KolorujI", "Inteligentne kolorowanie"},
                 {"Konf_ZaznBledy", "Zaznaczać błędnie wpisane polecenia"},
             });
        // The label and the document list below depend on Konf_Kolorowac through zalezne, while
        // the two font lists take their rules from the table.
        Label22 = zalezne(f.etykieta("Label22", "Czcionka:"), "Konf_Kolorowac");
        // The member name and the objectName are set apart from each other: the latter comes from
        // the row of KonfCzcionka, so changing one leaves the other as it was.
        ComboBox12 = k.lista("KonfCzcionka");
        ComboBox15 = k.lista("KonfCzcionkaS");
        s.wiersz(Label22, ComboBox12, ComboBox15);
        Label23 = zalezne(f.etykieta("Label23", "Rodzaj dokumentu:"), "Konf_Kolorowac");
        ComboBox13 = zalezne(f.lista("ComboBox13"), "Konf_Kolorowac");
        // A list made through f gets no typing mark by itself, as oznacz adds it only to the
        // controls of settings. No items are added here either.
        oznaczPisanie(ComboBox13, Pisanie::Brak);
        s.wiersz(Label23, ComboBox13);
        // This label and its list get no enabling rule here, unlike the document list above them.
        Label25 = f.etykieta("Label25", "Atrybut:");
        ComboBox14 = f.lista("ComboBox14");
        oznaczPisanie(ComboBox14, Pisanie::Brak);
        s.wiersz(Label25, ComboBox14);
        s.prawa();
        CheckBox40 = f.pole("CheckBox40", "Pogrubiony");
        CheckBox46 = f.pole("CheckBox46", "Kursywa");
        CheckBox41 = f.pole("CheckBox41", "Podkreślony");
        CheckBox47 = f.pole("CheckBox47", "Przekreślony");
        // The order in the braces is the order on the page, which is not that of the numbers in
        // the names.
        for (QCheckBox *c : {CheckBox40, CheckBox46, CheckBox41, CheckBox47})
            s.dodaj(zalezne(c, "Konf_Kolorowac"));
        // Made through f and not k.kolor, since the colours belong to no single setting; the
        // shapes are still named after the buttons, as "SHSpeedButton18".
        SpeedButton17 = f.przyciskSzybki("SpeedButton17", "KOLOR LITER");
        SpeedButton18 = f.przyciskSzybki("SpeedButton18", "KOLOR TŁA");
        s.wiersz(SpeedButton17, ksztalt(SpeedButton17));
        s.wiersz(SpeedButton18, ksztalt(SpeedButton18));
        Label24 = f.etykieta("Label24", "Podgląd:");
        s.dodaj(Label24);
        // The sample is shown and not edited: it is read-only and also marked as taking no typing.
        // The minimum height keeps a few lines in view when the layout is short of room.
        DemoEdit = f.nowy<TSynEdit>("DemoEdit");
        DemoEdit->setReadOnly(true);
        DemoEdit->setMinimumHeight(90);
        oznaczPisanie(DemoEdit, Pisanie::Brak);
        s.dodaj(DemoEdit);
    }
    {
        Kolumny s(PageControl1, "TabSheet5", "Opcje ułatwień");
        pola(s, k,
             {
                 {"Konf_ZmianaTypuPliku", "Czy automatycznie zmieniać typ pliku"},
                 {"Konf_AutoNawiasy", "Czy zamykać automatycznie nawiasy"},
                 {"Konf_AutoNawiasyHTML", "\"Mądre\" nawiasy < i >"},
                 {"Konf_AutoCudzyslowa", "Czy zamykać automatycznie cudzysłowa"},
                 {"Konf_AutoLITD", "Czy automatycznie kontynuować <LI> i <TD>"},
                 {"Konf_UaktualniacMETA", "Czy uaktualniać META przy zapisie pliku"},
                 {"Konf_AutoAnaliza", "Czy dokonywać autoanalizy"},
                 {"Konf_AutoAnalizaGl", "Głęboka analiza"},
                 {"Konf_Srednik", "Średniki po nawiasach"},
                 {"Konf_PrzeciagnijWklej", "Wstawiaj kod HTML przy przeciąganiu"},
             });
        s.prawa();
        pola(s, k,
             {
                 {"Konf_Podpowiedzi", "Czy wyświetlać podpowiedzi"},
                 {"Konf_PodpowiedziPHP", "Podpowiedzi PHP"},
                 {"Konf_PodpowiedziJS", "Podpowiedzi JS"},
                 {"Konf_PodpowiedziHTML", "Podpowiedzi HTML"},
             });
        // Either setting keeps the label enabled: with Konf_Podpowiedzi off and Konf_PokazywacTAG
        // on it stays so, and it goes grey only when both are off.
        s.wiersz(zalezne(f.etykieta("Label18", "Reakcja:"), "Konf_Podpowiedzi|Konf_PokazywacTAG"),
                 k.lista("Konf_PodpowiedziReak"), f.etykieta("Label19", "ms"));
        pola(s, k,
             {
                 {"Konf_PokazywacTAG", "Czy wyświetlać inspektor TAGów"},
                 {"Konf_AutoZamykanie", "Czy zamykać automatycznie polecenia HTML"},
             });
        // The list, the box and their label are no settings of their own, so each is tied to
        // Konf_AutoZamykanie separately; a control added to this row needs the same call.
        ComboBox10 = zalezne(f.lista("ComboBox10"), "Konf_AutoZamykanie");
        oznaczPisanie(ComboBox10, Pisanie::Brak);
        CheckBox26 = zalezne(f.pole("CheckBox26", "ZAMYKAJ"), "Konf_AutoZamykanie");
        s.wiersz(zalezne(f.etykieta("Label16", "Polecenie:"), "Konf_AutoZamykanie"), ComboBox10, CheckBox26);
    }
    {
        Kolumny s(PageControl1, "TabSheet6", "Specjalne");
        pola(s, k,
             {
                 {"Konf_WcieciaR", "Tworzyć wcięcia"},
                 {"Konf_CSS_Komentarz", "Style i skrypty w komentarz"},
                 {"Konf_CSS_Formatuj", "Style formatowane"},
                 {"Konf_DynPod", "Pokazywać dynamicznie elementy"},
                 {"Konf_DynPodStart", "Odtwarzać automatycznie dźwięk"},
                 {"Konf_AutoENTER", "ENTER w znaczniku nie przenosi reszty"},
             });
        s.prawa();
        QGroupBox *wielkosc = f.grupa("GroupBox1", "Wielkość znaczników: ");
        // Three captions for the three buttons of the setting's row, in the row's order. Swapping
        // two captions here would change what the user reads but not which button is which.
        k.radia(wielkosc, "Konf_ZNC_Wielkie", {"Normalnie", "Wielimi literami", "Małymi literami"});
        s.dodaj(wielkosc);
        pola(s, k,
             {
                 {"Konf_KursorKoniec", "Kursor zawsze na końcu linii"},
                 {"Konf_KontNawias", "Zaznaczaj początek i koniec nawiasów"},
             });
    }
    {
        Kolumny s(PageControl1, "TabSheet7", "Pisownia");
        s.dodaj(f.etykieta("Label10", "Sprawdzanie pisowni v2.2"));
        s.wiersz(f.etykieta("Label11", "Słownik:"), k.lista("Konf_Slownik"));
        pola(s, k,
             {
                 {"Konf_AutoKorekta", "Czy dokonywać autokorekty pisowni"},
                 {"Konf_UsunPodwojneSpc", "Czy usuwać podwójne spacje"},
                 {"Konf_IgnorujWyrazyW", "Ignoruj wyrazy pisane wielkimi literami"},
             });
    }
    {
        Kolumny s(PageControl1, "TabSheet8", "Skróty");
        // These four are made through f and have no enabling rule, so nothing in this method ties
        // them to a setting.
        CheckBox22 = f.pole("CheckBox22", "Utwórz skrót na pulpicie");
        CheckBox37 = f.pole("CheckBox37", "Utwórz skrót na pasku zadań");
        CheckBox38 = f.pole("CheckBox38", "Utwórz skrót w ulubionych");
        CheckBox39 = f.pole("CheckBox39", "Utwórz skrót w \"Wyślij do...\"");
        for (QCheckBox *c : {CheckBox22, CheckBox37, CheckBox38, CheckBox39})
            s.dodaj(c);
        s.prawa();
        QGroupBox *pliki = f.grupa("GroupBox2", " Obsługiwane pliki: ");
        // The boxes come from the list of association groups: a group added there appears here by
        // itself, with g.box as the name of its box and its caption read as UTF-8.
        for (const platform::desktop::AssociationGroup &g : platform::desktop::associationGroups())
            doGrupy(pliki, {f.pole(g.box, QString::fromUtf8(g.caption))});
        s.dodaj(pliki);
    }
    {
        Kolumny s(PageControl1, "TabSheet10", "Programy");
        // The numbers of the edits do not follow the rows, PERL being Edit7. Those of the buttons
        // do: 9 to 12 stand for PHP, PERL, APACHE and MYSQL, the order of ProgramSerwera from 0 to
        // 3.
        Edit1 = k.edycja("Konf_PathPHP");
        Edit7 = k.edycja("Konf_PathPERL");
        Edit2 = k.edycja("Konf_PathAPACHE");
        Edit3 = k.edycja("Konf_PathMYSQL");
        SpeedButton9 = f.przyciskSzybki("SpeedButton9", "...");
        SpeedButton10 = f.przyciskSzybki("SpeedButton10", "...");
        SpeedButton11 = f.przyciskSzybki("SpeedButton11", "...");
        SpeedButton12 = f.przyciskSzybki("SpeedButton12", "...");
        s.wiersz(f.etykieta("Label12", "PHP:"), Edit1, SpeedButton9);
        s.wiersz(f.etykieta("Label13", "PERL:"), Edit7, SpeedButton10);
        s.wiersz(f.etykieta("Label14", "APACHE:"), Edit2, SpeedButton11);
        s.wiersz(f.etykieta("Label15", "MYSQL:"), Edit3, SpeedButton12);
        SpeedButton13 = f.przyciskSzybki("SpeedButton13", "Autolokalizacja");
        SpeedButton14 = f.przyciskSzybki("SpeedButton14", "Wyszukaj narzędzia");
        s.wiersz(SpeedButton13, SpeedButton14);
        Edit4 = k.edycja("Konf_WywolaniePodglad");
        s.wiersz(f.etykieta("Label17", "Wywołanie podglądu:"), Edit4);
        // This line and the next explain the placeholders of the edit above. They are plain label
        // text and have to be kept in step with what the command accepts.
        s.dodaj(f.etykieta("Label20", "*) %s - nazwa ze ścieżką"));
        s.dodaj(f.etykieta("Label21", "%p - nazwa bez ścieżki"));
        s.prawa();
        QGroupBox *php = f.grupa("GroupBox3", "Po analizie PHP:");
        // The names are lookup keys and must match the table letter for letter. The first is spelt
        // "PoAnalize" and its neighbours "PoAnalizie", so evening them out here alone would make
        // the lookup fail.
        doGrupy(php, {k.pole("Konf_PoAnalizeIE", "Uruchomić podgląd (IE)"),
                      k.pole("Konf_PoAnalizieWew", "Uruchom podgląd w wewn."),
                      k.pole("Konf_PoAnalizieCookie", "Pokaż podgląd cookies")});
        s.dodaj(php);
        // The pairs go by position: Edit5 with SpeedButton15 and Edit6 with SpeedButton16, both
        // under the one label.
        Edit5 = k.edycja("Konf_Wlasne1Path");
        Edit6 = k.edycja("Konf_Wlasne2Path");
        SpeedButton15 = f.przyciskSzybki("SpeedButton15", "...");
        SpeedButton16 = f.przyciskSzybki("SpeedButton16", "...");
        s.dodaj(f.etykieta("Label26", "Własne:"));
        s.wiersz(Edit5, SpeedButton15);
        s.wiersz(Edit6, SpeedButton16);
        s.wiersz(f.etykieta("Label27", "Przerwij:"), k.lista("Konf_CzasPrzerwij"));
        s.dodaj(k.pole("Konf_PokazDodatki", "Wyświetlać menu DODATKI"));
    }
    {
        Kolumny s(PageControl1, "TabSheet11", "Inne");
        QGroupBox *zapis = f.grupa("GroupBox4", " Zapisywanie: ");
        // The two buttons enter the group before the row with the conversion list, which puts them
        // above it.
        k.radia(zapis, "Konf_ZapiszDOSLinux", {"Zapisuj pliki typu Dos/Windows", "Zapisuj pliki typu UNIX"});
        wierszGrupy(zapis, {f.etykieta("Label28", "Konwertuj polskie znaki do:"), k.lista("Konf_ZapiszKonwertuj")});
        s.dodaj(zapis);
        // Added to the page and not to a group, so it stands between the two group boxes.
        s.dodaj(k.pole("Konf_MaleLitery", "Nazwy plików małymi literami"));
        QGroupBox *odczyt = f.grupa("GroupBox5", " Odczytywanie: ");
        wierszGrupy(odczyt, {f.etykieta("Label29", "Konwertuj polskie znaki do:"), k.lista("Konf_CzytajKonwertuj")});
        s.dodaj(odczyt);
        QGroupBox *kopie = f.grupa("GroupBox6", "Kopie zapasowe: ");
        wierszGrupy(kopie, {f.etykieta("Label30", "Częstotliwośc tworzenia:"), k.lista("Konf_CzasKopia")});
        s.dodaj(kopie);
        s.prawa();
        pola(s, k,
             {
                 {"Konf_ZapamietajWDok", "Zapamiętuj otwarte pliki na pasku zadań"},
                 {"Konf_JednoUruchom", "Zezwalaj na tylko jedno uruchomienie"},
                 {"Konf_Wizytowka", "Pokazuj wizytówkę początkową"},
                 {"Konf_NoweWersje", "Sprawdzaj, czy są nowe wersje programu"},
             });
        // Only this box follows Konf_Wizytowka; the one after it gets no rule and stays available
        // when the splash setting is off.
        CheckBox70 = zalezne(f.pole("CheckBox70", "Uruchom logo muzyczne przy starcie"), "Konf_Wizytowka");
        CheckBox71 = f.pole("CheckBox71", "Nie pokazuj okienko z tipsami");
        s.dodaj(CheckBox70);
        s.dodaj(CheckBox71);
    }
    // Made outside the page blocks and placed below the tabs, so the same two buttons serve all
    // pages. The "&" gives them Alt+O and Alt+A.
    SpeedButton1 = f.przyciskSzybki("SpeedButton1", " &OK");
    SpeedButton2 = f.przyciskSzybki("SpeedButton2", "&Anuluj");
    // Constructed with the dialog as parent, the layout becomes the dialog's own and takes charge
    // of the widgets added to it.
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(PageControl1);
    auto *przyciski = new QHBoxLayout;
    // The stretch takes up the free width and pushes both buttons to the end of the row.
    przyciski->addStretch(1);
    przyciski->addWidget(SpeedButton1);
    przyciski->addWidget(SpeedButton2);
    // The row was created without a parent; this call gives it to the outer layout, which then
    // owns it and brings its buttons into the dialog.
    uklad->addLayout(przyciski);
}

}  // namespace shell

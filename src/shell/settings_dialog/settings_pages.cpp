// The nine pages of the settings dialog and their controls, each under its objectName.
#include "platform/desktop/association_groups.h"
#include "platform/editor/synedit.h"
#include "shell/forms/form_builder.h"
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

void TMUstawienia::zbudujStrony()
{
    Formularz f;
    f.szerokoscList(8);
    // The coloured shape beside a colour button: "SH" + the button's name.
    const auto ksztalt = [&f](const char *nazwa) {
        auto *k = f.nowy<QFrame>(nazwa);
        k->setFixedSize(20, 16);
        return k;
    };
    PageControl1 = Formularz(this).nowy<QTabWidget>("PageControl1");
    PageControl1->setUsesScrollButtons(false);  // every page's tab in sight
    {
        Kolumny s(PageControl1, "TabSheet1", "Vornik");
        s.pola({
            {"CheckBox4", "Czy wyświetlać zawsze na wierzchu"},
            {"CheckBox25", "Czy wyświetlać zawsze na środku"},
            {"CheckBox9", "Czy wyświetlać pasek statusu"},
        });
        s.wiersz(f.pole("CheckBox18", "Czy wyświetlać szybki podgląd"), f.lista("ComboBox7"),
                 f.etykieta("Label2", "ms"));
        s.wiersz(f.etykieta("Label3", "Kodowanie:"), f.lista("ComboBox3"));
        s.dodaj(f.pole("CheckBox17", "Rozpoznawać kodowanie "));
        s.dodaj(f.etykieta("Label4", "przy wczytywaniu pliku"));
        s.prawa();
        s.pola({
            {"CheckBox59", "Otwieraj nie zamknięte pliki"},
            {"CheckBox63", "Uruchamiaj przy starcie systemu"},
            {"CheckBox64", "Minimalizuj przy zamykaniu"},
            {"CheckBox65", "Użyj menu w stylu XP"},
            {"CheckBox66", "Gradient + Flat"},
            {"CheckBox68", "Style Windows XP"},
            {"CheckBox69", "Płaskie ikony"},
            {"CheckBox8", "Minimalizuj do Traya"},
        });
    }
    {
        Kolumny s(PageControl1, "TabSheet2", "Edytor");
        s.pola({
            {"CheckBox2", "Czy wyświetlać lewy margines"},
            {"CheckBox3", "Czy numerwać linie"},
            {"CheckBox43", "Wyświetlać zera"},
            {"CheckBox16", "Czy numerować od zera"},
        });
        s.wiersz(f.przyciskSzybki("SpeedButton3", "TŁO"), ksztalt("SHSpeedButton3"),
                 f.przyciskSzybki("SpeedButton4", "LITERY"), ksztalt("SHSpeedButton4"));
        s.wiersz(f.etykieta("Label1", "Cyfr:"), f.listaPisana("ComboBox6"));
        s.wiersz(f.etykieta("Label5", "Wielkość:"), f.listaPisana("ComboBox20"));
        s.dodaj(f.pole("CheckBox14", "Czy wyświetlić prawy margines"));
        s.wiersz(f.listaPisana("ComboBox5"), f.przyciskSzybki("SpeedButton5", "KOLOR"), ksztalt("SHSpeedButton5"));
        s.prawa();
        s.wiersz(f.etykieta("Label6", "Insert:"), f.lista("ComboBox2"));
        s.wiersz(f.etykieta("Label7", "Overwrite:"), f.lista("ComboBox1"));
        s.wiersz(f.etykieta("Label8", "Odstęp między liniami:"), f.listaPisana("ComboBox4"));
        s.wiersz(f.etykieta("Label9", "Tabulator:"), f.listaPisana("ComboBox8"));
        s.pola({
            {"CheckBox44", "Obsługiwać \"Przeciągnij i upuść\""},
            {"CheckBox45", "Łamanie wierszy"},
            {"CheckBox5", "Podpowiedź na pasku przewijania"},
        });
        s.wiersz(f.przyciskSzybki("SpeedButton6", "KOLOR OKNA"), ksztalt("SHSpeedButton6"));
        s.wiersz(f.przyciskSzybki("SpeedButton7", "KOLOR ZAZNACZENIA"), ksztalt("SHSpeedButton7"));
        s.wiersz(f.przyciskSzybki("SpeedButton8", "TŁO ZAZNACZENIA"), ksztalt("SHSpeedButton8"));
        s.wiersz(f.przyciskSzybki("SpeedButton19", "KOLOR LINII"), ksztalt("SHSpeedButton19"));
    }
    {
        Kolumny s(PageControl1, "TabSheet4", "Kolorowanie składni");
        s.pola({
            {"CheckBox10", "Czy kolorować składnię"},
            {"CheckBox72", "Inteligentne kolorowanie"},
            {"CheckBox58", "Zaznaczać błędnie wpisane polecenia"},
        });
        Label22 = f.etykieta("Label22", "Czcionka:");
        ComboBox12 = f.listaPisana("ComboBox12");
        ComboBox15 = f.listaPisana("ComboBox15");
        s.wiersz(Label22, ComboBox12, ComboBox15);
        Label23 = f.etykieta("Label23", "Rodzaj dokumentu:");
        ComboBox13 = f.lista("ComboBox13");
        s.wiersz(Label23, ComboBox13);
        Label25 = f.etykieta("Label25", "Atrybut:");
        ComboBox14 = f.lista("ComboBox14");
        s.wiersz(Label25, ComboBox14);
        s.prawa();
        CheckBox40 = f.pole("CheckBox40", "Pogrubiony");
        CheckBox46 = f.pole("CheckBox46", "Kursywa");
        CheckBox41 = f.pole("CheckBox41", "Podkreślony");
        CheckBox47 = f.pole("CheckBox47", "Przekreślony");
        for (QCheckBox *c : {CheckBox40, CheckBox46, CheckBox41, CheckBox47})
            s.dodaj(c);
        SpeedButton17 = f.przyciskSzybki("SpeedButton17", "KOLOR LITER");
        SpeedButton18 = f.przyciskSzybki("SpeedButton18", "KOLOR TŁA");
        s.wiersz(SpeedButton17, ksztalt("SHSpeedButton17"));
        s.wiersz(SpeedButton18, ksztalt("SHSpeedButton18"));
        Label24 = f.etykieta("Label24", "Podgląd:");
        s.dodaj(Label24);
        DemoEdit = f.nowy<TSynEdit>("DemoEdit");
        DemoEdit->setReadOnly(true);
        DemoEdit->setMinimumHeight(90);
        s.dodaj(DemoEdit);
    }
    {
        Kolumny s(PageControl1, "TabSheet5", "Opcje ułatwień");
        s.pola({
            {"CheckBox15", "Czy automatycznie zmieniać typ pliku"},
            {"CheckBox11", "Czy zamykać automatycznie nawiasy"},
            {"CheckBox7", "\"Mądre\" nawiasy < i >"},
            {"CheckBox12", "Czy zamykać automatycznie cudzysłowa"},
            {"CheckBox27", "Czy automatycznie kontynuować <LI> i <TD>"},
            {"CheckBox28", "Czy uaktualniać META przy zapisie pliku"},
            {"CheckBox29", "Czy dokonywać autoanalizy"},
            {"CheckBox30", "Głęboka analiza"},
            {"CheckBox61", "Średniki po nawiasach"},
            {"CheckBox24", "Wstawiaj kod HTML przy przeciąganiu"},
        });
        s.prawa();
        s.pola({
            {"CheckBox6", "Czy wyświetlać podpowiedzi"},
            {"CheckBox32", "Podpowiedzi PHP"},
            {"CheckBox33", "Podpowiedzi JS"},
            {"CheckBox34", "Podpowiedzi HTML"},
        });
        s.wiersz(f.etykieta("Label18", "Reakcja:"), f.lista("ComboBox9"), f.etykieta("Label19", "ms"));
        s.pola({
            {"CheckBox57", "Czy wyświetlać inspektor TAGów"},
            {"CheckBox13", "Czy zamykać automatycznie polecenia HTML"},
        });
        ComboBox10 = f.lista("ComboBox10");
        CheckBox26 = f.pole("CheckBox26", "ZAMYKAJ");
        s.wiersz(f.etykieta("Label16", "Polecenie:"), ComboBox10, CheckBox26);
    }
    {
        Kolumny s(PageControl1, "TabSheet6", "Specjalne");
        s.pola({
            {"CheckBox54", "Tworzyć wcięcia"},
            {"CheckBox53", "Style i skrypty w komentarz"},
            {"CheckBox52", "Style formatowane"},
            {"CheckBox55", "Pokazywać dynamicznie elementy"},
            {"CheckBox56", "Odtwarzać automatycznie dźwięk"},
            {"CheckBox60", "ENTER w znaczniku nie przenosi reszty"},
        });
        s.prawa();
        QGroupBox *wielkosc = f.grupa("GroupBox1", "Wielkość znaczników: ");
        doGrupy(wielkosc, {f.radio("RadioButton5", "Normalnie"), f.radio("RadioButton3", "Wielimi literami"),
                           f.radio("RadioButton4", "Małymi literami")});
        s.dodaj(wielkosc);
        s.pola({
            {"CheckBox51", "Kursor zawsze na końcu linii"},
            {"CheckBox67", "Zaznaczaj początek i koniec nawiasów"},
        });
    }
    {
        Kolumny s(PageControl1, "TabSheet7", "Pisownia");
        s.dodaj(f.etykieta("Label10", "Sprawdzanie pisowni v2.2"));
        s.wiersz(f.etykieta("Label11", "Słownik:"), f.lista("ComboBox11"));
        s.pola({
            {"CheckBox21", "Czy dokonywać autokorekty pisowni"},
            {"CheckBox31", "Czy usuwać podwójne spacje"},
            {"CheckBox42", "Ignoruj wyrazy pisane wielkimi literami"},
        });
    }
    {
        Kolumny s(PageControl1, "TabSheet8", "Skróty");
        s.pola({
            {"CheckBox22", "Utwórz skrót na pulpicie"},
            {"CheckBox37", "Utwórz skrót na pasku zadań"},
            {"CheckBox38", "Utwórz skrót w ulubionych"},
            {"CheckBox39", "Utwórz skrót w \"Wyślij do...\""},
        });
        s.prawa();
        QGroupBox *pliki = f.grupa("GroupBox2", " Obsługiwane pliki: ");
        for (const platform::desktop::AssociationGroup &g : platform::desktop::associationGroups())
            doGrupy(pliki, {f.pole(g.box, QString::fromUtf8(g.caption))});
        s.dodaj(pliki);
    }
    {
        Kolumny s(PageControl1, "TabSheet10", "Programy");
        Edit1 = f.edycja("Edit1");
        Edit7 = f.edycja("Edit7");
        Edit2 = f.edycja("Edit2");
        Edit3 = f.edycja("Edit3");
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
        Edit4 = f.edycja("Edit4");
        s.wiersz(f.etykieta("Label17", "Wywołanie podglądu:"), Edit4);
        s.dodaj(f.etykieta("Label20", "*) %s - nazwa ze ścieżką"));
        s.dodaj(f.etykieta("Label21", "%p - nazwa bez ścieżki"));
        s.prawa();
        QGroupBox *php = f.grupa("GroupBox3", "Po analizie PHP:");
        doGrupy(php, {f.pole("CheckBox19", "Uruchomić podgląd (IE)"), f.pole("CheckBox35", "Uruchom podgląd w wewn."),
                      f.pole("CheckBox36", "Pokaż podgląd cookies")});
        s.dodaj(php);
        Edit5 = f.edycja("Edit5");
        Edit6 = f.edycja("Edit6");
        SpeedButton15 = f.przyciskSzybki("SpeedButton15", "...");
        SpeedButton16 = f.przyciskSzybki("SpeedButton16", "...");
        s.dodaj(f.etykieta("Label26", "Własne:"));
        s.wiersz(Edit5, SpeedButton15);
        s.wiersz(Edit6, SpeedButton16);
        s.wiersz(f.etykieta("Label27", "Przerwij:"), f.listaPisana("ComboBox18"));
        s.dodaj(f.pole("CheckBox20", "Wyświetlać menu DODATKI"));
    }
    {
        Kolumny s(PageControl1, "TabSheet11", "Inne");
        QGroupBox *zapis = f.grupa("GroupBox4", " Zapisywanie: ");
        doGrupy(zapis, {f.radio("RadioButton1", "Zapisuj pliki typu Dos/Windows"),
                        f.radio("RadioButton2", "Zapisuj pliki typu UNIX")});
        wierszGrupy(zapis, {f.etykieta("Label28", "Konwertuj polskie znaki do:"), f.lista("ComboBox16")});
        s.dodaj(zapis);
        s.dodaj(f.pole("CheckBox62", "Nazwy plików małymi literami"));
        QGroupBox *odczyt = f.grupa("GroupBox5", " Odczytywanie: ");
        wierszGrupy(odczyt, {f.etykieta("Label29", "Konwertuj polskie znaki do:"), f.lista("ComboBox17")});
        s.dodaj(odczyt);
        QGroupBox *kopie = f.grupa("GroupBox6", "Kopie zapasowe: ");
        wierszGrupy(kopie, {f.etykieta("Label30", "Częstotliwośc tworzenia:"), f.listaPisana("ComboBox19")});
        s.dodaj(kopie);
        s.prawa();
        s.pola({
            {"CheckBox48", "Zapamiętuj otwarte pliki na pasku zadań"},
            {"CheckBox49", "Zezwalaj na tylko jedno uruchomienie"},
            {"CheckBox1", "Pokazuj wizytówkę początkową"},
            {"CheckBox50", "Sprawdzaj, czy są nowe wersje programu"},
            {"CheckBox70", "Uruchom logo muzyczne przy starcie"},
            {"CheckBox71", "Nie pokazuj okienko z tipsami"},
        });
    }
    SpeedButton1 = f.przyciskSzybki("SpeedButton1", " &OK");
    SpeedButton2 = f.przyciskSzybki("SpeedButton2", "&Anuluj");
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(PageControl1);
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(SpeedButton1);
    przyciski->addWidget(SpeedButton2);
    uklad->addLayout(przyciski);
}

}  // namespace shell

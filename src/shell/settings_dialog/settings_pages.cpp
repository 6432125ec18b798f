// The nine pages of the settings dialog and their controls, each under its objectName.
#include "platform/desktop/association_groups.h"
#include "platform/editor/synedit.h"
#include "shell/language/component_roles.h"
#include "shell/main_window/named_widget.h"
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

QCheckBox *pole(const char *nazwa, const char *podpis)
{
    return nazwany(new QCheckBox(QString::fromUtf8(podpis)), nazwa);
}

QRadioButton *radio(const char *nazwa, const char *podpis)
{
    return nazwany(new QRadioButton(QString::fromUtf8(podpis)), nazwa);
}

QLabel *etykieta(const char *nazwa, const char *podpis)
{
    auto *l = nazwany(new QLabel(QString::fromUtf8(podpis)), nazwa);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// editable: a box one types into (digits, fonts); otherwise a list to choose from.
QComboBox *lista(const char *nazwa, bool edytowalna = false)
{
    auto *c = nazwany(new QComboBox, nazwa);
    c->setEditable(edytowalna);
    if (edytowalna)
        c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(8);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

QLineEdit *edycja(const char *nazwa) { return nazwany(new QLineEdit, nazwa); }

// A speed button.
QPushButton *przycisk(const char *nazwa, const char *podpis)
{
    auto *b = nazwany(new QPushButton(QString::fromUtf8(podpis)), nazwa);
    b->setAutoDefault(false);
    ustawKodKlasy(b, 'S');
    return b;
}

// The coloured shape beside a colour button: "SH" + the button's name.
QFrame *ksztalt(const char *przycisk)
{
    auto *f = new QFrame;
    f->setObjectName(QStringLiteral("SH") + QLatin1String(przycisk));
    f->setFixedSize(20, 16);
    return f;
}

QGroupBox *grupa(const char *nazwa, const char *podpis)
{
    auto *g = nazwany(new QGroupBox(QString::fromUtf8(podpis)), nazwa);
    new QVBoxLayout(g);
    return g;
}

// A page in two columns of rows.
class Strona {
public:
    Strona(QTabWidget *zakladki, const char *nazwa, const char *podpis) : m_strona(new QWidget)
    {
        m_strona->setObjectName(QLatin1String(nazwa));
        auto *uklad = new QHBoxLayout(m_strona);
        for (QVBoxLayout *&k : m_kolumny) {
            k = new QVBoxLayout;
            uklad->addLayout(k, 1);
        }
        zakladki->addTab(m_strona, QString::fromUtf8(podpis));
    }
    ~Strona()
    {
        for (QVBoxLayout *k : m_kolumny)
            k->addStretch(1);
    }
    Strona(const Strona &) = delete;
    Strona &operator=(const Strona &) = delete;

    template <class... W>
    void wiersz(W *...w)
    {
        auto *r = new QHBoxLayout;
        (r->addWidget(w), ...);
        r->addStretch(1);
        m_kolumny[m_kolumna]->addLayout(r);
    }
    void dodaj(QWidget *w) { m_kolumny[m_kolumna]->addWidget(w); }
    // Check boxes one under another: object name and caption.
    void pola(std::initializer_list<std::pair<const char *, const char *>> pola)
    {
        for (const auto &[nazwa, podpis] : pola)
            dodaj(pole(nazwa, podpis));
    }
    void prawa() { m_kolumna = 1; }

private:
    QWidget *m_strona;
    QVBoxLayout *m_kolumny[2] = {};
    int m_kolumna = 0;
};

void doGrupy(QGroupBox *g, std::initializer_list<QWidget *> w)
{
    for (QWidget *k : w)
        g->layout()->addWidget(k);
}

QHBoxLayout *wierszGrupy(QGroupBox *g)
{
    auto *r = new QHBoxLayout;
    static_cast<QVBoxLayout *>(g->layout())->addLayout(r);
    return r;
}

}  // namespace

void TMUstawienia::zbudujStrony()
{
    PageControl1 = nazwany(new QTabWidget(this), "PageControl1");
    PageControl1->setUsesScrollButtons(false);  // every page's tab in sight
    {
        Strona s(PageControl1, "TabSheet1", "Vornik");
        s.pola({
            {"CheckBox4", "Czy wyświetlać zawsze na wierzchu"},
            {"CheckBox25", "Czy wyświetlać zawsze na środku"},
            {"CheckBox9", "Czy wyświetlać pasek statusu"},
        });
        s.wiersz(pole("CheckBox18", "Czy wyświetlać szybki podgląd"), lista("ComboBox7"), etykieta("Label2", "ms"));
        s.wiersz(etykieta("Label3", "Kodowanie:"), lista("ComboBox3"));
        s.dodaj(pole("CheckBox17", "Rozpoznawać kodowanie "));
        s.dodaj(etykieta("Label4", "przy wczytywaniu pliku"));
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
        Strona s(PageControl1, "TabSheet2", "Edytor");
        s.pola({
            {"CheckBox2", "Czy wyświetlać lewy margines"},
            {"CheckBox3", "Czy numerwać linie"},
            {"CheckBox43", "Wyświetlać zera"},
            {"CheckBox16", "Czy numerować od zera"},
        });
        s.wiersz(przycisk("SpeedButton3", "TŁO"), ksztalt("SpeedButton3"), przycisk("SpeedButton4", "LITERY"),
                 ksztalt("SpeedButton4"));
        s.wiersz(etykieta("Label1", "Cyfr:"), lista("ComboBox6", true));
        s.wiersz(etykieta("Label5", "Wielkość:"), lista("ComboBox20", true));
        s.dodaj(pole("CheckBox14", "Czy wyświetlić prawy margines"));
        s.wiersz(lista("ComboBox5", true), przycisk("SpeedButton5", "KOLOR"), ksztalt("SpeedButton5"));
        s.prawa();
        s.wiersz(etykieta("Label6", "Insert:"), lista("ComboBox2"));
        s.wiersz(etykieta("Label7", "Overwrite:"), lista("ComboBox1"));
        s.wiersz(etykieta("Label8", "Odstęp między liniami:"), lista("ComboBox4", true));
        s.wiersz(etykieta("Label9", "Tabulator:"), lista("ComboBox8", true));
        s.pola({
            {"CheckBox44", "Obsługiwać \"Przeciągnij i upuść\""},
            {"CheckBox45", "Łamanie wierszy"},
            {"CheckBox5", "Podpowiedź na pasku przewijania"},
        });
        s.wiersz(przycisk("SpeedButton6", "KOLOR OKNA"), ksztalt("SpeedButton6"));
        s.wiersz(przycisk("SpeedButton7", "KOLOR ZAZNACZENIA"), ksztalt("SpeedButton7"));
        s.wiersz(przycisk("SpeedButton8", "TŁO ZAZNACZENIA"), ksztalt("SpeedButton8"));
        s.wiersz(przycisk("SpeedButton19", "KOLOR LINII"), ksztalt("SpeedButton19"));
    }
    {
        Strona s(PageControl1, "TabSheet4", "Kolorowanie składni");
        s.pola({
            {"CheckBox10", "Czy kolorować składnię"},
            {"CheckBox72", "Inteligentne kolorowanie"},
            {"CheckBox58", "Zaznaczać błędnie wpisane polecenia"},
        });
        Label22 = etykieta("Label22", "Czcionka:");
        ComboBox12 = lista("ComboBox12", true);
        ComboBox15 = lista("ComboBox15", true);
        s.wiersz(Label22, ComboBox12, ComboBox15);
        Label23 = etykieta("Label23", "Rodzaj dokumentu:");
        ComboBox13 = lista("ComboBox13");
        s.wiersz(Label23, ComboBox13);
        Label25 = etykieta("Label25", "Atrybut:");
        ComboBox14 = lista("ComboBox14");
        s.wiersz(Label25, ComboBox14);
        s.prawa();
        CheckBox40 = pole("CheckBox40", "Pogrubiony");
        CheckBox46 = pole("CheckBox46", "Kursywa");
        CheckBox41 = pole("CheckBox41", "Podkreślony");
        CheckBox47 = pole("CheckBox47", "Przekreślony");
        for (QCheckBox *c : {CheckBox40, CheckBox46, CheckBox41, CheckBox47})
            s.dodaj(c);
        SpeedButton17 = przycisk("SpeedButton17", "KOLOR LITER");
        SpeedButton18 = przycisk("SpeedButton18", "KOLOR TŁA");
        s.wiersz(SpeedButton17, ksztalt("SpeedButton17"));
        s.wiersz(SpeedButton18, ksztalt("SpeedButton18"));
        Label24 = etykieta("Label24", "Podgląd:");
        s.dodaj(Label24);
        DemoEdit = nazwany(new TSynEdit, "DemoEdit");
        DemoEdit->setReadOnly(true);
        DemoEdit->setMinimumHeight(90);
        s.dodaj(DemoEdit);
    }
    {
        Strona s(PageControl1, "TabSheet5", "Opcje ułatwień");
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
        s.wiersz(etykieta("Label18", "Reakcja:"), lista("ComboBox9"), etykieta("Label19", "ms"));
        s.pola({
            {"CheckBox57", "Czy wyświetlać inspektor TAGów"},
            {"CheckBox13", "Czy zamykać automatycznie polecenia HTML"},
        });
        ComboBox10 = lista("ComboBox10");
        CheckBox26 = pole("CheckBox26", "ZAMYKAJ");
        s.wiersz(etykieta("Label16", "Polecenie:"), ComboBox10, CheckBox26);
    }
    {
        Strona s(PageControl1, "TabSheet6", "Specjalne");
        s.pola({
            {"CheckBox54", "Tworzyć wcięcia"},
            {"CheckBox53", "Style i skrypty w komentarz"},
            {"CheckBox52", "Style formatowane"},
            {"CheckBox55", "Pokazywać dynamicznie elementy"},
            {"CheckBox56", "Odtwarzać automatycznie dźwięk"},
            {"CheckBox60", "ENTER w znaczniku nie przenosi reszty"},
        });
        s.prawa();
        QGroupBox *wielkosc = grupa("GroupBox1", "Wielkość znaczników: ");
        doGrupy(wielkosc, {radio("RadioButton5", "Normalnie"), radio("RadioButton3", "Wielimi literami"),
                           radio("RadioButton4", "Małymi literami")});
        s.dodaj(wielkosc);
        s.pola({
            {"CheckBox51", "Kursor zawsze na końcu linii"},
            {"CheckBox67", "Zaznaczaj początek i koniec nawiasów"},
        });
    }
    {
        Strona s(PageControl1, "TabSheet7", "Pisownia");
        s.dodaj(etykieta("Label10", "Sprawdzanie pisowni v2.2"));
        s.wiersz(etykieta("Label11", "Słownik:"), lista("ComboBox11"));
        s.pola({
            {"CheckBox21", "Czy dokonywać autokorekty pisowni"},
            {"CheckBox31", "Czy usuwać podwójne spacje"},
            {"CheckBox42", "Ignoruj wyrazy pisane wielkimi literami"},
        });
    }
    {
        Strona s(PageControl1, "TabSheet8", "Skróty");
        s.pola({
            {"CheckBox22", "Utwórz skrót na pulpicie"},
            {"CheckBox37", "Utwórz skrót na pasku zadań"},
            {"CheckBox38", "Utwórz skrót w ulubionych"},
            {"CheckBox39", "Utwórz skrót w \"Wyślij do...\""},
        });
        s.prawa();
        QGroupBox *pliki = grupa("GroupBox2", " Obsługiwane pliki: ");
        for (const platform::desktop::AssociationGroup &g : platform::desktop::associationGroups())
            doGrupy(pliki, {pole(g.box, g.caption)});
        s.dodaj(pliki);
    }
    {
        Strona s(PageControl1, "TabSheet10", "Programy");
        Edit1 = edycja("Edit1");
        Edit7 = edycja("Edit7");
        Edit2 = edycja("Edit2");
        Edit3 = edycja("Edit3");
        SpeedButton9 = przycisk("SpeedButton9", "...");
        SpeedButton10 = przycisk("SpeedButton10", "...");
        SpeedButton11 = przycisk("SpeedButton11", "...");
        SpeedButton12 = przycisk("SpeedButton12", "...");
        s.wiersz(etykieta("Label12", "PHP:"), Edit1, SpeedButton9);
        s.wiersz(etykieta("Label13", "PERL:"), Edit7, SpeedButton10);
        s.wiersz(etykieta("Label14", "APACHE:"), Edit2, SpeedButton11);
        s.wiersz(etykieta("Label15", "MYSQL:"), Edit3, SpeedButton12);
        SpeedButton13 = przycisk("SpeedButton13", "Autolokalizacja");
        SpeedButton14 = przycisk("SpeedButton14", "Wyszukaj narzędzia");
        s.wiersz(SpeedButton13, SpeedButton14);
        Edit4 = edycja("Edit4");
        s.wiersz(etykieta("Label17", "Wywołanie podglądu:"), Edit4);
        s.dodaj(etykieta("Label20", "*) %s - nazwa ze ścieżką"));
        s.dodaj(etykieta("Label21", "%p - nazwa bez ścieżki"));
        s.prawa();
        QGroupBox *php = grupa("GroupBox3", "Po analizie PHP:");
        doGrupy(php, {pole("CheckBox19", "Uruchomić podgląd (IE)"), pole("CheckBox35", "Uruchom podgląd w wewn."),
                      pole("CheckBox36", "Pokaż podgląd cookies")});
        s.dodaj(php);
        Edit5 = edycja("Edit5");
        Edit6 = edycja("Edit6");
        SpeedButton15 = przycisk("SpeedButton15", "...");
        SpeedButton16 = przycisk("SpeedButton16", "...");
        s.dodaj(etykieta("Label26", "Własne:"));
        s.wiersz(Edit5, SpeedButton15);
        s.wiersz(Edit6, SpeedButton16);
        s.wiersz(etykieta("Label27", "Przerwij:"), lista("ComboBox18", true));
        s.dodaj(pole("CheckBox20", "Wyświetlać menu DODATKI"));
    }
    {
        Strona s(PageControl1, "TabSheet11", "Inne");
        QGroupBox *zapis = grupa("GroupBox4", " Zapisywanie: ");
        doGrupy(zapis, {radio("RadioButton1", "Zapisuj pliki typu Dos/Windows"),
                        radio("RadioButton2", "Zapisuj pliki typu UNIX")});
        QHBoxLayout *r = wierszGrupy(zapis);
        r->addWidget(etykieta("Label28", "Konwertuj polskie znaki do:"));
        r->addWidget(lista("ComboBox16"));
        s.dodaj(zapis);
        s.dodaj(pole("CheckBox62", "Nazwy plików małymi literami"));
        QGroupBox *odczyt = grupa("GroupBox5", " Odczytywanie: ");
        r = wierszGrupy(odczyt);
        r->addWidget(etykieta("Label29", "Konwertuj polskie znaki do:"));
        r->addWidget(lista("ComboBox17"));
        s.dodaj(odczyt);
        QGroupBox *kopie = grupa("GroupBox6", "Kopie zapasowe: ");
        r = wierszGrupy(kopie);
        r->addWidget(etykieta("Label30", "Częstotliwośc tworzenia:"));
        r->addWidget(lista("ComboBox19", true));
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
    SpeedButton1 = przycisk("SpeedButton1", " &OK");
    SpeedButton2 = przycisk("SpeedButton2", "&Anuluj");
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(PageControl1);
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(SpeedButton1);
    przyciski->addWidget(SpeedButton2);
    uklad->addLayout(przyciski);
}

}  // namespace shell

/*
 * Lays out the wizard that writes PHP code for opening, locking and closing a file, and inserts
 * that code on OK. The widgets hold the whole state: opcje() copies them into an OpcjePliku, from
 * which galazBledu decides whether a failure branch is wanted and obslugaPliku makes the text. The
 * order of the mode buttons is tied to that code, because a button's position becomes the index of
 * its fopen mode.
 */
#include "authoring/php_dialogs/tfphppliki.h"

#include "authoring/php_dialogs/browse_path.h"
#include "shell/forms/form_builder.h"
#include "shell/services/dialog_filter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TFPHPPliki::TFPHPPliki(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("FPHPPliki"), QString::fromUtf8("Kreator obsługi pliku"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent)
{
    const shell::Formularz f = formularz();
    Edit1 = f.enterEsc(f.edycja("Edit1", 300));
    SpeedButton4 = f.narzedzie("SpeedButton4", QStringLiteral("..."));
    Edit4 = f.enterEsc(f.edycja("Edit4", 100));
    // The same name that zmiennaPliku uses when the field is left empty.
    Edit4->setText(QStringLiteral("$plik"));

    QGroupBox *tryb = f.grupa("GroupBox1", QStringLiteral(" Tryb otwarcia: "), false);
    // t creates its widgets inside the group box, where the radio buttons share a parent and so
    // exclude one another.
    const shell::Formularz t = f.w(tryb);
    // From here the buttons follow the mode order r, w, a, r+, w+, a+.
    RadioButton1 = f.enterEsc(t.radio("RadioButton1", QStringLiteral("Tylko do odczytu")));
    RadioButton2 = f.enterEsc(t.radio("RadioButton2", QStringLiteral("Tylko do zapisu")));
    RadioButton3 = f.enterEsc(t.radio("RadioButton3", QStringLiteral("Do dopisu")));
    RadioButton4 = f.enterEsc(t.radio("RadioButton4", QStringLiteral("Odczyt i zapis")));
    RadioButton5 = f.enterEsc(t.radio("RadioButton5", QStringLiteral("Odczyt i zapis (tworzy plik)")));
    RadioButton6 = f.enterEsc(t.radio("RadioButton6", QStringLiteral("Odczyt i zapis (tworzy plik, ")));
    RadioButton1->setChecked(true);
    // This label continues the text of RadioButton6, whose bracket is left open, so the two belong
    // directly under each other.
    QLabel *dalej = t.etykieta("Label5", QStringLiteral("zaczyna od końca)"));
    CheckBox1 = f.enterEsc(t.pole("CheckBox1", QStringLiteral("Tryb binarny")));
    auto *siatkaTrybu = new QGridLayout(tryb);
    int r = 0;
    // r++ numbers the rows in list order: RadioButton6 lands in row 5, its continuation in row 6
    // and CheckBox1 in row 7.
    for (QWidget *w : std::initializer_list<QWidget *>{RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                                                       RadioButton5, RadioButton6, dalej, CheckBox1})
        siatkaTrybu->addWidget(w, r++, 0);

    QGroupBox *parametry = f.grupa("GroupBox2", QStringLiteral("  Parametry: "), false);
    const shell::Formularz p = f.w(parametry);
    CheckBox2 = f.enterEsc(p.pole("CheckBox2", QStringLiteral("Blokuj plik")));
    CheckBox3 = f.enterEsc(p.pole("CheckBox3", QStringLiteral("Zamknij w warunek")));
    CheckBox4 = f.enterEsc(p.pole("CheckBox4", QStringLiteral("Ukryj błędy")));
    // Matches the default of ukryjBledy, so the generated file calls start with @ until the user
    // clears the box.
    CheckBox4->setChecked(true);
    Edit2 = p.edycja("Edit2", 300);
    Edit3 = p.edycja("Edit3", 100);
    CheckBox5 = f.enterEsc(p.pole("CheckBox5", QStringLiteral("Zatrzymać?")));
    auto *siatkaParametrow = new QGridLayout(parametry);
    siatkaParametrow->addWidget(CheckBox2, 0, 0, 1, 2);
    siatkaParametrow->addWidget(CheckBox3, 1, 0, 1, 2);
    siatkaParametrow->addWidget(CheckBox4, 2, 0, 1, 2);
    shell::paryEtykiet(siatkaParametrow,
                       {{p.etykieta("Label3", QStringLiteral("Komunikat błędu:"), Edit2), Edit2},
                        {p.etykieta("Label4", QStringLiteral("Funkcja błędu:"), Edit3), Edit3}},
                       2, 3);
    // The check boxes above take rows 0 to 2, and row 5 leaves 3 and 4 for the two pairs of label
    // and field.
    siatkaParametrow->addWidget(CheckBox5, 5, 0, 1, 2);
    for (QWidget *w : std::initializer_list<QWidget *>{Edit2, Edit3})
        f.enterEsc(w);

    auto *siatka = new QGridLayout;
    shell::paryEtykiet(siatka, {{f.etykieta("Label1", QStringLiteral("Ścież&ka:"), Edit1), Edit1},
                                {f.etykieta("Label2", QStringLiteral("Zmienna plikowa:"), Edit4), Edit4}});
    siatka->addWidget(SpeedButton4, 0, 2);
    auto *grupy = new QHBoxLayout;
    grupy->addWidget(tryb);
    grupy->addWidget(parametry);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addLayout(grupy);
    uklad->addLayout(wierszPrzyciskow());
    // Only the height comes from the size hint, which is complete once the groups and the button
    // row are in the layout.
    resize(520, sizeHint().height());

    connect(SpeedButton4, &QToolButton::clicked, this, &TFPHPPliki::SpeedButton4Click);
}

void TFPHPPliki::SpeedButton4Click()
{
    // The filter is fixed here, unlike in the include dialog, which keeps it in a property.
    authoring::wybierzSciezke(this, kontekst(), shell::filtrQt(QStringLiteral("Wszystkie pliki|*.*")), Edit1);
}

authoring::OpcjePliku TFPHPPliki::opcje() const
{
    // The texts are copied as typed. Defaults and replaced characters are left to zmiennaPliku and
    // funkcjaBledu, so the fields on screen are not altered.
    authoring::OpcjePliku o;
    o.sciezka = Edit1->text();
    o.zmienna = Edit4->text();
    o.komunikat = Edit2->text();
    o.funkcja = Edit3->text();
    // The position in this array becomes o.tryb and later the index into kTryby, so RadioButton4
    // at index 3 gives "r+". Reordering one of the two lists without the other would open files in
    // the wrong mode.
    const QRadioButton *radia[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6};
    // At most one button is checked; with none, tryb stays at its default 0, read only.
    for (int i = 0; i < 6; ++i)
        if (radia[i]->isChecked())
            o.tryb = i;
    o.binarny = CheckBox1->isChecked();
    o.blokuj = CheckBox2->isChecked();
    o.warunek = CheckBox3->isChecked();
    o.ukryjBledy = CheckBox4->isChecked();
    o.zatrzymaj = CheckBox5->isChecked();
    return o;
}

void TFPHPPliki::zatwierdz()
{
    // The options are read before CheckBox3 is ticked, so o.warunek may still be false below. The
    // inserted code has its condition anyway, because obslugaPliku turns it on whenever galazBledu
    // is true.
    const authoring::OpcjePliku o = opcje();
    // Ticking the box brings the dialog in line with the code: a message alone, with the box
    // clear, already produces an if with an else.
    if (authoring::galazBledu(o))
        CheckBox3->setChecked(true);
    wstawKod(authoring::obslugaPliku(o));
    accept();
}

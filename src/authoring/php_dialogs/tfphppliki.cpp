#include "authoring/php_dialogs/tfphppliki.h"

#include "authoring/php_dialogs/browse_path.h"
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

namespace {

QLabel *etykieta(QWidget *parent, const char *nazwa, const char *podpis, QWidget *pole)
{
    auto *l = new QLabel(QString::fromUtf8(podpis), parent);
    l->setObjectName(QLatin1String(nazwa));
    l->setBuddy(pole);
    return l;
}

}  // namespace

TFPHPPliki::TFPHPPliki(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("FPHPPliki"), QString::fromUtf8("Kreator obsługi pliku"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent)
{
    Edit1 = authoring::poleTekstu(this, "Edit1", 300);
    SpeedButton4 = authoring::przyciskSzybki(this, "SpeedButton4", QStringLiteral("..."), kontekst.plaskie);
    Edit4 = authoring::poleTekstu(this, "Edit4", 100);
    Edit4->setText(QStringLiteral("$plik"));

    auto *tryb = new QGroupBox(QStringLiteral(" Tryb otwarcia: "), this);
    tryb->setObjectName(QStringLiteral("GroupBox1"));
    const char *const tryby[] = {"Tylko do odczytu",
                                 "Tylko do zapisu",
                                 "Do dopisu",
                                 "Odczyt i zapis",
                                 "Odczyt i zapis (tworzy plik)",
                                 "Odczyt i zapis (tworzy plik, "};
    QRadioButton **radia[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4, &RadioButton5, &RadioButton6};
    auto *siatkaTrybu = new QGridLayout(tryb);
    for (int i = 0; i < 6; ++i) {
        auto *r = new QRadioButton(QString::fromUtf8(tryby[i]), tryb);
        r->setObjectName(QStringLiteral("RadioButton") + QString::number(i + 1));
        *radia[i] = r;
        siatkaTrybu->addWidget(r, i, 0);
        enterEsc(r);
    }
    RadioButton1->setChecked(true);
    auto *dalej = new QLabel(QString::fromUtf8("zaczyna od końca)"), tryb);
    dalej->setObjectName(QStringLiteral("Label5"));
    siatkaTrybu->addWidget(dalej, 6, 0);
    auto nowyWybor = [this](QWidget *rodzic, const char *nazwa, const char *podpis) {
        auto *c = new QCheckBox(QString::fromUtf8(podpis), rodzic);
        c->setObjectName(QLatin1String(nazwa));
        enterEsc(c);
        return c;
    };
    CheckBox1 = nowyWybor(tryb, "CheckBox1", "Tryb binarny");
    siatkaTrybu->addWidget(CheckBox1, 7, 0);

    auto *parametry = new QGroupBox(QStringLiteral("  Parametry: "), this);
    parametry->setObjectName(QStringLiteral("GroupBox2"));
    CheckBox2 = nowyWybor(parametry, "CheckBox2", "Blokuj plik");
    CheckBox3 = nowyWybor(parametry, "CheckBox3", "Zamknij w warunek");
    CheckBox4 = nowyWybor(parametry, "CheckBox4", "Ukryj błędy");
    CheckBox4->setChecked(true);
    Edit2 = authoring::poleTekstu(parametry, "Edit2", 300);
    Edit3 = authoring::poleTekstu(parametry, "Edit3", 100);
    CheckBox5 = nowyWybor(parametry, "CheckBox5", "Zatrzymać?");
    auto *siatkaParametrow = new QGridLayout(parametry);
    siatkaParametrow->addWidget(CheckBox2, 0, 0, 1, 2);
    siatkaParametrow->addWidget(CheckBox3, 1, 0, 1, 2);
    siatkaParametrow->addWidget(CheckBox4, 2, 0, 1, 2);
    siatkaParametrow->addWidget(etykieta(parametry, "Label3", "Komunikat błędu:", Edit2), 3, 0);
    siatkaParametrow->addWidget(Edit2, 3, 1);
    siatkaParametrow->addWidget(etykieta(parametry, "Label4", "Funkcja błędu:", Edit3), 4, 0);
    siatkaParametrow->addWidget(Edit3, 4, 1);
    siatkaParametrow->addWidget(CheckBox5, 5, 0, 1, 2);
    for (QWidget *w : std::initializer_list<QWidget *>{Edit1, Edit2, Edit3, Edit4})
        enterEsc(w);

    auto *siatka = new QGridLayout;
    siatka->addWidget(etykieta(this, "Label1", "Ścież&ka:", Edit1), 0, 0);
    siatka->addWidget(Edit1, 0, 1);
    siatka->addWidget(SpeedButton4, 0, 2);
    siatka->addWidget(etykieta(this, "Label2", "Zmienna plikowa:", Edit4), 1, 0);
    siatka->addWidget(Edit4, 1, 1);
    auto *grupy = new QHBoxLayout;
    grupy->addWidget(tryb);
    grupy->addWidget(parametry);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addLayout(grupy);
    uklad->addLayout(wierszPrzyciskow());
    resize(520, sizeHint().height());

    connect(SpeedButton4, &QToolButton::clicked, this, &TFPHPPliki::SpeedButton4Click);
}

void TFPHPPliki::SpeedButton4Click()
{
    authoring::wybierzSciezke(this, kontekst(), shell::filtrQt(QStringLiteral("Wszystkie pliki|*.*")), Edit1);
}

authoring::OpcjePliku TFPHPPliki::opcje() const
{
    authoring::OpcjePliku o;
    o.sciezka = Edit1->text();
    o.zmienna = Edit4->text();
    o.komunikat = Edit2->text();
    o.funkcja = Edit3->text();
    const QRadioButton *radia[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6};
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
    const authoring::OpcjePliku o = opcje();
    if (authoring::galazBledu(o))
        CheckBox3->setChecked(true);
    wstawKod(authoring::obslugaPliku(o));
    accept();
}

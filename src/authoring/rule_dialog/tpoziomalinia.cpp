/*
 * Lets the user set the look of a horizontal rule and inserts the tag for it. The constructor
 * builds the fields and their layout; opis later reads them into a plain structure, which
 * zatwierdz hands to znacznikLinii before inserting the result and closing. The colour is the one
 * value kept outside an input field: Shape1Click stores it in m_kolor and marks it as chosen
 * through the Tag property.
 */
#include "authoring/rule_dialog/tpoziomalinia.h"

#include "authoring/dialogs/style_group.h"
#include "shell/forms/form_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

TPoziomaLinia::TPoziomaLinia(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("PoziomaLinia"), QStringLiteral("Pozioma linia"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent)
{
    const shell::Formularz f = formularz();
    QGroupBox *atrybuty = f.grupa("GroupBox1", QStringLiteral(" Atrybuty: "), false);
    const shell::Formularz a = f.w(atrybuty);
    QStringList procenty;
    for (int p = 100; p >= 10; p -= 10)
        procenty << QString::number(p) + QLatin1Char('%');
    ComboBox1 = a.listaPisana("ComboBox1", procenty);
    // Index 0 is 100%, so a width is written unless the user clears the field.
    ComboBox1->setCurrentIndex(0);
    ComboBox2 = a.listaPisana("ComboBox2", {QStringLiteral("LEFT"), QStringLiteral("CENTER"), QStringLiteral("RIGHT")});
    ComboBox3 = a.listaLiczb("ComboBox3", 1, 10);
    // The measures take digits and "%" only.
    for (QComboBox *c : {ComboBox1, ComboBox3})
        shell::tylkoWzor(c->lineEdit(), QStringLiteral("[0-9%]*"));
    Shape1 = a.nowy<QToolButton>("Shape1");
    Shape1->setAutoRaise(true);
    Shape1->setFixedSize(40, 20);
    Shape1->setProperty("Tag", 0);
    Shape1->setStyleSheet(QStringLiteral("border: 1px solid gray"));
    CheckBox1 = a.pole("CheckBox1", QStringLiteral("&Nie pokazuj cienia"));
    // The callback turns the style field into a full rule: "height: 2px" becomes "hr {height:
    // 2px}", and an empty field stays empty. It reads Style through this, so it must not run
    // before the assignment here is done.
    Style = f.nowy<authoring::GrupaStylu>("GroupBox2", this->kontekst(), QStringLiteral("hr"), 5, [this] {
        const QString styl = Style->Edit8->text();
        return styl.isEmpty() ? QString() : QStringLiteral("hr {") + styl + QLatin1Char('}');
    });
    for (QComboBox *c : {ComboBox1, ComboBox2, ComboBox3}) {
        // In an editable combo box the inner line edit receives the keys, so both it and the box
        // are registered.
        f.enterEsc(c);
        f.enterEsc(c->lineEdit());
    }

    auto *siatka = new QGridLayout(atrybuty);
    const int n = shell::paryEtykiet(siatka,
                                     {{a.etykieta("Label1", QStringLiteral("&Szerokość:"), ComboBox1), ComboBox1},
                                      {a.etykieta("Label2", QStringLiteral("&Wyrównanie:"), ComboBox2), ComboBox2},
                                      {a.etykieta("Label3", QStringLiteral("&Grubość:"), ComboBox3), ComboBox3},
                                      {a.etykieta("Label4", QStringLiteral("Kolor:"), Shape1), Shape1}});
    // The check box takes row n, below the label pairs, and spans both columns.
    siatka->addWidget(CheckBox1, n, 0, 1, 2);
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(atrybuty);
    uklad->addWidget(Style);
    uklad->addLayout(wierszPrzyciskow());
    resize(380, sizeHint().height());

    connect(Shape1, &QToolButton::clicked, this, &TPoziomaLinia::Shape1Click);
}

void TPoziomaLinia::Shape1Click()
{
    // The palette is an optional callback. With none set, or with an empty answer, the colour
    // picked earlier stays in force.
    const QString kolor = kontekst().paleta ? kontekst().paleta() : QString();
    if (kolor.isEmpty())
        return;
    m_kolor = kolor.toUpper();
    Shape1->setProperty("Tag", 1);
    Shape1->setStyleSheet(QStringLiteral("border: 1px solid gray; background: ") + m_kolor);
}

authoring::OpisLinii TPoziomaLinia::opis() const
{
    authoring::OpisLinii o;
    o.width = ComboBox1->currentText();
    o.align = ComboBox2->currentText();
    o.size = ComboBox3->currentText();
    o.style = Style->Edit8->text();
    o.klasa = Style->Edit9->text();
    o.id = Style->Edit10->text();
    o.noshade = CheckBox1->isChecked();
    // Tag decides whether a colour counts; until it is 1 the color attribute stays empty and is
    // not written.
    if (Shape1->property("Tag").toInt() == 1)
        o.color = m_kolor;
    return o;
}

void TPoziomaLinia::zatwierdz()
{
    wstaw(authoring::znacznikLinii(opis(), kontekst().sufiks));
    accept();
}

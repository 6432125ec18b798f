#include "authoring/rule_dialog/tpoziomalinia.h"

#include "authoring/dialogs/style_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An editable combo taking digits and "%" only.
QComboBox *miara(QWidget *parent, const char *nazwa)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(nazwa));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9%]*")), c->lineEdit()));
    return c;
}

}  // namespace

TPoziomaLinia::TPoziomaLinia(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("PoziomaLinia"), QStringLiteral("Pozioma linia"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent)
{
    ComboBox1 = miara(this, "ComboBox1");
    for (int p = 100; p >= 10; p -= 10)
        ComboBox1->addItem(QString::number(p) + QLatin1Char('%'));
    ComboBox1->setCurrentIndex(0);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2->addItems({QStringLiteral("LEFT"), QStringLiteral("CENTER"), QStringLiteral("RIGHT")});
    ComboBox2->setEditText(QString());
    ComboBox3 = miara(this, "ComboBox3");
    for (int i = 1; i <= 10; ++i)
        ComboBox3->addItem(QString::number(i));
    ComboBox3->setEditText(QString());
    Shape1 = new QToolButton(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setAutoRaise(true);
    Shape1->setFixedSize(40, 20);
    Shape1->setProperty("Tag", 0);
    Shape1->setStyleSheet(QStringLiteral("border: 1px solid gray"));
    CheckBox1 = new QCheckBox(QStringLiteral("&Nie pokazuj cienia"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Style = new authoring::GrupaStylu(this->kontekst(), QStringLiteral("hr"), 5, this, [this] {
        const QString styl = Style->Edit8->text();
        return styl.isEmpty() ? QString() : QStringLiteral("hr {") + styl + QLatin1Char('}');
    });
    for (QComboBox *c : {ComboBox1, ComboBox2, ComboBox3}) {
        enterEsc(c);
        enterEsc(c->lineEdit());
    }

    auto *atrybuty = new QGroupBox(QStringLiteral(" Atrybuty: "), this);
    atrybuty->setObjectName(QStringLiteral("GroupBox1"));
    auto *siatka = new QGridLayout(atrybuty);
    const struct {
        const char *podpis;
        QWidget *pole;
    } wiersze[] = {
        {"&Szerokość:", ComboBox1}, {"&Wyrównanie:", ComboBox2}, {"&Grubość:", ComboBox3}, {"Kolor:", Shape1}};
    int n = 0;
    for (const auto &w : wiersze) {
        auto *l = new QLabel(QString::fromUtf8(w.podpis), atrybuty);
        l->setObjectName(QStringLiteral("Label") + QString::number(n + 1));
        l->setBuddy(w.pole);
        siatka->addWidget(l, n, 0);
        siatka->addWidget(w.pole, n, 1);
        ++n;
    }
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
    if (Shape1->property("Tag").toInt() == 1)
        o.color = m_kolor;
    return o;
}

void TPoziomaLinia::zatwierdz()
{
    wstaw(authoring::znacznikLinii(opis(), kontekst().sufiks));
    accept();
}

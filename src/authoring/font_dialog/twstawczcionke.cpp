/*
 * Shows the font dialog and turns its fields into markup. The constructor creates the fields, lays
 * them out and connects the colour button and the base-font box. On OK, zatwierdz() has opis()
 * gather the field values, passes them to czesciCzcionki() and either wraps the selection or
 * inserts one tag. The chosen colour is kept in two places that must change together: m_kolor
 * holds the value, and the button's bold font marks that there is one.
 */
#include "authoring/font_dialog/twstawczcionke.h"

#include "authoring/dialogs/style_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int DlugoscWielkosci = 3;

// The order matters: the first six boxes fill OpisCzcionki::wewnatrz by index, and the seventh is
// read separately as the base-font switch.
const struct {
    const char *nazwa;
    const char *podpis;
} kPola[] = {{"CheckBox1", "Pogru&bienie"},
             {"CheckBox2", "Podkreśle&nie"},
             {"CheckBox3", "Pochylen&ie"},
             {"CheckBox4", "P&rzekreślenie"},
             {"CheckBox5", "Indeks &górny"},
             {"CheckBox6", "Index &dolny"},
             {"CheckBox7", "&Ustaw jako czcionkę bazową"}};

}  // namespace

TWstawCzcionka::TWstawCzcionka(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("WstawCzcionka"), QStringLiteral("Czcionka"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent)
{
    const shell::Formularz f = formularz();
    ListBox1 = f.enterEsc(f.nowy<QListWidget>("ListBox1"));
    // The empty row stands for no face: opis() takes a name only from rows above 0, so this row
    // and a missing choice (-1) both leave the attribute out.
    ListBox1->addItem(QString());
    for (const QString &rodzina : QFontDatabase::families()) {
        auto *wiersz = new QListWidgetItem(rodzina, ListBox1);
        QFont wyglad(rodzina);
        wiersz->setFont(wyglad);
        // Each family is drawn in its own font, so the row height is measured per font. "Wg" has a
        // capital and a descender, and 2 pixels are added.
        wiersz->setSizeHint(QSize(0, QFontMetrics(wyglad).boundingRect(QStringLiteral("Wg")).height() + 2));
    }
    QStringList wielkosci{QString(), QStringLiteral("+1"), QStringLiteral("-1")};
    for (int i = 1; i <= 6; ++i)
        wielkosci << QString::number(i);
    ComboBox1 = f.enterEsc(f.listaPisana("ComboBox1", wielkosci));
    shell::tylkoCyfry(ComboBox1, DlugoscWielkosci);
    f.enterEsc(ComboBox1->lineEdit());
    ComboBox1->setCurrentIndex(0);
    BitBtn1 = f.przycisk("BitBtn1", QStringLiteral("&KOLOR"));
    BitBtn1->setFlat(true);
    for (int i = 0; i < 7; ++i)
        CheckBox[i] = f.enterEsc(f.pole(kPola[i].nazwa, QString::fromUtf8(kPola[i].podpis)));
    Style = f.nowy<authoring::GrupaStylu>("GroupBox2", this->kontekst(), QStringLiteral("font"), 3, nullptr);

    QLabel *etykieta1 = f.etykieta("Label1", QStringLiteral("Wybierz &czcionkę:"), ListBox1);
    QLabel *etykieta2 = f.etykieta("Label2", QStringLiteral("&Wielkość:"), ComboBox1);
    auto *prawa = new QGridLayout;
    prawa->addWidget(etykieta2, 0, 0);
    prawa->addWidget(ComboBox1, 0, 1);
    prawa->addWidget(BitBtn1, 1, 0, 1, 2);
    for (int i = 0; i < 7; ++i)
        prawa->addWidget(CheckBox[i], 2 + i, 0, 1, 2);
    // The boxes fill rows 2 to 8, so the stretch in row 9 takes the spare height and keeps them
    // together at the top.
    prawa->setRowStretch(9, 1);
    auto *gora = new QGridLayout;
    gora->addWidget(etykieta1, 0, 0);
    gora->addWidget(ListBox1, 1, 0);
    gora->addLayout(prawa, 1, 1);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(gora, 1);
    uklad->addWidget(Style);
    uklad->addLayout(wierszPrzyciskow());
    resize(460, 440);

    connect(BitBtn1, &QPushButton::clicked, this, &TWstawCzcionka::BitBtn1Click);
    connect(CheckBox[6], &QCheckBox::toggled, this, &TWstawCzcionka::CheckBox7Click);
}

void TWstawCzcionka::BitBtn1Click()
{
    const QString kolor = kontekst().paleta ? kontekst().paleta() : QString();
    // Without a palette callback, or when it returns nothing, an earlier colour and its bold mark
    // stay as they were.
    if (kolor.isEmpty())
        return;
    m_kolor = kolor.toUpper();
    BitBtn1->setStyleSheet(QStringLiteral("color: ") + m_kolor);
    QFont gruba = BitBtn1->font();
    gruba.setBold(true);
    BitBtn1->setFont(gruba);
}

void TWstawCzcionka::CheckBox7Click()
{
    // Disabling the boxes keeps their ticks, so they count again when the base font is switched
    // off. Meanwhile czesciCzcionki() ignores them.
    const bool wlaczone = !CheckBox[6]->isChecked();
    for (int i = 0; i < 6; ++i)
        CheckBox[i]->setEnabled(wlaczone);
    Style->setEnabled(wlaczone);
}

authoring::OpisCzcionki TWstawCzcionka::opis() const
{
    authoring::OpisCzcionki o;
    o.bazowa = CheckBox[6]->isChecked();
    if (ListBox1->currentRow() > 0)
        o.face = ListBox1->currentItem()->text();
    if (BitBtn1->font().bold())
        o.color = m_kolor;
    o.size = ComboBox1->currentText();
    o.style = Style->Edit8->text();
    o.klasa = Style->Edit9->text();
    o.id = Style->Edit10->text();
    for (int i = 0; i < 6; ++i)
        o.wewnatrz[size_t(i)] = CheckBox[i]->isChecked();
    return o;
}

void TWstawCzcionka::zatwierdz()
{
    const authoring::CzesciCzcionki c = authoring::czesciCzcionki(opis(), kontekst().sufiks);
    // A font element has at least its own end tag, so an empty end part can only mean a base font.
    if (c.zamkniecie.isEmpty())
        wstaw(c.otwarcie);
    else
        owin(c.otwarcie, c.zamkniecie);
    accept();
}

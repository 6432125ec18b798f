#include "authoring/table_dialog/ttabelao.h"

#include "platform/services/dialogs.h"
#include "shell/services/dialog_filter.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int NajwiecejWierszy = 29;

// The number typed, from 1 to 29; 0 for anything else.
int rozmiarSiatki(const QString &tekst)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= NajwiecejWierszy ? n : 0;
}

QComboBox *combo(QWidget *parent, const char *nazwa)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(nazwa));
    return c;
}

}  // namespace

TTabelaO::TTabelaO(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("TabelaO"), QStringLiteral("Wstaw tabelę"),
                         {QStringLiteral("BitBtn1"), QStringLiteral("BitBtn2")}, parent)
{
    Tab = new QTableWidget(1, 1, this);
    Tab->setObjectName(QStringLiteral("Tab"));
    Tab->horizontalHeader()->hide();
    Tab->verticalHeader()->hide();
    Tab->setMinimumHeight(120);
    enterEsc(Tab);

    ComboBox5 = combo(this, "ComboBox5");
    ComboBox6 = combo(this, "ComboBox6");
    ComboBox7 = combo(this, "ComboBox7");
    ComboBox8 = combo(this, "ComboBox8");
    ComboBox9 = combo(this, "ComboBox9");
    authoring::liczbyWLiscie(ComboBox5, 1, 10, QStringLiteral("1"));
    authoring::liczbyWLiscie(ComboBox6, 1, 10, QStringLiteral("1"));
    authoring::liczbyWLiscie(ComboBox7, 0, 5, QStringLiteral("1"));
    authoring::liczbyWLiscie(ComboBox8, 1, 10);
    authoring::liczbyWLiscie(ComboBox9, 1, 10);
    for (QComboBox *c : {ComboBox5, ComboBox6, ComboBox7, ComboBox8, ComboBox9})
        authoring::tylkoCyfry(c, 4);

    ComboBox3 = combo(this, "ComboBox3");
    ComboBox4 = combo(this, "ComboBox4");
    for (QComboBox *c : {ComboBox3, ComboBox4}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        for (int p = 10; p <= 100; p += 10)
            c->addItem(QString::number(p) + QLatin1Char('%'));
        c->setEditText({});
        c->lineEdit()->setMaxLength(5);
    }
    // The alignments are chosen, never typed.
    ComboBox1 = combo(this, "ComboBox1");
    ComboBox1->addItems({QString(), QStringLiteral("LEFT"), QStringLiteral("CENTER"), QStringLiteral("RIGHT"),
                         QStringLiteral("JUSTIFY (IE)"), QStringLiteral("BLEEDLEFT (IE)"),
                         QStringLiteral("BLEEDRIGHT (IE)")});
    ComboBox2 = combo(this, "ComboBox2");
    ComboBox2->addItems({QString(), QStringLiteral("TOP"), QStringLiteral("MIDDLE"), QStringLiteral("BOTTOM"),
                         QStringLiteral("BASELINE")});
    for (QComboBox *c : {ComboBox1, ComboBox2})
        enterEsc(c);

    Edit5 = new QLineEdit(this);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    enterEsc(Edit5);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(40);
    CheckBox1 = new QCheckBox(QStringLiteral("Nagłów&ek"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    enterEsc(CheckBox1);
    CheckBox2 = new QCheckBox(QStringLiteral("Utwórz wcięcia"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setChecked(kontekst.wciecia);

    const struct {
        QPushButton **przycisk;
        const char *nazwa;
        const char *podpis;
    } przyciski[] = {{&BitBtn3, "BitBtn3", "KO&LOR TŁA"},
                     {&BitBtn4, "BitBtn4", "O&BRAZ TŁA"},
                     {&BitBtn5, "BitBtn5", "KOLOR &RAMEK (IE)"},
                     {&BitBtn6, "BitBtn6", "&JASNA RAMKA (IE)"},
                     {&BitBtn7, "BitBtn7", "&CIEMNA RAMKA (IE)"}};
    int tag = 0;
    for (const auto &p : przyciski) {
        auto *b = new QPushButton(QString::fromUtf8(p.podpis), this);
        b->setObjectName(QLatin1String(p.nazwa));
        b->setFlat(kontekst.plaskie);
        b->setAutoDefault(false);
        *p.przycisk = b;
        if (tag == 1)
            connect(b, &QPushButton::clicked, this, &TTabelaO::BitBtn4Click);
        else
            connect(b, &QPushButton::clicked, this, [this, tag] { BitBtn3Click(tag); });
        ++tag;
    }
    Image4 = new QLabel(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->hide();

    auto *pola = new QGridLayout;
    const struct {
        const char *podpis;
        QWidget *pole;
    } wiersze[] = {{"&Wierszy:", ComboBox5},   {"&Kolumn:", ComboBox6},     {"&Grubość:", ComboBox7},
                   {"&Szerokość:", ComboBox3}, {"W&ysokość:", ComboBox4},   {"Po&ziomo:", ComboBox1},
                   {"Pio&nowo:", ComboBox2},   {"O&dstęp kom:", ComboBox8}, {"&Margines k:", ComboBox9},
                   {"&Tytuł:", Edit5}};
    int n = 0;
    for (const auto &w : wiersze) {
        auto *etykieta = new QLabel(QString::fromUtf8(w.podpis), this);
        etykieta->setObjectName(QStringLiteral("Label") + QString::number(n + 1));
        etykieta->setBuddy(w.pole);
        pola->addWidget(etykieta, n % 5, (n / 5) * 2);
        pola->addWidget(w.pole, n % 5, (n / 5) * 2 + 1);
        ++n;
    }
    auto *kolory = new QGridLayout;
    kolory->addWidget(BitBtn3, 0, 0);
    kolory->addWidget(BitBtn4, 0, 1);
    kolory->addWidget(BitBtn5, 1, 0);
    kolory->addWidget(BitBtn6, 1, 1);
    kolory->addWidget(BitBtn7, 2, 0);
    kolory->addWidget(CheckBox1, 3, 0);
    kolory->addWidget(CheckBox2, 3, 1);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(Tab, 1);
    uklad->addLayout(pola);
    uklad->addWidget(Memo1);
    uklad->addLayout(kolory);
    uklad->addWidget(Image4);
    uklad->addLayout(wierszPrzyciskow());

    connect(ComboBox5, &QComboBox::editTextChanged, this, &TTabelaO::ComboBox5Change);
    connect(ComboBox6, &QComboBox::editTextChanged, this, &TTabelaO::ComboBox6Change);
    connect(CheckBox1, &QCheckBox::toggled, this, &TTabelaO::CheckBox1Click);
    connect(Edit5, &QLineEdit::textChanged, this, &TTabelaO::Edit5Change);
}

void TTabelaO::ComboBox5Change()
{
    if (const int n = rozmiarSiatki(ComboBox5->currentText())) {
        Tab->setRowCount(n);
        CheckBox1Click();
    }
}

void TTabelaO::ComboBox6Change()
{
    if (const int n = rozmiarSiatki(ComboBox6->currentText()))
        Tab->setColumnCount(n);
}

// A header row shows as the grid's fixed row: the first row in bold, and only with two rows
// or more.
void TTabelaO::CheckBox1Click()
{
    const bool staly = CheckBox1->isChecked() && Tab->rowCount() > 1;
    Tab->setProperty("wierszStaly", staly);
    for (int r = 0; r < Tab->rowCount(); ++r)
        for (int c = 0; c < Tab->columnCount(); ++c) {
            QTableWidgetItem *item = Tab->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                Tab->setItem(r, c, item);
            }
            QFont f = item->font();
            f.setBold(staly && r == 0);
            item->setFont(f);
        }
}

void TTabelaO::Edit5Change()
{
    const QString t = Edit5->text();
    Memo1->setPlainText(t.size() > 40 ? t.left(40) + QStringLiteral("...") : t);
}

void TTabelaO::BitBtn3Click(int tag)
{
    QPushButton *przyciski[] = {BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7};
    const QString kolor = kontekst().paleta ? kontekst().paleta() : QString();
    if (!kolor.isEmpty()) {
        Wartosci[size_t(tag)] = kolor;
        przyciski[tag]->setStyleSheet(QStringLiteral("color: %1").arg(kolor));
    }
    Tab->setFocus();
}

void TTabelaO::BitBtn4Click()
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.filter = shell::filtrQt(
        QStringLiteral("Pliki graficzne|*.gif;*.jpg;*.jpeg;*.bmp;*.tga|Wszystkie pliki|*.*"));
    const QStringList pliki = platform::dialogs().openFiles(this, request);
    if (!pliki.isEmpty()) {
        const QString plik = pliki.first();
        Wartosci[1] = kontekst().sciezka ? kontekst().sciezka(plik) : plik;
        BitBtn4->setStyleSheet(QStringLiteral("color: blue"));
        QImageReader czytnik(plik);
        const QImage obraz = czytnik.read();
        Image4->setPixmap(QPixmap::fromImage(obraz));
        Image4->setVisible(!obraz.isNull());
        resize(width(), 520);
    }
    Tab->setFocus();
}

authoring::OpisTabeli TTabelaO::opis() const
{
    authoring::OpisTabeli o;
    o.border = ComboBox7->currentText();
    o.width = ComboBox3->currentText();
    o.height = ComboBox4->currentText();
    o.align = ComboBox1->currentText();
    o.valign = ComboBox2->currentText();
    o.cellspacing = ComboBox8->currentText();
    o.cellpadding = ComboBox9->currentText();
    o.wartosci = Wartosci;
    o.caption = Edit5->text();
    o.naglowek = CheckBox1->isChecked();
    o.wciecia = CheckBox2->isChecked();
    for (int r = 0; r < Tab->rowCount(); ++r) {
        QStringList wiersz;
        for (int c = 0; c < Tab->columnCount(); ++c)
            wiersz << (Tab->item(r, c) ? Tab->item(r, c)->text() : QString());
        o.komorki << wiersz;
    }
    return o;
}

void TTabelaO::zatwierdz()
{
    wstaw(authoring::kodTabeli(opis()));
    accept();
}

/*
 * Lets the user draw up a table in a small grid and inserts its HTML on OK. The row and column
 * fields resize the grid as they change, while the cell texts live in the grid itself. The colour
 * and picture buttons store their results in Wartosci under their Tag, and the other attributes
 * stay in their controls. On OK, opis gathers all of it into one description, kodTabeli turns that
 * into text, and the dialog inserts it and closes.
 */
#include "authoring/table_dialog/ttabelao.h"

#include "platform/services/dialogs.h"
#include "shell/forms/form_builder.h"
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

// Bounds rows and columns alike.
constexpr int NajwiecejWierszy = 29;

// The number typed, from 1 to 29; 0 for anything else.
int rozmiarSiatki(const QString &tekst)
{
    // Zero tells the callers to leave the grid alone, so emptying the field to type another number
    // loses no cells. "7" gives 7; "30", "3a" and "" give 0.
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= NajwiecejWierszy ? n : 0;
}

}  // namespace

TTabelaO::TTabelaO(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("TabelaO"), QStringLiteral("Wstaw tabelę"),
                         {QStringLiteral("BitBtn1"), QStringLiteral("BitBtn2")}, parent)
{
    const shell::Formularz f = formularz();
    Tab = f.enterEsc(f.nowy<QTableWidget>("Tab", 1, 1));
    Tab->horizontalHeader()->hide();
    Tab->verticalHeader()->hide();
    Tab->setMinimumHeight(120);

    ComboBox5 = f.listaLiczb("ComboBox5", 1, 10, QStringLiteral("1"), 4);
    ComboBox6 = f.listaLiczb("ComboBox6", 1, 10, QStringLiteral("1"), 4);
    ComboBox7 = f.listaLiczb("ComboBox7", 0, 5, QStringLiteral("1"), 4);
    ComboBox8 = f.listaLiczb("ComboBox8", 1, 10, {}, 4);
    ComboBox9 = f.listaLiczb("ComboBox9", 1, 10, {}, 4);
    QStringList procenty;
    for (int p = 10; p <= 100; p += 10)
        procenty << QString::number(p) + QLatin1Char('%');
    ComboBox3 = f.listaPisana("ComboBox3", procenty, 5);
    ComboBox4 = f.listaPisana("ComboBox4", procenty, 5);
    // The alignments are chosen, never typed.
    ComboBox1 = f.enterEsc(f.lista("ComboBox1", {QString(), QStringLiteral("LEFT"), QStringLiteral("CENTER"),
                                                 QStringLiteral("RIGHT"), QStringLiteral("JUSTIFY (IE)"),
                                                 QStringLiteral("BLEEDLEFT (IE)"), QStringLiteral("BLEEDRIGHT (IE)")}));
    ComboBox2 = f.enterEsc(f.lista("ComboBox2", {QString(), QStringLiteral("TOP"), QStringLiteral("MIDDLE"),
                                                 QStringLiteral("BOTTOM"), QStringLiteral("BASELINE")}));
    Edit5 = f.enterEsc(f.edycja("Edit5"));
    Memo1 = f.nowy<QPlainTextEdit>("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(40);
    CheckBox1 = f.enterEsc(f.pole("CheckBox1", "Nagłów&ek"));
    CheckBox2 = f.pole("CheckBox2", "Utwórz wcięcia");
    // The context only sets the starting state; opis reads the box, so the user's change counts
    // for this table.
    CheckBox2->setChecked(kontekst.wciecia);
    BitBtn3 = f.przycisk("BitBtn3", "KO&LOR TŁA");
    BitBtn4 = f.przycisk("BitBtn4", "O&BRAZ TŁA");
    BitBtn5 = f.przycisk("BitBtn5", "KOLOR &RAMEK (IE)");
    BitBtn6 = f.przycisk("BitBtn6", "&JASNA RAMKA (IE)");
    BitBtn7 = f.przycisk("BitBtn7", "&CIEMNA RAMKA (IE)");
    Image4 = f.nowy<QLabel>("Image4");
    Image4->hide();

    auto *pola = new QGridLayout;
    shell::paryEtykiet(pola,
                       {{f.etykieta("Label1", "&Wierszy:", ComboBox5), ComboBox5},
                        {f.etykieta("Label2", "&Kolumn:", ComboBox6), ComboBox6},
                        {f.etykieta("Label3", "&Grubość:", ComboBox7), ComboBox7},
                        {f.etykieta("Label4", "&Szerokość:", ComboBox3), ComboBox3},
                        {f.etykieta("Label5", "W&ysokość:", ComboBox4), ComboBox4},
                        {f.etykieta("Label6", "Po&ziomo:", ComboBox1), ComboBox1},
                        {f.etykieta("Label7", "Pio&nowo:", ComboBox2), ComboBox2},
                        {f.etykieta("Label8", "O&dstęp kom:", ComboBox8), ComboBox8},
                        {f.etykieta("Label9", "&Margines k:", ComboBox9), ComboBox9},
                        {f.etykieta("Label10", "&Tytuł:", Edit5), Edit5}},
                       5);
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

    // The buttons' Tags: 1 is the picture, the others colours.
    connect(BitBtn4, &QPushButton::clicked, this, &TTabelaO::BitBtn4Click);
    // The tag is captured by value because the loop variable is gone when the click comes. It
    // indexes both Wartosci and the button array in BitBtn3Click.
    for (const auto &[przycisk, tag] :
         {std::pair{BitBtn3, 0}, std::pair{BitBtn5, 2}, std::pair{BitBtn6, 3}, std::pair{BitBtn7, 4}})
        connect(przycisk, &QPushButton::clicked, this, [this, tag] { BitBtn3Click(tag); });
    // Connected after the controls have their first values, so that filling them runs none of
    // these slots. editTextChanged reports typing as well as a choice from the list.
    connect(ComboBox5, &QComboBox::editTextChanged, this, &TTabelaO::ComboBox5Change);
    connect(ComboBox6, &QComboBox::editTextChanged, this, &TTabelaO::ComboBox6Change);
    connect(CheckBox1, &QCheckBox::toggled, this, &TTabelaO::CheckBox1Click);
    connect(Edit5, &QLineEdit::textChanged, this, &TTabelaO::Edit5Change);
}

void TTabelaO::ComboBox5Change()
{
    // Fewer rows discard the cells below the new end. The header look depends on the row count, so
    // it is worked out again: going from 1 row to 2 can turn it on, going back turns it off.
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
    // Only the look of the grid depends on the row count. opis passes on the check box itself, so
    // a table of one row with the box set is still written with th cells.
    const bool staly = CheckBox1->isChecked() && Tab->rowCount() > 1;
    Tab->setProperty("wierszStaly", staly);
    for (int r = 0; r < Tab->rowCount(); ++r)
        for (int c = 0; c < Tab->columnCount(); ++c) {
            QTableWidgetItem *item = Tab->item(r, c);
            // The font belongs to the item, and a cell that was never filled has none, so one is
            // made first. Existing items keep their text.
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
    // A title of 45 characters shows as its first 40 and "...", one of exactly 40 shows whole. The
    // cut is for this preview alone, since opis takes the text from Edit5.
    Memo1->setPlainText(t.size() > 40 ? t.left(40) + QStringLiteral("...") : t);
}

void TTabelaO::BitBtn3Click(int tag)
{
    // Ordered by Tag, to match Wartosci. BitBtn4 holds place 1 only to keep the later indexes
    // right; its clicks go to BitBtn4Click.
    QPushButton *przyciski[] = {BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7};
    // An empty colour, which is also what an unset palette function gives, leaves the earlier
    // choice and the button's colour as they were.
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
        // Only the first file counts if several are chosen.
        const QString plik = pliki.first();
        // The attribute gets the path as the context's function rewrites it, if one is set. The
        // preview below must keep using plik, the path on disk.
        Wartosci[1] = kontekst().sciezka ? kontekst().sciezka(plik) : plik;
        BitBtn4->setStyleSheet(QStringLiteral("color: blue"));
        QImageReader czytnik(plik);
        // A picture that cannot be decoded gives a null image: the preview is hidden, but the
        // attribute stays set.
        const QImage obraz = czytnik.read();
        Image4->setPixmap(QPixmap::fromImage(obraz));
        Image4->setVisible(!obraz.isNull());
        resize(width(), 520);
    }
    Tab->setFocus();
}

// Reads the controls afresh on each call and changes nothing. The size comes from the grid, not
// from the row and column fields: with 3 rows shown and "40" typed, the result still has 3 rows.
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
        // A cell may have no item yet, for example in a column just added; it counts as empty
        // text, so each row keeps the full number of columns.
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

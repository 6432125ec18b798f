/*
 * Reads the page's body tag into the dialog's fields and writes a rebuilt tag back on OK. When the
 * dialog is shown, the caret is saved and Testuj fills the fields from the editor's text. The
 * colour and picture buttons and the event list then edit Wartosci directly, while the margins and
 * the watermark stay in their controls until pola gathers everything. OK hands the result to
 * zapiszSekcjeBODY together with Znaleziono, which decides whether a tag is looked up for
 * replacement; cancelling writes nothing and restores the caret.
 */
#include "authoring/page_sections/tsekcjabody.h"

#include "authoring/dialogs/typing_limit.h"
#include "authoring/page_sections/section_writing.h"
#include "authoring/picture_dialog/image_code.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "shell/documents/tedytor.h"
#include "shell/language/message_slots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// The array has 62 slots, so from 11 on there is room for 51 events, rows 0 to 50; a longer event
// list would index past its end.
constexpr int Zdarzenia = 11;  // the first event's slot in Wartosci
constexpr int WysokoscZPodgladem = 520;

const char kFiltrRysunkow[] = "Rysunki (*.bmp *.gif *.jpg *.jpeg *.png *.ico *.wmf *.emf);;Wszystkie pliki (*)";

// "#RRGGBB" or "RRGGBB" as a colour; invalid otherwise.
QColor kolorWartosci(const QString &wartosc)
{
    const QString hex = wartosc.startsWith(QLatin1Char('#')) ? wartosc.mid(1) : wartosc;
    // The pattern has no end anchor, so only the first six digits count: "#FF0000AA" gives
    // #FF0000. A colour name such as "red" does not match and comes out invalid.
    static const QRegularExpression szesc(QStringLiteral("^[0-9A-Fa-f]{6}"));
    if (!szesc.match(hex).hasMatch())
        return {};
    return QColor(QLatin1Char('#') + hex.left(6));
}

}  // namespace

// Without a document m_edytor is null; the dialog still opens, and reading, writing and restoring
// the caret are then skipped.
TSekcjaBODY::TSekcjaBODY(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("SekcjaBODY"), QStringLiteral("Sekcja BODY"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent),
          m_edytor(kontekst.dokument ? kontekst.dokument->Edytor : nullptr)
{
    const shell::Formularz f = formularz();
    QGroupBox *tlo = f.grupa("GroupBox1", QStringLiteral(" Tło: "));
    QGroupBox *odnosniki = f.grupa("GroupBox2", QStringLiteral("Kolory odnośników: "));
    QGroupBox *ie = f.grupa("GroupBox3", QStringLiteral("(IE) Marginesy: "), false);
    QGroupBox *nn = f.grupa("GroupBox4", QStringLiteral("(NN) Marginesy: "), false);
    GroupBox5 = f.grupa("GroupBox5", QStringLiteral("Podgląd: "));

    const shell::Formularz t = f.w(tlo);
    BitBtn2 = t.przycisk("BitBtn2", QStringLiteral("&KOLOR"));
    BitBtn1 = t.przycisk("BitBtn1", QStringLiteral("&RYSUNEK"));
    CheckBox1 = f.enterEsc(t.pole("CheckBox1", QStringLiteral("&Znak wodny (IE)")));
    const shell::Formularz o = f.w(odnosniki);
    BitBtn5 = o.przycisk("BitBtn5", QStringLiteral("ZWYKŁY &TEKST"));
    BitBtn6 = o.przycisk("BitBtn6", QStringLiteral("OD&NOŚNIK"));
    BitBtn7 = o.przycisk("BitBtn7", QStringLiteral("AKT&YWNY ODNOŚNIK"));
    BitBtn8 = o.przycisk("BitBtn8", QStringLiteral("ODWI&EDZONY ODNOŚNIK"));
    // The position is the button's tag and also its slot in Wartosci: BitBtn5 stands at 2, so its
    // colour goes to Wartosci[2]. Reordering this list would send colours to the wrong attributes.
    m_przyciski = {BitBtn1, BitBtn2, BitBtn5, BitBtn6, BitBtn7, BitBtn8};
    for (QPushButton *b : m_przyciski) {
        b->setFlat(true);  // the colour buttons are flat whatever the dialog's buttons are
        f.enterEsc(b);
    }
    // Each row carries the address of a member, so the loop can create the combo box and store it
    // in that member in one step.
    const struct {
        QComboBox **pole;
        QGroupBox *grupa;
        const char *nazwa;
    } marginesy[] = {{&ComboBox1, ie, "ComboBox1"}, {&ComboBox2, ie, "ComboBox2"}, {&ComboBox4, ie, "ComboBox4"},
                     {&ComboBox3, ie, "ComboBox3"}, {&ComboBox5, nn, "ComboBox5"}, {&ComboBox6, nn, "ComboBox6"}};
    for (const auto &m : marginesy) {
        QComboBox *c = *m.pole = f.w(m.grupa).listaLiczb(m.nazwa, 0, 10);
        // The star lets the field stay empty, which pola passes on as an empty margin.
        shell::tylkoWzor(c->lineEdit(), QStringLiteral("[0-9]*"));
        authoring::ograniczPisanie(c->lineEdit(), 5);
        c->setMinimumContentsLength(5);  // room for every digit the field takes
        f.enterEsc(c->lineEdit());
    }
    ListBox1 = f.enterEsc(f.nowy<QListWidget>("ListBox1"));
    ListBox1->addItems(authoring::zdarzeniaBODY());
    Edit1 = f.enterEsc(f.edycja("Edit1"));
    authoring::ograniczPisanie(Edit1, 30);
    Image4 = f.w(GroupBox5).nowy<QLabel>("Image4");
    Image4->setAlignment(Qt::AlignCenter);
    Image4->setMinimumSize(200, 180);

    shell::doGrupy(tlo, {BitBtn2, BitBtn1, CheckBox1});
    shell::doGrupy(odnosniki, {BitBtn5, BitBtn6, BitBtn7, BitBtn8});
    const shell::Formularz i = f.w(ie);
    shell::paryEtykiet(new QGridLayout(ie), {{i.etykieta("Label1", QStringLiteral("&Lewy:"), ComboBox1), ComboBox1},
                                             {i.etykieta("Label2", QStringLiteral("&Prawy:"), ComboBox2), ComboBox2},
                                             {i.etykieta("Label3", QStringLiteral("&Górny:"), ComboBox4), ComboBox4},
                                             {i.etykieta("Label4", QStringLiteral("&Dolny:"), ComboBox3), ComboBox3}});
    const shell::Formularz n = f.w(nn);
    shell::paryEtykiet(new QGridLayout(nn),
                       {{n.etykieta("Label5", QStringLiteral("&Szerokość:"), ComboBox5), ComboBox5},
                        {n.etykieta("Label6", QStringLiteral("&Wysokość:"), ComboBox6), ComboBox6}});
    shell::doGrupy(GroupBox5, {Image4});
    // Hidden until BitBtn1Click has loaded a picture to show in it.
    GroupBox5->hide();

    auto *zdarzenia = new QVBoxLayout;
    zdarzenia->addWidget(f.etykieta("Label7", QStringLiteral("Zdarzen&ia:"), ListBox1));
    zdarzenia->addWidget(ListBox1, 1);
    zdarzenia->addWidget(f.etykieta("Label8", QStringLiteral("Procedura o&bsługi:"), Edit1));
    zdarzenia->addWidget(Edit1);
    auto *lewa = new QVBoxLayout;
    lewa->addWidget(tlo);
    lewa->addWidget(odnosniki);
    auto *srodek = new QVBoxLayout;
    srodek->addWidget(ie);
    srodek->addWidget(nn);
    auto *gora = new QHBoxLayout;
    gora->addLayout(lewa);
    gora->addLayout(srodek);
    gora->addLayout(zdarzenia, 1);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(gora, 1);
    uklad->addWidget(GroupBox5);
    uklad->addLayout(wierszPrzyciskow());
    resize(517, 287);

    connect(BitBtn1, &QPushButton::clicked, this, &TSekcjaBODY::BitBtn1Click);
    // Tags 1 to 5 share KolorClick; tag 0 is the picture button and is connected on its own. The
    // tag is captured by value because the loop variable is gone when a click arrives.
    for (int tag = 1; tag <= 5; ++tag)
        connect(m_przyciski[size_t(tag)], &QPushButton::clicked, this, [this, tag] { KolorClick(tag); });
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TSekcjaBODY::ListBox1Click);
    connect(Edit1, &QLineEdit::textChanged, this, &TSekcjaBODY::Edit1Change);
    // Comes after the connections, so that the row change runs ListBox1Click and Edit1 starts on
    // the first event.
    ListBox1->setCurrentRow(0);
}

void TSekcjaBODY::pierwszePokazanie()
{
    oddajStroneProjektu();
    // This is the caret that reject puts back; with no editor both values stay at 1.
    if (m_edytor) {
        const BufferCoord kursor = m_edytor->caretXY();
        KursorX = kursor.column;
        KursorY = kursor.line;
    }
    ListBox1->setFocus();
    // Before the first key reaches the dialog: an Enter at once rewrites the tag it found.
    Testuj();
}

// A value that is no hex colour leaves the button's style alone: "red" read from a page stays in
// Wartosci and is written back, but the button does not show it.
void TSekcjaBODY::pokoloruj(int tag, const QString &wartosc)
{
    const QColor kolor = kolorWartosci(wartosc);
    if (kolor.isValid())
        przycisk(tag)->setStyleSheet(QStringLiteral("color: ") + kolor.name());
}

// Takes over only what the tag states, so empty values leave the fields as they were. Znaleziono
// is cleared first, and each early return therefore reports that no tag was found.
void TSekcjaBODY::Testuj()
{
    Znaleziono = false;
    if (!m_edytor)
        return;
    const QByteArray tekst = m_edytor->text();
    if (tekst.isEmpty())
        return;
    TSynEdit *edytor = m_edytor;
    const authoring::OdczytBODY odczyt = authoring::odczytajBODY(
        tekst, [edytor](const QByteArray &b) { return edytor->textOf(b); });
    if (!odczyt.znaleziono)
        return;
    Znaleziono = true;
    const authoring::PolaBODY &p = odczyt.pola;
    for (size_t i = 0; i < Wartosci.size(); ++i)
        if (!p.wartosci[i].isEmpty())
            Wartosci[i] = p.wartosci[i];
    for (int tag = 1; tag <= 5; ++tag)
        pokoloruj(tag, Wartosci[size_t(tag)]);
    if (!Wartosci[0].isEmpty())
        BitBtn1->setStyleSheet(QStringLiteral("color: blue"));
    // The box is only ever ticked here, not cleared.
    if (p.znakWodny)
        CheckBox1->setChecked(true);
    // The order is left, right, top, bottom, width, height, which puts ComboBox4 before ComboBox3.
    // pola must list them in the same order, or a rewrite would swap top and bottom.
    QComboBox *const marginesy[] = {ComboBox1, ComboBox2, ComboBox4, ComboBox3, ComboBox5, ComboBox6};
    for (size_t i = 0; i < 6; ++i)
        if (!p.marginesy[i].isEmpty())
            authoring::ustawCalosc(marginesy[i], p.marginesy[i]);
    // Kept untouched until pola returns it, so attributes that have no field reach the rewritten
    // tag.
    m_reszta = p.reszta;
    ListBox1->setCurrentRow(0);
    // Row 0 is usually current already, and then setCurrentRow sends no signal; the direct call
    // brings the handler just read into Edit1.
    ListBox1Click();
}

void TSekcjaBODY::ListBox1Click()
{
    const int n = ListBox1->currentRow();
    // Row -1 means no selection; without this check it would address slot 10, below the events.
    if (n < 0)
        return;
    // Filling Edit1 fires textChanged; the flag tells Edit1Change that the program made the change
    // and not the user, so nothing is stored.
    m_wypelnianie = true;
    authoring::ustawCalosc(Edit1, Wartosci[size_t(Zdarzenia + n)]);
    m_wypelnianie = false;
}

void TSekcjaBODY::Edit1Change()
{
    const int n = ListBox1->currentRow();
    if (m_wypelnianie || n < 0)
        return;
    // Stored at each keystroke, so changing the row or pressing OK needs no separate save.
    Wartosci[size_t(Zdarzenia + n)] = Edit1->text();
}

void TSekcjaBODY::KolorClick(int tag)
{
    // The palette callback may be unset; that case and an empty answer both leave the stored
    // colour and the button as they were.
    const QString kolor = kontekst().paleta ? kontekst().paleta() : QString();
    if (!kolor.isEmpty()) {
        Wartosci[size_t(tag)] = kolor;
        pokoloruj(tag, kolor);
    }
    ComboBox1->setFocus();
}

void TSekcjaBODY::BitBtn1Click()
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.filter = QString::fromLatin1(kFiltrRysunkow);
    request.folder = kontekst().katalogObrazkow;
    const QStringList pliki = platform::dialogs().openFiles(this, request);
    if (pliki.isEmpty())
        return;
    const QString plik = pliki.first();
    // The picture is loaded before anything is stored, so a file that cannot be read leaves the
    // earlier picture and its path in place.
    const QImage obraz = authoring::wczytajRysunek(plik);
    if (obraz.isNull()) {
        // Not a picture: its path is not taken.
        platform::showError(this, kontekst().tekst(shell::SlotTylkoRysunki));
        return;
    }
    BitBtn1->setStyleSheet(QStringLiteral("color: blue"));
    GroupBox5->show();
    resize(width(), WysokoscZPodgladem);
    // Scaled to fit the label with the proportions kept: a 400 by 200 picture in a 200 by 180
    // label becomes 200 by 100.
    Image4->setPixmap(QPixmap::fromImage(obraz).scaled(Image4->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The sciezka callback, when set, turns the chosen file into the text that goes into the tag;
    // without it the path is stored as picked.
    Wartosci[0] = kontekst().sciezka ? kontekst().sciezka(plik) : plik;
    ComboBox1->setFocus();
}

authoring::PolaBODY TSekcjaBODY::pola() const
{
    authoring::PolaBODY p;
    p.wartosci = Wartosci;
    p.znakWodny = CheckBox1->isChecked();
    p.marginesy = {ComboBox1->currentText(), ComboBox2->currentText(), ComboBox4->currentText(),
                   ComboBox3->currentText(), ComboBox5->currentText(), ComboBox6->currentText()};
    p.reszta = m_reszta;
    return p;
}

void TSekcjaBODY::BitBtn4Click()
{
    // The QPointer turns null if the editor is destroyed while the dialog is open. The result of
    // the write is not looked at, so the dialog closes even when a read-only editor took nothing.
    if (m_edytor)
        authoring::zapiszSekcjeBODY(*m_edytor, pola(), Znaleziono, kontekst().wielkosc);
    accept();
}

void TSekcjaBODY::reject()
{
    if (m_edytor)
        m_edytor->setCaretXY({KursorY, KursorX});
    OknoWstawiania::reject();
}

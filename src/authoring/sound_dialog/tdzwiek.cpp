/*
 * Collects a sound's path, its repeat count and the kind of tag, previews the sound and inserts
 * the tag. Typing and browsing both end in Edit1Change, which asks plikDzwieku for an existing
 * file and then either opens it in the player or calls odrzuc. Errors from the player itself lead
 * to the same odrzuc. The check only steers the preview and the text colour; zatwierdz inserts the
 * path as it stands in the field.
 */
#include "authoring/sound_dialog/tdzwiek.h"

#include "platform/services/dialogs.h"
#include "shell/forms/form_builder.h"
#include "shell/services/dialog_filter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int DlugoscSciezki = 300;
constexpr int DlugoscPowtorzen = 3;

void kolorTekstuDzwieku(QLineEdit *e, const char *kolor)
{
    e->setStyleSheet(QStringLiteral("color: ") + QLatin1String(kolor));
}

}  // namespace

// The first pair of brackets fetches the factory and the second calls it to make the player, which
// this window then owns.
TDzwiek::TDzwiek(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("Dzwiek"), QString::fromUtf8("Dźwięk"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent),
          m_gracz(authoring::fabrykaOdtwarzacza()())
{
    const shell::Formularz f = formularz();
    Edit1 = f.edycja("Edit1", DlugoscSciezki);
    SpeedButton4 = f.narzedzie("SpeedButton4", QStringLiteral("..."));
    // A plain object that carries the file filter as a property until SpeedButton4Click reads it.
    OpenDialog1 = f.nowy<QObject>("OpenDialog1");
    OpenDialog1->setProperty("filter", shell::filtrQt(QString::fromUtf8(
                                           "Pliki dźwiękowe|*.wav;*.mid;*.au|Inne dźwięki|*.mp3|Wszystkie pliki|*.*")));
    QStringList powtorzenia{QStringLiteral("INFINITE")};
    for (int i = 1; i <= 10; ++i)
        powtorzenia << QString::number(i);
    ComboBox1 = f.listaPisana("ComboBox1", powtorzenia);
    shell::tylkoCyfry(ComboBox1, DlugoscPowtorzen);
    // A line edit cuts text to its maximum length, so 8 is the smallest value that holds the word
    // from the list. It has to follow the call above, which is given a limit of 3.
    ComboBox1->lineEdit()->setMaxLength(8);  // "INFINITE" comes from the list; typing takes 3 digits
    // Index 0 is "INFINITE", so index 1 selects "1": one playing by default.
    ComboBox1->setCurrentIndex(1);
    RadioButton1 = f.radio("RadioButton1", QStringLiteral("Użyj &BGSOUND"));
    RadioButton1->setChecked(true);
    RadioButton2 = f.radio("RadioButton2", QStringLiteral("Użyj &EMBED"));
    MediaPlayer1 = f.panel("MediaPlayer1");
    const shell::Formularz g = f.w(MediaPlayer1);
    // The table holds the addresses of the three member pointers, and the loop below fills the
    // members through them. The panel row and the key handling further down use those members, so
    // they must come after the loop.
    const struct {
        QToolButton **przycisk;
        const char *nazwa;
        QStyle::StandardPixmap ikona;
    } gracza[] = {{&Graj, "Graj", QStyle::SP_MediaPlay},
                  {&Pauza, "Pauza", QStyle::SP_MediaPause},
                  {&Zatrzymaj, "Zatrzymaj", QStyle::SP_MediaStop}};
    for (const auto &p : gracza) {
        *p.przycisk = g.nowy<QToolButton>(p.nazwa);
        (*p.przycisk)->setIcon(MediaPlayer1->style()->standardIcon(p.ikona));
        (*p.przycisk)->setToolTip(QString::fromUtf8(p.nazwa));
    }
    shell::wierszPanelu(MediaPlayer1, {Graj, Pauza, Zatrzymaj})->addStretch(1);
    for (QWidget *w : std::initializer_list<QWidget *>{Edit1, ComboBox1, ComboBox1->lineEdit(), RadioButton1,
                                                       RadioButton2, SpeedButton4, Graj, Pauza, Zatrzymaj})
        f.enterEsc(w);

    auto *siatka = new QGridLayout;
    QLabel *l1 = f.etykieta("Label1", QStringLiteral("Ścież&ka:"), Edit1);
    QLabel *l2 = f.etykieta("Label2", QStringLiteral("&Powtarzaj:"), ComboBox1);
    siatka->addWidget(l1, 0, 0);
    siatka->addWidget(Edit1, 0, 1);
    siatka->addWidget(SpeedButton4, 0, 2);
    siatka->addWidget(l2, 1, 0);
    siatka->addWidget(ComboBox1, 1, 1);
    siatka->addWidget(RadioButton1, 2, 1);
    siatka->addWidget(RadioButton2, 3, 1);
    siatka->addWidget(MediaPlayer1, 4, 0, 1, 3);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addLayout(wierszPrzyciskow());
    resize(400, sizeHint().height());

    // The callback captures this and lives in the player, so the destructor has to take it back.
    m_gracz->przyBledzie([this] { odrzuc(); });
    connect(SpeedButton4, &QToolButton::clicked, this, &TDzwiek::SpeedButton4Click);
    connect(Edit1, &QLineEdit::textChanged, this, &TDzwiek::Edit1Change);
    connect(Graj, &QToolButton::clicked, this, [this] { m_gracz->graj(); });
    connect(Pauza, &QToolButton::clicked, this, [this] { m_gracz->pauza(); });
    connect(Zatrzymaj, &QToolButton::clicked, this, [this] { m_gracz->stop(); });
}

TDzwiek::~TDzwiek()
{
    // The callback goes first: an error reported while the player closes would otherwise call
    // odrzuc on a window that is being destroyed.
    m_gracz->przyBledzie({});
    m_gracz->zamknij();
}

// Reached from the path check and from the player's error callback alike.
void TDzwiek::odrzuc()
{
    kolorTekstuDzwieku(Edit1, "red");
    m_gracz->zamknij();
}

void TDzwiek::SpeedButton4Click()
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.folder = kontekst().katalogObrazkow;
    request.filter = OpenDialog1->property("filter").toString();
    // An empty list means that no file was chosen, and the path in the field is kept.
    const QStringList pliki = platform::dialogs().openFiles(this, request);
    if (pliki.isEmpty())
        return;
    const QString plik = pliki.first();
    // Setting the text emits textChanged when it differs, so a browsed file is checked and opened
    // by Edit1Change with no further call here. The optional sciezka callback may rewrite the
    // path; without it the path goes in as the dialog gave it.
    Edit1->setText(kontekst().sciezka ? kontekst().sciezka(plik) : plik);
}

void TDzwiek::Edit1Change()
{
    const QString adres = Edit1->text();
    // Texts of up to two characters are not looked up, and leave the colour and the player as they
    // are.
    if (adres.size() <= 2)
        return;
    const QString plik = authoring::plikDzwieku(adres, katalogDokumentu());
    if (plik.isEmpty()) {
        odrzuc();
        return;
    }
    kolorTekstuDzwieku(Edit1, "black");
    m_gracz->otworz(plik);
}

authoring::OpisDzwieku TDzwiek::opis() const
{
    // The values follow the field order of OpisDzwieku: src, loop, embed. A new field there must
    // keep this order or change this line.
    return {Edit1->text(), ComboBox1->currentText(), RadioButton2->isChecked()};
}

void TDzwiek::zatwierdz()
{
    wstaw(authoring::znacznikDzwieku(opis(), kontekst().sufiks));
    accept();
}

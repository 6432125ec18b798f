/*
 * Collects the address and settings of a Flash film and inserts the tag for it. A film arrives
 * either through the file dialog or as an address in Edit1, typed or taken from the selection;
 * both ways end in pokazFilm, which reads the file's header and fills in size, background and
 * facts. The colour of the address shows the outcome: navy for a film that was found, red for one
 * that was not. The user may still change the fields afterwards, and kod() builds the tag from
 * what they hold at confirmation.
 */
#include "authoring/flash_dialog/tflash.h"

#include "authoring/picture_dialog/image_code.h"
#include "platform/editor/synedit.h"
#include "platform/pictures/swf_header.h"
#include "platform/services/dialogs.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/opening/dropped_markup.h"
#include "shell/services/dialog_filter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int DlugoscAdresu = 300;
// Shown in the size and background fields when the address leads to no film. It is compared by its
// text, so setting and testing must use this one constant.
const QString Nieznane = QStringLiteral("???");

void kolorTekstu(QLineEdit *e, const QString &kolor) { e->setStyleSheet(QStringLiteral("color: ") + kolor); }

QString wartosc(const QLineEdit *e) { return e->text() == Nieznane ? QString() : e->text(); }

}  // namespace

TFlash::TFlash(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("Flash"), QStringLiteral("FLASH"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent)
{
    const shell::Formularz f = formularz();
    Edit1 = f.enterEsc(f.edycja("Edit1", DlugoscAdresu));
    SpeedButton4 = f.narzedzie("SpeedButton4", QStringLiteral("..."));
    Edit4 = f.enterEsc(f.cyfry("Edit4", 5));
    Edit3 = f.enterEsc(f.cyfry("Edit3", 5));
    Edit2 = f.enterEsc(f.edycja("Edit2", 30));
    ComboBox1 = f.lista("ComboBox1", {QStringLiteral("high"), QStringLiteral("low"), QStringLiteral("auto low"),
                                      QStringLiteral("auto high")});
    // The four names are suggestions only: kod() takes the current text, which may be another one.
    ComboBox1->setEditable(true);
    CheckBox1 = f.pole("CheckBox1", QStringLiteral("Autoodtwarzanie"));
    CheckBox1->setChecked(true);
    CheckBox2 = f.pole("CheckBox2", QStringLiteral("Pętla"));
    CheckBox2->setChecked(true);
    Label7 = f.etykieta("Label7", QStringLiteral("--"));
    Label9 = f.etykieta("Label9", QStringLiteral("--"));
    Label11 = f.etykieta("Label11", QStringLiteral("--"));
    Film = f.nowy<QLabel>("Film");
    Film->setAlignment(Qt::AlignCenter);
    Film->setWordWrap(true);
    Film->setMinimumHeight(110);
    Film->hide();
    // A plain object that only carries the file filter in a property, which SpeedButton4Click
    // reads for its request.
    OknoRys = f.nowy<QObject>("OknoRys");
    OknoRys->setProperty("filter", shell::filtrQt(QStringLiteral("Pliki SWF|*.swf|Wszystkie pliki|*.*")));

    auto *siatka = new QGridLayout;
    shell::paryEtykiet(siatka, {{f.etykieta("Label1", QStringLiteral("Adres &rysunku:"), Edit1), Edit1},
                                {f.etykieta("Label2", QStringLiteral("&Szerokość:"), Edit4), Edit4},
                                {f.etykieta("Label3", QStringLiteral("&Wysokość:"), Edit3), Edit3},
                                {f.etykieta("Label4", QStringLiteral("&Tło:"), Edit2), Edit2},
                                {f.etykieta("Label5", QStringLiteral("&Jakość:"), ComboBox1), ComboBox1}});
    siatka->addWidget(SpeedButton4, 0, 2);
    auto *fakty = new QGridLayout;
    fakty->addWidget(CheckBox1, 0, 0);
    fakty->addWidget(CheckBox2, 1, 0);
    shell::paryEtykiet(fakty,
                       {{f.etykieta("Label6", QStringLiteral("Wersja:")), Label7},
                        {f.etykieta("Label8", QStringLiteral("Klatek")), Label9},
                        {f.etykieta("Label10", QStringLiteral("Rate:")), Label11}},
                       3, 0, 1);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addLayout(fakty);
    uklad->addWidget(Film, 1);
    uklad->addLayout(wierszPrzyciskow());
    resize(420, sizeHint().height());

    connect(SpeedButton4, &QToolButton::clicked, this, &TFlash::SpeedButton4Click);
    // Connected before the selection is put into Edit1 below, since it is the change of text that
    // has the address checked and the film's facts filled in.
    connect(Edit1, &QLineEdit::textChanged, this, &TFlash::Edit1Change);

    // A selected text is the address, checked as a typed one.
    const TEdytor *dokument = kontekst.dokument;
    if (dokument && dokument->Edytor) {
        const QByteArray zaznaczenie = dokument->Edytor->selText();
        if (!zaznaczenie.isEmpty())
            Edit1->setText(dokument->Edytor->textOf(zaznaczenie));
    }
}

// Overwrites the size and background fields with the header's values, including any the user had
// typed. Edit1 is left alone: its text and colour are up to the caller.
void TFlash::pokazFilm(const QString &plik)
{
    const platform::NaglowekSwf n = platform::ReadSwfHeader(plik);
    const QString tlo = n.SwfBackground.isEmpty() ? QStringLiteral("white") : n.SwfBackground;
    // With a background colour the text turns white when the three colour parts add up to less
    // than 384, three times 128: 0 + 0 + 128 gives white text, 255 + 255 + 0 black. A film without
    // one is shown black on white.
    Film->setStyleSheet(QStringLiteral("background: %1; color: %2; border: 1px solid gray")
                            .arg(tlo, n.czerwony + n.zielony + n.niebieski < 384 && !n.SwfBackground.isEmpty()
                                          ? QStringLiteral("white")
                                          : QStringLiteral("black")));
    Film->setText(QStringLiteral("%1 x %2, %3 klatek, %4 na sekundę\nTego filmu nie można tu odtworzyć.")
                      .arg(n.SwfWidth)
                      .arg(n.SwfHeight)
                      .arg(n.SwfFrameCount)
                      .arg(n.SwfFrameRate));
    Film->show();
    // The height is only ever raised, so a window the user has made larger keeps its size.
    resize(width(), std::max(height(), WysokoscZFilmem));
    Edit2->setText(n.SwfBackground);
    // The colour's text is drawn in that colour itself, and in black when the film names none.
    kolorTekstu(Edit2, n.SwfBackground.isEmpty() ? QStringLiteral("black") : n.SwfBackground);
    Edit3->setText(QString::number(n.SwfHeight));
    Edit4->setText(QString::number(n.SwfWidth));
    Label7->setText(QString::number(n.SwfVersion));
    Label9->setText(QString::number(n.SwfFrameCount));
    Label11->setText(QString::number(n.SwfFrameRate));
}

void TFlash::SpeedButton4Click()
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.filter = OknoRys->property("filter").toString();
    const QStringList pliki = platform::dialogs().openFiles(this, request);
    if (pliki.isEmpty())
        return;
    const QString plik = pliki.first();
    // Reads the film by the path just chosen, before that path is turned into the address for the
    // document.
    pokazFilm(plik);
    const QSignalBlocker cisza(Edit1);
    Edit1->setText(kontekst().sciezka ? kontekst().sciezka(plik) : plik);
    // Set here because the blocked Edit1Change would otherwise have done it.
    kolorTekstu(Edit1, QStringLiteral("navy"));
}

// Runs at each change of the address, so the film appears as soon as the text names an existing
// file. One or two characters are too short to judge and change nothing.
void TFlash::Edit1Change()
{
    const QString adres = Edit1->text();
    if (adres.size() <= 2)
        return;
    const QString plik = authoring::plikAdresu(adres, katalogDokumentu());
    // The path is put in small letters first, so "FILM.SWF" passes as well.
    if (plik.isEmpty() || !QFileInfo(plik).isFile() || !plik.toLower().contains(QLatin1String(".swf"))) {
        for (QLineEdit *e : {Edit2, Edit3, Edit4})
            e->setText(Nieznane);
        // The background field may still have the last film's colour, in which the placeholder
        // could be hard to read.
        kolorTekstu(Edit2, QStringLiteral("black"));
        kolorTekstu(Edit1, QStringLiteral("red"));
        return;
    }
    kolorTekstu(Edit1, QStringLiteral("navy"));
    pokazFilm(plik);
}

// The address goes in as it stands in the field, found or not. With an unknown film the width,
// height and background are empty, while the quality and both check boxes are passed on as set.
QString TFlash::kod() const
{
    shell::OpisFilmu film;
    film.adres = Edit1->text();
    film.szerokosc = wartosc(Edit4);
    film.wysokosc = wartosc(Edit3);
    film.jakosc = ComboBox1->currentText();
    film.tlo = wartosc(Edit2);
    film.odtwarzaj = CheckBox1->isChecked();
    film.petla = CheckBox2->isChecked();
    return shell::ZnacznikFilmu(film, kontekst().sufiks);
}

void TFlash::zatwierdz()
{
    wstaw(kod());
    accept();
}

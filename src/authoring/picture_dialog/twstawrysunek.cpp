#include "authoring/picture_dialog/twstawrysunek.h"

#include "authoring/image_map/tmaparysunku.h"
#include "authoring/picture_dialog/project_copy.h"
#include "authoring/style_editor/tstyle.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_slots.h"
#include "shell/services/dialog_filter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

namespace {

constexpr int DlugoscAdresuRysunku = 300;
constexpr const char *FiltrRysunkow =
    "Grafika na stronę|*.gif;*.jpeg;*.jpg;*.png;*.wbmp|GIF Image (*.gif)|*.gif|JPEG Image File (*.jpg)|*.jpg|"
    "JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp,*.wbmp|*.bmp;*.wbmp|Icons (*.ico)|*.ico|"
    "Wszystkie pliki graficzne|*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.png;*.wbmp|Wszystkie|*.*|";

// Navy marks an address accepted as a picture, red one for which Edit1Change() found no picture
// file.
void kolorAdresu(QLineEdit *e, bool dobry)
{
    e->setStyleSheet(dobry ? QStringLiteral("color: navy") : QStringLiteral("color: red"));
}

}  // namespace

TWstawRysunek::TWstawRysunek(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("WstawRysunek"), QStringLiteral("Wstaw rysunek"),
                         {QStringLiteral("BitBtn1"), QStringLiteral("BitBtn2")}, parent)
{
    const shell::Formularz f = formularz();
    Edit1 = f.enterEsc(f.edycja("Edit1", DlugoscAdresuRysunku));
    SpeedButton4 = f.narzedzie("SpeedButton4", QStringLiteral("..."));
    Edit2 = f.enterEsc(f.edycja("Edit2", DlugoscAdresuRysunku));
    ComboBox2 = f.enterEsc(f.listaPisana("ComboBox2"));
    SpeedButton3 = f.narzedzie("SpeedButton3", QStringLiteral("&Utwórz mapę"));
    Edit3 = f.cyfry("Edit3", 4);
    Edit4 = f.cyfry("Edit4", 4);
    Edit5 = f.listaLiczb("Edit5", 0, 10, QStringLiteral("0"), 4);
    ComboBox1 = f.lista("ComboBox1", {QString(), QStringLiteral("left"), QStringLiteral("center"),
                                      QStringLiteral("right"), QStringLiteral("top"), QStringLiteral("middle"),
                                      QStringLiteral("bottom"), QStringLiteral("texttop"), QStringLiteral("baseline")});
    Edit6 = f.listaLiczb("Edit6", 0, 10, {}, 4);
    Edit7 = f.listaLiczb("Edit7", 0, 10, {}, 4);
    Edit8 = f.edycja("Edit8", DlugoscAdresuRysunku);
    SpeedButton5 = f.narzedzie("SpeedButton5", QStringLiteral("..."));
    Edit9 = f.edycja("Edit9", DlugoscAdresuRysunku);
    SpeedButton6 = f.narzedzie("SpeedButton6", QStringLiteral("..."));
    Edit10 = f.edycja("Edit10", DlugoscAdresuRysunku);
    Image1 = f.nowy<QLabel>("Image1");
    Image1->setFixedSize(160, 120);
    Image1->setAlignment(Qt::AlignCenter);
    OknoRys = f.nowy<QObject>("OknoRys");
    // The filter is kept as a property of this plain object, and BitBtn1Click() reads it back when
    // it opens the file dialog. The literal holds Polish letters, hence fromUtf8.
    OknoRys->setProperty("filter", shell::filtrQt(QString::fromUtf8(FiltrRysunkow)));

    auto *siatka = new QGridLayout;
    shell::paryEtykiet(siatka, {{f.etykieta("Label1", QStringLiteral("Adres &rysunku:"), Edit1), Edit1},
                                {f.etykieta("Label2", QStringLiteral("Tekst a&lternatywny:"), Edit2), Edit2},
                                {f.etykieta("Label3", QStringLiteral("Ma&pa:"), ComboBox2), ComboBox2},
                                {f.etykieta("Label4", QStringLiteral("&Wysokość:"), Edit3), Edit3},
                                {f.etykieta("Label5", QStringLiteral("&Szerokość:"), Edit4), Edit4},
                                {f.etykieta("Label6", QStringLiteral("O&bramowanie:"), Edit5), Edit5},
                                {f.etykieta("Label7", QStringLiteral("W&yrównanie:"), ComboBox1), ComboBox1},
                                {f.etykieta("Label8", QStringLiteral("W pozio&mie:"), Edit6), Edit6},
                                {f.etykieta("Label9", QStringLiteral("W pio&nie:"), Edit7), Edit7},
                                {f.etykieta("Label10", QStringLiteral("Styl:"), Edit8), Edit8},
                                {f.etykieta("Label11", QStringLiteral("Klasa:"), Edit9), Edit9},
                                {f.etykieta("Label12", QStringLiteral("ID:"), Edit10), Edit10}});
    // The row numbers follow the order of the label pairs above: 0 is the address, 2 the map, 9
    // the style and 10 the class. A pair inserted among them moves these buttons too.
    siatka->addWidget(SpeedButton4, 0, 2);
    siatka->addWidget(SpeedButton3, 2, 2);
    siatka->addWidget(SpeedButton5, 9, 2);
    siatka->addWidget(SpeedButton6, 10, 2);
    auto *gora = new QHBoxLayout;
    gora->addLayout(siatka, 1);
    gora->addWidget(Image1, 0, Qt::AlignTop);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addLayout(wierszPrzyciskow());

    connect(SpeedButton4, &QToolButton::clicked, this, &TWstawRysunek::BitBtn1Click);
    // textEdited comes from the user's typing and not from setText(), so addresses set by code do
    // not run Edit1Change(). Code that needs the check after setting one has to call it, as
    // SpeedButton3Click() does.
    connect(Edit1, &QLineEdit::textEdited, this, &TWstawRysunek::Edit1Change);
    connect(SpeedButton3, &QToolButton::clicked, this, &TWstawRysunek::SpeedButton3Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TWstawRysunek::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TWstawRysunek::SpeedButton6Click);
}

void TWstawRysunek::showEvent(QShowEvent *event)
{
    OknoWstawiania::showEvent(event);
    // A show event can come again after the window was hidden; the flag keeps a later one from
    // overwriting the alternative text and the map field the user has filled in.
    if (!m_pokazany) {
        m_pokazany = true;
        FormShow();
    }
}

void TWstawRysunek::FormShow()
{
    const TEdytor *dokument = kontekst().dokument;
    // Without a document, or with an empty one, there is no selection and no map to offer, so the
    // fields stay as the constructor made them.
    if (!dokument || !dokument->Edytor || dokument->Edytor->text().isEmpty())
        return;
    const QByteArray zaznaczenie = dokument->Edytor->selText();
    // The selected text becomes the proposed alternative text.
    if (!zaznaczenie.isEmpty())
        Edit2->setText(dokument->Edytor->textOf(zaznaczenie));
    ComboBox2->clear();
    ComboBox2->addItems(authoring::mapyDokumentu(dokument->Edytor->text()));
    // Filling an empty list makes its first entry current. Clearing the text again keeps that map
    // out of the tag unless the user picks it.
    ComboBox2->setEditText({});
}

void TWstawRysunek::pokaz(const QString &plik)
{
    QImage obraz;
    // A WBMP goes through its bitmap; one that is no WBMP shows as the empty bitmap it gives.
    const bool wbmp = plik.toLower().contains(QLatin1String(".wbmp"));
    if (!wbmp)
        obraz = authoring::wczytajRysunek(plik);
    // The two loaders report failure differently. For a WBMP false means failure, and a null image
    // with true is a valid empty result; for other files the null image itself is the failure.
    if (wbmp ? !authoring::wczytajWbmp(plik, obraz) : obraz.isNull()) {
        // No size is known (EMF, WMF, a damaged file): the last picture's size must not stay.
        Image1->clear();
        Edit3->clear();
        Edit4->clear();
        return;
    }
    // An empty WBMP has nothing to scale, so the preview is cleared while the size below becomes 0
    // by 0.
    if (obraz.isNull())
        Image1->clear();
    else
        Image1->setPixmap(
            QPixmap::fromImage(obraz).scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The size is that of the file, not of the scaled preview: an 800 by 600 picture shows at 160
    // by 120 and gives height 600 and width 800.
    Edit3->setText(QString::number(obraz.height()));
    Edit4->setText(QString::number(obraz.width()));
}

void TWstawRysunek::BitBtn1Click()
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.filter = OknoRys->property("filter").toString();
    request.folder = kontekst().katalogObrazkow;
    const QStringList pliki = platform::dialogs().openFiles(this, request);
    if (pliki.isEmpty())
        return;
    // The dialog returns a list, of which the first file is used.
    const QString plik = pliki.first();
    // The preview needs the file's own path, while the field gets the address that sciezka makes
    // of it, or the plain path when sciezka is not set.
    pokaz(plik);
    Edit1->setText(kontekst().sciezka ? kontekst().sciezka(plik) : plik);
    kolorAdresu(Edit1, true);
}

void TWstawRysunek::Edit1Change()
{
    const QString adres = Edit1->text();
    // One or two characters are too short to judge, so the colour, the preview and the size stay
    // as they were.
    if (adres.size() <= 2)
        return;
    const QString plik = authoring::plikAdresu(adres, katalogDokumentu());
    // plikAdresu() gives an empty path for a relative address when the document has no folder;
    // that counts as not found, like a missing file or a name without a picture ending.
    if (plik.isEmpty() || !QFileInfo(plik).isFile() || !authoring::nazwaRysunku(plik)) {
        Edit3->setText(QStringLiteral("???"));
        Edit4->setText(QStringLiteral("???"));
        kolorAdresu(Edit1, false);
        Image1->clear();
        return;
    }
    kolorAdresu(Edit1, true);
    pokaz(plik);
}

authoring::OpisRysunku TWstawRysunek::opis() const
{
    authoring::OpisRysunku o;
    o.src = Edit1->text();
    o.alt = Edit2->text();
    // "???" is no size.
    o.width = Edit4->text() == QLatin1String("???") ? QString() : Edit4->text();
    o.height = Edit3->text() == QLatin1String("???") ? QString() : Edit3->text();
    o.border = Edit5->currentText();
    o.align = ComboBox1->currentText();
    o.hspace = Edit6->currentText();
    o.vspace = Edit7->currentText();
    o.style = Edit8->text();
    o.klasa = Edit9->text();
    o.id = Edit10->text();
    // The test is needed because nazwaMapy() turns an empty name into "#", which would be written
    // as a usemap attribute.
    if (!ComboBox2->currentText().isEmpty())
        o.usemap = authoring::nazwaMapy(ComboBox2->currentText());
    return o;
}

void TWstawRysunek::zatwierdz()
{
    // This must come before opis(), which reads Edit1, so that the tag names the copy. A refused
    // or failed copy leaves the address as it was and the tag is still inserted.
    Edit1->setText(authoring::kopiaDoProjektu(this, kontekst(), Edit1->text()));
    wstaw(authoring::kodRysunku(opis(), kontekst().sufiks));
    accept();
}

void TWstawRysunek::SpeedButton5Click() { authoring::stylDoPola(Edit8, kontekst(), this, QStringLiteral("img"), 1); }

void TWstawRysunek::SpeedButton6Click() { authoring::stylDoPola(Edit9, kontekst(), this, QStringLiteral("img"), 2); }

void TWstawRysunek::SpeedButton3Click()
{
    try {
        TMapaRysunku mapa(kontekst(), this);
        const QString nazwa = ComboBox2->currentText();
        // A name not in the list is taken as that of a new map and handed to the editor. The
        // comparison ignores case, so "#menu" counts as present when the list has "#Menu".
        if (!nazwa.isEmpty() && ComboBox2->findText(nazwa, Qt::MatchFixedString) < 0)
            mapa.Edit1->setText(nazwa);
        mapa.CheckBox1->setChecked(false);
        mapa.CheckBox1->setEnabled(false);
        const QString adres = Edit1->text();
        if (!adres.isEmpty()) {
            mapa.OtworzPlik(authoring::plikAdresu(adres, katalogDokumentu()));
            mapa.SpeedButton3->setEnabled(false);
        }
        // Cancelling the editor leaves the fields of this window untouched.
        if (mapa.exec() != QDialog::Accepted)
            return;
        ComboBox2->setEditText(mapa.Edit1->text());
        // The address stays as it was given; a picture loaded in the editor comes as a link.
        if (adres.isEmpty() && !mapa.plikRysunku().isEmpty())
            Edit1->setText(kontekst().sciezka ? kontekst().sciezka(mapa.plikRysunku()) : mapa.plikRysunku());
        // The setText() above does not emit textEdited, so the colour, preview and size are
        // brought up to date here.
        Edit1Change();
    } catch (const std::exception &) {
        // Exceptions must not leave a slot and pass through Qt's event loop, so a failure of the
        // map editor ends here as a message.
        platform::dialogs().show(this, kontekst().tekst(shell::SlotBlad), kontekst().tekst(shell::SlotBrakPamieci),
                                 platform::MessageKind::Error);
    }
}

/*
 * Lets the user draw areas on a picture and inserts the resulting map element into the document.
 * Mouse signals drive a small state machine: a left press copies the chosen tool, Narzedzie, into
 * Tryb, moves redraw the outline, and a release ends the shape and opens TForm1 for its
 * parameters. Podklad holds the picture with the accepted areas, and previews are painted on
 * copies of it. Accepted shapes are kept as finished tag text in Obszary, which kod() joins when
 * OK is pressed.
 */
#include "authoring/image_map/tmaparysunku.h"

#include "authoring/image_map/map_canvas.h"
#include "authoring/image_map/map_drawing.h"
#include "authoring/image_map/tform1.h"
#include "authoring/inspector/document_anchors.h"
#include "authoring/picture_dialog/image_code.h"
#include "authoring/tokenizer/html_parser.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/widgets/field_width.h"
#include "platform/widgets/window_minimum.h"
#include "shell/documents/tedytor.h"
#include "shell/language/message_slots.h"
#include "shell/language/own_messages.h"
#include "shell/services/dialog_filter.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>
#include <utility>

namespace {

constexpr const char *kFiltrObrazkow = "Obsługiwane formaty|*.jpg;*.jpeg;*.gif;*.bmp;*.png|Pliki GIF|*.gif|"
                                       "Pliki JPG|*.jpg;*.jpeg|Pliki BMP|*.bmp|Pliki PNG|*.png|Wszystkie pliki|*.*";

// Plain ASCII only, unlike QChar::isLetterOrNumber, which would also accept letters such as "ą".
bool literaLubCyfra(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
           || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

}  // namespace

TMapaRysunku::TMapaRysunku(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("MapaRysunku"), QStringLiteral("Mapowanie rysunku"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent)
{
    platform::najmniejszyRozmiar(this, QSize(575, 384));
    setSizeGripEnabled(true);
    const shell::Formularz f = formularz();

    Panel1 = f.panel("Panel1");
    const shell::Formularz p = f.w(Panel1);
    auto *gora = new QHBoxLayout(Panel1);
    gora->setContentsMargins(4, 2, 4, 2);
    m_x = p.nowy<QLabel>("");
    m_y = p.nowy<QLabel>("");
    m_funkcja = p.nowy<QLabel>("");
    for (const auto &[nazwa, podpis, wartosc] : {std::tuple{"Label1", "X:", m_x}, std::tuple{"Label2", "Y:", m_y},
                                                 std::tuple{"Label3", "Funkcja:", m_funkcja}}) {
        wartosc->setMinimumWidth(40);
        gora->addWidget(p.etykieta(nazwa, QString::fromUtf8(podpis)));
        gora->addWidget(wartosc);
    }
    gora->addStretch(1);

    Rysunek = shell::Formularz().nowy<authoring::PoleRysunku>("Rysunek");
    m_przewijanie = f.nowy<QScrollArea>("");
    // The scroll area takes ownership of Rysunek here, which is why it is created apart from the
    // window's own form.
    m_przewijanie->setWidget(Rysunek);
    m_przewijanie->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Panel2 = f.nowy<QLabel>("Panel2");
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setFrameShape(QFrame::Panel);
    QWidget *srodek = f.panel();
    m_srodek = new QStackedLayout(srodek);
    // A stacked layout shows the first widget added to it, so Panel2 must go in before the scroll
    // area; OtworzPlik turns the page.
    m_srodek->addWidget(Panel2);
    m_srodek->addWidget(m_przewijanie);

    SpeedButton3 = f.narzedzie("SpeedButton3", QStringLiteral("Wczytaj rysunek"));
    MCirc = f.narzedzie("MCirc", QStringLiteral("Koło"));
    MRect = f.narzedzie("MRect", QStringLiteral("Prostokąt"));
    MPoly = f.narzedzie("MPoly", QStringLiteral("Wielobok"));
    auto *narzedzia = new QButtonGroup(this);
    // The button ids are the KsztaltObszaru values: counting from Kolo = 1, the buttons get 1, 2
    // and 3. The list must keep the enum's order, because idClicked passes the id straight to
    // wybierzNarzedzie.
    int id = authoring::Kolo;
    for (QToolButton *b : {MCirc, MRect, MPoly}) {
        b->setCheckable(true);
        narzedzia->addButton(b, id++);
    }
    // Matches the starting value of Narzedzie. Checking a button from code does not emit
    // idClicked, so FormShow calls wybierzNarzedzie to fill the label.
    MRect->setChecked(true);
    Edit1 = f.enterEsc(f.edycja("Edit1", 100));
    Edit1->setText(QStringLiteral("#nazwa"));
    platform::miejsceNaTekst(Edit1, QStringLiteral("#nazwa100"));  // the longest name it makes
    QLabel *lNazwa = f.etykieta("Label4", QStringLiteral("Nazwa:"), Edit1);
    CheckBox1 = f.pole("CheckBox1", QStringLiteral("Wstaw rysunek"));
    CheckBox1->setChecked(true);
    OpenPictureDialog1 = f.nowy<QObject>("OpenPictureDialog1");
    OpenPictureDialog1->setProperty("filter", shell::filtrQt(QString::fromUtf8(kFiltrObrazkow)));

    auto *dol = new QHBoxLayout;
    dol->addWidget(SpeedButton3);
    dol->addWidget(MCirc);
    dol->addWidget(MRect);
    dol->addWidget(MPoly);
    dol->addWidget(lNazwa);
    dol->addWidget(Edit1);
    dol->addWidget(CheckBox1);
    dol->addLayout(wierszPrzyciskow());
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(2, 2, 2, 2);
    uklad->addWidget(Panel1);
    uklad->addWidget(srodek, 1);
    uklad->addLayout(dol);

    connect(narzedzia, &QButtonGroup::idClicked, this, &TMapaRysunku::wybierzNarzedzie);
    connect(SpeedButton3, &QToolButton::clicked, this, &TMapaRysunku::SpeedButton3Click);
    connect(Edit1, &QLineEdit::textChanged, this, &TMapaRysunku::Edit1Change);
    connect(Rysunek, &authoring::PoleRysunku::nacisniety, this, &TMapaRysunku::RysunekMouseDown);
    connect(Rysunek, &authoring::PoleRysunku::przesuniety, this, &TMapaRysunku::RysunekMouseMove);
    connect(Rysunek, &authoring::PoleRysunku::zwolniony, this, &TMapaRysunku::RysunekMouseUp);
}

void TMapaRysunku::showEvent(QShowEvent *event)
{
    OknoWstawiania::showEvent(event);
    if (!m_pokazany) {
        m_pokazany = true;
        FormShow();
    }
}

// Runs at the first showing only. It reads the map names already in the document, then moves the
// proposed name to a free one, so the names must be gathered before wolnaNazwaMapy is asked.
void TMapaRysunku::FormShow()
{
    Panel2->setText(windowTitle() + QStringLiteral(" v2.0"));
    wybierzNarzedzie(Narzedzie);
    IloscNazwMap = 0;
    const authoring::KontekstWstawiania &k = kontekst();
    if (k.dokument && k.dokument->Edytor) {
        const QByteArray tekst = k.dokument->Edytor->text();
        if (!tekst.isEmpty()) {
            authoring::THTMLParser wlasny;
            // The context's parser is used when there is one; otherwise the local one serves, and
            // it must outlive the loop's reference.
            authoring::THTMLParser &parser = k.parser ? *k.parser : wlasny;
            for (const QByteArray &nazwa : authoring::czytajNazwyStrony(parser, tekst).mapy) {
                // The index stops at 100 and the count at 101, so names past the 101st overwrite
                // the last slot instead of running off the array.
                NazwyMap[size_t(std::min(IloscNazwMap, MaksNazwMap - 1))] = k.dokument->Edytor->textOf(nazwa);
                IloscNazwMap = std::min(IloscNazwMap + 1, MaksNazwMap);
            }
        }
    }
    Edit1->setText(authoring::wolnaNazwaMapy(Edit1->text(), nazwyMap()));
    // setText emits textChanged only when the text differs, so the colour is set here for a name
    // that stayed as it was.
    Edit1Change();
}

QStringList TMapaRysunku::nazwyMap() const
{
    // Only the first IloscNazwMap slots are filled; the rest of the array must not reach the list,
    // as obszary() does likewise with its own count.
    QStringList wynik;
    for (int i = 0; i < IloscNazwMap; ++i)
        wynik << NazwyMap[size_t(i)];
    return wynik;
}

QStringList TMapaRysunku::obszary() const
{
    QStringList wynik;
    for (int i = 0; i < IloscObszarow; ++i)
        wynik << Obszary[size_t(i)];
    return wynik;
}

void TMapaRysunku::Edit1Change()
{
    // The colour is only a hint: a taken name turns red, and OK does not refuse it.
    Edit1->setStyleSheet(authoring::nazwaZajeta(Edit1->text(), nazwyMap()) ? QStringLiteral("color: red")
                                                                           : QStringLiteral("color: black"));
}

void TMapaRysunku::wybierzNarzedzie(int narzedzie)
{
    // Affects the next left press. Tryb, the shape being drawn, is not changed here.
    Narzedzie = narzedzie;
    const int slot = narzedzie == authoring::Kolo       ? shell::SlotKolo
                     : narzedzie == authoring::Wielobok ? shell::SlotWielobok
                                                        : shell::SlotProstokat;
    m_funkcja->setText(authoring::tekstSlotu(kontekst(), slot));
}

void TMapaRysunku::SpeedButton3Click()
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.filter = OpenPictureDialog1->property("filter").toString();
    request.folder = kontekst().katalogObrazkow;
    const QStringList pliki = platform::dialogs().openFiles(this, request);
    if (!pliki.isEmpty())
        OtworzPlik(pliki.first());
}

// Both checks come before any member is changed, so a failed load keeps the earlier picture, its
// path and the areas painted on it.
void TMapaRysunku::OtworzPlik(const QString &plik)
{
    const QString blad = authoring::tekstSlotu(kontekst(), shell::SlotBlad);
    if (plik.isEmpty() || !QFileInfo(plik).isFile()) {
        QApplication::beep();
        platform::dialogs().show(this, blad, authoring::tekstSlotu(kontekst(), shell::SlotNieIstnieje),
                                 platform::MessageKind::Error);
        return;
    }
    // Read once, by its content: the path's letters say nothing of its format.
    const QImage obraz = authoring::wczytajRysunek(plik);
    if (obraz.isNull()) {
        QApplication::beep();
        platform::dialogs().show(this, blad, authoring::tekstSlotu(kontekst(), shell::SlotRysunekNieczytelny).arg(plik),
                                 platform::MessageKind::Error);
        return;
    }
    PlikRysunku = plik;
    // Painting needs a format QPainter can draw on, which an indexed picture such as a GIF may not
    // have; 32 bits also keep the hatch colours exact.
    Podklad = obraz.convertToFormat(QImage::Format_ARGB32);
    Rysunek->pokaz(Podklad);
    m_srodek->setCurrentWidget(m_przewijanie);
    // The window may have no screen of its own yet, so the primary one stands in; with neither,
    // the size is left alone.
    const QScreen *ekran = screen() ? screen() : QApplication::primaryScreen();
    if (ekran)
        resize(authoring::rozmiarEdytoraMapy(obraz.size(), ekran->availableGeometry().size()));
}

// A circle or rectangle runs from the press to miejsce. A polygon consists of the clicked points
// alone and ignores miejsce, so its outline does not follow the pointer between clicks.
authoring::KsztaltMapy TMapaRysunku::ksztalt(QPoint miejsce) const
{
    authoring::KsztaltMapy k;
    k.rodzaj = authoring::KsztaltObszaru(Tryb);
    if (Tryb == authoring::Wielobok) {
        for (int i = 0; i < IloscPunktow; ++i)
            k.punkty << Punkty[size_t(i)];
    } else {
        k.punkty = {PunktStartu, miejsce};
    }
    return k;
}

void TMapaRysunku::RysunekMouseDown(Qt::MouseButton przycisk, QPoint miejsce)
{
    // Podklad is null until a picture is loaded, so nothing can be drawn before that.
    if (przycisk != Qt::LeftButton || Podklad.isNull())
        return;
    PunktStartu = miejsce;
    Tryb = Narzedzie;
    // Each left press adds a corner; beyond MaksPunktow further presses are ignored, which keeps
    // the index inside the array.
    if (Tryb == authoring::Wielobok && IloscPunktow < MaksPunktow)
        Punkty[size_t(IloscPunktow++)] = miejsce;
}

void TMapaRysunku::RysunekMouseMove(QPoint miejsce)
{
    m_x->setText(QString::number(miejsce.x()));
    m_y->setText(QString::number(miejsce.y()));
    if (Tryb == authoring::BrakKsztaltu)
        return;
    // The copy shares its pixels until it is painted on, then separates, so the outline does not
    // reach Podklad and each move starts from a clean picture.
    QImage widok = Podklad;
    authoring::obrysujKsztalt(widok, ksztalt(miejsce));
    Rysunek->pokaz(widok);
}

// Left presses at (10,10), (50,10) and (30,40) leave Tryb at Wielobok through their releases; the
// right button's release then gives coords "10,10,50,10,30,40". A circle or rectangle ends at the
// first release.
void TMapaRysunku::RysunekMouseUp(Qt::MouseButton przycisk, QPoint miejsce)
{
    // Only a shape being drawn ends here; a polygon ends with the right button.
    if (Tryb == authoring::BrakKsztaltu || (Tryb == authoring::Wielobok && przycisk != Qt::RightButton))
        return;
    // Taken before the reset below, because ksztalt() reads Tryb and IloscPunktow.
    const authoring::KsztaltMapy k = ksztalt(miejsce);
    // Cleared before exec(), which runs its own event loop: the drawing has to be over by then,
    // and the next polygon must start without old points.
    Tryb = authoring::BrakKsztaltu;
    if (k.rodzaj == authoring::Wielobok)
        IloscPunktow = 0;
    QImage widok = Podklad;
    // The white hatch marks the area on a copy while its parameters are asked for. Accepting
    // paints the coloured hatch into Podklad for good; after a cancel, showing Podklad again
    // removes the white one.
    authoring::zakreskujKsztalt(widok, k, Qt::white);
    Rysunek->pokaz(widok);
    TForm1 parametry(kontekst(), k, this);
    if (parametry.exec() == QDialog::Accepted) {
        authoring::zakreskujKsztalt(Podklad, k, authoring::kolorObszaru(k.rodzaj));
        dodajObszar(authoring::kodObszaru(k, parametry.parametry(), kontekst().sufiks));
    }
    Rysunek->pokaz(Podklad);
}

void TMapaRysunku::dodajObszar(const QString &obszar)
{
    // Up to 200 tags are appended in the order drawn. Once the array is full, a new tag takes the
    // last slot, index 199, and the count stays at 200.
    Obszary[size_t(std::min(IloscObszarow, MaksObszarow - 1))] = obszar;
    IloscObszarow = std::min(IloscObszarow + 1, MaksObszarow);
}

QString TMapaRysunku::kod() const
{
    authoring::OpisMapy o;
    o.nazwa = Edit1->text();
    o.obszary = obszary();
    o.zRysunkiem = CheckBox1->isChecked();
    // Without a picture src stays empty and the size is 0 by 0; the areas and the name do not
    // depend on it.
    if (!PlikRysunku.isEmpty())
        o.src = kontekst().sciezka ? kontekst().sciezka(PlikRysunku) : PlikRysunku;
    o.rozmiar = Podklad.isNull() ? QSize(0, 0) : Podklad.size();
    return authoring::kodMapy(o, kontekst().sufiks);
}

void TMapaRysunku::SpeedButton1Click()
{
    // An empty name gets a warning and the dialog stays open, with nothing inserted.
    if (Edit1->text().isEmpty()) {
        platform::dialogs().show(this, authoring::tekstSlotu(kontekst(), shell::SlotUwaga),
                                 authoring::tekstSlotu(kontekst(), shell::SlotZlaNazwaMapy),
                                 platform::MessageKind::Warning);
        return;
    }
    // Must come before kod(), which reads the name back from Edit1.
    Edit1->setText(authoring::nazwaMapy(Edit1->text()));
    wstaw(kod());
    accept();
}

bool TMapaRysunku::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent *>(event)->text();
        // Typing in the name field is held to ASCII letters and digits: "7" passes, "-" and "#"
        // are swallowed. Backspace and other control keys carry no printable text and pass, and
        // text set from code does not come through here.
        if (t.size() == 1 && t[0].isPrint() && !literaLubCyfra(t[0]))
            return true;
    }
    return OknoWstawiania::eventFilter(watched, event);
}

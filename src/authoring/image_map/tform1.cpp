/*
 * Asks for the link attributes of one drawn area and shows the area's coordinates beside them. The
 * constructor builds the fields and fills the coordinates from the shape, which it does not keep
 * beyond its kind. Showing the dialog sets the group's title and, the first time, adds the
 * document's anchors to the link list. After the dialog is accepted, the caller reads the answers
 * with parametry().
 */
#include "authoring/image_map/tform1.h"

#include "platform/services/dialogs.h"
#include "shell/language/message_slots.h"
#include "shell/language/message_table.h"
#include "shell/services/dialog_filter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr const char *kFiltrStron = "Wszystkie pliki|*.*|Strony internetowe|*.htm;*.html|Skrypty|*.php;*.js;*.pl;*.cgi|"
                                    "Grafika|*.jpg;*.jpeg;*.gif|Archiwa|*.zip;*.arj;*.rar";
// These come first in the link list, and kotwice() skips exactly this many items to reach the
// anchors. Items added here are therefore skipped too, but anything put before the anchors by
// another way would be taken for one.
const QStringList kStaleOdnosniki{QStringLiteral("http://"), QStringLiteral("ftp://"), QStringLiteral("mailto:")};

}  // namespace

namespace authoring {

QString tekstSlotu(const KontekstWstawiania &kontekst, int slot)
{
    if (kontekst.komunikat)
        return kontekst.komunikat(slot);
    // Built at the first call that has no message function, then shared by the later ones.
    static const shell::TablicaKomunikatow domyslne;
    return domyslne.tekst(slot);
}

}  // namespace authoring

TForm1::TForm1(const authoring::KontekstWstawiania &kontekst, const authoring::KsztaltMapy &ksztalt, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("Form1"), QStringLiteral("Parametry:"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent),
          m_rodzaj(ksztalt.rodzaj)
{
    const shell::Formularz f = formularz();
    GroupBox1 = f.grupa("GroupBox1", QStringLiteral(" Koło: "), false);
    const shell::Formularz g = f.w(GroupBox1);
    // One row for each coordinate field: where to store the pointer, the object names, the caption
    // and the grid place. A label stands in kolumna and its field in kolumna + 1, so the columns
    // go in steps of two. Label5 belongs to Edit6, as Edit5 is the tip field.
    const struct {
        QLineEdit **pole;
        const char *nazwa;
        const char *etykieta;
        const char *podpis;
        int wiersz, kolumna;
    } pola[] = {{&Edit1, "Edit1", "Label1", "X:", 0, 0},
                {&Edit2, "Edit2", "Label2", "Y:", 0, 2},
                {&Edit3, "Edit3", "Label3", "R:", 0, 4},
                {&Edit4, "Edit4", "Label4", "X:", 1, 0},
                {&Edit6, "Edit6", "Label5", "Y:", 1, 2}};
    for (const auto &p : pola) {
        *p.pole = g.edycja(p.nazwa, 10);
        (*p.pole)->setReadOnly(true);
    }
    ComboBox2 = f.listaPisana("ComboBox2", kStaleOdnosniki, 300);
    ComboBox2->setEditText(QStringLiteral("http://"));
    SpeedButton4 = f.narzedzie("SpeedButton4", QStringLiteral("..."));
    ComboBox1 = f.listaPisana("ComboBox1",
                              {QStringLiteral("_blank"), QStringLiteral("_self"), QStringLiteral("_parent"),
                               QStringLiteral("_top"), QString()},
                              100);
    QStringList litery;
    for (char c = 'A'; c <= 'Z'; ++c)
        litery << QString(QLatin1Char(c));
    ComboBox3 = f.listaPisana("ComboBox3", litery, 1);
    Edit5 = f.edycja("Edit5", 300);
    DOtworz = f.nowy<QObject>("DOtworz");
    DOtworz->setProperty("filter", shell::filtrQt(QString::fromUtf8(kFiltrStron)));

    // The second pass over the table needs the fields the first pass created, because each label
    // is tied to its field.
    auto *wspolrzedne = new QGridLayout(GroupBox1);
    for (const auto &p : pola) {
        QLabel *l = g.etykieta(p.etykieta, QString::fromUtf8(p.podpis), *p.pole);
        wspolrzedne->addWidget(l, p.wiersz, p.kolumna);
        wspolrzedne->addWidget(*p.pole, p.wiersz, p.kolumna + 1);
        // A circle shows X, Y and R; other shapes show X, Y and a second X, Y pair. Hidden fields
        // still exist, so code may read them for any shape.
        const bool widoczne = *p.pole == Edit3                         ? ksztalt.rodzaj == authoring::Kolo
                              : (*p.pole == Edit4 || *p.pole == Edit6) ? ksztalt.rodzaj != authoring::Kolo
                                                                       : true;
        l->setVisible(widoczne);
        (*p.pole)->setVisible(widoczne);
    }
    auto *siatka = new QGridLayout;
    shell::paryEtykiet(siatka, {{f.etykieta("Label6", QStringLiteral("Odnośnik:"), ComboBox2), ComboBox2},
                                {f.etykieta("Label7", QStringLiteral("Okno:"), ComboBox1), ComboBox1},
                                {f.etykieta("Label8", QStringLiteral("Skrót:"), ComboBox3), ComboBox3},
                                {f.etykieta("Label9", QStringLiteral("Podpowiedź nad odnośnikiem:"), Edit5), Edit5}});
    siatka->addWidget(SpeedButton4, 0, 2);
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(GroupBox1);
    uklad->addLayout(siatka);
    uklad->addLayout(wierszPrzyciskow());

    const QList<QPoint> &punkty = ksztalt.punkty;
    // A shape without points shows zeros, as first() and last() need a non-empty list.
    const QPoint pierwszy = punkty.isEmpty() ? QPoint() : punkty.first();
    // For a circle or rectangle of two points the last one is the second. For a polygon it is the
    // last corner clicked: points (10,10), (50,10), (30,40) show 10, 10 and 30, 40.
    const QPoint ostatni = punkty.isEmpty() ? QPoint() : punkty.last();
    Edit1->setText(QString::number(pierwszy.x()));
    Edit2->setText(QString::number(pierwszy.y()));
    if (ksztalt.rodzaj == authoring::Kolo) {
        Edit3->setText(QString::number(authoring::promienKola(pierwszy, ostatni)));
    } else {
        Edit4->setText(QString::number(ostatni.x()));
        Edit6->setText(QString::number(ostatni.y()));
    }
    // The lists are typed in through their inner line edits, so those get the key handling rather
    // than the combo boxes.
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox2->lineEdit(), ComboBox1->lineEdit(), Edit5})
        f.enterEsc(w);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
}

// The title is set again at each showing, but the anchors are added once, or a second showing
// would run dodajKotwice on the list again. A circle keeps the title given in the constructor.
void TForm1::showEvent(QShowEvent *event)
{
    OknoWstawiania::showEvent(event);
    // The shape's name is the message table's, in the interface language.
    if (m_rodzaj == authoring::Prostokat || m_rodzaj == authoring::Wielobok)
        GroupBox1->setTitle(QLatin1Char(' ')
                            + authoring::tekstSlotu(kontekst(), m_rodzaj == authoring::Prostokat ? shell::SlotProstokat
                                                                                                 : shell::SlotWielobok)
                            + QLatin1Char(' '));
    if (!m_pokazany) {
        m_pokazany = true;
        FormShow();
    }
}

void TForm1::FormShow() { authoring::dodajKotwice(ComboBox2, kontekst()); }

QStringList TForm1::kotwice() const { return authoring::pozycjeOd(ComboBox2, int(kStaleOdnosniki.size())); }

authoring::ParametryObszaru TForm1::parametry() const
{
    // Filled by position, so the order must stay that of ParametryObszaru: href, target,
    // accesskey, alt.
    return {ComboBox2->currentText(), ComboBox1->currentText(), ComboBox3->currentText(), Edit5->text()};
}

void TForm1::SpeedButton4Click()
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.filter = DOtworz->property("filter").toString();
    const QStringList pliki = platform::dialogs().openFiles(this, request);
    // An empty list means no file was chosen, and the link typed so far stays.
    if (pliki.isEmpty())
        return;
    // The context's sciezka turns the file into a link path; without that function the file name
    // goes in as the dialog gave it.
    ComboBox2->setEditText(kontekst().sciezka ? kontekst().sciezka(pliki.first()) : pliki.first());
}

void TForm1::zatwierdz() { accept(); }

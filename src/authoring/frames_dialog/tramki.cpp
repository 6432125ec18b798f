/*
 * Runs the frames dialog, which inserts a frameset, a frame, an inline frame or a whole ready
 * layout. Data takes one of two paths. OK calls zatwierdz(), where kod() reads the visible page's
 * fields and the result goes through wstaw(). A double click on a layout picture reaches
 * eventFilter(), which has uklad() build the complete text and inserts it through wstawGotowe().
 * The frameset page's style, class and ID fields serve both paths. The frame and inline-frame
 * pages are built by one loop from a table, so the table and kod() must agree on which field holds
 * what.
 */
#include "authoring/frames_dialog/tramki.h"

#include "authoring/frames_dialog/frame_markup.h"
#include "authoring/insertion/design_page.h"
#include "authoring/style_editor/tstyle.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/own_messages.h"
#include "shell/services/dialog_filter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int Dlugie = 300;
constexpr int SlotBezRamek1 = 134;
constexpr int SlotBezRamek2 = 135;
const QStringList kMarginesy{"0", "1", "2", "3", "4", "5", "10", "15", "20", "40", "60", "100", "200", "300"};

// The picture of a ready layout: its frames as rectangles, the inner ones split.
QPixmap rysunekUkladu(int numer)
{
    QPixmap obraz(64, 48);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.setPen(QPen(Qt::darkBlue, 1));
    p.setBrush(QColor(0xDD, 0xE6, 0xF5));
    // An outline drawn with a 1-pixel pen covers one pixel more than the rectangle's size, so 63
    // by 47 fills the 64 by 48 picture exactly.
    const QRect calosc(0, 0, 63, 47);
    p.drawRect(calosc);
    // The numbers are those of ukladRamek(), so a picture and the markup it stands for must be
    // changed together. Layout 4 falls to the default branch.
    switch (numer) {
    case 1:
        p.drawRect(0, 0, 63, 12);
        p.drawLine(20, 12, 20, 47);
        break;
    case 2:
        p.drawRect(0, 0, 20, 47);
        p.drawLine(20, 14, 63, 14);
        break;
    case 3:
        p.drawLine(0, 14, 63, 14);
        break;
    default:
        p.drawLine(0, 38, 63, 38);
        break;
    }
    return obraz;
}

}  // namespace

TRamki::TRamki(const authoring::KontekstWstawiania &kontekst, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("Ramki"), QStringLiteral("Ramki"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent)
{
    const shell::Formularz f = formularz();
    PageControl1 = f.nowy<QTabWidget>("PageControl1");
    TabSheet1 = f.zakladka(PageControl1, "TabSheet1", QStringLiteral("<FRAMESET>"));
    TabSheet2 = f.zakladka(PageControl1, "TabSheet2", QStringLiteral("<FRAME>"));
    TabSheet3 = f.zakladka(PageControl1, "TabSheet3", QStringLiteral("<IFRAME>"));
    // The labels are numbered through the three pages.
    int numerEtykiety = 0;
    // Names follow the order of the calls: the first page takes Label1 to Label6, the second
    // Label7 to Label14 and the third Label15 to Label22. A label added in between shifts all the
    // later names.
    const auto etykieta = [&](QWidget *strona, const QString &podpis) {
        return shell::nazwany(f.w(strona).etykieta("", podpis), QStringLiteral("Label%1").arg(++numerEtykiety));
    };

    // <FRAMESET>
    const shell::Formularz s1 = f.w(TabSheet1);
    ComboBox1 = s1.listaPisana("ComboBox1", {QStringLiteral("COLS"), QStringLiteral("ROWS")});
    ComboBox1->setEditText(QStringLiteral("COLS"));
    // With typing switched off, the text can only be one of the two entries, so kod() and
    // ComboBox1Change() can simply compare it with "ROWS".
    ComboBox1->setEditable(false);
    ComboBox2 = s1.listaLiczb("ComboBox2", 1, 10, QStringLiteral("2"), 2);
    Edit8 = s1.edycja("Edit8", Dlugie);
    Edit9 = s1.edycja("Edit9", Dlugie);
    Edit10 = s1.edycja("Edit10", Dlugie);
    SpeedButton5 = s1.narzedzie("SpeedButton5", QStringLiteral("..."));
    SpeedButton6 = s1.narzedzie("SpeedButton6", QStringLiteral("..."));
    {
        auto *g = new QGridLayout(TabSheet1);
        g->addWidget(etykieta(TabSheet1, QStringLiteral("Układ ramek:")), 0, 0);
        g->addWidget(ComboBox1, 0, 1);
        Label2 = etykieta(TabSheet1, QStringLiteral("Ilość kolumn:"));
        g->addWidget(Label2, 1, 0);
        g->addWidget(ComboBox2, 1, 1);
        g->addWidget(etykieta(TabSheet1, QStringLiteral("Styl:")), 2, 0);
        g->addWidget(Edit8, 2, 1);
        g->addWidget(SpeedButton5, 2, 2);
        g->addWidget(etykieta(TabSheet1, QStringLiteral("Klasa:")), 3, 0);
        g->addWidget(Edit9, 3, 1);
        g->addWidget(SpeedButton6, 3, 2);
        g->addWidget(etykieta(TabSheet1, QStringLiteral("ID:")), 4, 0);
        g->addWidget(Edit10, 4, 1);
        g->addWidget(etykieta(TabSheet1, QStringLiteral("Szablon:")), 5, 0);
        auto *obrazy = new QHBoxLayout;
        // The addresses of the four fields let the loop below fill them by index.
        QLabel **pola[] = {&Image1, &Image2, &Image3, &Image4};
        for (int i = 0; i < 4; ++i) {
            QLabel *obraz = s1.nowy<QLabel>(QStringLiteral("Image%1").arg(i + 1));
            obraz->setPixmap(rysunekUkladu(i + 1));
            // The layout number travels with the picture. eventFilter() reads it back, and also
            // knows a layout picture by the presence of this property.
            obraz->setProperty("Tag", i + 1);
            obraz->installEventFilter(this);
            obrazy->addWidget(obraz);
            *pola[i] = obraz;
        }
        g->addLayout(obrazy, 5, 1, 1, 2);
    }

    const QStringList suwaki{QStringLiteral("AUTO"), QStringLiteral("YES"), QStringLiteral("NO")};
    // One row describes one page: where to store each created widget and what object name to give
    // it. The pointers lead to the dialog's own fields, so the shared loop fills them as if each
    // page were written out.
    struct Strona {
        QWidget *strona;
        QLineEdit **nazwa, **src;
        QToolButton **przegladaj;
        const char *nNazwa, *nSrc, *nPrzegladaj;
        QComboBox **szer, **wys, **suw;
        const char *nSzer, *nWys, *nSuw;
        QLineEdit **styl, **klasa, **id;
        const char *nStyl, *nKlasa, *nId;
        QToolButton **bStyl, **bKlasa;
        const char *nBStyl, *nBKlasa;
        QCheckBox **ramka, **staly;
        const char *nRamka, *nStaly;
        bool pustyMargines;
    };
    // The numbering does not run parallel on the two pages. The border box is CheckBox1 on the
    // first but CheckBox4 on the second, and the fixed-size box is CheckBox2 and then CheckBox3.
    // The name and address fields are Edit1 and Edit2, then Edit13 and Edit12.
    const Strona strony[] = {
        {TabSheet2,      &Edit1,         &Edit2,     &SpeedButton4, "Edit1",     "Edit2",       "SpeedButton4",
         &ComboBox4,     &ComboBox5,     &ComboBox3, "ComboBox4",   "ComboBox5", "ComboBox3",   &Edit3,
         &Edit4,         &Edit5,         "Edit3",    "Edit4",       "Edit5",     &SpeedButton3, &SpeedButton7,
         "SpeedButton3", "SpeedButton7", &CheckBox1, &CheckBox2,    "CheckBox1", "CheckBox2",   true},
        {TabSheet3,      &Edit13,        &Edit12,    &SpeedButton10, "Edit13",    "Edit12",      "SpeedButton10",
         &ComboBox6,     &ComboBox7,     &ComboBox8, "ComboBox6",    "ComboBox7", "ComboBox8",   &Edit6,
         &Edit7,         &Edit11,        "Edit6",    "Edit7",        "Edit11",    &SpeedButton8, &SpeedButton9,
         "SpeedButton8", "SpeedButton9", &CheckBox4, &CheckBox3,     "CheckBox4", "CheckBox3",   false},
    };
    for (const Strona &s : strony) {
        QWidget *w = s.strona;
        const shell::Formularz fs = f.w(w);
        *s.nazwa = fs.edycja(s.nNazwa, Dlugie);
        *s.src = fs.edycja(s.nSrc, Dlugie);
        *s.przegladaj = fs.narzedzie(s.nPrzegladaj, QStringLiteral("..."));
        QStringList marginesy = kMarginesy;
        // An empty margin leaves its attribute out of the tag, and only the frame page offers that
        // as a list entry.
        if (s.pustyMargines)
            marginesy << QString();
        *s.szer = fs.listaPisana(s.nSzer, marginesy);
        *s.wys = fs.listaPisana(s.nWys, marginesy);
        for (QComboBox *margines : {*s.szer, *s.wys}) {
            // Zero is a real value here, not a blank: left alone, it is written as marginwidth="0"
            // or marginheight="0".
            margines->setEditText(QStringLiteral("0"));
            shell::tylkoCyfry(margines, 3);
        }
        *s.suw = fs.listaPisana(s.nSuw, suwaki);
        (*s.suw)->setEditText(QStringLiteral("AUTO"));
        *s.styl = fs.edycja(s.nStyl, Dlugie);
        *s.klasa = fs.edycja(s.nKlasa, Dlugie);
        *s.id = fs.edycja(s.nId, Dlugie);
        *s.bStyl = fs.narzedzie(s.nBStyl, QStringLiteral("..."));
        *s.bKlasa = fs.narzedzie(s.nBKlasa, QStringLiteral("..."));
        *s.ramka = fs.pole(s.nRamka, QStringLiteral("Obramowanie wokół ramki"));
        (*s.ramka)->setChecked(true);
        *s.staly = fs.pole(s.nStaly, QStringLiteral("Zabezpiecz przed zmianą rozmiaru"));
        auto *g = new QGridLayout(w);
        // The rows are listed from top to bottom. A null button leaves the third column of its row
        // empty.
        const struct {
            const char *podpis;
            QWidget *pole;
            QWidget *przycisk;
        } wiersze[] = {{"Nazwa:", *s.nazwa, nullptr},          {"Zawartość:", *s.src, *s.przegladaj},
                       {"Szerokość marg.:", *s.szer, nullptr}, {"Wysokość marg.:", *s.wys, nullptr},
                       {"Suwaki:", *s.suw, nullptr},           {"Styl:", *s.styl, *s.bStyl},
                       {"Klasa:", *s.klasa, *s.bKlasa},        {"ID:", *s.id, nullptr}};
        int r = 0;
        for (const auto &wiersz : wiersze) {
            g->addWidget(etykieta(w, QString::fromUtf8(wiersz.podpis)), r, 0);
            g->addWidget(wiersz.pole, r, 1);
            if (wiersz.przycisk)
                g->addWidget(wiersz.przycisk, r, 2);
            ++r;
        }
        // The eight rows above leave r at 8, so the two boxes take rows 8 and 9 across all three
        // columns.
        g->addWidget(*s.ramka, r++, 0, 1, 3);
        g->addWidget(*s.staly, r, 0, 1, 3);
    }

    // A plain object that only carries the file filter as a property, which Sciezka() reads each
    // time it opens the file dialog.
    OknoRys = f.nowy<QObject>("OknoRys");
    OknoRys->setProperty("filter", shell::filtrQt(QStringLiteral("Wszystkie pliki|*.*")));
    // Editable lists are passed by their inner line edit. ComboBox1 is not among them, since a
    // list that cannot be typed in has no line edit and would give null.
    for (QWidget *w : std::initializer_list<QWidget *>{
             ComboBox2->lineEdit(), Edit8, Edit9, Edit10, Edit1,  Edit2,  ComboBox4->lineEdit(), ComboBox5->lineEdit(),
             ComboBox3->lineEdit(), Edit3, Edit4, Edit5,  Edit13, Edit12, ComboBox6->lineEdit(), ComboBox7->lineEdit(),
             ComboBox8->lineEdit(), Edit6, Edit7, Edit11})
        f.enterEsc(w);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(PageControl1);
    uklad->addLayout(wierszPrzyciskow());

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TRamki::ComboBox1Change);
    connect(SpeedButton4, &QToolButton::clicked, this, &TRamki::SpeedButton4Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &TRamki::SpeedButton10Click);
    // Ties each "..." button to the field it fills and the element it is for. The last number is 1
    // for the style fields and 2 for the class fields.
    const struct {
        QToolButton *przycisk;
        QLineEdit *pole;
        const char *element;
        int tag;
    } style[] = {{SpeedButton5, Edit8, "frameset", 1}, {SpeedButton6, Edit9, "frameset", 2},
                 {SpeedButton3, Edit3, "frame", 1},    {SpeedButton7, Edit4, "frame", 2},
                 {SpeedButton8, Edit6, "iframe", 1},   {SpeedButton9, Edit7, "iframe", 2}};
    for (const auto &s : style) {
        // The handler runs long after this loop and its table are gone, so it captures copies. A
        // reference to the loop variable would dangle by the time of the click.
        QLineEdit *cel = s.pole;
        const QString element = QLatin1String(s.element);
        const int tag = s.tag;
        connect(s.przycisk, &QToolButton::clicked, this,
                [this, cel, element, tag] { authoring::stylDoPola(cel, this->kontekst(), this, element, tag); });
    }
}

void TRamki::ComboBox1Change()
{
    const int slot = ComboBox1->currentText() == QLatin1String("ROWS") ? shell::SlotRamkiWiersze
                                                                       : shell::SlotRamkiKolumny;
    // The text supplied by the context comes first, and the built-in message is used only when
    // that is empty.
    const QString tekst = kontekst().tekst(slot);
    Label2->setText(tekst.isEmpty() ? shell::domyslnyWlasny(slot) : tekst);
}

QString TRamki::Sciezka()
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.filter = OknoRys->property("filter").toString();
    const QStringList pliki = platform::dialogs().openFiles(this, request);
    // An empty result means no file was chosen, and both callers then leave their address field as
    // it was.
    if (pliki.isEmpty())
        return {};
    // Only the first chosen file counts. The context may supply a function that turns its path
    // into the address to write; without one the path is used as it is.
    return kontekst().sciezka ? kontekst().sciezka(pliki.first()) : pliki.first();
}

void TRamki::SpeedButton4Click()
{
    const QString adres = Sciezka();
    if (!adres.isEmpty())
        Edit2->setText(adres);
}

void TRamki::SpeedButton10Click()
{
    const QString adres = Sciezka();
    if (!adres.isEmpty())
        Edit12->setText(adres);
}

bool TRamki::kod(QString &wynik) const
{
    // Only this branch can fail, on a frame count that is not a number of at least 1. The other
    // two pages always give a tag, even with empty fields.
    if (PageControl1->currentWidget() == TabSheet1)
        return authoring::kodZestawu(ComboBox2->currentText(), ComboBox1->currentText() == QLatin1String("ROWS"),
                                     authoring::parametryStylu(Edit8->text(), Edit9->text(), Edit10->text()), wynik);
    // With the frameset page ruled out, whatever is not the frame page is the inline-frame page,
    // and this one flag selects every field below.
    const bool ramka = PageControl1->currentWidget() == TabSheet2;
    authoring::OpisRamki o;
    o.src = (ramka ? Edit2 : Edit12)->text();
    o.name = (ramka ? Edit1 : Edit13)->text();
    o.marginwidth = (ramka ? ComboBox4 : ComboBox6)->currentText();
    o.marginheight = (ramka ? ComboBox5 : ComboBox7)->currentText();
    o.style = (ramka ? Edit3 : Edit6)->text();
    o.klasa = (ramka ? Edit4 : Edit7)->text();
    o.id = (ramka ? Edit5 : Edit11)->text();
    o.scrolling = (ramka ? ComboBox3 : ComboBox8)->currentText();
    o.obramowanie = (ramka ? CheckBox1 : CheckBox4)->isChecked();
    o.staly = (ramka ? CheckBox2 : CheckBox3)->isChecked();
    wynik = authoring::kodRamki(ramka ? QStringLiteral("frame") : QStringLiteral("iframe"), o, kontekst().sufiks);
    return true;
}

void TRamki::zatwierdz()
{
    QString tekst;
    if (!kod(tekst))
        return;  // no frame count: the dialog stays open
    // The caret may move only after a successful insertion, and only for a frameset, whose inside
    // is where the frames go next.
    if (wstaw(tekst) && PageControl1->currentWidget() == TabSheet1) {
        const authoring::KontekstWstawiania &k = kontekst();
        // The move concerns the source editor, so it is skipped while the design page is visible
        // or when there is no document or editor.
        if (!(k.projekt && k.projekt->widoczna()) && k.dokument && k.dokument->Edytor) {
            TSynEdit *edytor = k.dokument->Edytor;
            BufferCoord miejsce = edytor->caretXY();
            // Stepping back over the 11 characters of the end tag puts the caret between the two
            // tags: from column 40 to 29. The lower bound keeps the column at 1 or more.
            miejsce.column = std::max(1, miejsce.column - int(qstrlen("</frameset>")));
            edytor->setCaretXY(miejsce);
        }
    }
    accept();
}

QString TRamki::uklad(int numer) const
{
    const authoring::KontekstWstawiania &k = kontekst();
    // These come from the frameset page whichever page is visible, and they end up on the
    // outermost frameset of the layout.
    const QString e = authoring::parametryStylu(Edit8->text(), Edit9->text(), Edit10->text());
    QString wynik;
    // Adds one line with its CR LF, the last line included. The flag says whether the tag case
    // applies, which changes the whole line and so suits only lines made of markup.
    const auto wiersz = [&](const QString &linia, bool wielkosc) {
        // The tag case changes ASCII letters only, so UTF-8 carries every letter through it.
        wynik += (wielkosc ? QString::fromUtf8(authoring::zastosujWielkosc(linia.toUtf8(), k.wielkosc)) : linia)
                 + QStringLiteral("\r\n");
    };
    for (const QString &linia : authoring::ukladRamek(numer, e, k.sufiks))
        wiersz(linia, true);
    wiersz(QStringLiteral("<noframes>"), true);
    // The two messages are text for the reader, so they skip the tag case and keep their letters
    // as written.
    for (const QString &linia : authoring::wierszeBezRamek(k.tekst(SlotBezRamek1), k.tekst(SlotBezRamek2), k.sufiks))
        wiersz(linia, false);
    wiersz(QStringLiteral("</noframes>"), true);
    return wynik;
}

void TRamki::Image1DblClick(int numer)
{
    // The text already has its tag case and line ends from uklad(). The frame count plays no part
    // here, so a bad one does not stop a layout.
    wstawGotowe(uklad(numer));
    accept();
}

bool TRamki::eventFilter(QObject *watched, QEvent *event)
{
    // QLabel has no double-click signal, so the pictures are watched through this filter. A
    // handled double click ends here, and everything else goes on to the base window's filter.
    if (event->type() == QEvent::MouseButtonDblClick && watched->property("Tag").isValid()) {
        Image1DblClick(watched->property("Tag").toInt());
        return true;
    }
    return OknoWstawiania::eventFilter(watched, event);
}

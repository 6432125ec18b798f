/*
 * Builds and runs the CSS style editor window. A TStyle keeps its rules in m_arkusz, and two views
 * work on that table: the controls on the first four pages and the CSS text in SynEdit1. A control
 * change goes through Zmien and is written to the pane; text typed in the pane is read by
 * DeAnalizuj on a page change or on OK. m_wypelnianie marks changes made by the code itself, so
 * that they are not taken for edits. Tag picks the job: 0 edits the document's style block, 1
 * returns one element's properties, 2 creates a class, writes the block and returns the class
 * name.
 */
#include "authoring/style_editor/tstyle.h"

#include "authoring/insertion/insertion_target.h"
#include "authoring/insertion/text_insertion.h"
#include "authoring/style_editor/style_block.h"
#include "platform/editor/editor_guards.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "shell/documents/document_state.h"
#include "shell/documents/tedytor.h"
#include "shell/highlighting/editor_highlighter.h"
#include "shell/language/message_defaults.h"
#include "shell/language/message_slots.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Raised by the TStyle constructor and lowered by its destructor; edytorStyluOtwarty() reads it.
int g_otwarte = 0;  // style editors that exist

// Names the suggestion list of a property control. A control with Brak gets an empty list and is
// filled by typing.
enum Podpowiedzi {
    Brak,
    Waga,
    Styl,
    Rozmiar,
    Kursor,
    Wciecie,
    Dekoracja,
    Przeksztalcenie,
    Wysokosc,
    Wyrownanie,
    Pion,
    Odstepy,
    Wewnetrzne,
    Przepelnienie
};

// A property control: its number (ComboBox1 ...), property, group and label.
struct OpisPola {
    // Gives both the control's name and its place in m_pola, which is numer - 1: ComboBox1 goes to
    // m_pola[0], ComboBox33 to m_pola[32]. ZerujUstawienia and ListBox3Click use the entries of
    // m_pola without a null test, so a number must not be skipped or used twice.
    int numer;
    // Must be lower-case: ListBox3Click compares it exactly with the stored property names, which
    // are lower-cased.
    const char *wlasnosc;
    // Also the index into formy in zbuduj, so a new group needs a form layout there.
    int grupa;  // 0 "Czcionka", 1 "Tekst: ", 2 "Margines: ", 3 "Inne: ", 4 "Obramowanie:", 5 " Odstępy: ", 6 "Pozycja"
    const char *etykieta;
    Podpowiedzi lista;
};

// The order here is the order of the rows within each group and of the label numbers, while numer
// is independent of it. The font list takes Label1 first, so "font-weight" gets Label2.
const OpisPola kPola[] = {
    {1, "font-weight", 0, "Waga:", Waga},
    {2, "font-style", 0, "Styl:", Styl},
    {3, "font-size", 0, "Rozmiar:", Rozmiar},
    {4, "cursor", 0, "Kursor:", Kursor},
    {5, "text-indent", 1, "Wcięcie:", Wciecie},
    {6, "text-decoration", 1, "Dekoracja:", Dekoracja},
    {7, "text-transform", 1, "Przekształcenie:", Przeksztalcenie},
    {8, "line-height", 1, "Wysokość linii:", Wysokosc},
    {18, "text-align", 1, "Wyrównanie:", Wyrownanie},
    {31, "vertical-align", 1, "Wyrównanie w pionie:", Pion},
    {13, "margin-left", 2, "Lewy:", Odstepy},
    {14, "margin-right", 2, "Prawy:", Odstepy},
    {15, "margin-top", 2, "Górny:", Odstepy},
    {16, "margin-bottom", 2, "Dolny:", Odstepy},
    {17, "padding", 2, "Wewnętrzne:", Odstepy},
    {32, "letter-spacing", 3, "Odstępy między literami:", Odstepy},
    {33, "word-spacing", 3, "Odstępy między wyrazami:", Odstepy},
    {9, "border-left", 4, "Lewy:", Odstepy},
    {10, "border-right", 4, "Prawy:", Odstepy},
    {11, "border-top", 4, "Górny:", Odstepy},
    {12, "border-bottom", 4, "Dolny:", Odstepy},
    {30, "border-width", 4, "Obramowanie:", Odstepy},
    {26, "padding-left", 5, "Z &lewej:", Wewnetrzne},
    {27, "padding-right", 5, "Z &prawej:", Wewnetrzne},
    {28, "padding-top", 5, "Z &góry:", Wewnetrzne},
    {29, "padding-bottom", 5, "Z &dołu:", Wewnetrzne},
    {19, "position", 6, "Pozycjonowanie:", Brak},
    {20, "left", 6, "Od lewej:", Brak},
    {21, "width", 6, "Szerokość:", Brak},
    {22, "top", 6, "Od góry:", Brak},
    {23, "height", 6, "Wysokość:", Brak},
    {24, "z-index", 6, "Z-Order:", Brak},
    {25, "overflow", 6, "Przepełnienie:", Przepelnienie},
};

// Lower-case, unlike the stored values; ListBox3Click lowers a stored "SOLID" to "solid" before it
// looks it up in the list made from these.
const char *const kStyleObramowania[] = {"solid", "dotted", "dashed", "double", "groove", "ridge", "inset", "outset"};

QStringList liczby(std::initializer_list<int> l)
{
    QStringList wynik;
    for (int n : l)
        wynik << QString::number(n);
    return wynik;
}

// The words are in capitals to match the table, which keeps values upper-cased, so a picked
// suggestion and a value read back from the pane look the same.
QStringList podpowiedzi(Podpowiedzi p)
{
    switch (p) {
    case Brak:
        return {};
    // Gives thirteen entries: the four words, then 100 to 900 in steps of 100.
    case Waga: {
        QStringList l{"NORMAL", "BOLD", "BOLDER", "LIGHTER"};
        for (int i = 100; i <= 900; i += 100)
            l << QString::number(i);
        return l;
    }
    case Styl:
        return {"ITALIC", "NORMAL", "OBLIQUE"};
    case Rozmiar:
        return liczby({8, 9, 10, 12, 14, 16, 18, 24, 36, 48, 72});
    case Kursor:
        return {"HAND",      "HELP",     "MOVE",      "NE-RESIZE", "N-RESIZE", "NW-RESIZE",
                "SE-RESIZE", "S-RESIZE", "SW-RESIZE", "TEXT",      "WAIT",     "W-RESIZE"};
    case Wciecie:
        return liczby({1, 2, 3, 5, 10, 15, 20, 30, 40, 50, 100, 200});
    case Dekoracja:
        return {"NONE", "UNDERLINE", "OVERLINE", "LINE-THROUGH"};
    case Przeksztalcenie:
        return {"CAPITALIZE", "UPPERCASE", "LOWERCASE", "NONE"};
    case Wysokosc:
        return liczby({1, 2, 3, 4, 5, 10, 15, 20, 30, 40, 50, 100});
    case Wyrownanie:
        return {"LEFT", "CENTER", "RIGHT", "JUSTIFY"};
    case Pion:
        return {"BASELINE", "SUB", "SUPER", "TOP", "TEXT-TOP", "MIDDLE", "BOTTOM", "TEXT-BOTTOM", "INHERIT"};
    case Odstepy:
        return liczby({1, 2, 5, 10, 15, 20, 30, 40, 50});
    case Wewnetrzne:
        return liczby({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    case Przepelnienie:
        return {"VISIBLE", "HIDDEN", "SCROLL", "AUTO"};
    }
    return {};
}

// A picture of a border style.
QIcon obrazekObramowania(const QString &styl)
{
    QPixmap obraz(48, 16);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    const QRect r(4, 3, 40, 10);
    if (styl == QLatin1String("groove") || styl == QLatin1String("ridge") || styl == QLatin1String("inset")
        || styl == QLatin1String("outset")) {
        // The four relief styles are drawn as a box with two light and two dark sides. Groove and
        // inset get a dark top and left, ridge and outset a light one, so each pair shares one
        // picture and is told apart by the text beside it.
        const bool ciemnyGora = styl == QLatin1String("groove") || styl == QLatin1String("inset");
        p.setPen(QPen(ciemnyGora ? Qt::darkGray : Qt::lightGray, 2));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QPen(ciemnyGora ? Qt::lightGray : Qt::darkGray, 2));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    } else if (styl == QLatin1String("double")) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(4, 6, 44, 6);
        p.drawLine(4, 10, 44, 10);
    } else {
        // "solid" falls through to the last choice, as would a style name not handled above.
        const Qt::PenStyle pioro = styl == QLatin1String("dotted")   ? Qt::DotLine
                                   : styl == QLatin1String("dashed") ? Qt::DashLine
                                                                     : Qt::SolidLine;
        p.setPen(QPen(Qt::black, 2, pioro));
        p.drawLine(4, 8, 44, 8);
    }
    return QIcon(obraz);
}

// The text of a message slot, or the built-in UTF-8 text when the slot is empty.
QString domyslny(const authoring::KontekstWstawiania &k, int slot, const char *tekst)
{
    const QString t = k.tekst(slot);
    return t.isEmpty() ? QString::fromUtf8(tekst) : t;
}

}  // namespace

// Builds the controls but reads nothing from the document yet; that waits for the first show. A
// caller can therefore put its own code in the pane with ustawKod between construction and exec().
TStyle::TStyle(const authoring::KontekstWstawiania &kontekst, int tag, const QString &wynik, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("Style"), QStringLiteral("Style"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent),
          Tag(tag), Wynik(wynik)
{
    ++g_otwarte;
    zbuduj();
}

TStyle::~TStyle() { --g_otwarte; }

// Creates the controls, lays out the five pages and connects the signals. The order matters at the
// end: ZerujUstawienia and wypelnijListe touch the lists, the combo boxes and the colour samples,
// so these must exist before they are called.
void TStyle::zbuduj()
{
    const shell::Formularz f = formularz();
    ListBox3 = f.nowy<QListWidget>("ListBox3");
    QFont staly = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    ListBox3->setFont(staly);
    ListBox3->setStyleSheet(QStringLiteral("QListWidget { background: white; } QListWidget::item { padding-left: "
                                           "1ex; } QListWidget::item:selected { background: blue; color: white; }"));
    ListBox3->setMinimumWidth(160);
    Button3 = f.nowy<QPushButton>("Button3", QStringLiteral("DODAJ ZNACZNIK"));  // never flat
    Button3->setAutoDefault(false);
    PageControl1 = f.nowy<QTabWidget>("PageControl1");
    // Every page's tab in sight: the window is as wide as its tabs need.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setElideMode(Qt::ElideNone);

    QWidget *strony[5];
    const std::pair<const char *, const char *> tytuly[5] = {{"TabSheet1", "Czcionka"},
                                                             {"TabSheet2", "Tekst i marginesy"},
                                                             {"TabSheet3", "Obramowanie"},
                                                             {"TabSheet4", "Pozycja"},
                                                             {"TabSheet5", "Kod CSS"}};
    for (int i = 0; i < 5; ++i)
        strony[i] = f.zakladka(PageControl1, tytuly[i].first, QString::fromUtf8(tytuly[i].second));
    const std::pair<const char *, const char *> grupy[6] = {{"GroupBox1", "Tekst: "}, {"GroupBox2", "Margines: "},
                                                            {"GroupBox3", "Inne: "},  {"GroupBox4", "Obramowanie:"},
                                                            {"GroupBox5", " Styl: "}, {"GroupBox6", " Odstępy: "}};
    QGroupBox *pudla[6];
    // Indexed by OpisPola::grupa, not by group box: 0 is the font page, 1 to 4 are the boxes
    // pudla[0] to pudla[3], 5 is pudla[5] and 6 the position page. The box pudla[4] has no form,
    // as it holds the list of border styles.
    QFormLayout *formy[7];
    for (int i = 0; i < 6; ++i)
        pudla[i] = f.grupa(grupy[i].first, QString::fromUtf8(grupy[i].second), false);
    // Made without a parent; it becomes the first page's layout further down, once its rows are
    // in.
    formy[0] = new QFormLayout;
    formy[6] = new QFormLayout(strony[3]);
    for (int i = 1; i <= 4; ++i)
        formy[i] = new QFormLayout(pudla[i - 1]);
    formy[5] = new QFormLayout(pudla[5]);

    // The labels are numbered in the order they are made.
    int etykieta = 0;
    auto podpisany = [&](QFormLayout *forma, const char *tekst, QWidget *pole) {
        const QByteArray nazwa = "Label" + QByteArray::number(++etykieta);
        forma->addRow(f.etykieta(nazwa.constData(), QString::fromUtf8(tekst), pole), pole);
    };

    ListBox1 = f.nowy<QListWidget>("ListBox1");
    // The empty first row is the way to take the font away: choosing it passes an empty value to
    // Zmien, which removes "font-family".
    ListBox1->addItem(QString());
    for (const QString &rodzina : QFontDatabase::families()) {
        auto *item = new QListWidgetItem(rodzina, ListBox1);
        item->setFont(QFont(rodzina));
    }
    podpisany(formy[0], "Czcionka:", ListBox1);
    for (const OpisPola &o : kPola) {
        const QByteArray nazwa = "ComboBox" + QByteArray::number(o.numer);
        QComboBox *c = f.listaPisana(nazwa.constData(), podpowiedzi(o.lista), o.grupa == 5 ? 3 : 0);
        // Modyfikacja and ListBox3Click find the property of a combo box through this dynamic
        // property, so one handler serves the whole table.
        c->setProperty("wlasnosc", QString::fromLatin1(o.wlasnosc));
        m_pola[o.numer - 1] = c;
        podpisany(formy[o.grupa], o.etykieta, c);
        // Connected while the window is still being built. The clearing done later in zbuduj does
        // reach Modyfikacja, but with m_wypelnianie set, so it changes no rule.
        connect(c, &QComboBox::editTextChanged, this, [this, c] { Modyfikacja(c); });
    }
    SpeedButton3 = f.narzedzie("SpeedButton3", QStringLiteral("KOLOR"));
    Shape3 = f.nowy<QFrame>("Shape3");
    SpeedButton4 = f.narzedzie("SpeedButton4", QStringLiteral("TŁO"));
    Shape4 = f.nowy<QFrame>("Shape4");
    formy[0]->addRow(shell::wiersz({SpeedButton3, Shape3}));
    formy[0]->addRow(shell::wiersz({SpeedButton4, Shape4}));
    strony[0]->setLayout(formy[0]);

    auto *tekst = new QVBoxLayout(strony[1]);
    for (int i = 0; i < 3; ++i)
        tekst->addWidget(pudla[i]);

    ListBox2 = f.nowy<QListWidget>("ListBox2");
    ListBox2->setIconSize(QSize(48, 16));
    for (const char *styl : kStyleObramowania)
        new QListWidgetItem(obrazekObramowania(QLatin1String(styl)), QLatin1String(styl), ListBox2);
    (new QVBoxLayout(pudla[4]))->addWidget(ListBox2);
    SpeedButton5 = f.narzedzie("SpeedButton5", QStringLiteral("KOLOR"));
    Shape5 = f.nowy<QFrame>("Shape5");
    formy[4]->addRow(shell::wiersz({SpeedButton5, Shape5}));
    for (QFrame *probka : {Shape3, Shape4, Shape5}) {
        probka->setFixedSize(40, 20);
        probka->setFrameShape(QFrame::Box);
        probka->setAutoFillBackground(true);
    }
    auto *obramowanie = new QGridLayout(strony[2]);
    obramowanie->addWidget(pudla[3], 0, 0);
    obramowanie->addWidget(pudla[4], 0, 1);
    obramowanie->addWidget(pudla[5], 1, 0, 1, 2);

    SynEdit1 = f.w(strony[4]).nowy<TSynEdit>("SynEdit1");
    // The pane takes over the byte form of the document's editor, because FormShow loads the bytes
    // of the style block into it as they are.
    if (const TEdytor *d = kontekst().dokument; d && d->Edytor)
        SynEdit1->setByteForm(d->Edytor->byteForm());
    TSynEdit::Gutter rynna = SynEdit1->gutter();
    rynna.visible = false;
    SynEdit1->setGutter(rynna);
    SynEdit1->setMaxUndo(50);
    if (kontekst().kolory)
        shell::highlighting::UstawKolorowanie(*SynEdit1, shell::highlighting::Kolorowanie::CSS, false, false,
                                              *kontekst().kolory);
    (new QVBoxLayout(strony[4]))->addWidget(SynEdit1);

    auto *lewa = new QVBoxLayout;
    lewa->addWidget(ListBox3, 1);
    lewa->addWidget(Button3);
    auto *gora = new QHBoxLayout;
    gora->addLayout(lewa);
    gora->addWidget(PageControl1, 1);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(gora, 1);
    uklad->addLayout(wierszPrzyciskow());
    resize(640, 460);

    // Done before the lists are connected, so that clearing them and choosing the first row does
    // not start their handlers.
    ZerujUstawienia();
    wypelnijListe();
    if (ListBox3->count() > 0)
        ListBox3->setCurrentRow(0);

    // Refilling the list moves its current row as well; the flag keeps those moves from reloading
    // the controls.
    connect(ListBox3, &QListWidget::currentRowChanged, this, [this] {
        if (!m_wypelnianie)
            ListBox3Click();
    });
    connect(Button3, &QPushButton::clicked, this, &TStyle::Button3Click);
    // Runs for a change to any page, so text typed on the CSS page reaches the controls when the
    // user leaves it.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { DeAnalizuj(); });
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { Modyfikacja(ListBox1); });
    connect(ListBox2, &QListWidget::currentRowChanged, this, [this] { Modyfikacja(ListBox2); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { wybierzKolor(SpeedButton3, Shape3, "color"); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { wybierzKolor(SpeedButton4, Shape4, "background"); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { wybierzKolor(SpeedButton5, Shape5, "border-color"); });
}

void TStyle::showEvent(QShowEvent *event)
{
    OknoWstawiania::showEvent(event);
    // A window can get several show events. Running FormShow again would load the document's block
    // over the user's edits and repeat the first-time setup.
    if (!m_pokazany) {
        m_pokazany = true;
        FormShow();
    }
}

void TStyle::ustawKod(const QString &tekst) { SynEdit1->setText(SynEdit1->bytesOf(tekst)); }

void TStyle::FormShow()
{
    oddajStroneProjektu();
    const TEdytor *dokument = kontekst().dokument;
    TSynEdit *edytor = dokument ? dokument->Edytor : nullptr;
    if (edytor) {
        LiniaKursora = edytor->caretY();
        IloscLinii = edytor->lineCount();
    }
    // With Tag 1 the pane keeps what ustawKod put there, as the edited style belongs to one
    // element. Otherwise an existing style block of the document is loaded into the pane, even
    // when the caller gave code of its own.
    if (Tag != 1 && edytor) {
        const authoring::BlokStylu blok = authoring::znajdzBlokStylu(edytor->text());
        if (blok.istnieje)
            SynEdit1->loadText(blok.tresc);
    }
    // Must be set before DeAnalizuj, which does the setup for Tag only while this is true.
    PierwszyRaz = true;
    DeAnalizuj();
}

// Brings the list in line with the table: names sorted without regard to case, red for rules that
// have properties and navy for the rest. The chosen name stays chosen, and m_wypelnianie keeps the
// refill from looking like a user's click.
void TStyle::wypelnijListe()
{
    const QString wybrany = ListBox3->currentItem() ? ListBox3->currentItem()->text() : QString();
    const bool byl = std::exchange(m_wypelnianie, true);
    QStringList nazwy;
    for (const authoring::TSelektorCSS &s : m_arkusz.Selektory())
        nazwy << s.Nazwa;
    nazwy.sort(Qt::CaseInsensitive);
    QStringList widoczne;
    for (int i = 0; i < ListBox3->count(); ++i)
        widoczne << ListBox3->item(i)->text();
    // Rebuilt only when the names differ; a plain property edit just recolours the rows, so the
    // current row stays where it is.
    if (widoczne != nazwy) {
        ListBox3->clear();
        ListBox3->addItems(nazwy);
    }
    for (int i = 0; i < ListBox3->count(); ++i) {
        QListWidgetItem *item = ListBox3->item(i);
        // The list is sorted and the table is not, so a row number is no rule index and the rule
        // has to be found by name.
        const int r = m_arkusz.znajdz(item->text());
        const bool ma = r >= 0 && m_arkusz.Selektory()[r].IloscWlasnosci() > 0;
        item->setForeground(ma ? QColor(Qt::red) : QColor(0, 0, 0x80));
        if (!wybrany.isEmpty() && item->text() == wybrany)
            ListBox3->setCurrentRow(i);
    }
    m_wypelnianie = byl;
}

// The table index of the rule chosen in the list, or -1 when nothing is chosen. It is looked up on
// each call, so it stays right after rules are added or the list is sorted again.
int TStyle::wybranaRegula() const
{
    return ListBox3->currentItem() ? m_arkusz.znajdz(ListBox3->currentItem()->text()) : -1;
}

// Reads the pane into the table and shows the chosen rule. The first run also prepares the rule
// that Tag calls for. That part must come before Analizuj, which needs the final selector in Wynik
// to collect the element's properties.
void TStyle::DeAnalizuj()
{
    if (PierwszyRaz) {
        m_arkusz.doWbudowanych();
        wypelnijListe();
        ListBox3->setCurrentRow(0);
        if (Tag == 2) {
            Button3Click();
            // The name was not given. Button3Click has already queued the closing of the window,
            // so the pane is left unread and PierwszyRaz stays set.
            if (NowaKlasa.isEmpty())
                return;
            Wynik = NowaKlasa;
        }
        if (Tag == 1 || Tag == 2) {
            // Added before the pane is read, so the rule can be chosen and edited even when the
            // text does not mention it. Reading clears properties but keeps the rules.
            m_arkusz.dodaj(Wynik);
            wypelnijListe();
            const auto znalezione = ListBox3->findItems(Wynik, Qt::MatchFixedString);
            if (!znalezione.isEmpty()) {
                // The controls are not loaded yet, since the table holds no properties at this
                // point; ListBox3Click below does it after the text is read.
                const bool byl = std::exchange(m_wypelnianie, true);
                ListBox3->setCurrentItem(znalezione.first());
                m_wypelnianie = byl;
            }
            // With one given element or one new class to edit, the choice of rule is locked.
            ListBox3->setEnabled(false);
            Button3->setEnabled(false);
        }
    }
    ZerujUstawienia();
    Analizuj();
    ListBox3Click();
    PierwszyRaz = false;
}

// Passes the pane's text through the table and back. Wynik serves here as the selector whose
// properties go to StylElementu, so it must not take its final value before the last call.
void TStyle::Analizuj()
{
    StylElementu = m_arkusz.Analizuj(SynEdit1->textOf(SynEdit1->text()), Wynik);
    wypelnijListe();
    UaktualnijSynEdit();
}

// Writes the table to the pane. The texts are compared as bytes first, and a pane that already
// says the same is not set again.
void TStyle::UaktualnijSynEdit()
{
    const QByteArray tekst = SynEdit1->bytesOf(m_arkusz.tekst({kontekst().wciecie, kontekst().cssFormatuj}));
    if (tekst != SynEdit1->text())
        SynEdit1->setText(tekst);
}

// Colours a button and its sample from a value of seven characters whose last six are hexadecimal:
// "#FF8000" gives red 255, green 128, blue 0. Any other value, such as "RED", leaves both as they
// were but stays in the table.
void TStyle::kolor(QToolButton *przycisk, QFrame *pole, const QString &wartosc)
{
    const QString w = wartosc.trimmed();
    bool ok = w.size() == 7;
    const uint rgb = ok ? w.mid(1).toUInt(&ok, 16) : 0;
    if (!ok)
        return;
    const QColor c = QColor::fromRgb(rgb);
    przycisk->setStyleSheet(QStringLiteral("color: %1").arg(c.name()));
    QPalette p = pole->palette();
    p.setColor(QPalette::Window, c);
    pole->setPalette(p);
}

// Empties the controls without touching the rule. The flag is essential: each cleared control
// signals a change, and Modyfikacja would pass on an empty value, which removes the property.
void TStyle::ZerujUstawienia()
{
    // The former value is put back at the end rather than false, because ListBox3Click calls this
    // with the flag already set and still needs it afterwards.
    const bool byl = std::exchange(m_wypelnianie, true);
    ListBox1->setCurrentRow(-1);
    ListBox2->setCurrentRow(-1);
    for (QComboBox *c : m_pola)
        c->setEditText({});
    for (auto [b, s] : {std::pair{SpeedButton3, Shape3}, {SpeedButton4, Shape4}, {SpeedButton5, Shape5}})
        kolor(b, s, QStringLiteral("#000000"));
    m_wypelnianie = byl;
}

// Loads the chosen rule into the controls, clearing them first so that nothing of the previous
// rule remains. With no rule chosen they stay empty.
void TStyle::ListBox3Click()
{
    // Without the flag, filling a control would call Zmien and alter the very property list the
    // loop below is walking through.
    const bool byl = std::exchange(m_wypelnianie, true);
    ZerujUstawienia();
    const int r = wybranaRegula();
    if (r >= 0) {
        for (const authoring::WlasnoscCSS &w : m_arkusz.Selektory()[r].Wlasnosci) {
            for (QComboBox *c : m_pola)
                if (c->property("wlasnosc").toString() == w.nazwa)
                    c->setEditText(w.wartosc);
            if (w.nazwa == QLatin1String("border-style")) {
                // A value that is not in the list leaves nothing selected; it stays in the rule
                // until the user picks another.
                const auto l = ListBox2->findItems(w.wartosc.toLower(), Qt::MatchExactly);
                if (!l.isEmpty())
                    ListBox2->setCurrentItem(l.first());
            } else if (w.nazwa == QLatin1String("font-family")) {
                // Compared without regard to case, since the stored "ARIAL" must find the family
                // "Arial".
                const auto l = ListBox1->findItems(w.wartosc, Qt::MatchFixedString);
                if (!l.isEmpty())
                    ListBox1->setCurrentItem(l.first());
            } else if (w.nazwa == QLatin1String("color")) {
                kolor(SpeedButton3, Shape3, w.wartosc);
            } else if (w.nazwa == QLatin1String("background")) {
                kolor(SpeedButton4, Shape4, w.wartosc);
            } else if (w.nazwa == QLatin1String("border-color")) {
                kolor(SpeedButton5, Shape5, w.wartosc);
            }
        }
    }
    m_wypelnianie = byl;
}

// The common handler of the two lists and the combo boxes: stores the value in the chosen rule,
// then updates the pane and the colours of the rule list. A cleared control gives an empty value,
// which removes the property.
void TStyle::Modyfikacja(QObject *kontrolka)
{
    if (m_wypelnianie)
        return;
    if (kontrolka == ListBox1) {
        Zmien(QStringLiteral("font-family"), ListBox1->currentItem() ? ListBox1->currentItem()->text() : QString());
    } else if (kontrolka == ListBox2) {
        Zmien(QStringLiteral("border-style"), ListBox2->currentItem() ? ListBox2->currentItem()->text() : QString());
    } else if (auto *c = qobject_cast<QComboBox *>(kontrolka)) {
        Zmien(c->property("wlasnosc").toString(), c->currentText());
    } else {
        return;
    }
    UaktualnijSynEdit();
    wypelnijListe();
}

void TStyle::wybierzKolor(QToolButton *przycisk, QFrame *pole, const char *wlasnosc)
{
    // The palette is a callback of the caller; without one the pick counts as cancelled.
    const QString wybrany = kontekst().paleta ? kontekst().paleta() : QString();
    if (wybrany.isEmpty())
        return;  // a cancelled pick changes nothing, also for the background
    kolor(przycisk, pole, wybrany);
    Zmien(QLatin1String(wlasnosc), wybrany);
    UaktualnijSynEdit();
    wypelnijListe();
}

void TStyle::Zmien(const QString &nazwa, const QString &wartosc) { m_arkusz.Zmien(wybranaRegula(), nazwa, wartosc); }

// Asks for a name and adds its rule, or chooses the rule that already has it. Besides being the
// button's handler, it is called by DeAnalizuj for Tag 2, which learns from NowaKlasa whether a
// name was given.
void TStyle::Button3Click()
{
    bool ok = false;
    const QString podpis = Tag == 0 ? domyslny(kontekst(), 144, "Nowy znacznik")
                                    : domyslny(kontekst(), 145, "Nowa klasa");
    const QString wpisana = platform::dialogs().input(this, podpis, domyslny(kontekst(), 82, "Podaj nazwę:"), {}, &ok);
    const QString nazwa = authoring::nazwaNowegoSelektora(wpisana.trimmed());
    if (nazwa.isEmpty()) {
        if (Tag == 2) {
            NowaKlasa.clear();
            // Queued rather than called directly: for Tag 2 this runs inside the show event,
            // before exec() has entered its event loop, and closing the window there would leave
            // that loop with nothing to end it.
            QTimer::singleShot(0, this, &TStyle::reject);
        }
        return;
    }
    if (m_arkusz.dodaj(nazwa) < 0)
        return;
    NowaKlasa = nazwa;
    wypelnijListe();
    const auto l = ListBox3->findItems(nazwa, Qt::MatchFixedString);
    if (!l.isEmpty())
        ListBox3->setCurrentItem(l.first());
    // Called directly as well, because choosing a row that is already current sends no signal.
    ListBox3Click();
}

// Puts the pane's CSS into the document as its style block, in place of the one already there.
// Without an editor to insert into it does nothing.
void TStyle::zapiszBlok()
{
    TEdytor *dokument = kontekst().dokument;
    TSynEdit *edytor = authoring::edytorDoWstawiania(dokument);
    if (!edytor)
        return;
    // The block is looked up afresh, and its offsets count bytes of exactly this text; the same
    // tekst must therefore be used to turn them into coordinates.
    const QByteArray tekst = edytor->text();
    const authoring::BlokStylu blok = authoring::znajdzBlokStylu(tekst);
    authoring::ZapisBloku zapis;
    zapis.wciecie = edytor->bytesOf(kontekst().wciecie);
    zapis.komentarz = kontekst().cssKomentarz;
    zapis.otwarcie = authoring::kodZnacznik(dokument, "<style type=\"text/css\">", kontekst().wielkosc);
    zapis.zamkniecie = authoring::kodZnacznik(dokument, "</style>", kontekst().wielkosc);
    const QByteArray nowy = authoring::tekstBloku(blok, edytor->bytesOf(SynEdit1->textOf(SynEdit1->text())), zapis);
    // A block that would come out the same is not rewritten, so pressing OK without edits neither
    // marks the document as changed nor adds an undo step.
    if (blok.istnieje && tekst.mid(blok.od, blok.doo - blok.od) == nowy)
        return;
    {
        // The inner braces end this object's life right after the replacement, before the document
        // is marked as changed.
        platform::BlokCofania cofanie(*edytor);
        edytor->replaceSpan(edytor->coordOfOffset(tekst, blok.od), edytor->coordOfOffset(tekst, blok.doo), nowy);
    }
    edytor->setModified(true);
    shell::oznaczZmieniony(*dokument);
}

void TStyle::SpeedButton1Click()
{
    // Must come first: text typed in the pane since the last page change is not in the table yet,
    // and both zapiszBlok and StylElementu depend on this reading.
    DeAnalizuj();
    if (Tag == 0 || Tag == 2)
        zapiszBlok();
    // Wynik turns from the edited selector into the answer. Tag 1 gives the property text, such as
    // "color: #FF0000; ", and Tag 2 the class name without its dot, so ".menu" becomes "menu". For
    // Tag 0 it stays as it was passed in.
    if (Tag == 1)
        Wynik = StylElementu;
    else if (Tag == 2)
        Wynik = NowaKlasa.startsWith(u'.') ? NowaKlasa.mid(1) : NowaKlasa;
    accept();
}

void TStyle::SpeedButton2Click() { reject(); }

// Clears the answer on every way of cancelling, because uruchomEdytorStylu returns Wynik without
// looking at the result of exec().
void TStyle::reject()
{
    Wynik.clear();
    OknoWstawiania::reject();
}

namespace authoring {

bool edytorStyluOtwarty() { return g_otwarte > 0; }

// Returned by reference, so the function that makes the window can be replaced by assignment; the
// default one makes a TStyle.
FabrykaEdytoraStylu &fabrykaEdytoraStylu()
{
    static FabrykaEdytoraStylu fabryka = [](const KontekstWstawiania &kontekst, QWidget *wlasciciel,
                                            const QString &element, int tag) {
        return std::make_unique<TStyle>(kontekst, tag, element, wlasciciel);
    };
    return fabryka;
}

// Runs the editor and returns its answer. An empty string means it was cancelled or had nothing to
// give, while nullopt means that no window came about, which the user is told here.
std::optional<QString> uruchomEdytorStylu(const KontekstWstawiania &kontekst, QWidget *wlasciciel,
                                          const QString &element, int tag, const QString &kod)
{
    try {
        if (std::unique_ptr<TStyle> okno = fabrykaEdytoraStylu()(kontekst, wlasciciel, element, tag)) {
            // Has to happen before exec(), since the first show reads the pane.
            if (!kod.isEmpty())
                okno->ustawKod(kod);
            okno->exec();
            return okno->Wynik;
        }
    } catch (const std::exception &) {
        // the editor could not be built: told below as the lack of memory it nearly always is
    }
    const QString tekst = kontekst.tekst(shell::SlotBrakPamieci);
    platform::dialogs().show(wlasciciel, QGuiApplication::applicationDisplayName(),
                             tekst.isEmpty() ? shell::domyslnyKomunikat(shell::SlotBrakPamieci) : tekst,
                             platform::MessageKind::Information);
    return std::nullopt;
}

// For callers that need not tell a failure from a cancel: both give an empty string.
QString definiujStyl(const KontekstWstawiania &kontekst, QWidget *wlasciciel, const QString &element, int tag,
                     const QString &kod)
{
    return uruchomEdytorStylu(kontekst, wlasciciel, element, tag, kod).value_or(QString());
}

void stylDoPola(QLineEdit *pole, const KontekstWstawiania &kontekst, QWidget *wlasciciel, const QString &element,
                int tag, const QString &kod)
{
    // The field keeps its text only when the editor failed; after a cancel the empty answer is
    // written to it.
    if (const std::optional<QString> wynik = uruchomEdytorStylu(kontekst, wlasciciel, element, tag, kod))
        pole->setText(*wynik);
}

}  // namespace authoring

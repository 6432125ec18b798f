/*
 * Builds the dialog's two tabs in code and moves a page setup through them: ustaw shows the
 * values, accept reads them back, checks them and stores the result for the caller. Lengths stay
 * in millimetres in the setup and are converted only for the edits, so the unit list and the
 * edits' texts must change together. Each header or footer field holds plain lines with one font
 * per line. Toolbar actions work on the field that last had the focus, which focusZmieniony tracks
 * through the application's focus signal.
 */
#include "shell/printing/tpagesetupdlg.h"

#include "platform/services/dialogs.h"
#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"
#include "shell/printing/print_macros.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace shell::printing {

namespace {

// The first piece of text speaks for the whole line. An empty line has no pieces, so its font
// comes from the block's own character format.
QFont czcionkaBloku(const QTextBlock &blok)
{
    for (auto it = blok.begin(); !it.atEnd(); ++it)
        if (it.fragment().isValid())
            return it.fragment().charFormat().font();
    return blok.charFormat().font();
}

}  // namespace

void PoleKoloru::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The inset leaves a gap between the colour and the dotted frame.
    p.fillRect(rect().adjusted(2, 2, -2, -2), kolor);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height, so it
    // is made smaller to keep the frame inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Creates the controls without values; ustaw must be called before the dialog is shown. miejsce
// may be empty, and then accept skips the room check.
TPageSetupDlg::TPageSetupDlg(std::function<QString(const UstawieniaStrony &)> miejsce, QWidget *wlasciciel)
        : QDialog(wlasciciel), m_miejsce(std::move(miejsce))
{
    setObjectName(QStringLiteral("PageSetupDlg"));
    setWindowTitle(QStringLiteral("Ustawienia strony"));
    auto *uklad = new QVBoxLayout(this);
    const shell::Formularz f(this);
    PageControl1 = f.nowy<QTabWidget>("PageControl1");
    uklad->addWidget(PageControl1);

    // Margins and options
    QWidget *strona1 = f.zakladka(PageControl1, "TabSheet1", QStringLiteral("Marginesy i opcje"));
    const shell::Formularz f1 = f.w(strona1);
    auto *siatka1 = new QGridLayout(strona1);
    auto *marginesy = new QFormLayout;
    // Each row gives the member to fill, its object name and its caption. The order here only sets
    // the rows on screen; values are matched to edits by the order in liczby().
    const std::pair<QLineEdit **, std::pair<const char *, const char *>> edycje[] = {
        {&EditLeft, {"EditLeft", "Lewy:"}},
        {&EditRight, {"EditRight", "Prawy:"}},
        {&EditTop, {"EditTop", "Góra:"}},
        {&EditBottom, {"EditBottom", "Dół:"}},
        {&EditGutter, {"EditGutter", "Lewy panel:"}},
        {&EditHeader, {"EditHeader", "Nagłówek:"}},
        {&EditFooter, {"EditFooter", "Stopka:"}},
        {&EditHFInternalMargin, {"EditHFInternalMargin", "HFInternalMargin:"}},
        {&EditLeftHFTextIndent, {"EditLeftHFTextIndent", "LeftHFTextIndent:"}},
        {&EditRightHFTextIndent, {"EditRightHFTextIndent", "RightHFTextIndent:"}},
    };
    // Numbers the labels' object names: Label1 to Label10 for the edits, Label11 for the units.
    int etykieta = 1;
    for (const auto &[cel, opis] : edycje) {
        *cel = f1.edycja(opis.first);
        QLabel *napis = shell::nazwany(f1.etykieta("", QString::fromUtf8(opis.second), *cel),
                                       QStringLiteral("Label%1").arg(etykieta++));
        marginesy->addRow(napis, *cel);
    }
    CBUnits = f1.nowy<QComboBox>("CBUnits");
    // The order must follow the enum Jednostki, because the list's index is cast to it and back.
    CBUnits->addItems({QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("Inches"),
                       QStringLiteral("Thousandths Of Inches")});
    QLabel *napisJednostek = shell::nazwany(f1.etykieta("", QStringLiteral("Jednostki:")),
                                            QStringLiteral("Label%1").arg(etykieta++));
    marginesy->addRow(napisJednostek, CBUnits);
    CBMirrorMargins = f1.pole("CBMirrorMargins", QString::fromUtf8("Lustrzany margines"));
    marginesy->addRow(CBMirrorMargins);
    siatka1->addLayout(marginesy, 0, 0);
    auto *opcje = new QVBoxLayout;
    CBLineNumbers = f1.pole("CBLineNumbers", QString::fromUtf8("Numerowanie linii"));
    CBLineNumbersInMargin = f1.pole("CBLineNumbersInMargin", QString::fromUtf8("Drukuj numerowanie na marginesie"));
    CBHighlight = f1.pole("CBHighlight", QString::fromUtf8("Użyj formatowania dokumentu"));
    CBColors = f1.pole("CBColors", QString::fromUtf8("Użyj kolorowania"));
    CBWrap = f1.pole("CBWrap", QString::fromUtf8("Zawijaj linie"));
    for (QCheckBox *c : {CBLineNumbers, CBLineNumbersInMargin, CBHighlight, CBColors, CBWrap})
        opcje->addWidget(c);
    opcje->addStretch();
    siatka1->addLayout(opcje, 0, 1);
    // Connected after the items are in: adding the first one already changes the current index and
    // would start a conversion.
    connect(CBUnits, &QComboBox::currentIndexChanged, this, &TPageSetupDlg::zmianaJednostek);

    // Header and footer
    QWidget *strona2 = f.zakladka(PageControl1, "TabSheet2", QStringLiteral("Header && Footer"));
    auto *uklad2 = new QVBoxLayout(strona2);
    ToolBar1 = f.w(strona2).nowy<QToolBar>("ToolBar1");
    // Paired by index with makra(), so a new macro needs a name at the same place here.
    const char *const nazwyMakr[] = {"PageNumBtn", "PagesBtn", "TimeBtn", "DateBtn", "TitleBtn"};
    const QStringList wszystkieMakra = makra();
    for (int i = 0; i < wszystkieMakra.size(); ++i) {
        QAction *a = nazwanaAkcja(this, QLatin1String(nazwyMakr[i]), wszystkieMakra.at(i));
        a->setToolTip(wszystkieMakra.at(i));
        // Inserts at the cursor of the last focused field, replacing its selected text. The macro
        // is captured by value because the list ends with the constructor.
        connect(a, &QAction::triggered, this, [this, makro = wszystkieMakra.at(i)] {
            if (m_pole)
                m_pole->textCursor().insertText(makro);
        });
        ToolBar1->addAction(a);
        przyciskiMakr << a;
    }
    ToolBar1->addSeparator();
    FontBtn = nazwanaAkcja(this, QStringLiteral("FontBtn"), QStringLiteral("Czcionka"));
    BoldBtn = nazwanaAkcja(this, QStringLiteral("BoldBtn"), QStringLiteral("B"));
    ItalicBtn = nazwanaAkcja(this, QStringLiteral("ItalicBtn"), QStringLiteral("I"));
    UnderlineBtn = nazwanaAkcja(this, QStringLiteral("UnderlineBtn"), QStringLiteral("U"));
    for (QAction *a : {FontBtn, BoldBtn, ItalicBtn, UnderlineBtn})
        ToolBar1->addAction(a);
    // The choice starts from the current line's font. m_pole still points to the field while the
    // font dialog has the focus, so the result goes to the line the user left.
    connect(FontBtn, &QAction::triggered, this, [this] {
        if (!m_pole)
            return;
        bool ok = false;
        const QFont wybrana = platform::dialogs().font(this, FontBtn->text(),
                                                       czcionkaBloku(m_pole->textCursor().block()), &ok);
        if (ok)
            zmienLinie([&](QFont &f) { f = wybrana; });
    });
    // The three style buttons switch according to the line's first piece of text: if that is bold,
    // the whole line becomes not bold.
    connect(BoldBtn, &QAction::triggered, this, [this] { zmienLinie([](QFont &f) { f.setBold(!f.bold()); }); });
    connect(ItalicBtn, &QAction::triggered, this, [this] { zmienLinie([](QFont &f) { f.setItalic(!f.italic()); }); });
    connect(UnderlineBtn, &QAction::triggered, this,
            [this] { zmienLinie([](QFont &f) { f.setUnderline(!f.underline()); }); });
    uklad2->addWidget(ToolBar1);

    // Describes one band, header or footer: addresses of the members to fill, with their object
    // names and captions. One loop can then build both groups alike.
    struct Pas {
        const char *grupa, *tytul;
        QTextEdit **pola[3];
        const char *nazwyPol[3];
        QCheckBox **lustro, **linia, **prostokat, **cien;
        const char *nazwyPolOpcji[4];
        const char *podpisLinii;
        QPushButton **przyciskLinii, **przyciskCienia;
        const char *nazwyPrzyciskow[2];
        PoleKoloru **poleLinii, **poleCienia;
        const char *nazwyKolorow[2];
    };
    const Pas pasy[] = {
        {"GroupBox1",
         "Nagłówek: ",
         {&REHeaderLeft, &REHeaderCenter, &REHeaderRight},
         {"REHeaderLeft", "REHeaderCenter", "REHeaderRight"},
         &CBHeaderMirror,
         &CBHeaderLine,
         &CBHeaderBox,
         &CBHeaderShadow,
         {"CBHeaderMirror", "CBHeaderLine", "CBHeaderBox", "CBHeaderShadow"},
         "Linia ponad",
         &HeaderLineColorBtn,
         &HeaderShadowColorBtn,
         {"HeaderLineColorBtn", "HeaderShadowColorBtn"},
         &PBHeaderLine,
         &PBHeaderShadow,
         {"PBHeaderLine", "PBHeaderShadow"}},
        {"GroupBox2",
         "Stopka:",
         {&REFooterLeft, &REFooterCenter, &REFooterRight},
         {"REFooterLeft", "REFooterCenter", "REFooterRight"},
         &CBFooterMirror,
         &CBFooterLine,
         &CBFooterBox,
         &CBFooterShadow,
         {"CBFooterMirror", "CBFooterLine", "CBFooterBox", "CBFooterShadow"},
         "Linia obok",
         &FooterLineColorBtn,
         &FooterShadowColorBtn,
         {"FooterLineColorBtn", "FooterShadowColorBtn"},
         &PBFooterLine,
         &PBFooterShadow,
         {"PBFooterLine", "PBFooterShadow"}},
    };
    // Starts well above the first tab's labels so that object names don't repeat: the six labels
    // here become Label100 to Label105.
    int numerNapisu = 100;
    for (const Pas &p : pasy) {
        QGroupBox *grupa = f.w(strona2).grupa(p.grupa, QString::fromUtf8(p.tytul), false);
        const shell::Formularz g = f.w(grupa);
        auto *siatka = new QGridLayout(grupa);
        const char *const podpisy[] = {"Lewy:", "Środek:", "Prawy:"};
        // Captions and fields run left, centre, right. The fields take pasted text as plain text,
        // and don't wrap, so one line seen is one line of the header or footer.
        for (int i = 0; i < 3; ++i) {
            QLabel *napis = shell::nazwany(g.etykieta("", QString::fromUtf8(podpisy[i])),
                                           QStringLiteral("Label%1").arg(numerNapisu++));
            siatka->addWidget(napis, 0, i);
            *p.pola[i] = shell::Formularz().nowy<QTextEdit>(p.nazwyPol[i]);
            (*p.pola[i])->setAcceptRichText(false);
            (*p.pola[i])->setLineWrapMode(QTextEdit::NoWrap);
            (*p.pola[i])->setMinimumHeight(60);
            siatka->addWidget(*p.pola[i], 1, i);
        }
        *p.lustro = g.pole(p.nazwyPolOpcji[0], QString::fromUtf8("Lustrzana pozycja"));
        *p.linia = g.pole(p.nazwyPolOpcji[1], QString::fromUtf8(p.podpisLinii));
        *p.prostokat = g.pole(p.nazwyPolOpcji[2], QString::fromUtf8("Prostokąt"));
        *p.cien = g.pole(p.nazwyPolOpcji[3], QString::fromUtf8("Cień"));
        auto *opcjePasa = new QHBoxLayout;
        for (QCheckBox *c : {*p.lustro, *p.linia, *p.prostokat, *p.cien})
            opcjePasa->addWidget(c);
        const char *const podpisyKolorow[] = {"Kolor linii", "Kolor cienia"};
        PoleKoloru **pola[] = {p.poleLinii, p.poleCienia};
        QPushButton **przyciski[] = {p.przyciskLinii, p.przyciskCienia};
        for (int i = 0; i < 2; ++i) {
            *przyciski[i] = g.nowy<QPushButton>(p.nazwyPrzyciskow[i], QString::fromUtf8(podpisyKolorow[i]));
            *pola[i] = g.nowy<PoleKoloru>(p.nazwyKolorow[i]);
            opcjePasa->addWidget(*przyciski[i]);
            opcjePasa->addWidget(*pola[i]);
            // Copies of the pointers for the lambda, which outlives the tables and arrays of this
            // loop.
            PoleKoloru *kolor = *pola[i];
            QPushButton *przycisk = *przyciski[i];
            connect(przycisk, &QPushButton::clicked, this, [this, kolor, przycisk] {
                const QColor wybrany = platform::dialogs().color(this, przycisk->text(), kolor->kolor);
                // An invalid colour means none was chosen, and the swatch keeps its own.
                if (wybrany.isValid()) {
                    kolor->kolor = wybrany;
                    kolor->update();
                }
            });
        }
        siatka->addLayout(opcjePasa, 2, 0, 1, 3);
        uklad2->addWidget(grupa);
    }

    auto *przyciski = f.nowy<QDialogButtonBox>("");
    OKBtn = shell::nazwany(przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), "OKBtn");
    CancelBtn = shell::nazwany(przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole),
                               "CancelBtn");
    OKBtn->setDefault(true);
    // accept is overridden: OK runs the checks there and may leave the dialog open.
    connect(przyciski, &QDialogButtonBox::accepted, this, &TPageSetupDlg::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &TPageSetupDlg::reject);
    uklad->addWidget(przyciski);

    // The signal covers the whole application, and the connection is kept so that the destructor
    // can cut it before the children go.
    m_focus = connect(qApp, &QApplication::focusChanged, this,
                      [this](QWidget *, QWidget *nowy) { focusZmieniony(nowy); });
    // Nothing has the focus yet, so the toolbar starts disabled. This must come after the fields
    // and the toolbar are created, as the method uses them.
    focusZmieniony(nullptr);
}

// The children go after this body, and each one losing the focus would call back into the
// half-destroyed dialog.
TPageSetupDlg::~TPageSetupDlg() { disconnect(m_focus); }

// The common order of the number edits. The arrays wartosci in ustaw and cele in accept follow it
// by index, so an edit added or moved here must be moved in both, or values land in the wrong
// fields.
QList<QLineEdit *> TPageSetupDlg::liczby() const
{
    return {EditLeft,
            EditRight,
            EditTop,
            EditBottom,
            EditGutter,
            EditHeader,
            EditFooter,
            EditLeftHFTextIndent,
            EditRightHFTextIndent,
            EditHFInternalMargin};
}

// Toolbar actions are enabled only while one of the six fields has the focus. m_pole isn't cleared
// when the focus leaves, so an action that opens a dialog still finds its field afterwards.
void TPageSetupDlg::focusZmieniony(QWidget *nowy)
{
    const QList<QTextEdit *> pola{REHeaderLeft, REHeaderCenter, REHeaderRight,
                                  REFooterLeft, REFooterCenter, REFooterRight};
    auto *pole = qobject_cast<QTextEdit *>(nowy);
    const bool wPolu = pole && pola.contains(pole);
    if (wPolu)
        m_pole = pole;
    for (QAction *a : ToolBar1->actions())
        a->setEnabled(wPolu);
}

// Applies a change to the whole line under the cursor, whatever part of it is selected, which
// keeps the rule of one font per line. Without a field it does nothing.
void TPageSetupDlg::zmienLinie(const std::function<void(QFont &)> &zmiana)
{
    if (!m_pole)
        return;
    QTextCursor kursor = m_pole->textCursor();
    // Saved because selecting the line moves both ends of the user's selection.
    const int pozycja = kursor.position();
    const int kotwica = kursor.anchor();
    QFont czcionka = czcionkaBloku(kursor.block());
    zmiana(czcionka);
    QTextCharFormat format;
    format.setFont(czcionka);
    kursor.movePosition(QTextCursor::StartOfBlock);
    kursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    kursor.setCharFormat(format);
    // The text's format doesn't reach an empty line; the block's format does, and czcionkaBloku
    // reads it there.
    kursor.setBlockCharFormat(format);
    // The anchor is set first, then the position, so the selection's direction returns too: anchor
    // 8 and position 3 come back as they were.
    kursor.setPosition(kotwica);
    kursor.setPosition(pozycja, QTextCursor::KeepAnchor);
    m_pole->setTextCursor(kursor);
    // What is typed next takes the new font as well.
    m_pole->setCurrentCharFormat(format);
}

// Spreads the model's items over the three fields by alignment; czytajPola does the reverse. Each
// line from liniePola becomes one text block.
void TPageSetupDlg::wypelnijPola(const NaglowekStopka &model, QTextEdit *lewe, QTextEdit *srodkowe, QTextEdit *prawe)
{
    const std::pair<QTextEdit *, Wyrownanie> pola[] = {
        {lewe, Wyrownanie::Lewo}, {srodkowe, Wyrownanie::Srodek}, {prawe, Wyrownanie::Prawo}};
    for (const auto &[pole, wyrownanie] : pola) {
        pole->clear();
        pole->document()->setDefaultFont(model.domyslna);
        QTextCursor kursor(pole->document());
        QTextCharFormat domyslny;
        domyslny.setFont(model.domyslna);
        // An empty field starts with the model's default font, so its first typed line has it too.
        kursor.setBlockCharFormat(domyslny);
        kursor.setCharFormat(domyslny);
        bool pierwsza = true;
        for (const LiniaPola &linia : liniePola(model, wyrownanie)) {
            QTextCharFormat format;
            format.setFont(linia.czcionka);
            // A cleared document already has one block, which takes the first line; three lines
            // need only two new blocks.
            if (!pierwsza)
                kursor.insertBlock();
            // Set even for a blank line, which would otherwise lose its font when read back.
            kursor.setBlockCharFormat(format);
            kursor.insertText(linia.tekst, format);
            pierwsza = false;
        }
        pole->setCurrentCharFormat(domyslny);
    }
}

void TPageSetupDlg::czytajPola(NaglowekStopka &model, QTextEdit *lewe, QTextEdit *srodkowe, QTextEdit *prawe) const
{
    const auto linie = [](const QTextEdit *pole) {
        QList<LiniaPola> wynik;
        // An empty document still has one block, and without this check an unused field would give
        // a blank line.
        if (pole->document()->isEmpty())
            return wynik;
        // Blank lines between others are kept, so the lines below them hold their place.
        for (QTextBlock blok = pole->document()->begin(); blok.isValid(); blok = blok.next())
            wynik << LiniaPola{blok.text(), czcionkaBloku(blok)};
        return wynik;
    };
    model.pozycje = pozycjeZPol(linie(lewe), linie(srodkowe), linie(prawe));
}

// Shows a setup in the controls. The whole setup is also kept in m_wynik, so values without a
// control here, such as kopie and kolor, come through accept unchanged.
void TPageSetupDlg::ustaw(const UstawieniaStrony &u)
{
    m_wynik = u;
    m_jednostki = int(u.jednostki);
    {
        // The signal is for the user's choice of unit; here the edits get their texts below,
        // already in the new unit.
        const QSignalBlocker cisza(CBUnits);
        CBUnits->setCurrentIndex(m_jednostki);
    }
    // Same order as liczby().
    const double wartosci[] = {u.lewy,     u.prawy,  u.gora,        u.dol,          u.gutter,
                               u.naglowek, u.stopka, u.wciecieLewe, u.wciecieprawe, u.marginesWewnetrzny};
    const QList<QLineEdit *> edycje = liczby();
    // A left margin of 25 mm shows as 2.5 when the unit is cm.
    for (int i = 0; i < edycje.size(); ++i)
        edycje.at(i)->setText(tekstLiczby(zMilimetrow(wartosci[i], u.jednostki), QLocale::system()));
    CBMirrorMargins->setChecked(u.lustrzane);
    CBLineNumbers->setChecked(u.numeryLinii);
    CBLineNumbersInMargin->setChecked(u.numeryNaMarginesie);
    CBHighlight->setChecked(u.podswietlanie);
    CBColors->setChecked(u.kolory);
    CBWrap->setChecked(u.zawijanie);
    CBHeaderMirror->setChecked(u.naglowekStrony.lustrzana);
    CBHeaderLine->setChecked(u.naglowekStrony.ramkaLinia);
    CBHeaderBox->setChecked(u.naglowekStrony.ramkaProstokat);
    CBHeaderShadow->setChecked(u.naglowekStrony.ramkaCien);
    PBHeaderLine->kolor = u.naglowekStrony.kolorLinii;
    PBHeaderShadow->kolor = u.naglowekStrony.kolorCienia;
    CBFooterMirror->setChecked(u.stopkaStrony.lustrzana);
    CBFooterLine->setChecked(u.stopkaStrony.ramkaLinia);
    CBFooterBox->setChecked(u.stopkaStrony.ramkaProstokat);
    CBFooterShadow->setChecked(u.stopkaStrony.ramkaCien);
    PBFooterLine->kolor = u.stopkaStrony.kolorLinii;
    PBFooterShadow->kolor = u.stopkaStrony.kolorCienia;
    wypelnijPola(u.naglowekStrony, REHeaderLeft, REHeaderCenter, REHeaderRight);
    wypelnijPola(u.stopkaStrony, REFooterLeft, REFooterCenter, REFooterRight);
}

// The signal brings only the new unit, so m_jednostki holds the old one until the edits are
// converted. Each text goes through millimetres: 25.4 in mm becomes 1 in inches. A text that is no
// number stays as typed.
void TPageSetupDlg::zmianaJednostek(int nowe)
{
    for (QLineEdit *e : liczby())
        if (const std::optional<double> stara = czytajLiczbe(e->text(), QLocale::system()))
            e->setText(tekstLiczby(zMilimetrow(naMilimetry(*stara, Jednostki(m_jednostki)), Jednostki(nowe)),
                                   QLocale::system()));
    m_jednostki = nowe;
}

void TPageSetupDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window returns;
    // the texts are loaded only when the program shows the dialog.
    if (!event->spontaneous())
        ZaladujJezyk(this);
}

// Works on a copy, and m_wynik changes only when the numbers and the room check pass. On a failure
// the dialog stays open with the user's entries.
void TPageSetupDlg::accept()
{
    UstawieniaStrony u = m_wynik;
    u.jednostki = Jednostki(CBUnits->currentIndex());
    // Same order as liczby().
    double *cele[] = {&u.lewy,     &u.prawy,  &u.gora,        &u.dol,          &u.gutter,
                      &u.naglowek, &u.stopka, &u.wciecieLewe, &u.wciecieprawe, &u.marginesWewnetrzny};
    const QList<QLineEdit *> edycje = liczby();
    for (int i = 0; i < edycje.size(); ++i) {
        const std::optional<double> liczba = czytajLiczbe(edycje.at(i)->text(), QLocale::system());
        // Zero is allowed; an empty edit, a text that is no number and a negative value are
        // refused. A good value is stored in millimetres: 2.5 in cm becomes 25.
        if (!liczba || *liczba < 0) {
            platform::showError(this, QStringLiteral("Invalid number!"));
            // The edits are on the first tab, which must be in front before one can take the
            // focus.
            PageControl1->setCurrentIndex(0);
            edycje.at(i)->setFocus();
            edycje.at(i)->selectAll();
            return;
        }
        *cele[i] = naMilimetry(*liczba, u.jednostki);
    }
    u.lustrzane = CBMirrorMargins->isChecked();
    u.numeryLinii = CBLineNumbers->isChecked();
    u.numeryNaMarginesie = CBLineNumbersInMargin->isChecked();
    u.podswietlanie = CBHighlight->isChecked();
    u.kolory = CBColors->isChecked();
    u.zawijanie = CBWrap->isChecked();
    u.naglowekStrony.lustrzana = CBHeaderMirror->isChecked();
    u.naglowekStrony.ramkaLinia = CBHeaderLine->isChecked();
    u.naglowekStrony.ramkaProstokat = CBHeaderBox->isChecked();
    u.naglowekStrony.ramkaCien = CBHeaderShadow->isChecked();
    u.naglowekStrony.kolorLinii = PBHeaderLine->kolor;
    u.naglowekStrony.kolorCienia = PBHeaderShadow->kolor;
    u.stopkaStrony.lustrzana = CBFooterMirror->isChecked();
    u.stopkaStrony.ramkaLinia = CBFooterLine->isChecked();
    u.stopkaStrony.ramkaProstokat = CBFooterBox->isChecked();
    u.stopkaStrony.ramkaCien = CBFooterShadow->isChecked();
    u.stopkaStrony.kolorLinii = PBFooterLine->kolor;
    u.stopkaStrony.kolorCienia = PBFooterShadow->kolor;
    // Replaces the items in the copy; the bands' flags and colours were set above.
    czytajPola(u.naglowekStrony, REHeaderLeft, REHeaderCenter, REHeaderRight);
    czytajPola(u.stopkaStrony, REFooterLeft, REFooterCenter, REFooterRight);
    // Comes last because the check needs the finished setup, with the new margins and bands in
    // millimetres. An empty answer means there is room.
    if (const QString odmowa = m_miejsce ? m_miejsce(u) : QString(); !odmowa.isEmpty()) {
        platform::showError(this, odmowa);
        PageControl1->setCurrentIndex(0);
        EditTop->setFocus();
        return;
    }
    // Stored before the dialog closes, since the caller reads the result once exec returns.
    m_wynik = u;
    QDialog::accept();
}

}  // namespace shell::printing

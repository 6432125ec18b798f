/*
 * Prints in two passes over the same hidden editor: a counting pass finds the number of pages,
 * then the real pass draws them. In both, QsciPrinter calls formatPage for each page, and
 * rysujStrone shrinks the page area to the text rectangle, so the two passes break pages alike.
 * przygotuj must run before drukuj, as it fills the editor and stores the highlighter and the
 * selection. Layout is worked out in millimetres and turned into device pixels just before
 * drawing.
 */
#include "shell/printing/synedit_print.h"

#include "platform/editor/synedit.h"
#include "platform/services/clock.h"
#include "shell/documents/tedytor.h"
#include "shell/highlighting/editor_highlighter.h"
#include "shell/printing/print_macros.h"

#include <Qsci/qsciscintillabase.h>

#include <QFontMetricsF>
#include <QMap>
#include <QPageLayout>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace shell::printing {

namespace {

// The counting pass ends here when pages stop taking text.
struct StronaBezTekstu {};

constexpr int kPoZakresie = 1000000;  // a page number past every document: nothing is drawn

constexpr double kMmNaCal = 25.4;

// The centre has no opposite side and stays.
Wyrownanie lustro(Wyrownanie w)
{
    return w == Wyrownanie::Lewo ? Wyrownanie::Prawo : w == Wyrownanie::Prawo ? Wyrownanie::Lewo : w;
}

}  // namespace

DrukarkaStron::DrukarkaStron(TSynEditPrint &silnik, PrinterMode tryb) : QsciPrinter(tryb), m_silnik(silnik) {}

// Called by QsciPrinter for each page, to measure and to draw. The counting printer records the
// last page number it sees and leaves the print loop by an exception once the limit is passed. It
// still runs rysujStrone, because the area set there decides where pages break.
void DrukarkaStron::formatPage(QPainter &painter, bool drawing, QRect &area, int pagenr)
{
    if (liczenie) {
        stronPoliczonych = pagenr;
        if (pagenr > granicaStron)
            throw StronaBezTekstu{};
    }
    m_silnik.rysujStrone(painter, drawing, area, pagenr, stronPoliczonych);
}

TSynEditPrint::TSynEditPrint() = default;
// TSynEdit is complete only here, and the unique_ptr needs that to delete it.
TSynEditPrint::~TSynEditPrint() = default;

// Copies what printing needs, so later edits to the document don't reach the job. Only the address
// of kolory is kept: it must stay alive as long as drukuj may be called.
void TSynEditPrint::przygotuj(const TEdytor &dokument, bool numeryLinii, highlighting::ZestawKolorow &kolory)
{
    ustawienia.numeryLinii = numeryLinii;
    Title = dokument.NazwaPliku;
    if (!m_edytor)
        m_edytor = std::make_unique<TSynEdit>();
    const TSynEdit &zrodlo = *dokument.Edytor;
    m_edytor->setByteForm(zrodlo.byteForm());
    m_edytor->setText(zrodlo.text());
    m_kolory = &kolory;
    m_kolorowanie = highlighting::KolorowanieEdytora(zrodlo);
    m_wml = dokument.TypPliku == 2;
    Font = zrodlo.editorFont();
    Font.setFamily(QStringLiteral("Courier New"));
    m_edytor->setTabWidth(zrodlo.tabWidth());
    zastosujUstawienia();
    m_zaznaczenieOd = m_zaznaczenieDo = -1;
    if (zrodlo.hasSelectedText()) {
        int od = 0, kolumnaOd = 0, doLinii = 0, kolumnaDo = 0;
        zrodlo.getSelection(&od, &kolumnaOd, &doLinii, &kolumnaDo);
        if (kolumnaDo == 0 && doLinii > od)
            --doLinii;
        m_zaznaczenieOd = od;
        m_zaznaczenieDo = doLinii;
    }
}

// Called by przygotuj and again by drukuj, so a page setup changed in between takes effect. Before
// the first przygotuj it does nothing.
void TSynEditPrint::zastosujUstawienia()
{
    if (!m_edytor || !m_kolory)
        return;
    const auto rodzaj = ustawienia.podswietlanie ? m_kolorowanie : highlighting::Kolorowanie::Brak;
    highlighting::UstawKolorowanie(*m_edytor, rodzaj, m_wml, false, *m_kolory);
    m_edytor->setEditorFont(Font);
    TSynEdit::Gutter gutter = m_edytor->gutter();
    gutter.visible = ustawienia.numeryLinii;
    gutter.showLineNumbers = gutter.visible;
    gutter.color = Qt::white;
    gutter.font = Font;
    m_edytor->setGutter(gutter);
    // The other margins would take room from the text on paper.
    for (int margines = 1; margines < 5; ++margines)
        m_edytor->setMarginWidth(margines, 0);
}

int TSynEditPrint::szerokoscNumerow(const QPaintDevice *urzadzenie) const
{
    // The engine prints the numbers in a column as wide as "99999" and three blanks, past its
    // one-pixel left margin.
    const QFontMetricsF miary(Font, const_cast<QPaintDevice *>(urzadzenie));
    return int(std::ceil(miary.horizontalAdvance(QStringLiteral("99999   ")))) + 1;
}

bool TSynEditPrint::miejsceNaTekst(const UstawieniaStrony &u, const QPrinter &drukarka) const
{
    const QSizeF strona = drukarka.pageLayout().fullRect(QPageLayout::Millimeter).size();
    // A font sized in pixels reports -1 points, and 10 is used instead. A line is reckoned at 1.3
    // times the font size: 10 points give 10 * 25.4 / 72 * 1.3, about 4.6 mm.
    const double linia = (Font.pointSizeF() > 0 ? Font.pointSizeF() : 10.0) * kMmNaCal / 72.0 * 1.3;
    return miejsceNaLinie(u, strona, linia);
}

// On entry obszar is the page; on return it is the rectangle the text goes into. Header and footer
// are drawn only when rysowanie is true, but the area is set in either case.
void TSynEditPrint::rysujStrone(QPainter &painter, bool rysowanie, QRect &obszar, int strona, int stron)
{
    // The device's pixels per inch from its size: a PDF printer's resolution is not its pixels'.
    const QPaintDevice *urzadzenie = painter.device();
    const double dpiX = urzadzenie->widthMM() > 0 ? urzadzenie->width() * kMmNaCal / urzadzenie->widthMM() : 96.0;
    const double dpiY = urzadzenie->heightMM() > 0 ? urzadzenie->height() * kMmNaCal / urzadzenie->heightMM() : 96.0;
    // Pixels to millimetres, separately for each axis: 600 pixels at 300 per inch are 50.8 mm.
    const QSizeF stronaMm(obszar.width() * kMmNaCal / dpiX, obszar.height() * kMmNaCal / dpiY);
    const UkladStrony uklad = ukladStrony(ustawienia, stronaMm, strona);
    // The way back, shifted by the page's origin. It reads obszar by reference, so obszar may be
    // overwritten only after the last band is placed.
    const auto piksele = [&](const QRectF &mm) {
        return QRectF(obszar.left() + mm.left() * dpiX / kMmNaCal, obszar.top() + mm.top() * dpiY / kMmNaCal,
                      mm.width() * dpiX / kMmNaCal, mm.height() * dpiY / kMmNaCal);
    };
    if (rysowanie) {
        const StanStrony stan{strona, stron, m_teraz, Title};
        const std::pair<const NaglowekStopka *, QRectF> pasy[] = {{&ustawienia.naglowekStrony, uklad.naglowek},
                                                                  {&ustawienia.stopkaStrony, uklad.stopka}};
        bool naglowek = true;
        for (const auto &[model, mm] : pasy) {
            const QRectF pas = piksele(mm);
            painter.save();
            if (model->ramkaCien)
                painter.fillRect(pas, model->kolorCienia);
            // Width 0 is a cosmetic pen: one device pixel at every resolution.
            painter.setPen(QPen(model->kolorLinii, 0));
            if (model->ramkaProstokat)
                painter.drawRect(pas);
            // The line lies on the side facing the text: under the header, above the footer.
            if (model->ramkaLinia)
                painter.drawLine(naglowek ? QLineF(pas.bottomLeft(), pas.bottomRight())
                                          : QLineF(pas.topLeft(), pas.topRight()));
            painter.setPen(Qt::black);
            // Texts too long or too many for the band are cut at its edge instead of running into
            // the page's text.
            painter.setClipRect(pas);
            const double wewnatrz = ustawienia.marginesWewnetrzny * dpiY / kMmNaCal;
            const double lewo = pas.left() + ustawienia.wciecieLewe * dpiX / kMmNaCal;
            const double prawo = pas.right() - ustawienia.wciecieprawe * dpiX / kMmNaCal;
            // Items with the same line number share a row. The map goes through the numbers in
            // ascending order, and a skipped number takes no height.
            QMap<int, QList<const PozycjaNaglowka *>> linie;
            for (const PozycjaNaglowka &p : model->pozycje)
                linie[p.linia] << &p;
            double y = pas.top() + wewnatrz;
            for (const QList<const PozycjaNaglowka *> &linia : std::as_const(linie)) {
                // The row is measured first, so that texts in different fonts stand on one
                // baseline, y plus the largest ascent.
                double wysokosc = 0, wznios = 0;
                for (const PozycjaNaglowka *p : linia) {
                    const QFontMetricsF miary(p->czcionka, const_cast<QPaintDevice *>(urzadzenie));
                    wysokosc = std::max(wysokosc, miary.height());
                    wznios = std::max(wznios, miary.ascent());
                }
                for (const PozycjaNaglowka *p : linia) {
                    const QString tekst = rozwinMakra(p->tekst, stan, QLocale::system());
                    painter.setFont(p->czcionka);
                    const double szerokosc = painter.fontMetrics().horizontalAdvance(tekst);
                    Wyrownanie w = p->wyrownanie;
                    // Even pages swap left and right, as facing pages need.
                    if (model->lustrzana && strona % 2 == 0)
                        w = lustro(w);
                    // The centre case splits the free room: from 100 to 500 with a text 80 wide, x
                    // is 260.
                    const double x = w == Wyrownanie::Lewo    ? lewo
                                     : w == Wyrownanie::Prawo ? prawo - szerokosc
                                                              : (lewo + prawo - szerokosc) / 2;
                    painter.drawText(QPointF(x, y + wznios), tekst);
                }
                y += wysokosc;
            }
            painter.restore();
            naglowek = false;
        }
    }
    obszar = piksele(uklad.tekst).toRect();
    // The area starts further left by the number column, so the text itself still begins at the
    // margin. It never starts left of pixel 0.
    if (ustawienia.numeryLinii && ustawienia.numeryNaMarginesie)
        obszar.setLeft(std::max(0, obszar.left() - szerokoscNumerow(urzadzenie)));
}

TSynEditPrint::Wynik TSynEditPrint::drukuj(DrukarkaStron &drukarka)
{
    Wynik wynik;
    if (!m_edytor) {
        wynik.blad = QStringLiteral("no document");
        return wynik;
    }
    zastosujUstawienia();
    // The page setup's margins are measured from the paper's corner, so the printer's own margins
    // must not be taken off first.
    drukarka.setFullPage(true);
    drukarka.setDocName(Title);
    drukarka.setWrapMode(ustawienia.zawijanie ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    m_edytor->SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE, ustawienia.kolory
                                                                           ? QsciScintillaBase::SC_PRINT_COLOURONWHITE
                                                                           : QsciScintillaBase::SC_PRINT_BLACKONWHITE);
    // Checked before the painter begins, so a refused job opens no output.
    if (!miejsceNaTekst(ustawienia, drukarka)) {
        wynik.blad = QStringLiteral("no room");
        return wynik;
    }
    // Read once, so "$TIME$" is the same on each page of the job.
    m_teraz = platform::clock().now();
    QPainter painter;
    if (!painter.begin(&drukarka)) {
        wynik.blad = QStringLiteral("no output");
        return wynik;
    }
    // QsciPrinter's own printRange functions hide QPrinter's getter, hence the cast. A chosen
    // selection range without selected lines prints the document whole.
    const bool zaznaczenie = static_cast<const QPrinter &>(drukarka).printRange() == QPrinter::Selection
                             && m_zaznaczenieOd >= 0;
    // -1 for both ends means the whole document.
    const int od = zaznaczenie ? m_zaznaczenieOd : -1;
    const int doLinii = zaznaczenie ? m_zaznaczenieDo : -1;
    // The counting pass gives "$PAGECOUNT$"; it draws nothing.
    // QsciPrinter measures its pages by its own resolution and paper.
    DrukarkaStron licznik(*this);
    // Resolution, paper and wrapping must equal the real printer's, or the count would not match
    // the pages printed.
    licznik.setResolution(drukarka.resolution());
    licznik.setPageLayout(drukarka.pageLayout());
    licznik.setFullPage(true);
    licznik.setFromTo(kPoZakresie, kPoZakresie);
    licznik.setWrapMode(drukarka.wrapMode());
    licznik.liczenie = true;
    // A page that takes text takes at least one character, so more pages than this mean the text
    // no longer advances. With 100 characters the pass stops at page 103.
    licznik.granicaStron = int(m_edytor->length()) + 2;
    try {
        licznik.printRange(m_edytor.get(), painter, od, doLinii);
    } catch (const StronaBezTekstu &) {
        painter.end();
        wynik.blad = QStringLiteral("no room");
        return wynik;
    }
    // The real pass doesn't count: its formatPage hands this number on for "$PAGECOUNT$".
    drukarka.stronPoliczonych = licznik.stronPoliczonych;
    drukarka.printRange(m_edytor.get(), painter, od, doLinii);
    wynik.ok = painter.end();
    // The full count, even when only some pages were sent: printing pages 2 to 3 of 10 gives 10.
    wynik.stron = licznik.stronPoliczonych;
    if (!wynik.ok)
        wynik.blad = QStringLiteral("no output");
    return wynik;
}

}  // namespace shell::printing

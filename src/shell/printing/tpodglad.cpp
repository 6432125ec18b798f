/*
 * Shows the print engine's pages in Qt's preview widget and turns toolbar, menu and mouse input
 * into page and zoom changes. The constructor builds and wires the window; later, each
 * updatePreview() makes the widget emit paintRequested, and the engine then draws on the printer
 * object that the widget was given. Page setup and printing are left to the callbacks in
 * m_polecenia, and the preview is generated again after them. Engine and printer are held by
 * reference, so both must outlive the window.
 */
#include "shell/printing/tpodglad.h"

#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"
#include "shell/main_window/tag.h"
#include "shell/printing/print_zoom.h"
#include "shell/printing/synedit_print.h"

#include <QGraphicsView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPrintPreviewWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace shell::printing {

TPodglad::TPodglad(TSynEditPrint &silnik, DrukarkaStron &drukarka, Polecenia polecenia, QWidget *wlasciciel)
        : QDialog(wlasciciel), m_silnik(silnik), m_drukarka(drukarka), m_polecenia(std::move(polecenia))
{
    setObjectName(QStringLiteral("Podglad"));
    setWindowTitle(QStringLiteral("Podgląd wydruku"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    const Formularz f(this);
    ToolBar1 = f.nowy<QToolBar>("ToolBar1");
    // Each row holds the address of the member to fill, so the loop has to run before addActions()
    // reads those pointers.
    const struct {
        QAction **akcja;
        const char *nazwa;
        const char *podpis;
        QStyle::StandardPixmap ikona;
    } akcje[] = {{&FirstBtn, "FirstBtn", "Pierwsza strona", QStyle::SP_MediaSkipBackward},
                 {&PrevBtn, "PrevBtn", "Poprzednia strona", QStyle::SP_MediaSeekBackward},
                 {&NextBtn, "NextBtn", "Następna strona", QStyle::SP_MediaSeekForward},
                 {&LastBtn, "LastBtn", "Ostatnia strona", QStyle::SP_MediaSkipForward},
                 {&PageSetupBtn, "PageSetupBtn", "Ustawienia strony", QStyle::SP_FileDialogDetailedView},
                 {&PrintBtn, "PrintBtn", "Drukuj", QStyle::SP_DialogSaveButton}};
    for (const auto &a : akcje) {
        *a.akcja = nazwanaAkcja(this, QLatin1String(a.nazwa), QString::fromUtf8(a.podpis));
        (*a.akcja)->setIcon(style()->standardIcon(a.ikona));
        (*a.akcja)->setToolTip((*a.akcja)->text());
    }
    ToolBar1->addActions({FirstBtn, PrevBtn, NextBtn, LastBtn});
    ToolBar1->addSeparator();
    ZoomBtn = f.w(ToolBar1).nowy<QToolButton>("ZoomBtn");
    ZoomBtn->setText(QStringLiteral("Skala"));
    ZoomBtn->setToolTip(ZoomBtn->text());
    ZoomBtn->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ZoomBtn->setPopupMode(QToolButton::MenuButtonPopup);
    PopupMenu1 = f.w(ZoomBtn).nowy<QMenu>("PopupMenu1");
    const std::pair<const char *, int> skale[] = {
        {"Cała strona", -1}, {"Szerokość strony", -2}, {"25%", 25}, {"50%", 50}, {"100%", 100}, {"200%", 200},
        {"400%", 400}};
    int numer = 1;
    for (const auto &[podpis, tag] : skale) {
        QAction *a = nazwanaAkcja(PopupMenu1, QStringLiteral("Zoom%1").arg(numer++), QString::fromUtf8(podpis));
        setTag(a, tag);
        // The init-capture copies the tag out of the structured binding, so the handler keeps its
        // own number after the loop ends. The "400%" row, for example, becomes Zoom7 and calls
        // ustawSkale(400).
        connect(a, &QAction::triggered, this, [this, tag = tag] { ustawSkale(tag); });
        PopupMenu1->addAction(a);
    }
    ZoomBtn->setMenu(PopupMenu1);
    // With MenuButtonPopup only the arrow opens the menu; a click on the button itself lands here
    // and fits the whole page.
    connect(ZoomBtn, &QToolButton::clicked, this, [this] { ustawSkale(-1); });
    ToolBar1->addWidget(ZoomBtn);
    ToolBar1->addSeparator();
    ToolBar1->addActions({PageSetupBtn, PrintBtn});
    uklad->addWidget(ToolBar1);

    SynEditPrintPreview = f.nowy<QPrintPreviewWidget>("SynEditPrintPreview", &m_drukarka);
    SynEditPrintPreview->setZoomMode(QPrintPreviewWidget::FitInView);
    // The signal's argument is ignored because it is the same printer that was passed to the
    // widget, here at hand in its own type.
    connect(SynEditPrintPreview, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter *) { m_silnik.drukuj(m_drukarka); });
    connect(SynEditPrintPreview, &QPrintPreviewWidget::previewChanged, this, &TPodglad::pokazStrone);
    // Mouse presses go to the viewport of the widget's inner graphics view, so the filter has to
    // sit there and not on the preview widget.
    if (auto *widok = SynEditPrintPreview->findChild<QGraphicsView *>())
        widok->viewport()->installEventFilter(this);
    uklad->addWidget(SynEditPrintPreview, 1);
    StatusBar = f.nowy<QLabel>("StatusBar");
    uklad->addWidget(StatusBar);

    // The target page is computed at the click, not when the button is wired. Next on page 5 of 5
    // asks for 6 and stays on 5; Previous on page 1 asks for 0 and stays on 1. The inner max keeps
    // the upper bound at 1 when there are no pages, since std::clamp is undefined with its bounds
    // reversed.
    const auto idz = [this](const std::function<int()> &strona) {
        return [this, strona] {
            SynEditPrintPreview->setCurrentPage(std::clamp(strona(), 1, std::max(1, SynEditPrintPreview->pageCount())));
            pokazStrone();
        };
    };
    connect(FirstBtn, &QAction::triggered, this, idz([] { return 1; }));
    connect(PrevBtn, &QAction::triggered, this, idz([this] { return SynEditPrintPreview->currentPage() - 1; }));
    connect(NextBtn, &QAction::triggered, this, idz([this] { return SynEditPrintPreview->currentPage() + 1; }));
    connect(LastBtn, &QAction::triggered, this, idz([this] { return SynEditPrintPreview->pageCount(); }));
    connect(PageSetupBtn, &QAction::triggered, this, [this] {
        if (m_polecenia.ustawieniaStrony && m_polecenia.ustawieniaStrony())
            SynEditPrintPreview->updatePreview();
    });
    connect(PrintBtn, &QAction::triggered, this, [this] {
        if (m_polecenia.drukuj)
            m_polecenia.drukuj();
        SynEditPrintPreview->updatePreview();
    });
}

void TPodglad::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; returning here keeps the user's page.
    if (event->spontaneous())
        return;
    ZaladujJezyk(this);
    // The pages must be generated before page 1 can be selected, as the widget ignores numbers
    // beyond its page count.
    SynEditPrintPreview->updatePreview();
    SynEditPrintPreview->setCurrentPage(1);
    pokazStrone();
}

// Rounds instead of truncating: a factor of 0.29 times 100 falls just below 29 in floating point
// and would otherwise read as 28.
int TPodglad::skala() const { return int(std::lround(SynEditPrintPreview->zoomFactor() * 100.0)); }

void TPodglad::ustawSkale(int tag)
{
    if (tag == -1) {
        SynEditPrintPreview->setZoomMode(QPrintPreviewWidget::FitInView);
    } else if (tag == -2) {
        SynEditPrintPreview->setZoomMode(QPrintPreviewWidget::FitToWidth);
    } else {
        // Other tags are percentages, so 25 gives a factor of 0.25; callers must pass a positive
        // number.
        SynEditPrintPreview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        SynEditPrintPreview->setZoomFactor(tag / 100.0);
    }
}

bool TPodglad::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *mysz = static_cast<QMouseEvent *>(event);
        ustawSkale(skalaPoKliknieciu(skala(), SynEditPrintPreview->zoomMode() == QPrintPreviewWidget::FitInView,
                                     mysz->button() == Qt::LeftButton));
        // Consumes the press, so the graphics view does not also act on it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TPodglad::pokazStrone()
{
    StatusBar->setText(u' ' + m_polecenia.strona + u' ' + QString::number(SynEditPrintPreview->currentPage()));
}

}  // namespace shell::printing

/*
 * Owns the picture panel and the small sound player that float over the editors as children of the
 * window. Showing a preview fills and sizes its controls first, then places them by the caret in
 * window coordinates and raises them above the editor. OstatniRysunek and OstatniDzwiek remember
 * what is shown, so a caller can skip reloading the same file; hiding a preview clears its path.
 * The sound player object is created only at first use.
 */
#include "authoring/line_analysis/inline_previews.h"

#include "authoring/line_analysis/preview_geometry.h"
#include "authoring/line_analysis/preview_pictures.h"
#include "authoring/line_analysis/sound_player.h"
#include "platform/editor/synedit.h"
#include "shell/forms/form_builder.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

namespace authoring {

PodgladyWLinii::PodgladyWLinii(QWidget *okno)
        : QObject(okno), m_okno(okno), m_obrazki(std::make_unique<ObrazkiPodgladu>())
{
    const shell::Formularz f(okno);
    PanelRysunek = f.nowy<QFrame>("PanelRysunek");
    PanelRysunek->setFrameShape(QFrame::Box);
    PanelRysunek->hide();
    const shell::Formularz rysunek = f.w(PanelRysunek);
    Image1 = rysunek.nowy<QLabel>("Image1");
    Image1->setScaledContents(true);
    Image1->setAlignment(Qt::AlignCenter);
    // Double clicks on the label arrive through eventFilter, which turns them into the
    // Image1DblClick signal.
    Image1->installEventFilter(this);
    RysunekSize = rysunek.nowy<QLabel>("RysunekSize");
    QFont pogrubiona = RysunekSize->font();
    pogrubiona.setBold(true);
    RysunekSize->setFont(pogrubiona);

    Muzyczka = f.nowy<QFrame>("Muzyczka");
    auto *uklad = new QHBoxLayout(Muzyczka);
    uklad->setContentsMargins(2, 2, 2, 2);
    const shell::Formularz muzyka = f.w(Muzyczka);
    Play = muzyka.nowy<QToolButton>("Play");
    Play->setIcon(Play->style()->standardIcon(QStyle::SP_MediaPlay));
    Pause = muzyka.nowy<QToolButton>("Pause");
    Pause->setIcon(Pause->style()->standardIcon(QStyle::SP_MediaPause));
    uklad->addWidget(Play);
    uklad->addWidget(Pause);
    Muzyczka->adjustSize();
    Muzyczka->hide();
    connect(Play, &QToolButton::clicked, this, [this] {
        odtwarzacz().graj();
        przyciski(true);
    });
    connect(Pause, &QToolButton::clicked, this, [this] {
        odtwarzacz().pauza();
        przyciski(false);
    });
}

// Defined here, where the classes held by the unique_ptr members are complete; the header only
// declares them forward.
PodgladyWLinii::~PodgladyWLinii() = default;

bool PodgladyWLinii::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) {
        // The tooltip doubles as storage for the path: pokazObrazek puts the file there and
        // pokazKolor empties it.
        emit Image1DblClick(Image1->toolTip());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

OdtwarzaczDzwieku &PodgladyWLinii::odtwarzacz()
{
    if (!m_odtwarzacz)
        m_odtwarzacz = fabrykaOdtwarzacza()();
    return *m_odtwarzacz;
}

void PodgladyWLinii::przyciski(bool gra)
{
    Play->setEnabled(!gra);
    Pause->setEnabled(gra);
}

// Expects PanelRysunek to have its final size already, since the height decides the top edge and
// the picture label is stretched to fill the panel.
void PodgladyWLinii::umiesc(TSynEdit &edytor)
{
    QWidget *widok = edytor.viewport();
    const int gora = gornaKrawedzPanelu(edytor.caretPixelPos().y(), widok->height(), PanelRysunek->height());
    // mapTo needs m_okno to be an ancestor of the viewport.
    PanelRysunek->move(widok->mapTo(m_okno, QPoint(kLewa, gora)));
    const QSize wnetrze = PanelRysunek->size();
    Image1->setGeometry(0, 0, wnetrze.width(), wnetrze.height());
    RysunekSize->adjustSize();
    // The label sits two pixels above the bottom: a panel 80 high with a label 16 high gives y =
    // 62. A label taller than the panel starts at 0.
    RysunekSize->move(2, std::max(0, wnetrze.height() - RysunekSize->height() - 2));
    PanelRysunek->show();
    PanelRysunek->raise();
}

void PodgladyWLinii::pokazKolor(const QByteArray &kolor, TSynEdit &edytor)
{
    QPixmap probka(kProbka, kProbka);
    probka.fill(QColor(QString::fromLatin1(kolor)));
    PanelRysunek->resize(kProbka, kProbka);
    Image1->setPixmap(probka);
    Image1->setToolTip({});
    RysunekSize->setText(QString::fromLatin1(kolor));
    umiesc(edytor);
    // A swatch is no file, so the path is cleared; otherwise returning to the previous picture
    // would look as if it were still shown.
    OstatniRysunek.clear();
}

bool PodgladyWLinii::pokazObrazek(const QString &sciezka, TSynEdit &edytor)
{
    const std::optional<ObrazekPodgladu> obrazek = m_obrazki->wczytaj(sciezka, edytor.viewport()->size());
    if (!obrazek) {
        // A failed load also forgets the previous path, so neither the old picture nor its name
        // remains.
        ukryjPanel();
        return false;
    }
    PanelRysunek->resize(obrazek->obraz.size());
    Image1->setPixmap(QPixmap::fromImage(obrazek->obraz));
    Image1->setToolTip(sciezka);
    // The text gives rozmiar, while the panel was sized from the image in obraz.
    RysunekSize->setText(QStringLiteral("%1x%2").arg(obrazek->rozmiar.width()).arg(obrazek->rozmiar.height()));
    umiesc(edytor);
    OstatniRysunek = sciezka;
    return true;
}

void PodgladyWLinii::ukryjPanel()
{
    PanelRysunek->hide();
    OstatniRysunek.clear();
}

// The file is opened even when graj is false; it then waits with Play enabled and Pause disabled.
void PodgladyWLinii::otworzDzwiek(const QString &sciezka, TSynEdit &edytor, bool graj)
{
    odtwarzacz().otworz(sciezka);
    OstatniDzwiek = sciezka;
    QWidget *widok = edytor.viewport();
    Muzyczka->move(widok->mapTo(m_okno, miejsceOdtwarzacza(edytor.caretPixelPos(), widok->height())));
    Muzyczka->show();
    Muzyczka->raise();
    if (graj)
        odtwarzacz().graj();
    przyciski(graj);
}

void PodgladyWLinii::zamknijDzwiek()
{
    // Nothing is open and nothing is visible, so repeated calls cost nothing.
    if (OstatniDzwiek.isEmpty() && Muzyczka->isHidden())
        return;
    Muzyczka->hide();
    OstatniDzwiek.clear();
    // Tests the pointer directly, because odtwarzacz() would create a player just to close it.
    if (m_odtwarzacz)
        m_odtwarzacz->zamknij();
}

}  // namespace authoring

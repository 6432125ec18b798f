/*
 * Builds the toolbar menus, moves toolbars between the main window's dock areas and small windows
 * of their own, and saves and restores the arrangement. m_wUkladzie holds the toolbars in the main
 * window's layout and m_okna maps a floating one to its window; plywaj and zadokuj move a toolbar
 * from one to the other. zbudujPaski has to run first, as it creates the menus and actions used
 * later. przywrocUklad then applies the file once, and until it has run zapiszUklad does nothing.
 */
#include "shell/toolbars/toolbars_controller.h"

#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "platform/text/text_lines.h"
#include "shell/forms/form_builder.h"
#include "shell/language/operation_codes.h"
#include "shell/main_window/error_log.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/tag.h"
#include "shell/main_window/window_state.h"
#include "shell/toolbars/floating_toolbar_window.h"
#include "shell/toolbars/toolbar_table.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QToolBar>
#include <algorithm>

namespace shell {

namespace {

constexpr qint64 kNajwiekszyPlikPaskow = 1 << 20;

// Any site other than KontenerDol counts as the top.
Qt::ToolBarArea obszar(int miejsce) { return miejsce == KontenerDol ? Qt::BottomToolBarArea : Qt::TopToolBarArea; }

}  // namespace

ToolbarsController::ToolbarsController(OknoGlowne &okno, QMainWindow &glowne, QObject *parent)
        : QObject(parent), m_okno(okno), m_glowne(glowne)
{
}

ToolbarsController::~ToolbarsController() = default;

// Gives nullptr when the main window has no toolbar of that name, which the callers test for.
QToolBar *ToolbarsController::pasek(const char *nazwa) const
{
    return m_glowne.findChild<QToolBar *>(QLatin1String(nazwa));
}

QWidget *ToolbarsController::oknoPaska(const QToolBar *pasek) const
{
    // The cast only fits the map's key type. A toolbar that does not float has no entry and gives
    // nullptr.
    return m_okna.value(const_cast<QToolBar *>(pasek)).data();
}

void ToolbarsController::zbudujPaski(QMenu *menuWidoku)
{
    Kontener_Gorax = Formularz(&m_glowne).panel("Kontener_Gorax");
    // WriteToolbarState stores the parent's Tag for a toolbar that neither floats nor is docked,
    // so one held here is written with site 5.
    setTag(Kontener_Gorax, KontenerGorax);
    Kontener_Gorax->hide();

    PaskiNarzedzi1 = podmenu(menuWidoku, "PaskiNarzedzi1", QStringLiteral("Paski narzędzi"));
    m_menuPaska = nazwaneMenu(&m_glowne, QStringLiteral("MenuPaska"));
    for (const PasekNarzedzi &p : kPaskiNarzedzi) {
        QAction *pozycja = nazwanaAkcja(this, QLatin1String(p.pozycja), QString::fromUtf8(p.podpis));
        pozycja->setCheckable(true);
        // The Tag is the link back to the toolbar: WidocznoscPaskow compares it with the table, so
        // the table's tags have to differ from one another.
        setTag(pozycja, p.tag);
        // triggered comes from a user's choice and not from setChecked, so StatusPaskow can set
        // the check marks without toggling a toolbar.
        connect(pozycja, &QAction::triggered, this, [this, pozycja] { WidocznoscPaskow(pozycja); });
        PaskiNarzedzi1->addAction(pozycja);
        m_menuPaska->addAction(pozycja);
    }
    m_menuPaska->addSeparator();
    PaskiPlywajacy = nazwanaAkcja(this, QStringLiteral("PaskiPlywajacy"), QStringLiteral("Pływający"));
    PaskiPlywajacy->setCheckable(true);
    m_menuPaska->addAction(PaskiPlywajacy);
    connect(PaskiPlywajacy, &QAction::triggered, this, [this] {
        QToolBar *p = m_pasekMenu;
        if (!p)
            return;
        // m_okna decides, not the check mark, which the click has already flipped.
        if (m_okna.contains(p))
            zadokuj(p, KontenerGorny, true);
        else
            plywaj(p, QRect(p->mapToGlobal(QPoint(0, p->height())), p->sizeHint()));
    });

    for (const PasekNarzedzi &p : kPaskiNarzedzi) {
        QToolBar *t = pasek(p.nazwa);
        if (!t)
            continue;
        t->setWindowTitle(QString::fromUtf8(p.tytul));
        t->setFloatable(true);  // dragged off, it floats in our own window, which has a caption
        // Lets eventFilter see the mouse release that ends a drag.
        t->installEventFilter(this);
        t->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
        t->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(t, &QWidget::customContextMenuRequested, this, [this, t](const QPoint &gdzie) { menuPaska(t, gdzie); });
        connect(t, &QToolBar::visibilityChanged, this, &ToolbarsController::StatusPaskow);
        m_glowne.addToolBar(Qt::TopToolBarArea, t);
        m_wUkladzie.insert(t);
        t->setVisible(p.widoczny);
    }
    StatusPaskow();
}

bool ToolbarsController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto *t = qobject_cast<QToolBar *>(watched); t && m_wUkladzie.contains(t)) {
            QPointer<QToolBar> pasek(t);
            // The filter runs before the toolbar gets the release, so the check is queued until Qt
            // has finished its own drag handling. The QPointer turns null if the toolbar is
            // deleted meanwhile.
            QMetaObject::invokeMethod(
                this, [this, pasek] { poPrzeciagnieciu(pasek); }, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void ToolbarsController::poPrzeciagnieciu(QToolBar *pasek)
{
    // A toolbar that is still docked is no window, so a plain click or a move within the dock
    // areas ends here. One that Qt has just floated is a window and still in m_wUkladzie, and goes
    // on into an OknoPaska.
    if (!pasek || !pasek->isWindow() || !m_wUkladzie.contains(pasek))
        return;
    plywaj(pasek, QRect(pasek->pos(), pasek->size()));
}

void ToolbarsController::menuPaska(QToolBar *pasek, const QPoint &gdzie)
{
    // Remembered for the handler of PaskiPlywajacy, which is not told which toolbar the menu was
    // opened on.
    m_pasekMenu = pasek;
    PaskiPlywajacy->setChecked(m_okna.contains(pasek));
    m_menuPaska->popup(pasek->mapToGlobal(gdzie));
}

void ToolbarsController::StatusPaskow()
{
    platform::OperationCode code(m_okno.kodOperacji(), KodStatusPaskow);
    for (const PasekNarzedzi &p : kPaskiNarzedzi) {
        auto *pozycja = findChild<QAction *>(QLatin1String(p.pozycja), Qt::FindDirectChildrenOnly);
        const QToolBar *t = pasek(p.nazwa);
        if (pozycja)
            pozycja->setChecked(t && !t->isHidden());
    }
}

void ToolbarsController::WidocznoscPaskow(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodWidocznoscPaskow);
    // The item for PHP has Tag 5, for instance, which matches PasekNarzedzi_PHP in the table and
    // flips that toolbar's visibility.
    const int numer = tag(sender);
    for (const PasekNarzedzi &p : kPaskiNarzedzi)
        if (p.tag == numer)
            if (QToolBar *t = pasek(p.nazwa))
                ustawWidocznosc(t, t->isHidden());
    StatusPaskow();
}

void ToolbarsController::ustawWidocznosc(QToolBar *pasek, bool widoczny)
{
    pasek->setVisible(widoczny);  // a floating window follows its toolbar
}

void ToolbarsController::PaskiNarzedzi_Docking(QToolBar *pasek, QWidget *cel)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodPaskiNarzedzi_Docking);
    // The caption is copied only to the toolbar's own floating window; zadokuj passes the main
    // window, whose title has to stay.
    if (cel && m_okna.value(pasek) == cel)
        cel->setWindowTitle(pasek->windowTitle());
    StatusPaskow();
}

void ToolbarsController::plywaj(QToolBar *pasek, const QRect &miejsce)
{
    // Read before removeToolBar, which hides the toolbar as well; ustawWidocznosc puts the state
    // back at the end.
    const bool widoczny = !pasek->isHidden();
    if (m_wUkladzie.remove(pasek))
        m_glowne.removeToolBar(pasek);
    OknoPaska *okno = m_okna.value(pasek);
    // A toolbar that floats already keeps its window, which is then just moved and resized.
    if (!okno) {
        okno = new OknoPaska(pasek, &m_glowne);
        connect(okno, &OknoPaska::zamkniete, this, &ToolbarsController::StatusPaskow);
        m_okna.insert(pasek, okno);
    }
    // Drops the minimum width that zastosujSzerokosci may have set for a docked row, which would
    // otherwise hold the window wide.
    pasek->setMinimumWidth(0);
    pasek->setMaximumHeight(QWIDGETSIZE_MAX);
    okno->adjustSize();
    // The wanted size is a lower bound only as far as the contents fit: a record of 0 by 0 opens
    // at the window's minimum size hint.
    const QSize rozmiar = miejsce.size().expandedTo(okno->minimumSizeHint());
    okno->setGeometry(placeOnScreens(QRect(miejsce.topLeft(), rozmiar), availableScreenAreas()));
    ustawWidocznosc(pasek, widoczny);
    PaskiNarzedzi_Docking(pasek, okno);
}

void ToolbarsController::zadokuj(QToolBar *pasek, int miejsce, bool nowyRzad)
{
    const bool widoczny = !pasek->isHidden();
    // take removes the map entry too, so the toolbar no longer counts as floating. oddajPasek
    // returns it to the main window before it is added to the layout below.
    if (OknoPaska *okno = m_okna.take(pasek))
        okno->oddajPasek();
    const Qt::ToolBarArea cel = obszar(miejsce);
    if (m_wUkladzie.remove(pasek))
        m_glowne.removeToolBar(pasek);
    // Checked after the toolbar has left m_wUkladzie, so its own former place does not count.
    // Hidden toolbars in the area do count.
    const bool zajety = std::any_of(m_wUkladzie.cbegin(), m_wUkladzie.cend(),
                                    [&](QToolBar *t) { return m_glowne.toolBarArea(t) == cel; });
    if (nowyRzad && zajety)
        m_glowne.addToolBarBreak(cel);
    m_glowne.addToolBar(cel, pasek);
    m_wUkladzie.insert(pasek);
    ustawWidocznosc(pasek, widoczny);
    PaskiNarzedzi_Docking(pasek, &m_glowne);
}

void ToolbarsController::polozDomyslnie(QToolBar *pasek)
{
    // Without a table entry the toolbar is docked but hidden.
    const PasekNarzedzi *p = pasekNarzedzi(pasek->objectName().toLatin1().constData());
    zadokuj(pasek, KontenerGorny, false);
    ustawWidocznosc(pasek, p && p->widoczny);
}

RekordPaska ToolbarsController::WriteToolbarState(QToolBar *pasek, const Pasmo &pasmo) const
{
    platform::OperationCode code(m_okno.kodOperacji(), KodWriteToolbarState);
    RekordPaska r;
    r.nazwa = pasek->objectName().toLatin1();
    r.przerwa = pasmo.przerwa;
    r.szerokoscPasma = pasmo.szerokosc;
    r.wysokoscPasma = pasmo.wysokosc;
    r.wysokosc = pasek->height();
    r.szerokosc = pasek->width();
    r.widoczny = !pasek->isHidden();
    // For a floating toolbar the position is its window's on the screen; otherwise it is the
    // toolbar's within its parent.
    if (QWidget *okno = oknoPaska(pasek)) {
        r.plywajacy = true;
        r.miejsce = Plywajacy;
        r.gora = okno->geometry().top();
        r.lewo = okno->geometry().left();
    } else {
        r.miejsce = m_wUkladzie.contains(pasek)
                        ? (m_glowne.toolBarArea(pasek) == Qt::BottomToolBarArea ? KontenerDol : KontenerGorny)
                        : tag(pasek->parentWidget());
        r.gora = pasek->y();
        r.lewo = pasek->x();
    }
    return r;
}

void ToolbarsController::ReadToolbarState(QToolBar *pasek, const Umieszczenie &u)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodReadToolbarState);
    const RekordPaska &r = u.rekord;
    if (r.plywajacy) {
        // plywaj carries over the visibility it finds, and the toolbar may be hidden from its
        // removal from the layout, so the recorded state is set first.
        ustawWidocznosc(pasek, r.widoczny);
        plywaj(pasek, QRect(r.lewo, r.gora, r.szerokosc, r.wysokosc));
    } else {
        zadokuj(pasek, u.miejsce, r.przerwa);
    }
    ustawWidocznosc(pasek, r.widoczny);
}

// Lists the visible toolbars of a site in reading order, by y and then x. Hidden ones are left
// out, so rekordyDoZapisu writes them in its fixed order with the default band.
QList<Pasmo> ToolbarsController::pasma(int miejsce) const
{
    QList<QToolBar *> paski;
    for (QToolBar *t : m_wUkladzie)
        if (!t->isHidden() && m_glowne.toolBarArea(t) == obszar(miejsce))
            paski << t;
    std::sort(paski.begin(), paski.end(), [](const QToolBar *a, const QToolBar *b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    QList<Pasmo> wynik;
    for (qsizetype i = 0; i < paski.size(); ++i) {
        const QToolBar *t = paski.at(i);
        // A change of y starts a row: toolbars at (0, 0), (200, 0) and (0, 30) get the breaks
        // false, false, true.
        wynik << Pasmo{t->objectName().toLatin1(), i > 0 && paski.at(i - 1)->y() != t->y(), t->width(), t->height()};
    }
    return wynik;
}

void ToolbarsController::zastosujSzerokosci(const QList<Umieszczenie> &plan)
{
    // Clears widths from an earlier plan, as the loops below do not set one for every toolbar.
    for (QToolBar *t : m_wUkladzie)
        t->setMinimumWidth(0);
    // Qt gives a row's last toolbar the rest of the row: a band's width holds for the toolbars
    // that another one follows, and a row never asks for more than the screen.
    const QScreen *ekran = QGuiApplication::primaryScreen();
    const int szerokoscEkranu = ekran ? ekran->availableGeometry().width() : 1024;
    for (int miejsce : {KontenerGorny, KontenerDol}) {
        QList<QList<QPair<QToolBar *, int>>> rzedy;
        for (const Umieszczenie &u : plan) {
            QToolBar *t = pasek(u.rekord.nazwa.constData());
            if (u.miejsce != miejsce || !t || !m_wUkladzie.contains(t))
                continue;
            // A break opens a new row even when its toolbar is hidden; the toolbar is then left
            // out of the row, and the visible ones after it still join that row.
            if (rzedy.isEmpty() || u.rekord.przerwa)
                rzedy.append(QList<QPair<QToolBar *, int>>());
            if (!t->isHidden())
                rzedy.last().append({t, u.szerokoscPasma.value_or(0)});
        }
        // Three toolbars with widths 1000, 300 and 200 on a screen 1920 wide have a limit of 640
        // each: the first two get minimums of 640 and 300, the last none. A missing width counts
        // as 0 and sets no minimum.
        for (const auto &rzad : rzedy)
            for (qsizetype i = 0; i + 1 < rzad.size(); ++i)
                rzad.at(i).first->setMinimumWidth(qMin(rzad.at(i).second, szerokoscEkranu / int(rzad.size())));
    }
}

bool ToolbarsController::PaskiNarzedzi_Ustawienia(const QString &tryb, const QString &plik)
{
    platform::OperationCode code(m_okno.kodOperacji(), KodPaskiNarzedzi_Ustawienia);
    if (tryb == QLatin1String(Zapisz)) {
        // Carries out pending layout work, so that the sizes and positions recorded below are
        // current.
        if (QLayout *uklad = m_glowne.layout())
            uklad->activate();
        QMap<QByteArray, RekordPaska> stany;
        // The empty Pasmo has no effect on the file, because rekordyDoZapisu sets the break, band
        // width and band height of each record it writes.
        for (const PasekNarzedzi &p : kPaskiNarzedzi)
            if (QToolBar *t = pasek(p.nazwa))
                stany.insert(p.nazwa, WriteToolbarState(t, Pasmo{}));
        const QList<RekordPaska> rekordy = rekordyDoZapisu(pasma(KontenerGorny), pasma(KontenerDol), stany);
        const bool zapisany = platform::writeLines(platform::writePath(plik), liniePaskow(rekordy));
        if (!zapisany)
            appendErrorLog(QStringLiteral("The toolbar layout could not be written to %1").arg(plik),
                           m_okno.kodOperacji());
        StatusPaskow();
        return zapisany;
    }
    if (tryb != QLatin1String(Wczytaj))
        return false;
    const QString sciezka = platform::readPath(plik);
    QList<QByteArray> linie;
    QString blad;
    // A file that does not exist is no error: linie stays empty, the plan is empty and the
    // toolbars found get their default places.
    if (QFileInfo::exists(sciezka) && !platform::readLines(sciezka, linie, kNajwiekszyPlikPaskow))
        blad = QStringLiteral("The toolbar layout %1 could not be read").arg(plik);
    const OdczytPaskow odczyt = czytajPaski(linie);
    // A failure to read the file takes precedence over what the parser says about its lines.
    if (blad.isEmpty() && !odczyt.blad.isEmpty())
        blad = QStringLiteral("The toolbar layout %1: %2").arg(plik, odczyt.blad);
    const QList<Umieszczenie> plan = planUkladu(odczyt.rekordy);
    QSet<QToolBar *> polozone;
    // The toolbars found leave the layout and their windows before any is placed. Otherwise those
    // not yet handled would still occupy an area, and the order and row breaks would not follow
    // the file.
    for (const PasekNarzedzi &p : kPaskiNarzedzi)
        if (QToolBar *t = pasek(p.nazwa)) {
            if (m_wUkladzie.remove(t))
                m_glowne.removeToolBar(t);
            if (OknoPaska *okno = m_okna.take(t))
                okno->oddajPasek();
        }
    for (const Umieszczenie &u : plan)
        if (QToolBar *t = pasek(u.rekord.nazwa.constData())) {
            ReadToolbarState(t, u);
            polozone.insert(t);
        }
    // Toolbars without a usable record come after the recorded ones, which also covers records
    // lost behind a bad line.
    for (const PasekNarzedzi &p : kPaskiNarzedzi)
        if (QToolBar *t = pasek(p.nazwa); t && !polozone.contains(t))
            polozDomyslnie(t);
    // Needs the toolbars docked and their visibility set, since both decide who shares a row.
    zastosujSzerokosci(plan);
    if (!blad.isEmpty())
        appendErrorLog(blad, m_okno.kodOperacji());
    StatusPaskow();
    // False tells of a damaged or unreadable file, although a layout has been applied by then.
    return blad.isEmpty();
}

void ToolbarsController::przywrocUklad()
{
    if (m_przywrocony)
        return;
    // Set before the reading and whatever its result, so a failed read is not repeated and a later
    // zapiszUklad may write.
    m_przywrocony = true;
    PaskiNarzedzi_Ustawienia(QLatin1String(Wczytaj), QLatin1String(PlikUkladu));
}

void ToolbarsController::zapiszUklad()
{
    // Saving before the restore would replace the stored layout with the one zbudujPaski set up.
    if (m_przywrocony)
        PaskiNarzedzi_Ustawienia(QLatin1String(Zapisz), QLatin1String(PlikUkladu));
}

}  // namespace shell

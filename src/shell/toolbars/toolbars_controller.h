// The eight toolbars' layout: where each is docked or floats, in which row and whether it is
// shown; the View menu's "Paski narzędzi" items; the layout file read at the window's first
// activation and written when it closes.
#pragma once

#include "shell/toolbars/layout_plan.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace shell {

class OknoGlowne;
class OknoPaska;

class ToolbarsController : public QObject {
    Q_OBJECT
public:
    static constexpr const char *PlikUkladu = "Data\\paski.dat";
    static constexpr const char *Zapisz = "ZAPISZ";
    static constexpr const char *Wczytaj = "WCZYTAJ";

    ToolbarsController(OknoGlowne &okno, QMainWindow &glowne, QObject *parent);
    ~ToolbarsController() override;

    // Takes the eight toolbars the window holds to their default places and adds the submenu
    // "Paski narzędzi" to the View menu.
    void zbudujPaski(QMenu *menuWidoku);

    QMenu *PaskiNarzedzi1 = nullptr;  // "Paski narzędzi"
    QAction *PaskiPlywajacy = nullptr;  // the toolbars' context menu: float or dock back
    QWidget *Kontener_Gorax = nullptr;  // hidden holder, Tag 5

    // mode "ZAPISZ" or "WCZYTAJ"; plik as the program folder names it. Reading a missing file
    // gives the default layout; an unreadable file or a bad record is logged once. A failed
    // write keeps the file as it was. False on either failure.
    bool PaskiNarzedzi_Ustawienia(const QString &tryb, const QString &plik);
    // The record of one toolbar as it stands, with its band's break, width and height.
    RekordPaska WriteToolbarState(QToolBar *pasek, const Pasmo &pasmo) const;
    // Puts one toolbar where the record says.
    void ReadToolbarState(QToolBar *pasek, const Umieszczenie &umieszczenie);
    void WidocznoscPaskow(QObject *sender);  // G1 to G9
    void StatusPaskow();  // the items' check marks from the toolbars' visibility
    void PaskiNarzedzi_Docking(QToolBar *pasek, QWidget *cel);

    // The first activation's restore, once; the close's save, only after a restore.
    void przywrocUklad();
    void zapiszUklad();
    bool przywrocony() const { return m_przywrocony; }

    QToolBar *pasek(const char *nazwa) const;
    // The window a floating toolbar is in, or nullptr while docked.
    QWidget *oknoPaska(const QToolBar *pasek) const;
    // Floats the toolbar in a tool window at place (screen coordinates), brought onto a screen.
    void plywaj(QToolBar *pasek, const QRect &miejsce);
    // Docks the toolbar at the end of a dock site (1 top, 2 bottom), in a new row on request.
    void zadokuj(QToolBar *pasek, int miejsce, bool nowyRzad);
    void ustawWidocznosc(QToolBar *pasek, bool widoczny);

protected:
    // A toolbar's drag off its dock ends with the button's release: the toolbar Qt left
    // floating goes into its own window.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void poPrzeciagnieciu(QToolBar *pasek);
    void menuPaska(QToolBar *pasek, const QPoint &gdzie);
    void polozDomyslnie(QToolBar *pasek);
    QList<Pasmo> pasma(int miejsce) const;
    void zastosujSzerokosci(const QList<Umieszczenie> &plan);
    OknoGlowne &m_okno;
    QMainWindow &m_glowne;
    QHash<QToolBar *, QPointer<OknoPaska>> m_okna;  // the floating toolbars' windows
    QSet<QToolBar *> m_wUkladzie;  // the toolbars docked in the window's layout
    QMenu *m_menuPaska = nullptr;
    QToolBar *m_pasekMenu = nullptr;  // the toolbar the context menu was opened on
    bool m_przywrocony = false;
};

}  // namespace shell

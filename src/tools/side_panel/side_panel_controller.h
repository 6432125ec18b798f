// The side panel: the one-second timer, the statistics panel and its buttons, the panel's
// alignment and width, and the "Katalog" tab.
#pragma once

#include "tools/side_panel/statistics_panel.h"

#include <QObject>
#include <QString>
#include <memory>

class QAction;
class QMenu;
class QSplitter;
class QTabWidget;
class QTimer;
class QWidget;
struct TEdytor;

namespace shell {
class OknoGlowne;
}

namespace tools {

class PanelKatalogu;
class SidePanelHost;

// The window's widgets the side panel works on (none owned).
struct MiejscaPanelu {
    QWidget *Prawy_Pasek = nullptr;  // side panel
    QTabWidget *PageControl2 = nullptr;
    QWidget *ZakladkaAnal = nullptr;  // the analysis tab with "PanelAnaliza"
    QSplitter *Suwak = nullptr;  // the documents beside the side panel
    QAction *G01 = nullptr;  // "Pokaż panel"
    QTimer *Timer1 = nullptr;  // the one-second timer
    PanelStatystyk Statystyki;  // the analysis tab's statistics panel
    QMenu *Pokazpanel1 = nullptr;  // "Pokaż panel" in the View menu
    QWidget *ZakladkaKatalog = nullptr;  // the "Katalog" page
};

class SidePanelController : public QObject {
    Q_OBJECT
public:
    SidePanelController(shell::OknoGlowne &okno, std::unique_ptr<SidePanelHost> host, QObject *parent = nullptr);
    ~SidePanelController() override;

    // The statistics buttons, the timer, the alignment items and the "Katalog" tab.
    void zbuduj(const MiejscaPanelu &miejsca);

    void Timer1Timer(QObject *sender);  // nullptr: refresh the panel without counting a second
    void ANL1Click(QObject *sender);  // the statistics buttons ANL1 to ANL11
    void SuwakMoved();
    void FormResize();
    void G01Click();
    void G01x2Click(QObject *sender);  // both alignment items
    void ListaPlikowDblClick();
    void rozmiarDokumentu(const QString &rozmiar);  // ANR2

    QAction *G01x1 = nullptr;  // "Wyrównanie do lewej"
    QAction *G01x2 = nullptr;  // "Wyrównanie do prawej"
    tools::PanelKatalogu *PanelKatalogu = nullptr;  // the "Katalog" tab

private:
    void sprawdzZmianyNaDysku();  // the reload question for files changed on disk
    void przeladujZDysku(TEdytor &dokument);

    shell::OknoGlowne &m_okno;
    std::unique_ptr<SidePanelHost> m_host;
    MiejscaPanelu m_w;
    // False while the reload question is on screen: the timer goes on ticking under it.
    bool m_pytanieMozliwe = true;
};

}  // namespace tools

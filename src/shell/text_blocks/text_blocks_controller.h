// The block commands on the current document: the text toolbar, duplicate and empty line
// removal, the selection mode and "Wklej jako".
#pragma once

#include <QObject>
#include <memory>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace shell {

class OknoGlowne;
class TextBlocksHost;

class TextBlocksController : public QObject {
    Q_OBJECT
public:
    TextBlocksController(OknoGlowne &okno, std::unique_ptr<TextBlocksHost> host, QObject *parent = nullptr);
    ~TextBlocksController() override;

    QToolBar *PasekNarzedzi_Tekst = nullptr;
    QMenu *GMN62 = nullptr;  // "Przetwórz"
    QAction *Usuduplikaty1 = nullptr;
    QAction *Usupustelinie1 = nullptr;
    QMenu *WklejJako = nullptr;  // "Wklej jako" of the context menu
    QMenu *WklejJako2 = nullptr;  // "Wklej jako" of the Edit menu
    QMenu *rybzaznaczenia1 = nullptr;  // "Tryb zaznaczenia"
    QAction *TZ1 = nullptr;
    QAction *TZ2 = nullptr;
    QAction *TZ3 = nullptr;

    // The toolbar "Tekst" of the window, the Edit menu's "Przetwórz" and "Wklej jako" (after
    // the paste item), the context menu's "Wklej jako" and the Options menu's "Tryb zaznaczenia".
    void zbudujPoleceniaTekstu(QMainWindow *okno, QMenu *menuEdycji, QMenu *menuOpcji, QMenu *menuEkranu,
                               QAction *wklej);

    void OperacjeNaTekscie(QObject *sender);  // sender: OPCJA1 to OPCJA7
    void UsuwanieDuplikaty(QObject *sender);
    void UsunPusteLinie(QObject *sender);
    void TZ1Click(QObject *sender);  // the sender's Tag: 0 normal, 1 line, 2 column
    void WklejJakoElementy(QObject *sender);  // the sender's Tag: 1 to 7

private:
    // A "Wklej jako" submenu with its seven items, wired to WklejJakoElementy.
    QMenu *menuWklejJako(QWidget *rodzic, const char *nazwa, bool kontekst);

    OknoGlowne &m_okno;
    std::unique_ptr<TextBlocksHost> m_host;
};

}  // namespace shell

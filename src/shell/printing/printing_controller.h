// Printing and its preview: the File menu's four items, the print engine SynEditPrint with the
// run's page setup, and the printer the dialogs, the preview and printing share.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QAction;
class QMenu;
struct TEdytor;

namespace shell::highlighting {
class ZestawKolorow;
}

namespace shell {

class OknoGlowne;

namespace printing {
class DrukarkaStron;
class TSynEditPrint;
}  // namespace printing

class PrintingController : public QObject {
    Q_OBJECT
public:
    PrintingController(OknoGlowne &okno, std::function<highlighting::ZestawKolorow &()> kolory, QObject *parent);
    ~PrintingController() override;

    // The items go into the File menu before przed.
    void zbudujMenu(QMenu *plik, QAction *przed);

    QAction *OpcPodgladWydruku = nullptr;
    QAction *OpcDrukuj = nullptr;
    QAction *USTDrukarki = nullptr;
    QAction *Ustawieniastrony1 = nullptr;

    void OpcDrukujExecute();  // the print dialog, then the current document printed
    void OpcPodgladWydrukuExecute();  // the preview window, modal
    void USTDrukarkiClick();  // the printer's page setup
    void Ustawieniastrony1Click();  // the page setup dialog

    printing::TSynEditPrint &SynEditPrint() const { return *m_silnik; }
    printing::DrukarkaStron &drukarka() const { return *m_drukarka; }
    // The page setup dialog over the engine's values; true after OK.
    bool ustawieniaStrony();

private:
    void przygotuj(const TEdytor &dokument);
    bool drukuj();  // on the shared printer; a failure is told
    OknoGlowne &m_okno;
    std::function<highlighting::ZestawKolorow &()> m_kolory;
    std::unique_ptr<printing::TSynEditPrint> m_silnik;
    std::unique_ptr<printing::DrukarkaStron> m_drukarka;
};

}  // namespace shell

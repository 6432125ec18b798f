// The print preview window TPodglad ("Podgląd wydruku", maximised): the pages of the main
// window's print engine in SynEditPrintPreview, a toolbar to move between pages, zoom, change
// the page setup and print, and the page shown in the status bar.
#pragma once

#include <QDialog>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPrintPreviewWidget;
class QToolBar;
class QToolButton;

namespace shell::printing {

class DrukarkaStron;
class TSynEditPrint;

class TPodglad : public QDialog {
    Q_OBJECT
public:
    struct Polecenia {
        std::function<bool()> ustawieniaStrony;  // the page setup dialog; true after OK
        std::function<void()> drukuj;  // prints all pages
        QString strona = QStringLiteral("Strona:");  // the page hint before the page's number
    };
    TPodglad(TSynEditPrint &silnik, DrukarkaStron &drukarka, Polecenia polecenia, QWidget *wlasciciel);

    QPrintPreviewWidget *SynEditPrintPreview = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QAction *FirstBtn = nullptr;
    QAction *PrevBtn = nullptr;
    QAction *NextBtn = nullptr;
    QAction *LastBtn = nullptr;
    QToolButton *ZoomBtn = nullptr;
    QMenu *PopupMenu1 = nullptr;  // the zoom choices, Tags -1, -2, 25 to 400
    QAction *PageSetupBtn = nullptr;
    QAction *PrintBtn = nullptr;
    QLabel *StatusBar = nullptr;  // panel 0: " Strona: " and the page

    int skala() const;  // percent
    void ustawSkale(int tag);  // -1 whole page, -2 page width, else percent

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pokazStrone();
    TSynEditPrint &m_silnik;
    DrukarkaStron &m_drukarka;
    Polecenia m_polecenia;
};

}  // namespace shell::printing

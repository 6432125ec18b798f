// The page setup dialog TPageSetupDlg ("Ustawienia strony"): margins in a chosen unit, the
// print options, and the header and footer edited as three boxes each, one font per line.
// Filled from a page setup; OK checks every number and the room left for the text before it
// gives the values back.
#pragma once

#include "shell/printing/page_setup.h"

#include <QDialog>
#include <QList>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QToolBar;

namespace shell::printing {

// A colour shown with a dotted border.
class PoleKoloru : public QWidget {
public:
    explicit PoleKoloru(QWidget *rodzic) : QWidget(rodzic) { setMinimumSize(24, 18); }
    QColor kolor;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class TPageSetupDlg : public QDialog {
    Q_OBJECT
public:
    // odmowa: why a setup is refused (no room for a line of text), empty when it is fine.
    TPageSetupDlg(std::function<QString(const UstawieniaStrony &)> odmowa, QWidget *wlasciciel);
    ~TPageSetupDlg() override;

    void ustaw(const UstawieniaStrony &u);  // fills the dialog
    const UstawieniaStrony &wynik() const { return m_wynik; }  // the values OK gave back

    QTabWidget *PageControl1 = nullptr;
    QLineEdit *EditLeft = nullptr, *EditRight = nullptr, *EditTop = nullptr, *EditBottom = nullptr;
    QLineEdit *EditGutter = nullptr, *EditHeader = nullptr, *EditFooter = nullptr;
    QLineEdit *EditHFInternalMargin = nullptr, *EditLeftHFTextIndent = nullptr, *EditRightHFTextIndent = nullptr;
    QComboBox *CBUnits = nullptr;
    QCheckBox *CBMirrorMargins = nullptr, *CBLineNumbers = nullptr, *CBLineNumbersInMargin = nullptr;
    QCheckBox *CBHighlight = nullptr, *CBColors = nullptr, *CBWrap = nullptr;
    QTextEdit *REHeaderLeft = nullptr, *REHeaderCenter = nullptr, *REHeaderRight = nullptr;
    QTextEdit *REFooterLeft = nullptr, *REFooterCenter = nullptr, *REFooterRight = nullptr;
    QCheckBox *CBHeaderMirror = nullptr, *CBHeaderLine = nullptr, *CBHeaderBox = nullptr, *CBHeaderShadow = nullptr;
    QCheckBox *CBFooterMirror = nullptr, *CBFooterLine = nullptr, *CBFooterBox = nullptr, *CBFooterShadow = nullptr;
    QPushButton *HeaderLineColorBtn = nullptr, *HeaderShadowColorBtn = nullptr;
    QPushButton *FooterLineColorBtn = nullptr, *FooterShadowColorBtn = nullptr;
    PoleKoloru *PBHeaderLine = nullptr, *PBHeaderShadow = nullptr, *PBFooterLine = nullptr, *PBFooterShadow = nullptr;
    QToolBar *ToolBar1 = nullptr;  // macros, font and style of the box that has the focus
    QList<QAction *> przyciskiMakr;  // "$PAGENUM$" ... "$TITLE$"
    QAction *FontBtn = nullptr, *BoldBtn = nullptr, *ItalicBtn = nullptr, *UnderlineBtn = nullptr;
    QPushButton *OKBtn = nullptr, *CancelBtn = nullptr;

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<QLineEdit *> liczby() const;  // in the order they are read
    void zmianaJednostek(int nowe);
    void wypelnijPola(const NaglowekStopka &model, QTextEdit *lewe, QTextEdit *srodkowe, QTextEdit *prawe);
    void czytajPola(NaglowekStopka &model, QTextEdit *lewe, QTextEdit *srodkowe, QTextEdit *prawe) const;
    void zmienLinie(const std::function<void(QFont &)> &zmiana);
    void focusZmieniony(QWidget *nowy);
    std::function<QString(const UstawieniaStrony &)> m_miejsce;
    UstawieniaStrony m_wynik;
    int m_jednostki = 0;
    QTextEdit *m_pole = nullptr;  // the box that had the focus last
    QMetaObject::Connection m_focus;  // the application's focus changes, followed by the toolbar
};

}  // namespace shell::printing

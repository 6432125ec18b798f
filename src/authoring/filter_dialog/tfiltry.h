// "Filtry" (command 3001): a division whose inline style applies one of eleven visual filters,
// wrapped around the selection. The filters belong to one old browser: the preview shows none.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/filter_dialog/filter_pages.h"

#include <QList>
#include <array>

class QFrame;
class QTabWidget;
class QToolButton;

class TFiltry : public authoring::OknoWstawiania {
    Q_OBJECT
public:
    explicit TFiltry(const authoring::KontekstWstawiania &kontekst, QWidget *parent = nullptr);

    QTabWidget *PageControl2 = nullptr;
    std::array<QString, 3> KoloryCienia;  // by the colour button's Tag: Shadow, Glow, Dropshadow

    // A page's fields: the height and width, then the page's own in the table's order
    // (nullptr for a colour).
    struct Strona {
        QLineEdit *wysokosc = nullptr;  // "&Wysokość:"
        QLineEdit *szerokosc = nullptr;  // "&Szerokość:"
        QList<QWidget *> pola;
        QToolButton *kolor = nullptr;  // "&KOLOR CIENIA", its Tag in the property "Tag"
        QFrame *ksztalt = nullptr;  // "SH" and the button's name
    };
    const Strona &strona(int numer) const { return m_strony.at(numer); }

    authoring::OpisFiltru opis() const;  // of the active page

    void Kolorek(QToolButton *przycisk);

protected:
    void zatwierdz() override;  // SpeedButton1Click

private:
    QList<Strona> m_strony;
};

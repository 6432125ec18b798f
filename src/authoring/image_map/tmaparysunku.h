// "Mapowanie rysunku" (command 3005, and the picture dialog's "&Utwórz mapę"): circles,
// rectangles and polygons drawn with the mouse on a picture become the areas of a map element,
// inserted with the picture's img tag before it on request.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/image_map/map_code.h"

#include <QImage>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedLayout;
class QToolButton;

namespace authoring {
class PoleRysunku;
}

class TMapaRysunku : public authoring::OknoWstawiania {
    Q_OBJECT
public:
    explicit TMapaRysunku(const authoring::KontekstWstawiania &kontekst, QWidget *parent = nullptr);

    static constexpr int MaksObszarow = 200;
    static constexpr int MaksPunktow = 200;
    static constexpr int MaksNazwMap = 101;

    QWidget *Panel1 = nullptr;  // the top panel: position and tool
    authoring::PoleRysunku *Rysunek = nullptr;
    QLabel *Panel2 = nullptr;  // covers the picture until one is loaded
    QToolButton *SpeedButton3 = nullptr;  // "Wczytaj rysunek"
    QToolButton *MCirc = nullptr;
    QToolButton *MRect = nullptr;
    QToolButton *MPoly = nullptr;
    QLineEdit *Edit1 = nullptr;  // the map's name
    QCheckBox *CheckBox1 = nullptr;  // "Wstaw rysunek"
    QObject *OpenPictureDialog1 = nullptr;  // the open dialog's settings: property "filter"

    // Loads a picture; a missing or unreadable file leaves everything as it was.
    void OtworzPlik(const QString &plik);
    void SpeedButton3Click();
    void RysunekMouseDown(Qt::MouseButton przycisk, QPoint miejsce);
    void RysunekMouseMove(QPoint miejsce);
    void RysunekMouseUp(Qt::MouseButton przycisk, QPoint miejsce);
    void SpeedButton1Click();  // OK

    const QString &plikRysunku() const { return PlikRysunku; }
    const QImage &podklad() const { return Podklad; }
    QStringList obszary() const;  // the accepted area tags, before the tag case
    QStringList nazwyMap() const;  // the document's map names
    int tryb() const { return Tryb; }
    int iloscPunktow() const { return IloscPunktow; }
    // The text OK inserts, before the tag case.
    QString kod() const;

protected:
    void zatwierdz() override { SpeedButton1Click(); }
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void wybierzNarzedzie(int narzedzie);
    void Edit1Change();
    authoring::KsztaltMapy ksztalt(QPoint miejsce) const;  // the shape being drawn
    void dodajObszar(const QString &obszar);

    QPoint PunktStartu;
    int Narzedzie = authoring::Prostokat;
    int Tryb = authoring::BrakKsztaltu;
    QImage Podklad;
    std::array<QString, MaksObszarow> Obszary;
    int IloscObszarow = 0;
    std::array<QPoint, MaksPunktow> Punkty;
    int IloscPunktow = 0;
    QString PlikRysunku;
    std::array<QString, MaksNazwMap> NazwyMap;
    int IloscNazwMap = 0;

    QLabel *m_x = nullptr;
    QLabel *m_y = nullptr;
    QLabel *m_funkcja = nullptr;
    QScrollArea *m_przewijanie = nullptr;
    QStackedLayout *m_srodek = nullptr;
    bool m_pokazany = false;
};

// The palette window "Paleta kolorów": a list of palettes, the grid of the chosen one and a
// preview of the colour under the pointer. Modal it closes on a pick; as a tool window it stays
// and hands each pick on.
#pragma once

#include "authoring/palette/palette_file.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;

namespace authoring {

class SiatkaPalety;

class TPaleta : public QDialog {
    Q_OBJECT
public:
    static constexpr int Szerokosc = 16 * 15 + 8;
    static constexpr int WysokoscPanelu = 62;

    TPaleta(bool trybNarzedzia, QWidget *parent = nullptr);

    std::vector<PaletaKolorow> Palety;
    int OstatniaPaleta = -1;  // index of the last palette filled
    int WybranyKolor = 0;  // under the pointer, or from the colour dialog
    QString WybranyKolorTekst;  // its "#RRGGBB"; empty when nothing is under the pointer
    const bool TrybNarzedzia;

    QComboBox *ComboBox1 = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *Image2 = nullptr;  // the preview; a double click opens the colour dialog
    SiatkaPalety *Siatka = nullptr;

    // A pick: the colour and its text. The window closes afterwards when modal.
    std::function<void(int kolor, const QString &tekst)> poWyborze;

    // The palette files again, the first palette shown.
    void wczytaj();
    // The grid for the palette chosen in the list, and the window's height for it.
    void zbudujSiatke();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void nadKomorka(int komorka);
    void zwolniona(int komorka);
    void oknoKolorow();
    void wybierz();
    void podglad(int kolor, const QString &tekst);
};

}  // namespace authoring

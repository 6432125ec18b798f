// "Czcionka" (command 3009): a font element around the selection, with bold, underline and
// the rest inside it, or a base-font tag.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/font_dialog/font_code.h"

#include <array>

class QCheckBox;
class QComboBox;
class QListWidget;

namespace authoring {
class GrupaStylu;
}

class TWstawCzcionka : public authoring::OknoWstawiania {
    Q_OBJECT
public:
    explicit TWstawCzcionka(const authoring::KontekstWstawiania &kontekst, QWidget *parent = nullptr);

    QListWidget *ListBox1 = nullptr;  // face: an empty first row, then the font families
    QComboBox *ComboBox1 = nullptr;  // size
    QPushButton *BitBtn1 = nullptr;  // color: its caption is bold once one was chosen
    std::array<QCheckBox *, 7> CheckBox{};  // CheckBox1 to CheckBox7 at 0 to 6
    authoring::GrupaStylu *Style = nullptr;  // Edit8 to Edit10, SpeedButton5 and SpeedButton6

    authoring::OpisCzcionki opis() const;  // what OK would insert

    void BitBtn1Click();  // the palette
    void CheckBox7Click();  // a base font takes neither the boxes nor the style group

protected:
    void zatwierdz() override;  // BitBtn3Click

private:
    QString m_kolor;
};

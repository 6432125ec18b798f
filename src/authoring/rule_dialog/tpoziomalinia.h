// "Pozioma linia" (command 3006): a horizontal rule.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/rule_dialog/rule_code.h"

class QCheckBox;
class QComboBox;
class QToolButton;

namespace authoring {
class GrupaStylu;
}

class TPoziomaLinia : public authoring::OknoWstawiania {
    Q_OBJECT
public:
    explicit TPoziomaLinia(const authoring::KontekstWstawiania &kontekst, QWidget *parent = nullptr);

    QComboBox *ComboBox1 = nullptr;  // width
    QComboBox *ComboBox2 = nullptr;  // align
    QComboBox *ComboBox3 = nullptr;  // size
    QToolButton *Shape1 = nullptr;  // color: property "Tag" 1 once one was picked
    QCheckBox *CheckBox1 = nullptr;  // noshade
    authoring::GrupaStylu *Style = nullptr;  // Edit8 to Edit10, SpeedButton5 and SpeedButton6

    authoring::OpisLinii opis() const;  // what OK would insert

    void Shape1Click();  // the palette

protected:
    void zatwierdz() override;  // SpeedButton1Click

private:
    QString m_kolor;
};

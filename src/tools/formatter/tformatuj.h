// The formatter window "Formatuj HTML": lays the document's HTML out with line breaks and
// indentation, optionally wraps it, then sets the tag case and quoting.
#pragma once

#include "tools/formatter/pass_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;

class TFormatuj : public tools::OknoPrzebiegu {
    Q_OBJECT
public:
    explicit TFormatuj(const tools::KontekstPrzebiegu &kontekst, QWidget *parent = nullptr);

    QCheckBox *CheckBox1 = nullptr;  // "Znaczniki pisane wielkimi literami"
    QCheckBox *CheckBox2 = nullptr;  // "Atrybuty wielkimi literami"
    QCheckBox *CheckBox3 = nullptr;  // "Atrybuty w cudzysłowach"
    QCheckBox *CheckBox4 = nullptr;  // "Łam wiersze, po:"
    QComboBox *ComboBox1 = nullptr;  // the line width
    QLabel *Label2 = nullptr;  // "znakach."
    QLabel *Label1 = nullptr;  // "Postęp:"
    QProgressBar *Postep = nullptr;

    void CheckBox4Click();
    void FormShow();
    void BitBtn2Click();
    void BitBtn1Click() { reject(); }

protected:
    void zatwierdz() override { BitBtn2Click(); }
    void pierwszePokazanie() override { FormShow(); }
    void done(int wynik) override;

private:
    void wlaczUstawienia(bool wlaczone);
    PolaRejestru pola() const
    {
        return {{"ZnWielkie", CheckBox1}, {"AtrWielkie", CheckBox2}, {"Cudzys", CheckBox3}, {"LamWiersze", CheckBox4}};
    }
};

// The compressor window "Kompresor HTML": makes the document's HTML smaller.
#pragma once

#include "tools/formatter/pass_window.h"

class QCheckBox;

class TKompresor : public tools::OknoPrzebiegu {
    Q_OBJECT
public:
    explicit TKompresor(const tools::KontekstPrzebiegu &kontekst, QWidget *parent = nullptr);

    QCheckBox *O_SPACJE = nullptr;  // "Usuwaj zbędne SPACJE"
    QCheckBox *O_LINIA = nullptr;  // "Usuwaj zbędne przejścia do nowej linii"
    QCheckBox *O_KOMENTARZ = nullptr;  // "Usuwaj komentarze"
    QCheckBox *O_LI = nullptr;  // "Usuwaj zbędne znaczniki HTML"

    void FormShow();
    void BitBtn2Click();
    void BitBtn1Click() { reject(); }

protected:
    void zatwierdz() override { BitBtn2Click(); }
    void pierwszePokazanie() override { FormShow(); }

private:
    void wlaczUstawienia(bool wlaczone);
    PolaRejestru pola() const
    {
        return {{"Spacje", O_SPACJE}, {"Li", O_LI}, {"Linia", O_LINIA}, {"Komentarz", O_KOMENTARZ}};
    }
};

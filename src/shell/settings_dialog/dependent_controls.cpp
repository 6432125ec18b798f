#include "shell/settings_dialog/dependent_controls.h"

#include <QAbstractButton>
#include <QWidget>

namespace shell {

namespace {

struct ZaleznoscKontrolek {
    std::span<const char *const> gdy;  // enabled when any of these is checked
    std::span<const char *const> kontrolki;
};

constexpr const char *kKolorowanie[] = {"CheckBox10"};
constexpr const char *kPoKolorowaniu[] = {"CheckBox72", "CheckBox17", "CheckBox18", "CheckBox14", "CheckBox40",
                                          "CheckBox41", "CheckBox46", "CheckBox47", "ComboBox12", "ComboBox15",
                                          "ComboBox13", "Label22",    "Label23"};
constexpr const char *kMargines[] = {"CheckBox2"};
constexpr const char *kPoMarginesie[] = {"CheckBox3",    "CheckBox16", "CheckBox43", "SpeedButton3",
                                         "SpeedButton4", "ComboBox6",  "Label1"};
constexpr const char *kPrawyMargines[] = {"CheckBox14"};
constexpr const char *kPoPrawymMarginesie[] = {"ComboBox5", "SpeedButton5"};
constexpr const char *kSzybkiPodglad[] = {"CheckBox18"};
constexpr const char *kPoSzybkimPodgladzie[] = {"ComboBox7"};
constexpr const char *kWizytowka[] = {"CheckBox1"};
constexpr const char *kPoWizytowce[] = {"CheckBox70"};
constexpr const char *kStyleXP[] = {"CheckBox68"};
constexpr const char *kPoStylachXP[] = {"CheckBox69"};
constexpr const char *kMenuXP[] = {"CheckBox65"};
constexpr const char *kPoMenuXP[] = {"CheckBox66"};
constexpr const char *kNawiasy[] = {"CheckBox11"};
constexpr const char *kPoNawiasach[] = {"CheckBox7", "CheckBox61"};
constexpr const char *kAnaliza[] = {"CheckBox29"};
constexpr const char *kPoAnalizie[] = {"CheckBox30"};
constexpr const char *kPodpowiedzi[] = {"CheckBox6"};
constexpr const char *kPoPodpowiedziach[] = {"CheckBox32", "CheckBox33", "CheckBox34"};
constexpr const char *kPodpowiedziLubInspektor[] = {"CheckBox6", "CheckBox57"};
constexpr const char *kPoReakcji[] = {"ComboBox9", "Label18"};
constexpr const char *kZamykanie[] = {"CheckBox13"};
constexpr const char *kPoZamykaniu[] = {"ComboBox10", "CheckBox26", "Label16"};
constexpr const char *kDynamiczne[] = {"CheckBox55"};
constexpr const char *kPoDynamicznych[] = {"CheckBox56"};

constexpr ZaleznoscKontrolek kZaleznosci[] = {
    {kKolorowanie, kPoKolorowaniu},
    {kMargines, kPoMarginesie},
    {kPrawyMargines, kPoPrawymMarginesie},
    {kSzybkiPodglad, kPoSzybkimPodgladzie},
    {kWizytowka, kPoWizytowce},
    {kStyleXP, kPoStylachXP},
    {kMenuXP, kPoMenuXP},
    {kNawiasy, kPoNawiasach},
    {kAnaliza, kPoAnalizie},
    {kPodpowiedzi, kPoPodpowiedziach},
    {kPodpowiedziLubInspektor, kPoReakcji},
    {kZamykanie, kPoZamykaniu},
    {kDynamiczne, kPoDynamicznych},
};

constexpr const char *kPrzelaczniki[] = {"CheckBox1",  "CheckBox2",  "CheckBox6",  "CheckBox10", "CheckBox11",
                                         "CheckBox13", "CheckBox14", "CheckBox18", "CheckBox29", "CheckBox55",
                                         "CheckBox57", "CheckBox65", "CheckBox68", "CheckBox72"};

}  // namespace

std::span<const char *const> przelacznikiZaleznosci() { return kPrzelaczniki; }

void zastosujZaleznosci(QWidget *okno)
{
    for (const ZaleznoscKontrolek &z : kZaleznosci) {
        bool wlaczone = false;
        for (const char *nazwa : z.gdy)
            if (auto *pole = okno->findChild<QAbstractButton *>(QLatin1String(nazwa)))
                wlaczone = wlaczone || pole->isChecked();
        for (const char *nazwa : z.kontrolki)
            if (QWidget *k = okno->findChild<QWidget *>(QLatin1String(nazwa)))
                k->setEnabled(wlaczone);
    }
}

}  // namespace shell

// The statistics panel "PanelAnaliza" of the analysis tab: eleven flat buttons ANL1 to ANL11
// (caption and Tag) beside eleven read-only fields ANR1 to ANR11, laid out to the panel's width.
#pragma once

#include <array>

class QLineEdit;
class QToolButton;
class QWidget;

namespace tools {

inline constexpr int kPolaStatystyk = 11;
inline constexpr int kMinimalnyPrzycisk = 105;

// The panel's buttons and fields, indexed by their number (ANL1 is ANL[1]; index 0 is unused).
struct PanelStatystyk {
    QWidget *PanelAnaliza = nullptr;
    std::array<QToolButton *, kPolaStatystyk + 1> ANL{};
    std::array<QLineEdit *, kPolaStatystyk + 1> ANR{};

    // Field ANRn; nullptr outside 1 to 11 or before the panel is built.
    QLineEdit *pole(int numer) const;
};

// Buttons and fields into the panel (which has no layout of its own).
PanelStatystyk zbudujPanelStatystyk(QWidget *panel);

// The split of a width W: buttons B wide (W / 2, halves to even, at least 105), fields at
// left B - 1 and W - B wide.
struct PodzialPanelu {
    int przycisk;
    int poleLewo;
    int pole;
};
PodzialPanelu podzialPanelu(int szerokosc);

// Puts each ANLn and ANRn of the panel at its row, split for the width.
void rozlozPanelStatystyk(const PanelStatystyk &panel, int szerokosc);

}  // namespace tools

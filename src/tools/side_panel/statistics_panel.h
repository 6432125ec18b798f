// The statistics panel "PanelAnaliza" of the analysis tab: eleven flat buttons ANL1 to ANL11
// (caption and Tag) beside eleven read-only fields ANR1 to ANR11, laid out to the panel's width.
#pragma once

class QWidget;

namespace tools {

inline constexpr int kPolaStatystyk = 11;
inline constexpr int kMinimalnyPrzycisk = 105;

// Buttons and fields into the panel (which has no layout of its own).
void zbudujPanelStatystyk(QWidget *panel);

// The split of a width W: buttons B wide (W / 2, halves to even, at least 105), fields at
// left B - 1 and W - B wide.
struct PodzialPanelu {
    int przycisk;
    int poleLewo;
    int pole;
};
PodzialPanelu podzialPanelu(int szerokosc);

// Puts each existing ANLn and ANRn of the panel at its row, split for the width.
void rozlozPanelStatystyk(QWidget *panel, int szerokosc);

}  // namespace tools

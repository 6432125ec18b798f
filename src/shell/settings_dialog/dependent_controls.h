// The settings dialog's dependent controls: each row's controls are enabled exactly when one of
// its check boxes is checked.
#pragma once

#include <span>

class QWidget;

namespace shell {

struct ZaleznoscKontrolek {
    std::span<const char *const> gdy;  // enabled when any of these is checked
    std::span<const char *const> kontrolki;
};

std::span<const ZaleznoscKontrolek> zaleznosciKontrolek();
// The check boxes whose click runs Klikniete.
std::span<const char *const> przelacznikiZaleznosci();
// Enables and disables the dialog's dependent controls by the table.
void zastosujZaleznosci(QWidget *okno);

}  // namespace shell

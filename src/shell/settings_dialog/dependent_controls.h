// The settings dialog's dependent controls: each row's controls are enabled exactly when one of
// its check boxes is checked.
#pragma once

#include <span>

class QWidget;

namespace shell {

// The check boxes whose click runs Klikniete.
std::span<const char *const> przelacznikiZaleznosci();
// Enables and disables the dialog's dependent controls by the table.
void zastosujZaleznosci(QWidget *okno);

}  // namespace shell

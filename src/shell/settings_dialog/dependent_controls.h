// The settings dialog's dependent controls: a control marked with settings is enabled exactly
// when the check box of one of them is checked. A setting's own control is marked from its row.
#pragma once

#include <QList>

class QAbstractButton;
class QWidget;

namespace shell {

// Marks the control: enabled when the box of one of these settings ("|" between) is checked.
void wlaczaneGdy(QWidget *kontrolka, const char *ustawienia);
// The check boxes some mark names, whose click runs Klikniete.
QList<QAbstractButton *> przelacznikiZaleznosci(const QWidget *okno);
// Enables and disables the dialog's marked controls.
void zastosujZaleznosci(QWidget *okno);

}  // namespace shell

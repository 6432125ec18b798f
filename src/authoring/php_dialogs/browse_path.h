// The browse button of the PHP dialogs: a chosen file's link path into their path field.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"

class QLineEdit;

namespace authoring {

void wybierzSciezke(QWidget *okno, const KontekstWstawiania &kontekst, const QString &filtr, QLineEdit *pole);

}  // namespace authoring

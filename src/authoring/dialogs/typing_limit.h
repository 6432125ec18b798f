// Fields whose length limit holds for typing only: a longer text the program puts in (a value
// read back from the document) stays whole, and typing never makes it longer.
#pragma once

#include <QString>

class QComboBox;
class QLineEdit;

namespace authoring {

void ograniczPisanie(QLineEdit *pole, int dlugosc);
// The text set whole, whatever the field's limit.
void ustawCalosc(QLineEdit *pole, const QString &tekst);
void ustawCalosc(QComboBox *pole, const QString &tekst);

}  // namespace authoring

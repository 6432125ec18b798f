// Line edits wide enough for a text: the width is measured with the field's font and style,
// so it holds in any language and font.
#pragma once

#include <QString>

class QLineEdit;

namespace platform {

// The least width at which pole shows tekst whole.
int szerokoscNaTekst(const QLineEdit *pole, const QString &tekst);
// The field's least width becomes that for wzor.
void miejsceNaTekst(QLineEdit *pole, const QString &wzor);

}  // namespace platform

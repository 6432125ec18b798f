// The wizard's language list: the built-in Polish first, then one item per language file, and
// the item chosen at start.
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

inline const QString kJezykWbudowany = QStringLiteral("Polski");

// "Polski", then the captions of the files (as the language menu names them), without a
// second "Polski".
QStringList pozycjeJezykow(const QStringList &pliki);
// Polish systems take "Polski"; others the first language file, or the built-in one when
// there is none.
int wybierzJezyk(const QStringList &pozycje, bool systemPolski);
// The "Jezyk" value of an item: the built-in one for "Polski" and for no item.
QString jezykPozycji(const QString &pozycja);

}  // namespace shell

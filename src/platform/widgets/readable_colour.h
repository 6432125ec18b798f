// Colours that stay readable on each other, by the contrast ratio of their luminance (1 for
// the same colour, 21 for black on white).
#pragma once

#include <QColor>
#include <initializer_list>

namespace platform {

double kontrast(const QColor &a, const QColor &b);

// Of the candidates, the one that contrasts most with colour.
QColor najbardziejKontrastowy(const QColor &colour, std::initializer_list<QColor> kandydaci);

}  // namespace platform

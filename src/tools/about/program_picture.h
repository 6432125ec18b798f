// The program's picture for the splash and the about box, drawn here: a blue field, the
// letter mark, the name and a line under it.
#pragma once

#include <QImage>
#include <QString>

namespace tools {

QImage obrazProgramu(const QSize &rozmiar, const QString &podpis);

}  // namespace tools

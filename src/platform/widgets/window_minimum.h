// A window's least size that its layout can only raise: at least the given size, and never
// less than its layout needs to show every control whole, also after its captions change
// (another language, another font).
#pragma once

#include <QSize>

class QWidget;

namespace platform {

void najmniejszyRozmiar(QWidget *okno, QSize najmniej);

}  // namespace platform

/*
 * Sizes and places the previews by integer arithmetic alone, without touching a widget.
 */
#include "authoring/line_analysis/preview_geometry.h"

namespace authoring {

namespace {

QSize trzyCzwarte(QSize s) { return {s.width() * 3 / 4, s.height() * 3 / 4}; }

}  // namespace

QSize rozmiarPanelu(QSize obraz, QSize edytor, bool gif)
{
    QSize s = obraz;
    // An 800 x 400 picture in an 800 x 600 editor becomes 600 x 300 and stops there, as 600 * 4
    // equals 800 * 3.
    while (s.width() > 0 && s.width() * 4 > edytor.width() * 3)
        s = trzyCzwarte(s);
    if (!gif)
        while (s.height() > 0 && s.height() * 4 > edytor.height() * 3)
            s = trzyCzwarte(s);
    return s;
}

int gornaKrawedzPanelu(int kursorY, int wysokoscEdytora, int wysokoscPanelu)
{
    return kursorY > wysokoscEdytora / 2 ? 5 : wysokoscEdytora - wysokoscPanelu;
}

QPoint miejsceOdtwarzacza(QPoint kursor, int wysokoscEdytora)
{
    // In an editor 600 high, a caret at 500 gives 550, one at 520 gives 490.
    const int ponizej = kursor.y() + 50;
    return {kursor.x() - 10, ponizej > wysokoscEdytora - 40 ? kursor.y() - 30 : ponizej};
}

}  // namespace authoring

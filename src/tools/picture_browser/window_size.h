// The picture browser's size for a picture: room for the picture beside the lists, within
// the screen.
#pragma once

#include <QRect>
#include <QSize>

namespace tools {

// The picture's size kept within the screen less 200 x 100; then a width of 591 up to 430
// pixels, else the width + 160, and a height of 396 below 346 pixels, else the height + 50.
QSize rozmiarPrzegladarki(QSize rysunek, QSize ekran);
// The window moved left and up as far as it takes to end inside the screen.
QRect wEkranie(QRect okno, QRect ekran);

}  // namespace tools

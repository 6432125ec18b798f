// GIF pictures written in memory through giflib: one image, a palette of at most 256 colours.
#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

// The picture as a GIF file's bytes. A picture of at most 256 colours keeps them exactly;
// more colours are reduced to a fixed palette with error diffusion. Pixels less than half
// opaque become the transparent colour. Empty for a null picture or one past 65535 pixels a
// side, which GIF cannot hold.
QByteArray SaveImageAsGIF(const QImage &picture);

}  // namespace platform

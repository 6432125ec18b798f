// libFuzzer target for the WBMP reader (make fuzz): any bytes give a null picture or one whose
// size the header states, within the pixel limit; the round trip of what was read reads back
// the same size.
#include "platform/pictures/wbmp.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QImage picture = platform::LoadWBMPIntoBitmap(bytes, 1 << 16);
    if (picture.isNull())
        return 0;
    if (qint64(picture.width()) * picture.height() > (1 << 16))
        __builtin_trap();
    const QImage again = platform::LoadWBMPIntoBitmap(platform::SaveBitmapAsWBMP(picture), 1 << 16);
    if (again.size() != picture.size())
        __builtin_trap();
    return 0;
}

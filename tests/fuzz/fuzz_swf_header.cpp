// libFuzzer target for the Flash header reader (make fuzz): it reads the fuzzer's own buffer, so
// a read past the input trips the address sanitizer; every result is either an error or a header.
#include "platform/pictures/swf_header.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const platform::NaglowekSwf header = platform::czytajNaglowekSwf(bytes);
    if (!header.SwfError.isEmpty() && (header.SwfWidth || header.SwfHeight || !header.SwfBackground.isEmpty()))
        __builtin_trap();
    if (!header.SwfBackground.isEmpty() && header.SwfBackground.size() != 7)
        __builtin_trap();
    return 0;
}

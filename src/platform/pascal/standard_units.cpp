/*
 * Looks a unit name up in a fixed list, one by one; the comparison is exact, so "sysutils" is
 * found and "SysUtils" is not.
 */
#include "platform/pascal/standard_units.h"

namespace platform::pascal {

bool isStandardUnit(const QByteArray &key)
{
    static const char *const names[] = {"windows",  "messages", "sysutils",  "classes",  "forms",
                                        "dialogs",  "math",     "graphics",  "controls", "stdctrls",
                                        "variants", "strutils", "dateutils", "system"};
    for (const char *n : names)
        if (key == n)
            return true;
    return false;
}

}  // namespace platform::pascal

// Converting picture files to and from WBMP, in memory and written all or nothing.
#pragma once

#include <QString>

namespace authoring {

// The picture at zrodlo (any format Qt reads, WBMP too) as a WBMP file at cel. False with the
// reason in blad when the source is no picture or the target could not be written; the target
// is then untouched.
bool BMPToWBMP(const QString &zrodlo, const QString &cel, QString *blad = nullptr);
// The WBMP at zrodlo as a Windows bitmap at cel; a source that is no WBMP gives an empty
// bitmap (no pixels). False with the reason in blad when the source cannot be read or the
// target could not be written.
bool WBMPToBMP(const QString &zrodlo, const QString &cel, QString *blad = nullptr);

}  // namespace authoring

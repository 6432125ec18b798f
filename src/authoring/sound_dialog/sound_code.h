// The sound dialog's markup (a bgsound or a hidden embed tag) and its check of a typed path.
#pragma once

#include <QString>

namespace authoring {

struct OpisDzwieku {
    QString src;  // as typed
    QString loop;  // "INFINITE" or a count
    bool embed = false;  // embed instead of bgsound
};

QString znacznikDzwieku(const OpisDzwieku &opis, const QString &sufiks);

// The sound file a typed path names: a relative path resolves in the document's folder, or in
// the program folder without one; only an existing regular file with a sound ending counts.
// Empty when there is none.
QString plikDzwieku(const QString &adres, const QString &katalogDokumentu);

}  // namespace authoring

// What may be opened as a document: a name without NUL or line breaks, naming a regular file the
// editor can hold, or nothing yet (a new file). Reading never blocks on a pipe or a device.
#pragma once

#include "platform/editor/text_capacity.h"

#include <QByteArray>
#include <QString>

namespace shell {

inline constexpr qint64 MaksRozmiarDokumentu = platform::kEditorCapacity;

enum class StanPliku {
    Nowy,  // no such file yet: the document starts empty and saving creates it
    Plik,  // a regular file that can be read
    Odmowa,  // anything else; powod says why
};

struct SprawdzeniePliku {
    StanPliku stan = StanPliku::Odmowa;
    QString powod;  // the message shown for a refusal
};

SprawdzeniePliku sprawdzPlikDokumentu(const QString &sciezka);

// The bytes of a regular file of at most MaksRozmiarDokumentu bytes, opened without blocking.
// False (with the message in *powod) for anything else or a failed read.
bool czytajPlikDokumentu(const QString &sciezka, QByteArray &bajty, QString *powod = nullptr);

}  // namespace shell

// The context menu's "Otwórz:" / "Utwórz:" item: its caption names a file referred to from the
// document at the caret.
#pragma once

#include <QString>

namespace shell {

struct OdnosnikPozycji {
    bool utworz = false;  // "Utwórz:": the file is made first
    QString odnosnik;  // the reference as written
};

// The caption without its "&"s: "Otwórz: x" or "Utwórz: x".
OdnosnikPozycji OdnosnikZPodpisu(QString podpis);

// The reference as a file: as it stands when absolute, else below the document's folder.
QString PlikOdnosnika(const QString &odnosnik, const QString &katalogDokumentu);

// Creates an empty file only when none exists (exclusive create); false when it could not be made.
// An existing file counts as made and is left untouched.
bool UtworzPustyPlik(const QString &sciezka);

}  // namespace shell

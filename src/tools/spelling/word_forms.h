// A word between the document's bytes, its text as the window shows it and its form in the
// word table (ISO 8859-2). An 8-bit document's bytes are read in its code page; a UTF-8
// document's as its characters.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace tools {

struct KodDokumentu {
    int kodowanie = 0;  // code page 0 to 9 of an 8-bit document
    bool utf8 = false;
};

QString tekstSlowa(QByteArrayView bajty, KodDokumentu kod);
// Text as the document's bytes; what an 8-bit code page cannot hold becomes '?'.
QByteArray bajtySlowa(const QString &tekst, KodDokumentu kod);
// Empty when a character has no place in ISO 8859-2.
std::optional<QByteArray> formaISO(const QString &tekst);
QString tekstISO(QByteArrayView iso);

}  // namespace tools

// Replacing every occurrence of a text inside a string.
#pragma once

#include <QByteArray>
#include <QString>

namespace shell {

// Replaces the first occurrence of `find` and searches again until none is left, so a run
// that shrinks under the replacement collapses completely ("  " -> " " leaves one blank).
// When the replacement itself contains `find` (compared the same way), or the rounds pass a
// bound proportional to the text (a replacement that keeps producing new occurrences), the
// text as passed in is scanned once instead: each occurrence is replaced and the search goes
// on after the inserted replacement. An empty `find` changes nothing. Returns the number of
// replacements made.
//
// Document text is 8-bit in its code page, so ignoreCase folds ASCII letters only there;
// the QString form folds every letter.
int Zastap(QByteArray &text, const QByteArray &find, bool ignoreCase, const QByteArray &replacement);
int Zastap(QString &text, const QString &find, bool ignoreCase, const QString &replacement);

}  // namespace shell

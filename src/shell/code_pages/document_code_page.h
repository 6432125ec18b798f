// What the code-page functions see of an open document: its code page and the first bytes of
// its editor's text.
#pragma once

#include "shell/code_pages/code_pages.h"

#include <QByteArray>

class TSynEdit;
struct TEdytor;

namespace shell {

// The document's code page and a copy of its text's first bytes, alive as long as this object.
// No document (or no editor) gives an empty text in code page 0.
class ProbkaDokumentu {
public:
    explicit ProbkaDokumentu(const TEdytor *dokument);
    const codepages::Dokument &dokument() const { return m_dokument; }

private:
    QByteArray m_tekst;
    codepages::Dokument m_dokument;
};

// At least the first `bajty` bytes of the editor's text (whole lines, joined by CR LF).
QByteArray poczatekTekstu(const TSynEdit &edytor, int bajty);

}  // namespace shell

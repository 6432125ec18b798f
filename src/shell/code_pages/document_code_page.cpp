/*
 * Copies the start of an editor's text, so that the code-page functions can judge a document
 * without knowing the editor.
 */
#include "shell/code_pages/document_code_page.h"

#include "platform/editor/synedit.h"
#include "shell/code_pages/code_page_detection.h"
#include "shell/documents/tedytor.h"

namespace shell {

ProbkaDokumentu::ProbkaDokumentu(const TEdytor *dokument)
{
    if (!dokument || !dokument->Edytor)
        return;
    m_tekst = poczatekTekstu(*dokument->Edytor, codepages::ProbkaRozpoznania);
    // m_tekst has to be filled first, because Tekst is a view into it.
    m_dokument = {dokument->Kodowanie, m_tekst, dokument->Edytor->byteForm() == TSynEdit::ByteForm::Utf8};
}

QByteArray poczatekTekstu(const TSynEdit &edytor, int bajty)
{
    const TSynEditLines linie = edytor.lines();
    QByteArray tekst;
    // Size is tested between lines, so a long line is taken whole.
    for (int i = 1; i <= linie.count() && tekst.size() < bajty; ++i) {
        if (i > 1)
            tekst += "\r\n";
        tekst += linie.line(i);
    }
    return tekst;
}

}  // namespace shell

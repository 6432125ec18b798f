/*
 * Reads a file as lines, gives them uniform line ends and converts the bytes to the encoding of
 * the receiving document. The UTF-8 test comes first; a code page is guessed only for text that
 * fails it.
 */
#include "authoring/insertion/file_contents.h"

#include "platform/text/text_lines.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_page_detection.h"
#include "shell/code_pages/utf8_conversion.h"
#include "shell/documents/document_file.h"
#include "shell/file_types/format_detection.h"

namespace authoring {

namespace cp = shell::codepages;

QByteArray zawartoscPliku(const QString &sciezka, int kodowanieDokumentu, bool utf8Dokumentu)
{
    QList<QByteArray> lines;
    if (!platform::readLines(sciezka, lines, shell::MaksRozmiarDokumentu))
        return {};
    QByteArray tekst;
    for (const QByteArray &line : lines)
        tekst += line + "\r\n";
    if (shell::JestUtf8(tekst)) {
        // The mark belongs at the start of a file; inside the document it would be a stray
        // character.
        if (tekst.startsWith("\xEF\xBB\xBF"))
            tekst.remove(0, 3);
        return utf8Dokumentu ? tekst : cp::ZUtf8(tekst, kodowanieDokumentu);
    }
    const int kodowanie = cp::RozpoznajKodowanie(cp::ProbkaWczytania(tekst));
    if (utf8Dokumentu)
        return cp::DoUtf8(tekst, kodowanie);
    return cp::Konwertuj(kodowanie, kodowanieDokumentu, tekst);
}

}  // namespace authoring

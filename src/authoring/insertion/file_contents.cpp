#include "authoring/insertion/file_contents.h"

#include "platform/text/text_lines.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_page_detection.h"
#include "shell/documents/document_file.h"

namespace authoring {

QByteArray zawartoscPliku(const QString &sciezka, int kodowanieDokumentu)
{
    QList<QByteArray> lines;
    if (!platform::readLines(sciezka, lines, shell::MaksRozmiarDokumentu))
        return {};
    QByteArray tekst;
    for (const QByteArray &line : lines)
        tekst += line + "\r\n";
    const int kodowanie = shell::codepages::RozpoznajKodowanie(shell::codepages::ProbkaWczytania(tekst));
    return shell::codepages::Konwertuj(kodowanie, kodowanieDokumentu, tekst);
}

}  // namespace authoring

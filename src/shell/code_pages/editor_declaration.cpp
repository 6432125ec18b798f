#include "shell/code_pages/editor_declaration.h"

#include "platform/editor/synedit.h"

#include <QList>
#include <utility>

namespace shell {

bool DeklaracjaZaKodowaniem(TSynEdit &edytor, codepages::KodowanieTekstu kodowanie)
{
    if (edytor.readOnly())
        return false;
    const QByteArray tekst = edytor.text();
    const QList<codepages::DeklaracjaKodowania> deklaracje = codepages::DeklaracjeDoZmiany(tekst, kodowanie);
    if (deklaracje.isEmpty())
        return false;
    // The places first, from the text as it stands; then replaced from the last, so that each
    // earlier place stays where it was.
    QList<std::pair<BufferCoord, BufferCoord>> miejsca;
    for (const codepages::DeklaracjaKodowania &d : deklaracje)
        miejsca.append({edytor.coordOfOffset(tekst, d.od), edytor.coordOfOffset(tekst, d.od + d.dlugosc)});
    const QByteArray nazwa = codepages::NazwaDeklaracji(kodowanie);
    edytor.beginUndoBlock();
    for (auto m = miejsca.crbegin(); m != miejsca.crend(); ++m)
        edytor.replaceSpan(m->first, m->second, nazwa);
    edytor.endUndoBlock();
    return true;
}

}  // namespace shell

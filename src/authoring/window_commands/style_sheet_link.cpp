#include "authoring/window_commands/style_sheet_link.h"

#include "authoring/insertion/head_line.h"
#include "authoring/insertion/text_insertion.h"
#include "authoring/window_commands/window_commands.h"
#include "platform/services/dialogs.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"
#include "shell/language/message_slots.h"
#include "shell/services/dialog_filter.h"
#include "shell/services/link_path.h"

#include <QStringList>

namespace authoring {

QByteArray liniaArkuszaStylow(const QString &wciecie, const QString &href, const QString &sufiks)
{
    return platform::cp1250::encode(wciecie + QStringLiteral("<link rel=\"Stylesheet\" href=\"") + href
                                    + QStringLiteral("\" type=\"text/css\"") + sufiks + QLatin1Char('>'));
}

void wstawPlikZeStylami(KontekstOkien &k, TEdytor &dokument)
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.filter = shell::filtrQt(QStringLiteral("Style CSS|*.css|") + k.filtrOtwierania());
    const QStringList pliki = platform::dialogs().openFiles(k.wlasciciel(), request);
    if (pliki.isEmpty() || k.dokument() != &dokument)
        return;
    const QString href = shell::Sciezka(k.wlasciciel(), pliki.first(),
                                        {true, dokument.NazwaPliku, k.komunikat(shell::SlotBezNazwy),
                                         k.komunikat(shell::SlotPozaKatalogiem), k.komunikat(shell::SlotNiezapisany)});
    if (k.dokument() != &dokument)  // a message ran the event loop
        return;
    const QByteArray linia = kodZnacznik(&dokument, liniaArkuszaStylow(k.wciecie(), href, k.sufiks()), k.wielkosc());
    if (!linia.isEmpty())
        wstawHead(&dokument, linia);
}

}  // namespace authoring

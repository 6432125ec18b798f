/*
 * Lets the user pick a style sheet and puts a link line for it into the page's head. The path is
 * worked out against the document's own file name, the line is built as text, turned into the
 * editor's bytes and passed on to wstawHead. Dialogs may run the event loop, so the document is
 * compared with the current one after each of them before it is used again.
 */
#include "authoring/window_commands/style_sheet_link.h"

#include "authoring/insertion/head_line.h"
#include "authoring/insertion/text_insertion.h"
#include "authoring/window_commands/window_commands.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "shell/documents/tedytor.h"
#include "shell/language/message_slots.h"
#include "shell/services/dialog_filter.h"
#include "shell/services/link_path.h"

#include <QStringList>

namespace authoring {

// The suffix lands directly before the closing bracket and no space is added, so one such as " /"
// has to bring its own.
QString liniaArkuszaStylow(const QString &wciecie, const QString &href, const QString &sufiks)
{
    return wciecie + QStringLiteral("<link rel=\"Stylesheet\" href=\"") + href + QStringLiteral("\" type=\"text/css\"")
           + sufiks + QLatin1Char('>');
}

void wstawPlikZeStylami(KontekstOkien &k, TEdytor &dokument)
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.filter = shell::filtrQt(QStringLiteral("Style CSS|*.css|") + k.filtrOtwierania());
    const QStringList pliki = platform::dialogs().openFiles(k.wlasciciel(), request);
    // The comparison is by address only, so it does not touch a document that may have been closed
    // while the dialog was open.
    if (pliki.isEmpty() || k.dokument() != &dokument)
        return;
    const QString href = shell::Sciezka(k.wlasciciel(), pliki.first(),
                                        {true, dokument.NazwaPliku, k.komunikat(shell::SlotBezNazwy),
                                         k.komunikat(shell::SlotPozaKatalogiem), k.komunikat(shell::SlotNiezapisany)});
    if (k.dokument() != &dokument)  // a message ran the event loop
        return;
    if (!dokument.Edytor)
        return;
    // The path's letters go in as the page's own.
    const QByteArray linia = kodZnacznik(
        &dokument, dokument.Edytor->bytesOf(liniaArkuszaStylow(k.wciecie(), href, k.sufiks())), k.wielkosc());
    if (!linia.isEmpty())
        wstawHead(&dokument, linia);
}

}  // namespace authoring

// Command 3023, "Wstaw plik ze stylami": a link to a chosen style sheet, in the head of the page.
#pragma once

#include <QByteArray>
#include <QString>

struct TEdytor;

namespace authoring {

class KontekstOkien;

// The indent, then <link rel="Stylesheet" href="..." type="text/css"> closed with the
// empty-element suffix.
QString liniaArkuszaStylow(const QString &wciecie, const QString &href, const QString &sufiks);

// Asks for the style sheet ("Style CSS" in front of the open dialog's filter) and puts its link,
// relative to the document, into the document's head. Nothing when the dialog is cancelled or
// the document is no longer the current one.
void wstawPlikZeStylami(KontekstOkien &kontekst, TEdytor &dokument);

}  // namespace authoring

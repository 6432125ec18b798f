/*
 * Changes a document's name or modified flag and then tells its view, if it has one. The record is
 * updated first because the view gets the document itself and may read the new state from it.
 */
#include "shell/documents/document_state.h"

#include "shell/documents/document_caption.h"
#include "shell/documents/tedytor.h"
#include "shell/services/file_name_part.h"

namespace shell {

void przemianuj(TEdytor &dokument, const QString &nazwa)
{
    przemianuj(dokument, nazwa, podpisDokumentu(NazwaZaUkosnikiem(nazwa)));
}

void przemianuj(TEdytor &dokument, const QString &nazwa, const QString &podpis)
{
    dokument.NazwaPliku = nazwa;
    if (dokument.Widok)
        dokument.Widok->pokazPodpis(dokument, podpis);
}

void oznaczZmieniony(TEdytor &dokument)
{
    dokument.Modyfikowany = true;
    if (dokument.Widok)
        dokument.Widok->pokazZmiane(dokument);
}

void oznaczZapisany(TEdytor &dokument)
{
    dokument.Modyfikowany = false;
    if (dokument.Widok)
        dokument.Widok->pokazZmiane(dokument);
}

}  // namespace shell

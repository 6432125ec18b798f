// A document's name and modified mark change here only, so that what shows them follows: the
// tab's caption and image and the "Dokument" menu item of a document in the window's list. A
// record of its own (no view) just takes the new state.
#pragma once

#include <QString>

struct TEdytor;

namespace shell {

// What shows a document: its tab and its menu item.
class WidokDokumentu {
public:
    virtual ~WidokDokumentu() = default;
    virtual void pokazPodpis(TEdytor &dokument, const QString &podpis) = 0;
    // Tab image 109 for a changed document, 110 otherwise.
    virtual void pokazZmiane(TEdytor &dokument) = 0;
};

// The captions become the name's file-name part (its first 13 characters and "..." when it is
// longer than 15), or podpis.
void przemianuj(TEdytor &dokument, const QString &nazwa);
void przemianuj(TEdytor &dokument, const QString &nazwa, const QString &podpis);
void oznaczZmieniony(TEdytor &dokument);
// As its file holds it: saved, loaded, or its changes given up.
void oznaczZapisany(TEdytor &dokument);

}  // namespace shell

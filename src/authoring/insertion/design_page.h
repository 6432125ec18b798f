// What insertion needs of the visual design page: while it shows, text goes into its page
// instead of the code editor. The bytes in and out are Windows-1250.
#pragma once

#include <QByteArray>

namespace authoring {

class StronaProjektu {
public:
    virtual ~StronaProjektu() = default;
    virtual bool widoczna() const = 0;
    // The selected HTML when the selection is text, else empty.
    virtual QByteArray zaznaczonyHTML() const = 0;
    // Pastes HTML over the current selection.
    virtual void wklejHTML(const QByteArray &html) = 0;
    // Runs one of the editing control's own commands (copy, undo, find ...) by its number.
    virtual void polecenie(int numer) { (void)numer; }
    // Takes the page's HTML back into the code editor, in the document's code page, and shows
    // the code page: page-level dialogs do it before they read the document.
    virtual void oddajKod() {}
};

}  // namespace authoring

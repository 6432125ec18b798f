// Inserting the double-clicked node of the tags tree into a document's editor.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QTreeWidgetItem;
class QWidget;
class TSynEdit;

namespace authoring {

// What the insertion needs of the main window.
struct UslugiDrzewa {
    QWidget *okno = nullptr;  // owner of the chooser
    bool plaskieIkony = false;  // Konf_PlaskieIkony
    std::function<QByteArray(const QByteArray &)> kodZnacznik;  // the tag case of a tag text
    std::function<QString()> wybierzRysunek;  // the picture dialog; empty when cancelled
    std::function<QString(const QString &)> sciezka;  // a file's link path from the document
    // Where the text goes, in the document's own letters; empty: the editor's caret
    // (wstawPrzyKursorze).
    std::function<void(const QString &)> wstaw;
};

// The tree's text at the editor's caret, replacing the selection.
void wstawPrzyKursorze(TSynEdit *edytor, const QString &tekst);

// A tag or section: "<" + name in lower case + ">" through the tag case; a CSS property: its
// name in lower case; a library entry: its key, a chosen value or a picture's url(). Nothing
// for a root node, no editor or a read-only document. True when the node was acted on.
bool wstawZDrzewa(const QTreeWidgetItem *wezel, TSynEdit *edytor, bool tylkoDoOdczytu, const UslugiDrzewa &uslugi);

}  // namespace authoring

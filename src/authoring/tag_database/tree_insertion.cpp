/*
 * Turns a tree node into text and sends it to the editor. wstawZDrzewa rejects what cannot be
 * inserted, then chooses by node kind; library entries go on to wstawWpis, which reads their lines
 * from the file again and may open a dialog for each. The kinds share one insertion function from
 * celWstawiania, which uses the caller's wstaw when given and the editor's caret otherwise.
 */
#include "authoring/tag_database/tree_insertion.h"

#include "authoring/tag_database/library_value_chooser.h"
#include "authoring/tag_database/snippet_library.h"
#include "authoring/tag_database/tags_tree.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPointer>
#include <QTreeWidgetItem>

namespace authoring {

// A UTF-8 page takes every character; an 8-bit one its own code page's Polish letters.
void wstawPrzyKursorze(TSynEdit *edytor, const QString &tekst) { edytor->setSelText(edytor->bytesOf(tekst)); }

namespace {

using Wstawianie = TZBiblioteki::Wstawianie;

// The insertion into `edytor`, doing nothing once the editor went away under a dialog.
Wstawianie celWstawiania(TSynEdit *edytor, const UslugiDrzewa &uslugi)
{
    // QPointer turns null when the editor is destroyed, and the callback is copied, so the
    // returned function does not depend on `uslugi` staying alive.
    const QPointer<TSynEdit> cel(edytor);
    const Wstawianie wstaw = uslugi.wstaw;
    return [cel, wstaw](const QString &tekst) {
        if (!cel)
            return;
        if (wstaw)
            wstaw(tekst);
        else
            wstawPrzyKursorze(cel, tekst);
    };
}

void wstawWpis(const QTreeWidgetItem *wezel, const Wstawianie &wstaw, const UslugiDrzewa &uslugi)
{
    const QString plik = sciezkaBiblioteki(wezel);
    // The file may have been removed since the tree was filled. The parent is needed because its
    // text is the section name.
    if (plik.isEmpty() || !QFileInfo(plik).isFile() || !wezel->parent())
        return;
    const QList<WpisBiblioteki> wpisy = znajdzWpisy(plik, wezel->parent()->text(0), wezel->text(0));
    // A key written on several lines of the section is handled once per line, so several dialogs
    // can open one after another.
    for (const WpisBiblioteki &wpis : wpisy) {
        const QString klucz = platform::cp1250::decode(wpis.klucz);
        switch (wpis.rodzaj) {
        case WpisBiblioteki::Wybor: {
            // The chooser is given the insertion function itself, so nothing is inserted here
            // after exec returns.
            TZBiblioteki wybor(wstaw, uslugi.plaskieIkony, uslugi.okno);
            wybor.setWindowTitle(wezel->text(0));
            wybor.Poczatek = klucz + QStringLiteral(": ");
            wybor.ComboBox1->clear();
            wybor.ComboBox1->setEditText(QString());
            wybor.ComboBox1->addItems(wpis.wybory);
            // Must come after addItems: a box that is not editable can only select a text already
            // in its list.
            wybor.ComboBox1->setCurrentText(wpis.domyslny);
            wybor.exec();
            break;
        }
        case WpisBiblioteki::Rysunek: {
            const QString rysunek = uslugi.wybierzRysunek ? uslugi.wybierzRysunek() : QString();
            if (!rysunek.isEmpty()) {
                const QString link = uslugi.sciezka ? uslugi.sciezka(rysunek) : rysunek;
                // The key "background" and the link "img/a.gif" give "background:
                // url(img/a.gif);".
                wstaw(klucz + QStringLiteral(": url(") + link + QStringLiteral(");"));
            }
            break;
        }
        case WpisBiblioteki::Klucz:
            wstaw(klucz);
            break;
        }
    }
}

}  // namespace

bool wstawZDrzewa(const QTreeWidgetItem *wezel, TSynEdit *edytor, bool tylkoDoOdczytu, const UslugiDrzewa &uslugi)
{
    // The missing parent is what rules out root nodes, since HTML, CSS and library roots are all
    // top-level.
    if (!wezel || !edytor || tylkoDoOdczytu || edytor->isReadOnly() || !wezel->parent())
        return false;
    const QByteArray nazwa = platform::cp1250::encode(wezel->text(0));
    const Wstawianie wstaw = celWstawiania(edytor, uslugi);
    switch (rodzajWezla(wezel)) {
    case RodzajWezla::WlasciwoscCSS:
        wstaw(platform::cp1250::decode(nazwa.toLower()));
        break;
    case RodzajWezla::WpisBiblioteki:
        wstawWpis(wezel, wstaw, uslugi);
        break;
    default: {
        // The node TABLE becomes "<table>" before kodZnacznik applies the tag case; without that
        // callback it stays in lower case.
        const QByteArray znacznik = "<" + nazwa.toLower() + ">";
        wstaw(platform::cp1250::decode(uslugi.kodZnacznik ? uslugi.kodZnacznik(znacznik) : znacznik));
        break;
    }
    }
    // Also reached after a cancelled dialog or when no library line matched, so true does not mean
    // that text was inserted.
    return true;
}

}  // namespace authoring

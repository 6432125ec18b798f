/*
 * Builds the tags tree and answers questions about its nodes. Nodes are all made by wezelDrzewa,
 * which stores kind, image numbers and library path as item data; the small accessors read these
 * back, so the insertion code needs no knowledge of the roles. Filling follows the load order of
 * the database: without tags the tree stays empty, and without CSS neither the CSS branch nor the
 * libraries are added.
 */
#include "authoring/tag_database/tags_tree.h"

#include "authoring/tag_database/tag_database.h"
#include "shell/forms/form_builder.h"
#include "shell/icons/image_list.h"

#include <QTreeWidget>
#include <QVBoxLayout>

namespace authoring {

namespace {

// Data roles on column 0. They must differ from one another, and wezelDrzewa and the accessors
// must use the same ones.
constexpr int kRolaRodzaju = Qt::UserRole;
constexpr int kRolaObrazka = Qt::UserRole + 1;
constexpr int kRolaObrazkaWybranego = Qt::UserRole + 2;
constexpr int kRolaSciezki = Qt::UserRole + 3;

QTreeWidgetItem *wezelDrzewa(QTreeWidgetItem *rodzic, QTreeWidget *tree, const QString &tekst, RodzajWezla rodzaj,
                             int obrazek, int wybrany, const QString &sciezka = {})
{
    // With a parent the node goes under it and `tree` is not used; a null parent makes a top-level
    // node.
    auto *item = rodzic ? new QTreeWidgetItem(rodzic) : new QTreeWidgetItem(tree);
    item->setText(0, tekst);
    item->setIcon(0, shell::obrazyOkna().obraz(obrazek, wybrany));
    item->setData(0, kRolaRodzaju, int(rodzaj));
    item->setData(0, kRolaObrazka, obrazek);
    item->setData(0, kRolaObrazkaWybranego, wybrany);
    // Only library nodes get a path; for the others sciezkaBiblioteki returns an empty string.
    if (!sciezka.isEmpty())
        item->setData(0, kRolaSciezki, sciezka);
    return item;
}

}  // namespace

RodzajWezla rodzajWezla(const QTreeWidgetItem *wezel)
{
    // An item that never got a kind reads as 0, which is Brak as well, so Brak must stay the first
    // enumerator.
    return wezel ? RodzajWezla(wezel->data(0, kRolaRodzaju).toInt()) : RodzajWezla::Brak;
}

// -1 stands for no node, as 0 could be an image number.
int obrazekWezla(const QTreeWidgetItem *wezel) { return wezel ? wezel->data(0, kRolaObrazka).toInt() : -1; }

int obrazekWybranyWezla(const QTreeWidgetItem *wezel)
{
    return wezel ? wezel->data(0, kRolaObrazkaWybranego).toInt() : -1;
}

QString sciezkaBiblioteki(const QTreeWidgetItem *wezel)
{
    return wezel ? wezel->data(0, kRolaSciezki).toString() : QString();
}

QTreeWidget *utworzDrzewoTagow(QWidget *zakladka)
{
    // A tree already on the tab is returned as it is, without being set up or added to the layout
    // again.
    if (auto *tree = zakladka->findChild<QTreeWidget *>(QStringLiteral("Tree")))
        return tree;
    auto *tree = shell::Formularz(zakladka).nowy<QTreeWidget>("Tree");
    tree->setHeaderHidden(true);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setExpandsOnDoubleClick(true);
    // A vertical layout already on the tab is reused; a new one gets no margins, so the tree
    // reaches the tab's edges.
    auto *uklad = qobject_cast<QVBoxLayout *>(zakladka->layout());
    if (!uklad) {
        uklad = new QVBoxLayout(zakladka);
        uklad->setContentsMargins(0, 0, 0, 0);
    }
    uklad->addWidget(tree);
    return tree;
}

void wypelnijDrzewoTagow(QTreeWidget *tree, const BazaTagow &baza)
{
    // Deletes the old items, so node pointers kept from before this call are no longer valid.
    tree->clear();
    if (!baza.saTagi)
        return;
    auto *html = wezelDrzewa(nullptr, tree, QStringLiteral("HTML"), RodzajWezla::KorzenHTML, kObrazekKorzenia,
                             kObrazekKorzenia);
    // Names are shown in upper case whatever the file uses; the insertion turns them back to lower
    // case.
    for (const TGrupa &grupa : baza.Znaczniki)
        wezelDrzewa(html, tree, grupa.Nazwa.toUpper(), RodzajWezla::Znacznik, kObrazekZnacznika, kObrazekWybrany);
    if (!baza.saCSS)
        return;
    auto *css = wezelDrzewa(nullptr, tree, QStringLiteral("CSS"), RodzajWezla::KorzenCSS, kObrazekKorzenia,
                            kObrazekKorzenia);
    for (const QString &nazwa : baza.WlasciwosciCSS)
        wezelDrzewa(css, tree, nazwa.toUpper(), RodzajWezla::WlasciwoscCSS, kObrazekCSS, kObrazekWybrany);
    for (const Biblioteka &biblioteka : baza.Biblioteki) {
        // The path goes on the root, the sections and the entries alike, because an entry is
        // looked up in its file again when it is double-clicked.
        auto *korzen = wezelDrzewa(nullptr, tree, biblioteka.Nazwa, RodzajWezla::KorzenBiblioteki, kObrazekBiblioteki,
                                   kObrazekBiblioteki, biblioteka.Sciezka);
        for (const SekcjaBiblioteki &sekcja : biblioteka.Sekcje) {
            // The upper-cased text still finds its section, since znajdzWpisy compares names
            // upper-cased.
            auto *s = wezelDrzewa(korzen, tree, sekcja.Nazwa.toUpper(), RodzajWezla::SekcjaBiblioteki, kObrazekSekcji,
                                  kObrazekSekcji, biblioteka.Sciezka);
            for (const QString &klucz : sekcja.Klucze)
                wezelDrzewa(s, tree, klucz, RodzajWezla::WpisBiblioteki, kObrazekWpisu, kObrazekWybrany,
                            biblioteka.Sciezka);
        }
    }
}

}  // namespace authoring

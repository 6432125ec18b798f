/*
 * Turns a run's nodes into tree items and reads them back. wypelnijDrzewo builds the work tree,
 * kopiujDrzewo clones it into the shown one, and przepiszLinie instead renews only the lines when
 * both trees match node for node. Line and image travel in two item data roles, set when an item
 * is made. celWezla decides from the images and an item's depth where a jump goes.
 */
#include "tools/analyser/analysis_tree.h"

#include "shell/icons/image_list.h"
#include "tools/analyser/analysis_result.h"

#include <QTreeWidget>

namespace tools {

namespace {

constexpr int RolaLinii = Qt::UserRole;
constexpr int RolaObrazka = Qt::UserRole + 1;

QTreeWidgetItem *element(const WezelAnalizy &w)
{
    auto *item = new QTreeWidgetItem({w.tekst});
    item->setData(0, RolaLinii, w.linia);
    item->setData(0, RolaObrazka, w.obrazek);
    item->setIcon(0, shell::obrazyOkna().obraz(w.obrazek));
    return item;
}

// Compares child count, text and image but not the line, since the line is what may differ. Equal
// child counts make the index loop below valid for both sides.
bool przepisz(const QTreeWidgetItem *z, QTreeWidgetItem *doEl, bool tylkoSprawdz)
{
    if (z->childCount() != doEl->childCount() || z->text(0) != doEl->text(0) || obrazekWezla(z) != obrazekWezla(doEl))
        return false;
    if (!tylkoSprawdz)
        doEl->setData(0, RolaLinii, liniaWezla(z));
    for (int i = 0; i < z->childCount(); ++i)
        if (!przepisz(z->child(i), doEl->child(i), tylkoSprawdz))
            return false;
    return true;
}

}  // namespace

int obrazekWezla(const QTreeWidgetItem *item) { return item ? item->data(0, RolaObrazka).toInt() : 0; }
int liniaWezla(const QTreeWidgetItem *item) { return item ? item->data(0, RolaLinii).toInt() : 0; }

void wypelnijDrzewo(QTreeWidget *drzewo, const std::vector<WezelAnalizy> &wezly)
{
    drzewo->clear();
    std::vector<QTreeWidgetItem *> elementy;
    elementy.reserve(wezly.size());
    QList<QTreeWidgetItem *> korzen;
    for (const WezelAnalizy &w : wezly) {
        QTreeWidgetItem *item = element(w);
        elementy.push_back(item);
        // rodzic is an index into wezly, so a parent has to stand before its children; a negative
        // one marks a root.
        if (w.rodzic < 0)
            korzen.append(item);
        else
            elementy[std::size_t(w.rodzic)]->addChild(item);
    }
    drzewo->addTopLevelItems(korzen);
}

void kopiujDrzewo(const QTreeWidget *z, QTreeWidget *doDrzewa)
{
    doDrzewa->clear();
    QList<QTreeWidgetItem *> korzen;
    for (int i = 0; i < z->topLevelItemCount(); ++i)
        korzen.append(z->topLevelItem(i)->clone());
    doDrzewa->addTopLevelItems(korzen);
}

bool przepiszLinie(const QTreeWidget *z, QTreeWidget *doDrzewa)
{
    if (z->topLevelItemCount() != doDrzewa->topLevelItemCount())
        return false;
    // The first pass only compares and the second writes, so a mismatch found late can't leave
    // half of the lines changed.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < z->topLevelItemCount(); ++i)
            if (!przepisz(z->topLevelItem(i), doDrzewa->topLevelItem(i), pass == 0))
                return false;
    return true;
}

CelSkoku celWezla(const QTreeWidgetItem *item)
{
    CelSkoku cel;
    if (!item)
        return cel;
    const QTreeWidgetItem *rodzic = item->parent();
    if (!rodzic) {
        if (obrazekWezla(item) == ObrazekPlik) {
            cel.rodzaj = CelSkoku::Plik;
            cel.plik = item->text(0);
        } else {
            cel.rodzaj = CelSkoku::Linia;
            cel.linia = liniaWezla(item);
        }
        return cel;
    }
    const QTreeWidgetItem *dziadek = rodzic->parent();
    if (obrazekWezla(rodzic) == ObrazekPlik && !dziadek) {
        cel.rodzaj = CelSkoku::Linia;
        cel.plik = rodzic->text(0);
    } else if (obrazekWezla(rodzic) == ObrazekKlasa) {
        if (dziadek && obrazekWezla(dziadek) == ObrazekPlik && !dziadek->parent())
            cel.plik = dziadek->text(0);
        else if (dziadek)
            return cel;
        cel.rodzaj = CelSkoku::Linia;
    } else {
        return cel;
    }
    cel.linia = liniaWezla(item);
    return cel;
}

}  // namespace tools

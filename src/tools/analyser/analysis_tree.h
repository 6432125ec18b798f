// The analysis tree's items: filled from a run's nodes, copied from the work tree to the shown
// one, and read back for the jump to a definition.
#pragma once

#include <QString>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace tools {

struct WezelAnalizy;

int obrazekWezla(const QTreeWidgetItem *item);
int liniaWezla(const QTreeWidgetItem *item);

void wypelnijDrzewo(QTreeWidget *drzewo, const std::vector<WezelAnalizy> &wezly);
void kopiujDrzewo(const QTreeWidget *z, QTreeWidget *doDrzewa);
// Takes the lines of a tree of the same shape and texts, keeping what is expanded; false
// (nothing changed) when the shapes differ.
bool przepiszLinie(const QTreeWidget *z, QTreeWidget *doDrzewa);

// Where a double click on a node leads.
struct CelSkoku {
    enum Rodzaj { Nic, Plik, Linia } rodzaj = Nic;
    QString plik;  // the included file's name, empty for the analysed document
    int linia = 0;
};
CelSkoku celWezla(const QTreeWidgetItem *item);

}  // namespace tools

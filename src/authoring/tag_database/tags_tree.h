// The tags tree `Tree` on the side panel's "Inspektor tagów" tab: HTML tags, CSS properties
// and one branch per snippet library. Each node carries its kind, its image numbers and, for
// library nodes, the library file's real path.
#pragma once

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace authoring {

struct BazaTagow;

enum class RodzajWezla {
    Brak,
    KorzenHTML,
    Znacznik,
    KorzenCSS,
    WlasciwoscCSS,
    KorzenBiblioteki,
    SekcjaBiblioteki,
    WpisBiblioteki,
};

// Image numbers of the main image list, shared with the window's other trees.
inline constexpr int kObrazekKorzenia = 74;
inline constexpr int kObrazekZnacznika = 116;
inline constexpr int kObrazekCSS = 117;
inline constexpr int kObrazekWybrany = 115;
inline constexpr int kObrazekBiblioteki = 101;
inline constexpr int kObrazekSekcji = 105;
inline constexpr int kObrazekWpisu = 133;

RodzajWezla rodzajWezla(const QTreeWidgetItem *wezel);
int obrazekWezla(const QTreeWidgetItem *wezel);  // the image index
int obrazekWybranyWezla(const QTreeWidgetItem *wezel);  // the selected image index
QString sciezkaBiblioteki(const QTreeWidgetItem *wezel);  // library nodes: the file's path

// The read-only tree inside `zakladka`, filling it; created once, found by its objectName later.
QTreeWidget *utworzDrzewoTagow(QWidget *zakladka);
// Clears the tree and adds the branches the database holds.
void wypelnijDrzewoTagow(QTreeWidget *tree, const BazaTagow &baza);

}  // namespace authoring

// What the reference list and the snippet window share: the borderless "Wczytywanie..." field
// over a read-only tree, and the tree's two images (a group, an entry).
#pragma once

#include <QIcon>

class QLineEdit;
class QTreeWidget;
class QVBoxLayout;

namespace shell {
class Formularz;
}

namespace authoring {

struct DrzewoWczytywania {
    QLineEdit *Edit1 = nullptr;
    QTreeWidget *Tree = nullptr;
};

// Both made by the window's form and added to uklad, the tree taking the room left.
DrzewoWczytywania drzewoWczytywania(const shell::Formularz &f, QVBoxLayout *uklad);

QIcon obrazekGrupy();
QIcon obrazekWpisu();

}  // namespace authoring

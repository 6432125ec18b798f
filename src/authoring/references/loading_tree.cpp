/*
 * Makes the field and the tree through the caller's form, stacks them in the caller's layout and
 * hands both back in one struct.
 */
#include "authoring/references/loading_tree.h"

#include "shell/forms/form_builder.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace authoring {

DrzewoWczytywania drzewoWczytywania(const shell::Formularz &f, QVBoxLayout *uklad)
{
    DrzewoWczytywania d;
    d.Edit1 = f.edycja("Edit1");
    d.Edit1->setText(QStringLiteral("Wczytywanie..."));
    d.Edit1->setReadOnly(true);
    d.Edit1->setFrame(false);
    uklad->addWidget(d.Edit1);
    d.Tree = f.nowy<QTreeWidget>("Tree");
    d.Tree->setHeaderHidden(true);
    d.Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Stretch 1 against the field's 0 gives the tree the spare height.
    uklad->addWidget(d.Tree, 1);
    return d;
}

// Needs a running QApplication, since the style is asked at each call.
QIcon obrazekGrupy() { return QApplication::style()->standardIcon(QStyle::SP_DirIcon); }

QIcon obrazekWpisu() { return QApplication::style()->standardIcon(QStyle::SP_FileIcon); }

}  // namespace authoring

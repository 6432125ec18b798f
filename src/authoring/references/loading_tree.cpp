#include "authoring/references/loading_tree.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace authoring {

DrzewoWczytywania drzewoWczytywania(QWidget *okno, QVBoxLayout *uklad)
{
    DrzewoWczytywania d;
    d.Edit1 = new QLineEdit(QStringLiteral("Wczytywanie..."), okno);
    d.Edit1->setObjectName(QStringLiteral("Edit1"));
    d.Edit1->setReadOnly(true);
    d.Edit1->setFrame(false);
    uklad->addWidget(d.Edit1);
    d.Tree = new QTreeWidget(okno);
    d.Tree->setObjectName(QStringLiteral("Tree"));
    d.Tree->setHeaderHidden(true);
    d.Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    uklad->addWidget(d.Tree, 1);
    return d;
}

QIcon obrazekGrupy() { return QApplication::style()->standardIcon(QStyle::SP_DirIcon); }

QIcon obrazekWpisu() { return QApplication::style()->standardIcon(QStyle::SP_FileIcon); }

}  // namespace authoring

/*
 * Puts icons on a window's actions in one walk and keeps them current through an event filter.
 * nadaj starts the walk from the menus, the menu bar and the toolbars; menu and pasek hand their
 * actions to pozycja, which picks the icon and goes down into a submenu. Along the way obserwuj
 * installs this object as a filter on those menus, bars and actions, so an action added later or a
 * changed image number comes back to pozycja through eventFilter. The image list is held by
 * reference and must outlive this object.
 */
#include "shell/icons/window_icons.h"

#include "shell/icons/image_list.h"

#include <QActionEvent>
#include <QDynamicPropertyChangeEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace shell {

namespace {

const char *const kObraz = "ImageIndex";
const char *const kObserwowany = "vornikIkony";

// The button a toolbar shows for a widget of its own (not one it made for an action).
QToolButton *przyciskWidgetu(QAction *akcja)
{
    auto *widget = qobject_cast<QWidgetAction *>(akcja);
    return widget ? qobject_cast<QToolButton *>(widget->defaultWidget()) : nullptr;
}

}  // namespace

IkonyOkna::IkonyOkna(QMainWindow &okno, const ListaObrazow &lista) : QObject(&okno), m_okno(okno), m_lista(lista) {}

void IkonyOkna::nadaj()
{
    // Every window of the program shows the program's icon.
    if (const QIcon program = ikonaProgramu(); !program.isNull())
        QGuiApplication::setWindowIcon(program);
    for (QMenu *m : m_okno.findChildren<QMenu *>())
        menu(m);
    if (QMenuBar *pasekMenu = m_okno.menuBar()) {
        obserwuj(pasekMenu);
        for (QAction *a : pasekMenu->actions())
            pozycja(a);
    }
    for (QToolBar *t : m_okno.findChildren<QToolBar *>())
        pasek(t);
}

void IkonyOkna::obserwuj(QObject *obiekt)
{
    // findChildren and the descent in pozycja can reach one submenu twice; the marker ends the
    // second visit here. It is set before the filter goes on, so its own property change does not
    // come to eventFilter.
    if (obiekt->property(kObserwowany).toBool())
        return;
    obiekt->setProperty(kObserwowany, true);
    obiekt->installEventFilter(this);
}

void IkonyOkna::menu(QMenu *menu)
{
    obserwuj(menu);
    for (QAction *a : menu->actions())
        pozycja(a);
}

void IkonyOkna::pasek(QToolBar *pasek)
{
    obserwuj(pasek);
    pasek->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (QAction *a : pasek->actions()) {
        pozycja(a);
        if (QToolButton *p = przyciskWidgetu(a))
            przycisk(p);
    }
}

void IkonyOkna::pozycja(QAction *akcja)
{
    if (akcja->isSeparator())
        return;
    obserwuj(akcja);
    QString nazwa = akcja->objectName();
    if (nazwa.isEmpty() && akcja->menu())
        nazwa = akcja->menu()->objectName();
    // An icon found by name wins over the number: with ImageIndex 7, image 7 is used only if the
    // name gives none. When neither gives one, the action keeps the icon it has.
    QIcon ikona = m_lista.ikonaPolecenia(nazwa);
    if (ikona.isNull() && akcja->property(kObraz).isValid())
        ikona = m_lista.obraz(akcja->property(kObraz).toInt());
    if (!ikona.isNull())
        akcja->setIcon(ikona);
    if (QMenu *podmenu = akcja->menu())
        menu(podmenu);
}

void IkonyOkna::przycisk(QToolButton *przycisk)
{
    const QIcon ikona = m_lista.ikonaPolecenia(przycisk->objectName());
    if (ikona.isNull())
        return;
    przycisk->setIcon(ikona);
    przycisk->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (przycisk->toolTip().isEmpty())
        przycisk->setToolTip(przycisk->text());
}

bool IkonyOkna::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    switch (zdarzenie->type()) {
    case QEvent::ActionAdded: {
        QAction *akcja = static_cast<QActionEvent *>(zdarzenie)->action();
        pozycja(akcja);
        if (QToolButton *p = qobject_cast<QToolBar *>(obiekt) ? przyciskWidgetu(akcja) : nullptr)
            przycisk(p);
        break;
    }
    case QEvent::DynamicPropertyChange:
        if (static_cast<QDynamicPropertyChangeEvent *>(zdarzenie)->propertyName() == kObraz)
            if (auto *akcja = qobject_cast<QAction *>(obiekt))
                pozycja(akcja);
        break;
    default:
        break;
    }
    // The base returns false, so the watched menu, bar or action still handles the event itself.
    return QObject::eventFilter(obiekt, zdarzenie);
}

}  // namespace shell

/*
 * Connects one document's editor signals to the main window's handlers, and puts the initially
 * hidden search entries with their separators at the top of the window's popup menu. The window is
 * the context object of each connection, so none of the handlers runs once it has been destroyed.
 * The lambdas hold the document by reference, so it must live for as long as its editor can emit.
 */
#include "app/editor_keys/editor_bindings.h"

#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "app/main_window/tmglowny.h"

#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace authoring {

void podlaczKlawiszeEdytora(TMGlowny &okno, TEdytor &dokument)
{
    TSynEdit *edytor = dokument.Edytor;
    QObject::connect(edytor, &TSynEdit::keyUp, &okno,
                     [&okno, &dokument](int &key, Qt::KeyboardModifiers shift) { okno.SynEditKeyUp(dokument, key, shift); });
    // The press moves the caret after the signal: the handler runs once it has.
    QObject::connect(edytor, &TSynEdit::mouseDown, &okno, [&okno, &dokument, edytor](Qt::MouseButton button) {
        // The editor may be destroyed before the queued call runs. The QPointer then reads null,
        // and neither the window's handler nor the document reference is used.
        QTimer::singleShot(0, &okno, [&okno, &dokument, button, e = QPointer<TSynEdit>(edytor)] {
            if (e)
                okno.SynEditMouseDown(dokument, button);
        });
    });
    QObject::connect(edytor, &TSynEdit::mouseUp, &okno, [&okno, &dokument](Qt::MouseButton button) {
        // A right release is dropped here because popupMenuRequested below reports it; passing on
        // both would run SynEditMouseUp twice for one click.
        if (button != Qt::RightButton)
            okno.SynEditMouseUp(dokument, button);
    });
    QObject::connect(edytor, &TSynEdit::popupMenuRequested, &okno,
                     [&okno, &dokument] { okno.SynEditMouseUp(dokument, Qt::RightButton); });
}

void zbudujPozycjeMenuEkranu(TMGlowny &okno)
{
    QMenu *menu = okno.PopupEkran;
    if (!menu)
        return;
    // Everything is inserted before this same item, so the order becomes ZnajdzPom1, ZnajdzPom2,
    // Sep, then the old entries. With an empty menu it is null, and Qt appends instead.
    QAction *pierwsza = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    okno.ZnajdzPom1 = new QAction(menu);
    okno.ZnajdzPom1->setObjectName(QStringLiteral("ZnajdzPom1"));
    okno.ZnajdzPom1->setVisible(false);
    menu->insertAction(pierwsza, okno.ZnajdzPom1);
    okno.ZnajdzPom2 = menu->insertSeparator(pierwsza);
    okno.ZnajdzPom2->setObjectName(QStringLiteral("ZnajdzPom2"));
    okno.ZnajdzPom2->setVisible(false);
    okno.Sep = menu->insertSeparator(pierwsza);
    okno.Sep->setObjectName(QStringLiteral("Sep"));
    QObject::connect(okno.ZnajdzPom1, &QAction::triggered, &okno, [&okno] { okno.ZnajdzPom1Click(okno.ZnajdzPom1); });
}

}  // namespace authoring

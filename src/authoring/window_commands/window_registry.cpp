/*
 * Keeps the window factories by Tag, the long-lived windows by class name, and the WBMP converter.
 */
#include "authoring/window_commands/window_registry.h"

#include <QHash>

namespace authoring {

namespace {

QHash<int, FabrykaOkna> &fabryki()
{
    // Built on first use, because registrations run from static objects in other units, whose
    // order of construction is not fixed.
    static QHash<int, FabrykaOkna> tabela;
    return tabela;
}

KonwerterWBMP &konwerter()
{
    static KonwerterWBMP k = nullptr;
    return k;
}

}  // namespace

FabrykaOkna fabrykaOkna(int tag) { return fabryki().value(tag, nullptr); }

FabrykaOkna zarejestrujOkno(int tag, FabrykaOkna fabryka)
{
    const FabrykaOkna poprzednia = fabryki().value(tag, nullptr);
    if (fabryka)
        fabryki().insert(tag, fabryka);
    else
        fabryki().remove(tag);
    return poprzednia;
}

QPointer<QWidget> &instancjaOkna(const QString &klasa)
{
    static QHash<QString, QPointer<QWidget>> instancje;
    // An unknown class gets an empty pointer here, and callers store the new window through the
    // returned reference.
    return instancje[klasa];
}

KonwerterWBMP konwerterWBMP() { return konwerter(); }

KonwerterWBMP ustawKonwerterWBMP(KonwerterWBMP nowy)
{
    const KonwerterWBMP poprzedni = konwerter();
    konwerter() = nowy;
    return poprzedni;
}

}  // namespace authoring

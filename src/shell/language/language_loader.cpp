/*
 * Carries a language file's section from the stored setting to a window's widgets. ZastosujJezyk
 * chooses between restoring the built-in texts and reading a section; a section goes first to the
 * message table and then through zastosujWpisy to the components. Both directions walk the list
 * that skladnikiOkna builds, and the recorded texts live on the components themselves. The global
 * ZaladujJezyk calls the function registered with ustawZaladowanieJezyka, so a window needs no
 * link to the object that applies the language.
 */
#include "shell/language/language_loader.h"

#include "platform/system/program_folder.h"
#include "shell/language/component_roles.h"
#include "shell/language/language_sections.h"
#include "shell/language/message_table.h"
#include "shell/settings/settings_key.h"

#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QWidget>

namespace shell {

namespace {

const QString kJezyk = QStringLiteral("Jezyk");

void dodajSkladniki(QObject *parent, QList<QObject *> &out)
{
    for (QObject *child : parent->children()) {
        // A dialog owned by the window is passed over with its children, so names in it cannot
        // take this window's entries. A popup QMenu is a window to Qt as well, but it is kept as a
        // part of its owner.
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && widget->isWindow() && !qobject_cast<QMenu *>(widget))
            continue;
        out.append(child);
        // A status bar's panels are parts of it, not components of the window.
        if (!qobject_cast<QStatusBar *>(child))
            dodajSkladniki(child, out);
    }
}

}  // namespace

QString wartoscJezyka(const QString &name) { return QStringLiteral("Data\\") + name + QStringLiteral(".lng"); }

bool jezykWbudowany(const QString &value)
{
    return platform::normaliseRelative(value).compare(QLatin1String("Data/.lng"), Qt::CaseInsensitive) == 0;
}

QList<QObject *> skladnikiOkna(QWidget *window)
{
    QList<QObject *> out;
    dodajSkladniki(window, out);
    return out;
}

void zastosujWpisy(QWidget *window, const QList<TElement> &entries, QProgressBar *pasek)
{
    // Indexes are kept in file order: if entries 0 and 2 name label1, its list is 0, 2. When both
    // set the same text, the later one stays.
    QHash<QString, QList<qsizetype>> byName;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].Kod == QLatin1String("FC"))
            ustawPodpisOkna(window, entries[i].Tekst);
        else if (!entries[i].Nazwa.isEmpty())
            byName[entries[i].Nazwa].append(i);
    }
    // A text set on one component can delete others of the list (a text field's new text
    // replaces its document's frames): each is looked at only while it lives.
    QList<QPointer<QObject>> components;
    for (QObject *component : skladnikiOkna(window))
        components.append(component);
    // The bar runs to the last index: 40 components give a maximum of 39, and a window without
    // components gives 0, not -1.
    if (pasek)
        pasek->setMaximum(qMax(0, int(components.size()) - 1));
    // A separate pass, so that no built-in text is recorded after a text has been set on another
    // component.
    for (QObject *component : std::as_const(components))
        if (component && byName.contains(component->objectName().toLower()))
            zapamietajTekst(component);
    for (qsizetype index = 0; index < components.size(); ++index) {
        if (pasek)
            pasek->setValue(int(index));
        QObject *component = components[index];
        if (!component || component->objectName().isEmpty())
            continue;
        const auto found = byName.constFind(component->objectName().toLower());
        if (found == byName.constEnd())
            continue;
        // A code that does not fit the component's role changes nothing, and the false that
        // ustawTekst returns is ignored.
        for (qsizetype i : *found)
            ustawTekst(component, entries[i].Kod, entries[i].Tekst);
    }
}

void przywrocWbudowane(QWidget *window)
{
    przywrocTekst(window);
    QList<QPointer<QObject>> components;
    for (QObject *component : skladnikiOkna(window))
        components.append(component);
    for (QObject *component : components)
        if (component)
            przywrocTekst(component);
}

void ZastosujJezyk(const QString &path, QWidget *window, TablicaKomunikatow &tablica, QProgressBar *pasek)
{
    if (jezykWbudowany(path)) {
        // No file is read for the built-in language. The message table serves more than this
        // window, so it is reset with the main window only.
        przywrocWbudowane(window);
        if (oknoGlowne(window->objectName()))
            tablica.ustawDomyslne();
        return;
    }
    if (path.isEmpty())
        return;
    const std::optional<QList<TElement>> sekcja = sekcjaJezyka(platform::findInProgramFolder(path),
                                                               window->objectName());
    // Leaves before the table is touched, so the previous messages and captions stay.
    if (!sekcja)
        return;
    const QList<TElement> &entries = *sekcja;
    tablica.wpisz(window->objectName(), entries);
    tablica.konwertuj();
    if (oknoGlowne(window->objectName()))
        tablica.wpiszWlasne(sekcjaJezyka(platform::findInProgramFolder(path), QLatin1String(kSekcjaWlasnych))
                                .value_or(QList<TElement>()));
    zastosujWpisy(window, entries, pasek);
}

QString odczytajJezyk(platform::RegRoot root)
{
    platform::Registry registry(root);
    QString value;
    if (registry.openKeyReadOnly(settingsKey()))
        registry.tryReadString(kJezyk, value);
    return value;
}

bool zapiszJezyk(platform::RegRoot root, const QString &value)
{
    // A registry error becomes false, which lets ZmienJezyk go on and apply the language for this
    // run.
    try {
        platform::Registry registry(root);
        if (!registry.openKey(settingsKey(), true))
            return false;
        registry.writeString(kJezyk, value);
        return true;
    } catch (const platform::RegistryError &) {
        return false;
    }
}

}  // namespace shell

namespace {

std::function<void(QWidget *)> &zaladowanieJezyka()
{
    // A local static is created at first use, so registering the function does not depend on the
    // order in which globals are constructed.
    static std::function<void(QWidget *)> zaladuj;
    return zaladuj;
}

}  // namespace

void shell::ustawZaladowanieJezyka(std::function<void(QWidget *okno)> zaladuj)
{
    zaladowanieJezyka() = std::move(zaladuj);
}

void ZaladujJezyk(QWidget *okno)
{
    // Calling an empty std::function throws std::bad_function_call, so the function is tested as
    // well as the window.
    if (okno && zaladowanieJezyka())
        zaladowanieJezyka()(okno);
}

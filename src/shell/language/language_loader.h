// Applying a language file to a window: its section's "O" entries go into the message table,
// "FC" sets the window caption, every other entry the caption or hint of the component of its
// name. The built-in language ("Data\" followed directly by ".lng") puts back the Polish texts.
#pragma once

#include "platform/registry/registry.h"
#include "shell/language/language_file.h"

#include <QList>
#include <QString>
#include <functional>

class QObject;
class QProgressBar;
class QWidget;

namespace shell {

class TablicaKomunikatow;

// "Data\" + name + ".lng": the "Jezyk" value of a language; the built-in one for an empty name.
QString wartoscJezyka(const QString &name);
bool jezykWbudowany(const QString &value);

// The components of a window in component order: its children depth first, menus included,
// other windows (dialogs it owns) and the panels of status bars left out.
QList<QObject *> skladnikiOkna(QWidget *window);

// Sets the window caption from its "FC" entries, then applies every other entry to the
// components of its name. The progress bar, when given, follows the component index.
void zastosujWpisy(QWidget *window, const QList<TElement> &entries, QProgressBar *pasek = nullptr);
// Puts back the texts the window and its components had before the first translation.
void przywrocWbudowane(QWidget *window);

// Applies the section of the window from the language file "Jezyk" names (a path below the
// program folder); for the main window also the [komunikaty] section's own messages. An empty value or a file that does not exist or cannot be opened changes
// nothing; a read error throws platform::Error.
void ZastosujJezyk(const QString &path, QWidget *window, TablicaKomunikatow &tablica, QProgressBar *pasek = nullptr);

// "Jezyk" from the settings key (not created); empty when the key or the value is missing.
QString odczytajJezyk(platform::RegRoot root);
// Writes "Jezyk", creating the key; false when the key cannot be opened or written.
[[nodiscard]] bool zapiszJezyk(platform::RegRoot root, const QString &value);

// Who applies the language sections: the main window, which holds the message table and the
// settings root, sets itself; nullptr while there is none.
void ustawZaladowanieJezyka(std::function<void(QWidget *okno)> zaladuj);

}  // namespace shell

// Applies the current language's section to a window; every translated window calls it when
// shown. Does nothing while no main window is there.
void ZaladujJezyk(QWidget *okno);

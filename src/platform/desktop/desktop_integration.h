// What the program asks of the desktop it runs on: starting at log-on, opening file types, and
// the folders shortcuts go into. One service in use, replaceable for tests; the XDG backend is
// the default.
#pragma once

#include <QString>
#include <memory>

namespace platform::desktop {

enum class ShortcutFolder { Desktop, SendTo, Programs, StartMenu, StartUp, Favorites };

// The texts the layer raises and shows; the interface may set them in its language.
struct DesktopTexts {
    QString readError = QStringLiteral("Błąd! Wystąpił błąd wzwiązany z rejestrem!");
    QString registrationError = QStringLiteral("Błąd! Wystąpił błąd przy rejestracji plików!");
    QString linkCaption = QStringLiteral("TLink - Błąd");
    QString linkMissing = QStringLiteral("Należy wpisać nazwę programu do którego ma odnosić się skrót,\r"
                                         "lub nie wpisano nazwy skrótu.");
    QString noSendTo = QStringLiteral("Pulpity Linuksa nie mają folderu „Wyślij do”.");
    QString noFavorites = QStringLiteral("Pulpity Linuksa nie mają folderu ulubionych.");
};
DesktopTexts &desktopTexts();

class DesktopIntegration {
public:
    virtual ~DesktopIntegration() = default;

    // Autostart is on only when the program's own entry runs exactly the start-in-the-tray
    // command of this program file and is not hidden; a missing entry is off.
    virtual bool autostartIsOn() const = 0;
    // On: the entry starts this program with "/min"; off: the same entry with "/none", hidden.
    // False when it cannot be written.
    virtual bool setAutostart(bool on) = 0;

    // Associations work per MIME type: every extension of the type goes with it. An extension
    // is given without "." in any case.
    // True when this program is the type's default. Throws platform::Error (readError) when
    // the associations cannot be read.
    virtual bool isAssociated(const QString &extension) const = 0;
    // Makes this program the type's default; the default before goes to a backup that is never
    // overwritten while it exists. Throws platform::Error (registrationError, naming the file)
    // when the associations cannot be read or written.
    virtual void associate(const QString &extension, int icon) = 0;
    // When this program is the type's default: removes it and puts the backed-up default back.
    // Throws platform::Error (registrationError) when the associations cannot be read or written.
    virtual void restore(const QString &extension) = 0;

    // Where a shortcut of that kind goes; empty when the desktop has no such folder (Send To,
    // favourites) or it does not exist (the desktop folder).
    virtual QString shortcutFolder(ShortcutFolder folder) const = 0;
    // The Icon= value of the program's shortcuts, its icon installed where desktops look.
    virtual QString programIcon() = 0;
};

// The service in use (the XDG backend for the running program unless replaced).
DesktopIntegration &desktop();
// Replaces the service; nullptr goes back to the XDG backend. Returns the previous one.
std::shared_ptr<DesktopIntegration> setDesktop(std::shared_ptr<DesktopIntegration> service);

}  // namespace platform::desktop

// The interface of native plug-ins: shared libraries in "plug-ins" of the program folder, loaded
// with QPluginLoader. A plug-in declares its commands and reaches the program through the host,
// which answers the same names as the script interface.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtPlugin>
#include <functional>

namespace vornik {

class PluginHost {
public:
    virtual ~PluginHost() = default;
    // A name of the script interface ("Get_Ilosc", "ED_Set_Text" ...) with its arguments;
    // an invalid QVariant when the name gives no result or is not known.
    virtual QVariant value(const QString &name, const QVariantList &arguments) = 0;
    // Declares a command: a menu item with this caption whose click runs the callback.
    virtual void addCommand(const QString &caption, std::function<void()> callback) = 0;
};

class Plugin {
public:
    virtual ~Plugin() = default;
    // Called once after loading; the host outlives the plug-in.
    virtual void registerCommands(PluginHost &host) = 0;
};

}  // namespace vornik

#define VornikPlugin_iid "pl.taskel.vornik.Plugin/1.0"
Q_DECLARE_INTERFACE(vornik::Plugin, VornikPlugin_iid)

// What a native plug-in sees of the program: the script interface and the plug-ins' menu.
#pragma once

#include "tools/plugins/native_plugin.h"

namespace tools {

class PluginsController;

class NativePluginHost : public vornik::PluginHost {
public:
    explicit NativePluginHost(PluginsController &wtyczki) : m(wtyczki) {}
    QVariant value(const QString &name, const QVariantList &arguments) override;
    void addCommand(const QString &caption, std::function<void()> callback) override;

private:
    PluginsController &m;
};

}  // namespace tools

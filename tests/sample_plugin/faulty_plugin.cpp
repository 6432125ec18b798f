// A native plug-in that fails as the file next to it says ("<name>.fault": "throw" in
// registerCommands, "crash" or "loop" when it is made), for the tests of a start-up that
// must survive it or name it.
#include "tools/plugins/native_plugin.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <csignal>
#include <dlfcn.h>
#include <stdexcept>
#include <unistd.h>

namespace {

QByteArray fault()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&fault), &info) || !info.dli_fname)
        return {};
    QFile f(QFile::decodeName(info.dli_fname) + ".fault");
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

}  // namespace

class FaultyPlugin : public QObject, public vornik::Plugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VornikPlugin_iid)
    Q_INTERFACES(vornik::Plugin)

public:
    FaultyPlugin()
    {
        const QByteArray how = fault();
        if (how == "crash")
            std::raise(SIGSEGV);
        if (how == "loop")
            for (;;)
                ::pause();
    }
    void registerCommands(vornik::PluginHost &host) override
    {
        if (fault() == "throw")
            throw std::runtime_error("wtyczka nie działa");
        host.addCommand(QStringLiteral("Wadliwa wtyczka"), [] {});
    }
};

#include "faulty_plugin.moc"

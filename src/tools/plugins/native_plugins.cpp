// The native plug-ins: "*.so" files of "plug-ins" in both layers of the program folder, each
// loaded once a run through QPluginLoader; their commands go at the end of PlugInsMenu.
#include "tools/plugins/native_plugin_host.h"
#include "tools/plugins/plugins_controller.h"

#include "platform/pascal/host_objects.h"
#include "platform/services/errors.h"
#include "platform/system/program_folder.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPluginLoader>

namespace tools {

QVariant NativePluginHost::value(const QString &name, const QVariantList &arguments)
{
    std::vector<platform::pascal::Value> argumenty;
    for (const QVariant &v : arguments)
        argumenty.push_back(platform::pascal::fromVariant(v));
    platform::pascal::Value wynik;
    if (!m.PluginGetValue(name.toLatin1(), argumenty, wynik) || wynik.isNull() || wynik.isEmpty())
        return QVariant();
    return platform::pascal::toVariant(wynik);
}

void NativePluginHost::addCommand(const QString &caption, std::function<void()> callback)
{
    m.PluginDLLNewCommand(caption, std::move(callback));
}

void PluginsController::zaladujWtyczki()
{
    if (!m_hostWtyczek)
        m_hostWtyczek = std::make_unique<NativePluginHost>(*this);
    for (const QString &nazwa : platform::listProgramFolder(QStringLiteral("plug-ins\\*.so"))) {
        const QString plik = platform::findInProgramFolder(QStringLiteral("plug-ins\\") + nazwa);
        const QString klucz = QFileInfo(plik).canonicalFilePath();
        if (plik.isEmpty() || !QFileInfo(plik).isFile() || m_zaladowane.contains(klucz))
            continue;
        PluginDLLBeforeLoad(nazwa);
        QPluginLoader ladowacz(plik);
        auto *wtyczka = qobject_cast<vornik::Plugin *>(ladowacz.instance());
        if (!wtyczka) {
            platform::reportError(QStringLiteral("Plugin: %1: %2").arg(nazwa, ladowacz.errorString()));
            continue;
        }
        m_zaladowane.insert(klucz);
        wtyczka->registerCommands(*m_hostWtyczek);
    }
}

void PluginsController::PluginDLLBeforeLoad(const QString &plik)
{
    if (TekstWizytowki)
        TekstWizytowki(QStringLiteral("Plugin: ") + plik + QStringLiteral("..."));
}

void PluginsController::PluginDLLNewCommand(const QString &podpis, std::function<void()> klik)
{
    auto *pozycja = new QAction(podpis, PlugInsMenu);
    pozycja->setProperty("ImageIndex", ObrazekWtyczki);
    pozycja->setEnabled(true);
    PlugInsMenu->addAction(pozycja);
    connect(pozycja, &QAction::triggered, this, [klik = std::move(klik)] {
        if (klik)
            klik();
    });
}

}  // namespace tools

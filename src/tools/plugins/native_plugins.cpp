// The native plug-ins: "*.so" files of "plug-ins" in both layers of the program folder, each
// loaded once a run through QPluginLoader; their commands go at the end of PlugInsMenu. A
// plug-in that throws is named and left; one that ended the last start while it loaded (a
// crash, a loop the user killed) is named and left out of the next start.
#include "tools/plugins/native_plugin_host.h"
#include "tools/plugins/plugins_controller.h"

#include "platform/pascal/host_objects.h"
#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "platform/text/text_lines.h"
#include "shell/forms/form_builder.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/main_window_core.h"

#include <QAction>
#include <QFile>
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

namespace {

// Names the plug-in being loaded, so that the next start knows which one ended this one.
QString znacznikLadowania() { return platform::writePath(QStringLiteral("plugin-loading.dat")); }

}  // namespace

void PluginsController::zaladujWtyczki()
{
    if (!m_hostWtyczek)
        m_hostWtyczek = std::make_unique<NativePluginHost>(*this);
    const QString znacznik = znacznikLadowania();
    if (!m_znacznikSprawdzony) {
        m_znacznikSprawdzony = true;
        QByteArray bajty;
        if (platform::readBytes(znacznik, bajty, 64 * 1024) && !bajty.trimmed().isEmpty()) {
            m_pominietaRaz = QFile::decodeName(bajty.trimmed());
            platform::reportError(m_okno.komunikat(shell::SlotWtyczkaPominieta).arg(m_pominietaRaz));
        }
        QFile::remove(znacznik);
    }
    for (const QString &nazwa : platform::listProgramFolder(QStringLiteral("plug-ins\\*.so"))) {
        const QString plik = platform::findInProgramFolder(QStringLiteral("plug-ins\\") + nazwa);
        const QString klucz = QFileInfo(plik).canonicalFilePath();
        if (plik.isEmpty() || !QFileInfo(plik).isFile() || m_zaladowane.contains(klucz))
            continue;
        if (!m_pominietaRaz.isEmpty() && klucz == m_pominietaRaz) {
            m_pominietaRaz.clear();  // once: "Wykryj wtyczki" may load it again
            continue;
        }
        PluginDLLBeforeLoad(nazwa);
        // Without the marker a plug-in that ends this run is loaded again at the next start.
        if (!platform::writeBytes(znacznik, QFile::encodeName(klucz)))
            platform::logFailure(QStringLiteral("Plugin: %1: cannot write %2").arg(nazwa, znacznik));
        // One plug-in's failure leaves the others and the rest of the start-up alone.
        try {
            QPluginLoader ladowacz(plik);
            auto *wtyczka = qobject_cast<vornik::Plugin *>(ladowacz.instance());
            if (!wtyczka) {
                platform::reportError(QStringLiteral("Plugin: %1: %2").arg(nazwa, ladowacz.errorString()));
            } else {
                m_zaladowane.insert(klucz);
                wtyczka->registerCommands(*m_hostWtyczek);
            }
        } catch (...) {
            platform::reportError(
                QStringLiteral("Plugin: %1: %2").arg(nazwa, platform::exceptionMessage(std::current_exception())));
        }
        QFile::remove(znacznik);
    }
}

void PluginsController::PluginDLLBeforeLoad(const QString &plik)
{
    if (TekstWizytowki)
        TekstWizytowki(QStringLiteral("Plugin: ") + plik + QStringLiteral("..."));
}

void PluginsController::PluginDLLNewCommand(const QString &podpis, std::function<void()> klik)
{
    QAction *pozycja = shell::nazwanaAkcja(PlugInsMenu, QString(), podpis);
    pozycja->setProperty("ImageIndex", ObrazekWtyczki);
    pozycja->setEnabled(true);
    PlugInsMenu->addAction(pozycja);
    connect(pozycja, &QAction::triggered, this, [klik = std::move(klik)] {
        if (klik)
            klik();
    });
}

}  // namespace tools

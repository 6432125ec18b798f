// A native plug-in for the plug-in tests: one command that writes into the current document
// through the host's script interface.
#include "tools/plugins/native_plugin.h"

#include <QObject>

class SamplePlugin : public QObject, public vornik::Plugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VornikPlugin_iid)
    Q_INTERFACES(vornik::Plugin)

public:
    void registerCommands(vornik::PluginHost &host) override
    {
        vornik::PluginHost *h = &host;
        host.addCommand(QStringLiteral("Powitanie z wtyczki"), [h] {
            const int count = h->value(QStringLiteral("Get_Ilosc"), {}).toInt();
            h->value(QStringLiteral("ED_Aktualny"), {h->value(QStringLiteral("Get_Aktualny"), {})});
            h->value(QStringLiteral("ED_Set_SelText"), {QStringLiteral("Witaj %1").arg(count)});
        });
    }
};

#include "sample_plugin.moc"

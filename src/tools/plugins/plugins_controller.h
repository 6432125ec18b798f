// The plug-ins: the "Plug-ins" menu (`PlugInsMenu`) with one item per script "Plug-ins\*.pa1"
// and the native plug-ins' commands, the script runs in the Pascal-script interpreter, and the
// script interface the interpreter asks for the names, units and form files it does not know.
#pragma once

#include "platform/pascal/script_host.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
struct TEdytor;

namespace shell {
class OknoGlowne;
}

namespace tools {

class PluginsHost;
class NativePluginHost;
class ScriptStop;

class PluginsController : public QObject, public platform::pascal::ScriptHost {
    Q_OBJECT
public:
    static constexpr int ObrazekWtyczki = 134;
    // Ctrl+Shift+F1 .. Ctrl+Shift+F12: a desktop takes Ctrl+Alt+Fn to switch to a text console.
    static constexpr int OstatniSkrot = 12;

    PluginsController(shell::OknoGlowne &okno, std::unique_ptr<PluginsHost> host, QObject *parent = nullptr);
    ~PluginsController() override;

    // PlugInsMenu goes into the bar before `przed` (at the end when nullptr).
    void zbuduj(QMenuBar *pasek, QAction *przed);
    void Zaladuj_Plugins_1();
    void UruchomPlugin(QAction *pozycja);
    // The native plug-ins of "plug-ins" (PluginDLL); each file loads once a run.
    void zaladujWtyczki();
    void Wykryjwtyczki1Click() { zaladujWtyczki(); }
    void PluginDLLBeforeLoad(const QString &plik);
    void PluginDLLNewCommand(const QString &podpis, std::function<void()> klik);

    // Runs source with SciezkaSkryptu = sciezka; false when it failed (the error is reported)
    // or another script is still running. While it runs, Esc or a click of `przyciskStop`
    // ends it with the interpreter's "stopped" error; a termination signal ends it unreported.
    bool uruchom(const QByteArray &zrodlo, const QString &sciezka, QWidget *przyciskStop = nullptr);
    bool trwa() const { return m_trwa; }
    // Asks the running script to stop at its next poll.
    void zatrzymaj();
    // A document handed over by a batch template's "Vornik" line.
    void uruchomDokument(TEdytor &dokument);

    bool PluginGetValue(const QByteArray &nazwa, const std::vector<platform::pascal::Value> &argumenty,
                        platform::pascal::Value &wynik);
    bool PluginGetUnitSource(const QByteArray &modul, QByteArray &zrodlo);
    bool PluginGetDfmFileName(const QByteArray &modul, QString &plik);

    QMenu *PlugInsMenu = nullptr;
    QAction *Wykryjwtyczki1 = nullptr;  // "Wykryj wtyczki"
    QString SciezkaSkryptu;  // the script or document run last
    int DokumentSkryptu = 0;  // the document the "ED_" names work on
    QByteArray BuforWatek;  // the text of the script file run last
    // The splash's progress label; empty until the splash exists.
    std::function<void(const QString &tekst)> TekstWizytowki;

private:
    bool getValue(const QByteArray &name, const std::vector<platform::pascal::Value> &args,
                  platform::pascal::Value &result) override;
    bool unitSource(const QByteArray &unit, QByteArray &source) override;
    bool dfmFileName(const QByteArray &unit, QString &fileName) override;
    bool poll() override;

    shell::OknoGlowne &m_okno;
    std::unique_ptr<PluginsHost> m_host;
    std::unique_ptr<NativePluginHost> m_hostWtyczek;
    QAction *m_koniecSkryptow = nullptr;  // the first fixed item; scripts go above it
    QSet<QString> m_zaladowane;  // native plug-ins loaded, by canonical path
    bool m_znacznikSprawdzony = false;  // the last start's loading mark was looked at
    QString m_pominietaRaz;  // the plug-in that ended the last start: left out once
    bool m_trwa = false;
    ScriptStop *m_stop = nullptr;  // while a script runs
};

}  // namespace tools

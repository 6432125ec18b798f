// The main window's core for controller tests: a real window with its documents' tabs, the
// "Dokument" menu, an edit menu, the status bar and the settings, and a documents controller
// over them. Requests beyond the core are the concern hosts' business.
#pragma once

#include "shell/documents/document_host.h"
#include "shell/language/message_table.h"
#include "shell/main_window/main_window_core.h"
#include "shell/settings/settings_record.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QMenu;
class QTabWidget;

namespace shell {
class Documents;
}

namespace vtest {

class MainWindowTestCore : public shell::OknoGlowne, public shell::DocumentHost {
public:
    MainWindowTestCore();
    ~MainWindowTestCore() override;

    // Opens an empty document as the New command does; nullptr when refused.
    TEdytor *newDocument();

    QWidget *okno() override { return &window; }
    int &kodOperacji() override { return kod; }
    QString komunikat(int slot) const override { return messages.tekst(slot); }
    shell::Ustawienia &ustawienia() override { return settings; }
    shell::Documents &dokumenty() override { return *documents; }
    TEdytor *aktualnyDokument() const override;
    platform::TStatusBar *pasekStatusu() override { return status; }
    void ustawFocus() override { ++focusCalls; }
    void zajecie(int zmiana) override;

    shell::UstawieniaEdytora ustawieniaEdytora() const override;
    int kodowanieNowych() const override { return settings.Konf_Kodowanie; }
    bool pasekStatusuWlaczony() const override { return true; }
    QString nazwaTypu(int typPliku) const override { return QString::number(typPliku); }
    QString nazwaKodowania(int kodowanie) const override { return QString::number(kodowanie); }
    bool zapiszPlik(TEdytor &, const QString &) override { return false; }
    void edytorUtworzony(TEdytor &dokument) override
    {
        if (onEditor)
            onEditor(dokument);
    }

    QMainWindow window;
    QTabWidget *page = nullptr;  // "Page"
    QMenu *documentMenu = nullptr;  // "Dokument"
    QMenu *editMenu = nullptr;  // "Edycja"
    QMenu *fileMenu = nullptr;  // "Plik"
    platform::TStatusBar *status = nullptr;
    shell::TablicaKomunikatow messages;
    shell::Ustawienia settings;
    std::unique_ptr<shell::Documents> documents;
    std::function<void(TEdytor &)> onEditor;  // a new document's editor, to bind its events
    int kod = 0;
    int focusCalls = 0;
    int busy = 0;  // the depth of zajecie now
    int busiest = 0;  // its greatest depth so far
};

}  // namespace vtest

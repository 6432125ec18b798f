/*
 * Builds a real main window in code and puts a documents controller over it, with this object as
 * the controller's host. Window, tabs, menus and status bar are made first, then the settings get
 * their defaults, and the controller comes last.
 */
#include "support/main_window_test_core.h"

#include "platform/widgets/status_bar.h"
#include "shell/documents/documents.h"
#include "shell/settings/settings_store.h"

#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

namespace vtest {

MainWindowTestCore::MainWindowTestCore()
{
    window.setObjectName("MGlowny");
    fileMenu = window.menuBar()->addMenu("Plik");
    fileMenu->setObjectName("Plik");
    editMenu = window.menuBar()->addMenu("Edycja");
    editMenu->setObjectName("Edycja");
    documentMenu = window.menuBar()->addMenu("Okna");
    documentMenu->setObjectName("Dokument");
    page = new QTabWidget(&window);
    page->setObjectName("Page");
    window.setCentralWidget(page);
    status = new platform::TStatusBar({80, 60, 100, 100, 50, 35, 40, 50}, &window);
    window.setStatusBar(status);
    shell::ustawDomyslne(settings, 1024);
    documents = std::make_unique<shell::Documents>(*this, page, documentMenu);
    window.resize(800, 600);
}

// Members die in reverse order, so without this reset onEditor would be gone while the controller
// still held this host.
MainWindowTestCore::~MainWindowTestCore() { documents.reset(); }

TEdytor *MainWindowTestCore::newDocument()
{
    // Set on each call, so nothing left by an earlier command carries over.
    documents->lista().TrybNowego = shell::TrybNowyBezPytania;
    documents->lista().NazwaNowego.clear();
    return documents->OpcNowyExecute(false) ? documents->AktualnyDokument() : nullptr;
}

TEdytor *MainWindowTestCore::aktualnyDokument() const { return documents->AktualnyDokument(); }

void MainWindowTestCore::zajecie(int zmiana)
{
    // Calls of +1, +1, -1, -1 leave busy at 0 and busiest at 2.
    busy += zmiana;
    busiest = std::max(busiest, busy);
}

shell::UstawieniaEdytora MainWindowTestCore::ustawieniaEdytora() const { return settings; }

}  // namespace vtest

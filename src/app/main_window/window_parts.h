// What the main window owns besides its widgets: the controller of each concern (child objects
// of the window), the documents controller's host and the layout record.
#pragma once

#include "app/main_window/main_window_forward.h"
#include "shell/main_window/startup_messages.h"
#include "shell/main_window/window_layout.h"
#include "shell/settings/settings_record.h"

#include <QPointer>
#include <QStringList>
#include <memory>

namespace shell {
class DocumentHost;
}

struct CzesciOkna {
    CzesciOkna();
    ~CzesciOkna();
    shell::Ustawienia ustawienia;
    shell::UkladOkna uklad;
    std::unique_ptr<shell::DocumentHost> hostDokumentow;
    shell::Documents *dokumenty = nullptr;
    shell::EditController *edycja = nullptr;
    shell::SearchController *szukanie = nullptr;
    shell::TextBlocksController *blokiTekstu = nullptr;
    shell::AutocorrectController *autokorekta = nullptr;
    shell::LanguageController *jezyk = nullptr;
    shell::CodePagesController *kodowania = nullptr;
    shell::FileTypesController *typyPlikow = nullptr;
    shell::SettingsController *konfiguracja = nullptr;
    shell::ProfilesController *profile = nullptr;
    shell::SettingsDialogController *oknoUstawien = nullptr;
    shell::TimerController *czas = nullptr;
    shell::OpeningController *otwieranie = nullptr;
    shell::SavingController *zapisywanie = nullptr;
    shell::ClipboardSlotsController *schowki = nullptr;
    shell::ToolbarsController *paski = nullptr;
    shell::PrintingController *drukowanie = nullptr;
    authoring::TemplatesController *szablony = nullptr;
    authoring::LineAnalysisController *analizaLinii = nullptr;
    authoring::EditorKeysController *klawisze = nullptr;
    authoring::TypingController *pisanie = nullptr;
    authoring::InspectorController *inspektor = nullptr;
    authoring::HintListController *listaPodpowiedzi = nullptr;
    authoring::HintsController *podpowiedzi = nullptr;
    authoring::TagDatabaseController *bazaZnacznikow = nullptr;
    authoring::InsertionController *wstawianie = nullptr;
    authoring::WindowCommandsController *polecenia = nullptr;
    authoring::PaletteController *paleta = nullptr;
    tools::AnalyserController *analizator = nullptr;
    tools::PreviewController *podglad = nullptr;
    tools::DesignController *projekt = nullptr;
    tools::RunnersController *uruchamianie = nullptr;
    tools::PluginsController *wtyczki = nullptr;
    tools::SidePanelController *panelBoczny = nullptr;
    tools::ProjectsController *projekty = nullptr;
    tools::FtpController *ftp = nullptr;
    tools::VersionCheckController *wersje = nullptr;
    tools::HelpController *pomoc = nullptr;
    tools::MusicController *muzyka = nullptr;
    std::unique_ptr<tools::SlownikPisowni> slownik;  // the spelling word table, made on first use
    tools::ProgramsController *programy = nullptr;
    bool zamkniete = false;  // the window is gone for good
    QPointer<QDialog> kreator;  // the first-run wizard while it is open
    int zajete = 0;  // depth of the commands that hold the window busy
    QStringList oczekujace;  // hand-overs that wait for the window to be free
    // "openfiles.dat" follows the documents open once the start has reopened the last session,
    // except while the final close empties the window.
    bool sesjaOtwarta = false;
    bool sesjaWstrzymana = false;
    bool sesjaZapisana = false;  // zapisanaSesja is the session the file stands for
    QStringList zapisanaSesja;
    bool sesjaNiezapisana = false;  // a failed write of the list was told: once a run
    shell::KomunikatyStartu komunikatyStartu;  // boxes of the start-up, shown once the window has
};

// The main window's parts and the typed accessor of each concern's controller.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"
#include "shell/documents/document_host.h"
#include "tools/spelling/spelling_dictionary.h"

// Defined here rather than in the header because the parts include owned objects, such as the
// std::unique_ptr slownik, whose types must be complete where they are destroyed. The headers
// included above supply them.
CzesciOkna::CzesciOkna() = default;
CzesciOkna::~CzesciOkna() = default;

// The settings are a member of the parts themselves, so this accessor works from the first line of
// the window's constructor body.
shell::Ustawienia &TMGlowny::ustawienia() { return m_k->ustawienia; }
// From here on the accessors dereference a pointer unchecked. Each is usable only after the
// matching zbuduj step has stored its controller, and no longer once the destructor has set it to
// nullptr.
shell::Documents &TMGlowny::dokumenty() { return *m_k->dokumenty; }
// zajete is a counter, not a flag: a command nested in another raises it to 2, and the window
// stays busy until both have lowered it again.
bool TMGlowny::zajete() const { return m_k->zajete > 0; }
// A const accessor that yields a changeable controller: the window's constness does not extend
// through the pointer in m_k.
authoring::TagDatabaseController &TMGlowny::bazaZnacznikow() const { return *m_k->bazaZnacznikow; }
authoring::InspectorController &TMGlowny::inspektor() const { return *m_k->inspektor; }
authoring::HintListController &TMGlowny::listaPodpowiedzi() const { return *m_k->listaPodpowiedzi; }
authoring::EditorKeysController &TMGlowny::klawisze() const { return *m_k->klawisze; }
authoring::HintsController &TMGlowny::podpowiedzi() const { return *m_k->podpowiedzi; }
authoring::InsertionController &TMGlowny::wstawianie() const { return *m_k->wstawianie; }
authoring::WindowCommandsController &TMGlowny::polecenia() const { return *m_k->polecenia; }
shell::CodePagesController &TMGlowny::kodowania() const { return *m_k->kodowania; }
shell::FileTypesController &TMGlowny::typyPlikow() const { return *m_k->typyPlikow; }
tools::AnalyserController &TMGlowny::analizator() const { return *m_k->analizator; }
tools::PreviewController &TMGlowny::podglad() const { return *m_k->podglad; }
tools::SidePanelController &TMGlowny::panelBoczny() const { return *m_k->panelBoczny; }
shell::TimerController &TMGlowny::czas() const { return *m_k->czas; }
shell::SettingsController &TMGlowny::konfiguracja() const { return *m_k->konfiguracja; }
shell::SavingController &TMGlowny::zapisywanie() const { return *m_k->zapisywanie; }
shell::OpeningController &TMGlowny::otwieranie() const { return *m_k->otwieranie; }
authoring::TemplatesController &TMGlowny::szablony() const { return *m_k->szablony; }
authoring::TypingController &TMGlowny::pisanie() const { return *m_k->pisanie; }
authoring::LineAnalysisController &TMGlowny::analizaLinii() const { return *m_k->analizaLinii; }
shell::EditController &TMGlowny::edycja() const { return *m_k->edycja; }
shell::SearchController &TMGlowny::szukanie() const { return *m_k->szukanie; }
shell::LanguageController &TMGlowny::jezyk() const { return *m_k->jezyk; }
shell::ClipboardSlotsController &TMGlowny::schowki() const { return *m_k->schowki; }
shell::AutocorrectController &TMGlowny::autokorekta() const { return *m_k->autokorekta; }
shell::TextBlocksController &TMGlowny::blokiTekstu() const { return *m_k->blokiTekstu; }
tools::SlownikPisowni &TMGlowny::slownik() const
{
    // The dictionary is the one part made on demand. The first caller pays for its creation and
    // later calls get the same object, which m_k owns.
    if (!m_k->slownik)
        m_k->slownik = std::make_unique<tools::SlownikPisowni>();
    return *m_k->slownik;
}

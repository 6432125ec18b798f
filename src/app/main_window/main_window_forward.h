// The classes the main window's header names without needing their definitions.
#pragma once

#include <QMetaType>

// Declarations are enough for pointers, references and signal arguments. A source file that calls
// into one of these classes has to include its real header as well, as the accessors' users do.
class QAction;
class QColor;
class QDialog;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QMenu;
class QPainter;
class QSplitter;
class QSystemTrayIcon;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidgetItem;
class QWidget;
class TSynAutoComplete;
class TSynEdit;
struct TEdytor;
// Qt's meta-type system normally wants the full type behind a pointer. This lets TEdytor * travel
// through signals while TEdytor stays incomplete; it has to follow the declaration above and stand
// at global scope.
Q_DECLARE_OPAQUE_POINTER(TEdytor *)
struct CzesciOkna;

namespace authoring {
// The window's accessors return these controllers by reference, so a change in a controller's
// header does not rebuild everything that includes the window's.
class EditorKeysController;
class HintListController;
class HintsController;
class InsertionController;
class InspectorController;
class LineAnalysisController;
class PaletteController;
class TagDatabaseController;
class TemplatesController;
class THTMLParser;
class TypingController;
class WindowCommandsController;
}  // namespace authoring
namespace tools {
class AnalyserController;
class FtpController;
class DesignController;
class PreviewController;
class PluginsController;
class ProgramsController;
class ProjectsController;
class RunnersController;
class SidePanelController;
class VersionCheckController;
class HelpController;
class MusicController;
class SlownikPisowni;
}  // namespace tools
namespace platform {
class TStatusBar;
}
namespace shell {
class AutocorrectController;
class ClipboardSlotsController;
class CodePagesController;
class Documents;
class EditController;
class FileTypesController;
class HandOverServer;
class LanguageController;
class OpeningController;
class ProfilesController;
class PrintingController;
class SavingController;
class SearchController;
class SettingsController;
class SettingsDialogController;
class TextBlocksController;
class TimerController;
class ToolbarsController;
class TrayIcon;
// Structs and classes keep the keyword of their definitions, since some compilers warn about a
// mismatch.
struct Pasmo;
struct RekordPaska;
struct Umieszczenie;
struct Ustawienia;
struct UstawieniaTypowPlikow;
namespace codepages {
struct KodySlowa;
}
namespace highlighting {
class ZestawKolorow;
}
}  // namespace shell

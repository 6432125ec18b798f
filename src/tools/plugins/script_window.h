// The script window `TInterpreter` (form "Interpreter"): a small editor for Pascal scripts that
// runs them in the main window's interpreter, with the whole script interface. One instance
// while it is open; it stays on top and frees itself when closed.
#pragma once

#include <QWidget>
#include <functional>

class QAction;
class QMenu;
class QToolButton;
class TSynEdit;
struct TEdytor;

namespace platform {
class TStatusBar;
}
namespace shell {
class OknoGlowne;
}

namespace tools {

class PluginsController;

struct KontekstInterpretera {
    shell::OknoGlowne *okno = nullptr;
    PluginsController *wtyczki = nullptr;
    // Gives the editor the main window's Pascal highlighter (KolorowaniePAS).
    std::function<void(TSynEdit &edytor)> kolorowaniePAS;
};

class TInterpreter : public QWidget {
    Q_OBJECT
public:
    static constexpr int PanelPozycji = 0;
    static constexpr int PanelSciezki = 1;

    TInterpreter(const KontekstInterpretera &kontekst, QWidget *parent = nullptr);

    void FormCreate();
    void FormShow();
    void FormClose();
    void ToolButton1Click();  // "Nowy"
    void ToolButton2Click();  // "Otwórz"
    void ToolButton3Click();  // "Zapisz"
    void ToolButton5Click();  // Interp (F9): run
    void ToolButtonZatrzymajClick();  // "Zatrzymaj" (or Esc): stops the running script
    void ToolButton6Click();  // "Wstaw szablon"
    void ToolButton8Click();  // "Obliczenia"
    void SynEdit1StatusChange();

    TSynEdit *SynEdit1 = nullptr;
    platform::TStatusBar *StatusBar1 = nullptr;
    QToolButton *ToolButton1 = nullptr;
    QToolButton *ToolButton2 = nullptr;
    QToolButton *ToolButton3 = nullptr;
    QToolButton *ToolButton5 = nullptr;
    QToolButton *ToolButtonZatrzymaj = nullptr;  // enabled while the script runs
    QToolButton *ToolButton6 = nullptr;
    QToolButton *ToolButton8 = nullptr;
    QAction *Interp = nullptr;
    QMenu *PopupMenu1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The save question; false when the command is not to go on.
    bool pytanieOZapis();
    // Saves the text to the path of panel 1, asking for one when it is empty; false when not saved.
    bool zapisz();
    void ustawTekst(const char *const *linie);

    KontekstInterpretera m_k;
};

}  // namespace tools

// The document analyser's command and tab: OpcAnalizator in the tools menu, the analyser over
// the tab "ZakladkaAnal", and the lists it leaves for the hints.
#pragma once

#include "tools/analyser/analysis_lists.h"
#include "tools/analyser/analysis_tab.h"

#include <QObject>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace shell {
class OknoGlowne;
}

namespace tools {

class AnalyserHost;
class DocumentAnalyser;

class AnalyserController : public QObject, public ListyAnalizy {
    Q_OBJECT
public:
    AnalyserController(shell::OknoGlowne &okno, std::unique_ptr<AnalyserHost> host, QObject *parent = nullptr);
    ~AnalyserController() override;

    // OpcAnalizator at the end of the tools menu, the tab's widgets and the analyser. miejsca
    // holds the side panel, its pages, the tab and its AnalizaOn toggle.
    void zbuduj(QMenu *mNarzedzia, const WidzetyAnalizy &miejsca);
    const WidzetyAnalizy &widzety() const { return m_w; }

    void AnalizaDokumentu();
    void AnalizaONClick();
    void AnalizaBlokadaClick();
    void Tree2DblClick();

    QAction *OpcAnalizator = nullptr;
    DocumentAnalyser *Analizator = nullptr;

private:
    shell::OknoGlowne &m_okno;
    std::unique_ptr<AnalyserHost> m_host;
    WidzetyAnalizy m_w;
};

}  // namespace tools

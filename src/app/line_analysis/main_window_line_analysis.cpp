// The main window's line analysis and the painting events of every document's editor: they
// hand over to the line analysis controller, which sees the window through HostAnalizyLinii.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "authoring/line_analysis/line_analysis_controller.h"
#include "authoring/line_analysis/line_analysis_host.h"

namespace {

class HostAnalizyLinii : public authoring::LineAnalysisHost {
public:
    explicit HostAnalizyLinii(TMGlowny &okno) : m(okno) {}
    void analizaTAG() override { m.AnalizaTAG(); }
    void ustawStatus() override { m.UstawStatus(); }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujAnalizeLinii()
{
    m_k->analizaLinii = new authoring::LineAnalysisController(*this, std::make_unique<HostAnalizyLinii>(*this), this);
}

void TMGlowny::AnalizaLinii(TEdytor &dokument, char &key) { analizaLinii().AnalizaLinii(dokument, key); }

void TMGlowny::SynEditStatusChange(TEdytor &dokument, bool caretMoved)
{
    analizaLinii().SynEditStatusChange(dokument, caretMoved);
}

void TMGlowny::SynEdit1PaintTransient(TEdytor &dokument, QPainter &painter, int typ)
{
    analizaLinii().SynEdit1PaintTransient(dokument, painter, typ);
}

void TMGlowny::SynEdit1SpecialLineColors(TEdytor &dokument, int linia, bool &special, QColor &pismo, QColor &tlo)
{
    analizaLinii().SynEdit1SpecialLineColors(dokument, linia, special, pismo, tlo);
}

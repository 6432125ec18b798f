/*
 * Handles a document's editor events with the window's current settings, leaving the work to free
 * functions and the editor's own bracket object. A status change stores the caret's line in
 * AktywnaLinia and asks for the affected lines to be repainted; the colour handler then compares
 * each painted line with that number. One preview object serves every document and is made on
 * first use.
 */
#include "authoring/line_analysis/line_analysis_controller.h"

#include "authoring/line_analysis/bracket_highlight.h"
#include "authoring/line_analysis/inline_previews.h"
#include "authoring/line_analysis/line_analysis.h"
#include "authoring/line_analysis/line_analysis_host.h"
#include "authoring/line_analysis/line_colours.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/main_window/main_window_core.h"
#include "shell/settings/setting_colour.h"
#include "shell/settings/settings_record.h"

#include <utility>

namespace authoring {

LineAnalysisController::LineAnalysisController(shell::OknoGlowne &okno, std::unique_ptr<LineAnalysisHost> host,
                                               QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

LineAnalysisController::~LineAnalysisController() = default;

PodgladyWLinii &LineAnalysisController::Podglady()
{
    if (!m_podglady)
        m_podglady = new PodgladyWLinii(m_okno.okno());
    return *m_podglady;
}

void LineAnalysisController::AnalizaLinii(TEdytor &dokument, char &key)
{
    const shell::Ustawienia &s = m_okno.ustawienia();
    const UstawieniaAnalizy u{s.Konf_DynPod, s.Konf_DynPodStart, s.Konf_ZNC_Wielkie, s.XHTMLEnabled};
    analizaLinii(dokument, key, u, Podglady());
}

void LineAnalysisController::SynEditStatusChange(TEdytor &dokument, bool caretMoved)
{
    // The tag lookup and the status belong to the window's current document, so a change in
    // another one skips them; its line marks below are still updated.
    if (m_okno.aktualnyDokument() == &dokument) {
        if (caretMoved)
            m_host->analizaTAG();
        m_host->ustawStatus();
    }
    TSynEdit *e = dokument.Edytor;
    if (!e)
        return;
    const int linia = e->caretY();
    if (dokument.ZaznaczonaLinia > 0)
        e->invalidateLine(dokument.ZaznaczonaLinia);
    // The line the caret left must lose its background, so it is repainted before its number is
    // overwritten. With the caret going from 3 to 7, both 3 and 7 are invalidated.
    if (dokument.AktywnaLinia > 0 && dokument.AktywnaLinia != linia)
        e->invalidateLine(dokument.AktywnaLinia);
    e->invalidateLine(linia);
    dokument.AktywnaLinia = linia;
    NawiasyEdytora::dla(*e).odswiez(m_okno.ustawienia().Konf_KontNawias);
}

void LineAnalysisController::SynEdit1PaintTransient(TEdytor &dokument, QPainter &painter, int typ)
{
    if (!m_okno.ustawienia().Konf_KontNawias || !dokument.Edytor)
        return;
    // Qt does not support exceptions leaving its event handlers, so one thrown while drawing
    // brackets ends here.
    try {
        NawiasyEdytora::dla(*dokument.Edytor).rysuj(painter, TSynEdit::TransientType(typ));
    } catch (...) {
        // Nothing is drawn over the text.
    }
}

void LineAnalysisController::SynEdit1SpecialLineColors(TEdytor &dokument, int linia, bool &special, QColor &pismo,
                                                       QColor &tlo)
{
    const shell::Ustawienia &s = m_okno.ustawienia();
    koloryLinii(dokument, linia, shell::kolorUstawien(s.KonfKolor), shell::kolorUstawien(s.KonfKolorAktL), special,
                pismo, tlo);
}

}  // namespace authoring

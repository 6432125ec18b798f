// The main window's line analysis and the painting events of every document's editor.
#include "app/main_window/tmglowny.h"

#include "authoring/line_analysis/bracket_highlight.h"
#include "authoring/line_analysis/inline_previews.h"
#include "authoring/line_analysis/line_analysis.h"
#include "authoring/line_analysis/line_colours.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/setting_colour.h"

authoring::PodgladyWLinii &TMGlowny::Podglady()
{
    if (!m_podglady)
        m_podglady = new authoring::PodgladyWLinii(this);
    return *m_podglady;
}

void TMGlowny::AnalizaLinii(TEdytor &dokument, char &key)
{
    const authoring::UstawieniaAnalizy u{Konf_DynPod, Konf_DynPodStart, Konf_ZNC_Wielkie, XHTMLEnabled};
    authoring::analizaLinii(dokument, key, u, Podglady());
}

void TMGlowny::SynEditStatusChange(TEdytor &dokument, bool caretMoved)
{
    if (AktualnyDokument() == &dokument) {
        if (caretMoved)
            AnalizaTAG();
        UstawStatus();
    }
    TSynEdit *e = dokument.Edytor;
    if (!e)
        return;
    const int linia = e->caretY();
    if (dokument.ZaznaczonaLinia > 0)
        e->invalidateLine(dokument.ZaznaczonaLinia);
    if (dokument.AktywnaLinia > 0 && dokument.AktywnaLinia != linia)
        e->invalidateLine(dokument.AktywnaLinia);
    e->invalidateLine(linia);
    dokument.AktywnaLinia = linia;
    authoring::NawiasyEdytora::dla(*e).odswiez(Konf_KontNawias);
}

void TMGlowny::SynEdit1PaintTransient(TEdytor &dokument, QPainter &painter, int typ)
{
    if (!Konf_KontNawias || !dokument.Edytor)
        return;
    try {
        authoring::NawiasyEdytora::dla(*dokument.Edytor).rysuj(painter, TSynEdit::TransientType(typ));
    } catch (...) {
        // Nothing is drawn over the text.
    }
}

void TMGlowny::SynEdit1SpecialLineColors(TEdytor &dokument, int linia, bool &special, QColor &pismo, QColor &tlo)
{
    authoring::koloryLinii(dokument, linia, shell::kolorUstawien(KonfKolor), shell::kolorUstawien(KonfKolorAktL),
                           special, pismo, tlo);
}

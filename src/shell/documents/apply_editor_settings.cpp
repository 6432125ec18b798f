/*
 * Copies one set of editor settings into an editor, converting stored colours, fonts and caret
 * codes to the editor's own types on the way. Nothing is read back into the settings, so the call
 * can be repeated whenever they change.
 */
#include "shell/documents/apply_editor_settings.h"

#include "platform/editor/synedit.h"
#include "shell/settings/setting_font.h"

namespace shell {

namespace {

// Caret codes of the settings: 0 block, 1 half block, 2 horizontal line, 3 vertical line.
TSynEdit::CaretShape ksztaltKursora(int kod)
{
    switch (kod) {
    case 0:
        return TSynEdit::CaretShape::Block;
    case 1:
        return TSynEdit::CaretShape::HalfBlock;
    case 2:
        return TSynEdit::CaretShape::HorizontalLine;
    // Code 3 and any unknown number both give the vertical line.
    default:
        return TSynEdit::CaretShape::VerticalLine;
    }
}

}  // namespace

void zastosujUstawieniaEdytora(TSynEdit &e, const UstawieniaEdytora &u)
{
    e.setReadOnly(false);
    e.setExtraLineSpacing(u.KonfOdsLinie);
    e.setEditorFont(czcionkaUstawien(u.KonfCzcionka, u.KonfCzcionkaS, true));
    // The gutter is read, changed and set as a whole, so fields not assigned here keep the
    // editor's values.
    TSynEdit::Gutter margines = e.gutter();
    margines.color = kolorUstawien(u.KonfMargMKolor);
    margines.digitCount = u.KonfMargCyfr;
    margines.leftOffset = u.KonfMargMarg;
    margines.visible = u.KonfMargVis;
    margines.showLineNumbers = u.KonfMargNumer;
    margines.leadingZeros = u.KonfMargOdZera;
    margines.zeroStart = u.KonfMargZeraW;
    margines.font = czcionkaUstawien(u.KonfMargCzci, u.KonfMargSize, true);
    margines.fontColor = kolorUstawien(u.KonfMargKolor);
    e.setGutter(margines);
    e.setInsertCaret(ksztaltKursora(u.KonfMargKursor1));
    e.setOverwriteCaret(ksztaltKursora(u.KonfMargKursor2));
    TSynEdit::Options opcje = e.options();
    opcje.setFlag(TSynEdit::ScrollHint, u.KonfPasHint);
    opcje.setFlag(TSynEdit::DragDropEditing, u.KonfPrzeciagnij);
    // These two options are switched on, and GroupUndo off, whatever the settings say; options not
    // named here stay as they were.
    opcje |= TSynEdit::AltSetsColumnMode | TSynEdit::WantTabs;
    opcje &= ~TSynEdit::Options(TSynEdit::GroupUndo);
    e.setOptions(opcje);
    e.setTabWidth(u.KonfTab);
    // A hidden right edge is moved out to column 1024 and drawn in the background colour, so it
    // does not show even on longer lines.
    e.setRightEdge(u.KonfPMargVis ? u.KonfPMargSize : 1024);
    e.setRightEdgeColor(kolorUstawien(u.KonfPMargVis ? u.KonfPMargKolor : u.KonfKolor));
    e.setSelectedColors(kolorUstawien(u.KonfSelKolor), kolorUstawien(u.KonfSelTlo));
    e.setBackgroundColor(kolorUstawien(u.KonfKolor));
}

}  // namespace shell

// Giving the keyboard focus back to the current document's editor.
#pragma once

class QWidget;

namespace shell {

// Windows that keep the focus where it is while they hold or show it.
struct FocusKeepers {
    bool scriptEditorFocused = false;  // the script window's editor has the focus
    bool referenceTreeFocused = false;  // the reference list's tree has the focus
    bool inspectorFocused = false;  // a tag-inspector or ASCII-table control has it
    bool ftpBrowserOpen = false;
    bool styleEditorOpen = false;
    bool paletteOpen = false;
    bool helpOpen = false;
    bool hintListVisible = false;

    bool any() const;
};

// Focuses editor unless a keeper holds, there is no editor, or it cannot take the focus
// (hidden, disabled, or refusing focus). True when the focus was given.
bool UstawFocus(QWidget *editor, const FocusKeepers &keepers = {});

}  // namespace shell

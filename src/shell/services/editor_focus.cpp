/*
 * Decides whether the editor may take the keyboard focus, and gives it only when no keeper flag is
 * set.
 */
#include "shell/services/editor_focus.h"

#include <QWidget>

namespace shell {

bool FocusKeepers::any() const
{
    return scriptEditorFocused || referenceTreeFocused || inspectorFocused || ftpBrowserOpen || styleEditorOpen
           || paletteOpen || helpOpen || hintListVisible;
}

bool UstawFocus(QWidget *editor, const FocusKeepers &keepers)
{
    if (keepers.any() || !editor)
        return false;
    // Visibility and enabled state also depend on the ancestors, so a hidden parent refuses too.
    if (!editor->isVisible() || !editor->isEnabled() || editor->focusPolicy() == Qt::NoFocus)
        return false;
    editor->setFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace shell

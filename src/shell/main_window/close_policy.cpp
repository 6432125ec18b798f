/*
 * Two decisions that change no state; the final mark outranks the setting, so (10, true) ends the
 * program and (0, true) hides.
 */
#include "shell/main_window/close_policy.h"

namespace shell {

CloseOutcome decideClose(int finalMark, bool hideOnClose)
{
    return finalMark == kFinalCloseMark || !hideOnClose ? CloseOutcome::EndProgram : CloseOutcome::Hide;
}

HideTarget hideTarget(bool trayAvailable) { return trayAvailable ? HideTarget::Tray : HideTarget::Minimised; }

}  // namespace shell

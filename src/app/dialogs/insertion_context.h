// What the main window gives the windows that insert into its document.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"
#include "authoring/window_commands/window_registry.h"

// The insertion context of the command's document (w.dokument; none without one).
authoring::KontekstWstawiania kontekstGlownego(const authoring::WywolanieOkna &w);

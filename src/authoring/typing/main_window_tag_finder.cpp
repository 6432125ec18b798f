// The tag finder of the tag inspector and the one-line hints; the inspector fills it in.
#include "shell/main_window/tmglowny.h"

void TMGlowny::AnalizaTAG() {}

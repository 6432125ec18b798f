// The main window's help window: shell::pokazPomoc opens it from then on.
#pragma once

class TMGlowny;

void zbudujPomoc(TMGlowny &glowny);

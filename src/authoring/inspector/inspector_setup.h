// Builds the tag inspector's panel and the hint list into the main window.
#pragma once

class TMGlowny;

namespace authoring {

void zbudujInspektor(TMGlowny &okno);

}  // namespace authoring

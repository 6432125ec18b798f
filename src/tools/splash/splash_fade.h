// The splash's fade, one 10 ms tick at a time, apart from any window or clock: the opacity
// falls by 5 from 255, the label hides on the way (191 to 199), the Tag becomes 1 once faded;
// closing waits until more than 2000 ticks were counted or the player spoke.
#pragma once

namespace tools {

struct ZanikanieWizytowki {
    int przezroczystosc = 255;  // AlphaBlendValue
    int licznik = 0;  // ticks counted
    int Tag = 0;  // 1: faded
    bool etykieta = true;  // Label1 visible
    bool zamykanieWolne = false;  // closing is allowed

    // One tick; true when the window is to close now.
    bool krok();
    // A notice of the player: closing is allowed.
    void powiadomienie() { zamykanieWolne = true; }
};

}  // namespace tools

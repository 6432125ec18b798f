// The notice window's phases: it fades in, stays for thirty seconds, and fades out before it
// may close. Driven by the window's timers; kept apart so the steps can be counted.
#pragma once

namespace tools {

struct ZanikanieReklamy {
    static constexpr int kKrok = 4;  // of 255, every 5 ms
    static constexpr int kPelna = 250;
    static constexpr int kZgaszona = 5;
    static constexpr int kSekundy = 30;

    int przezroczystosc = 0;  // the window's opacity, 0 to 255
    int tag = 0;  // 0 fading in, 1 shown or fading out, 2 faded out
    bool zanikanie = true;  // the fade timer runs
    bool odliczanie = false;  // the seconds timer runs
    int sekundy = 0;

    // A tick of the fade timer; true when the window has faded out and closes itself.
    bool krok();
    // A tick of the seconds timer; true when the window asks to close.
    bool sekunda();
    // A close request: true when the window may close now, else the fade-out starts.
    bool zamkniecie();
};

}  // namespace tools

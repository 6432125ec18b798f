// What the design page needs of the main window beyond shell::OknoGlowne. The main window
// implements it.
#pragma once

namespace tools {

class DesignHost {
public:
    virtual ~DesignHost() = default;
    // UstawDown: insertion tool buttons with that Tag pressed or released; -1 all.
    virtual void ustawDown(int tag, bool wcisniety) = 0;
    virtual bool &konfSzczegoly() = 0;  // KonfSzczegoly
};

}  // namespace tools

// The hint list's pop-up delay: 100 ms ticks without typing, counted up to 20, or held back.
#pragma once

namespace shell {

class HintPopupCounter {
public:
    static constexpr int kLimit = 20;  // counting stops here: 2000 ms at most
    static constexpr int kHeldBack = 500000;  // no pop-up until the list is filled anew
    static constexpr int kTickMs = 100;

    // The list was filled: start the delay.
    void restart() { m_value = 0; }
    // The list was closed or inserted from: no pop-up until it is filled again.
    void holdBack() { m_value = kHeldBack; }
    // The text changed: a running delay starts again; a held-back one stays held back.
    void textChanged();

    bool counting() const { return m_value >= 0 && m_value < kLimit; }
    bool heldBack() const { return m_value == kHeldBack; }
    // One quiet tick; nothing once the count has reached its limit or is held back.
    void tick();
    // The delay has passed (counting stops at kLimit, so a delay above 2000 ms never passes).
    bool due(int delayMs) const;

    int value() const { return m_value; }

private:
    int m_value = 0;  // a fresh list counts like a filled one
};

}  // namespace shell

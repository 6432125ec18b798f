/*
 * Advances the hint delay tick by tick and tests it; a held-back count neither moves nor falls
 * due.
 */
#include "shell/timer/hint_popup_counter.h"

namespace shell {

void HintPopupCounter::textChanged()
{
    if (!heldBack())
        restart();
}

void HintPopupCounter::tick()
{
    if (counting())
        ++m_value;
}

bool HintPopupCounter::due(int delayMs) const
{
    return m_value >= 0 && m_value <= kLimit && m_value * kTickMs >= delayMs;
}

}  // namespace shell

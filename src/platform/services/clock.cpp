/*
 * Gives the program one replaceable clock, which reads the system's local time by default.
 */
#include "platform/services/clock.h"

#include "platform/services/service_slot.h"

namespace platform {

namespace {

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

ServiceSlot<Clock, SystemClock> &clockSlot()
{
    // Built on first use, so clock() works even during static initialisation.
    static ServiceSlot<Clock, SystemClock> s;
    return s;
}

}  // namespace

const Clock &clock() { return clockSlot().get(); }

std::shared_ptr<Clock> setClock(std::shared_ptr<Clock> clock) { return clockSlot().set(std::move(clock)); }

}  // namespace platform

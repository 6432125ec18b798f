// The clock behind every date and time the program reads, replaceable in tests.
#pragma once

#include <QDateTime>
#include <memory>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

const Clock &clock();
std::shared_ptr<Clock> setClock(std::shared_ptr<Clock> clock);

class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime when) : m_when(std::move(when)) {}
    QDateTime now() const override { return m_when; }
    void set(QDateTime when) { m_when = std::move(when); }

private:
    QDateTime m_when;
};

}  // namespace platform

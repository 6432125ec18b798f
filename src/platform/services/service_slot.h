// One replaceable process-wide service: the real one until a test sets another.
#pragma once

#include <QMutex>
#include <memory>

namespace platform {

template <typename Service, typename Real>
class ServiceSlot {
public:
    Service &get()
    {
        QMutexLocker locker(&m_mutex);
        if (!m_current)
            m_current = std::make_shared<Real>();
        return *m_current;
    }

    // nullptr goes back to the real service. Returns the one in use before.
    std::shared_ptr<Service> set(std::shared_ptr<Service> service)
    {
        QMutexLocker locker(&m_mutex);
        std::shared_ptr<Service> previous = m_current ? m_current : std::make_shared<Real>();
        m_current = service ? std::move(service) : std::make_shared<Real>();
        return previous;
    }

private:
    QMutex m_mutex;
    std::shared_ptr<Service> m_current;
};

}  // namespace platform

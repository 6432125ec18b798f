/*
 * Turns the system's reachability, or the answer of a function set by a test, into a signal and a
 * return value.
 */
#include "tools/version_check/tisconnect.h"

#include <QNetworkInformation>

namespace {

std::function<bool()> &odpowiedzTestu()
{
    static std::function<bool()> odpowiedz;
    return odpowiedz;
}

bool online()
{
    if (odpowiedzTestu())
        return odpowiedzTestu()();
    // instance() is null until a backend is loaded, so the first question loads it.
    if (!QNetworkInformation::instance()
        && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    const QNetworkInformation *informacja = QNetworkInformation::instance();
    if (!informacja)
        return true;
    switch (informacja->reachability()) {
    // Local may reach only the local network, so it counts as offline; Site and Unknown count as
    // online.
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
        return false;
    default:
        return true;
    }
}

}  // namespace

void TIsConnect::ustawOdpowiedz(std::function<bool()> odpowiedz) { odpowiedzTestu() = std::move(odpowiedz); }

bool TIsConnect::Check()
{
    const bool jest = online();
    if (jest)
        emit OnTrue();
    else
        emit OnFalse();
    return jest;
}

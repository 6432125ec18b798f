// The help browser works offline: its profile's requests to the network are refused unless
// the page shown was asked for by its web address.
#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace tools {

class ZaporaSieci : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    explicit ZaporaSieci(QObject *parent = nullptr) : QWebEngineUrlRequestInterceptor(parent) {}
    void ustawOnline(bool online) { m_online = online; }
    bool online() const { return m_online; }
    int odrzucone() const { return m_odrzucone; }  // requests refused so far
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

    // Schemes that reach out of the machine.
    static bool sieciowy(const QUrl &adres);

private:
    bool m_online = false;
    int m_odrzucone = 0;
};

}  // namespace tools

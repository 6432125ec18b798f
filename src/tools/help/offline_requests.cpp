#include "tools/help/offline_requests.h"

#include <QUrl>

namespace tools {

bool ZaporaSieci::sieciowy(const QUrl &adres)
{
    const QString schemat = adres.scheme().toLower();
    // Local pages, pages made in memory and the browser's own pages stay reachable.
    return !(schemat == QLatin1String("file") || schemat == QLatin1String("data") || schemat == QLatin1String("qrc")
             || schemat == QLatin1String("about") || schemat == QLatin1String("blob")
             || schemat == QLatin1String("chrome") || schemat == QLatin1String("chrome-error")
             || schemat == QLatin1String("devtools"));
}

void ZaporaSieci::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (m_online || !sieciowy(info.requestUrl()))
        return;
    ++m_odrzucone;
    info.block(true);
}

}  // namespace tools

/*
 * Sends one GET request and reports its outcome at most once. The time limit, the size check and
 * the end of the reply all lead to koniec, where the first to arrive shuts out the rest.
 */
#include "tools/version_check/tnowawersje.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

constexpr qint64 kNajwiecej = 1 << 20;  // a reply is a few lines; more is not read

}  // namespace

TNowaWersje::TNowaWersje(const QUrl &adres, int limitCzasu, QObject *parent)
        : QObject(parent), m_siec(new QNetworkAccessManager(this)), m_limit(new QTimer(this))
{
    m_limit->setSingleShot(true);
    connect(m_limit, &QTimer::timeout, this, [this] { koniec(false, {}); });
    m_limit->start(limitCzasu);
    QNetworkRequest zapytanie(adres);
    // This timeout only catches a transfer that stands still; m_limit bounds the whole request.
    zapytanie.setTransferTimeout(limitCzasu);
    zapytanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    zapytanie.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Vornik/5.0"));
    m_odpowiedz = m_siec->get(zapytanie);
    connect(m_odpowiedz, &QNetworkReply::downloadProgress, this, [this](qint64 ile, qint64) {
        // A reply above 1048576 bytes fails as a whole instead of being cut.
        if (ile > kNajwiecej)
            koniec(false, {});
    });
    connect(m_odpowiedz, &QNetworkReply::finished, this, [this] {
        if (!m_odpowiedz)
            return;
        const bool ok = m_odpowiedz->error() == QNetworkReply::NoError;
        koniec(ok, ok ? m_odpowiedz->read(kNajwiecej) : QByteArray());
    });
}

TNowaWersje::~TNowaWersje()
{
    m_koniec = true;
    if (m_odpowiedz) {
        // abort() emits finished at once, so the reply is disconnected first.
        m_odpowiedz->disconnect(this);
        m_odpowiedz->abort();
    }
}

void TNowaWersje::koniec(bool ok, const QByteArray &odpowiedz)
{
    if (m_koniec)
        return;
    m_koniec = true;
    m_limit->stop();
    if (m_odpowiedz) {
        m_odpowiedz->disconnect(this);
        if (!ok)
            m_odpowiedz->abort();
        // koniec may be running inside the reply's own signal, so the reply is deleted later.
        m_odpowiedz->deleteLater();
    }
    emit zakonczone(ok, odpowiedz);
}

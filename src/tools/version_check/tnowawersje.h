// One request to the update script, asynchronous on the main thread, with a time limit. The
// reply or the failure comes back through `zakonczone`; destroying the request aborts it.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

class TNowaWersje : public QObject {
    Q_OBJECT
public:
    static constexpr int kLimitCzasu = 20000;  // ms for the whole request

    // Starts the request at once.
    TNowaWersje(const QUrl &adres, int limitCzasu = kLimitCzasu, QObject *parent = nullptr);
    ~TNowaWersje() override;

signals:
    // ok false: no server, an HTTP error or the time limit; odpowiedz then empty. Emitted once.
    void zakonczone(bool ok, const QByteArray &odpowiedz);

private:
    void koniec(bool ok, const QByteArray &odpowiedz);

    QNetworkAccessManager *m_siec = nullptr;
    QPointer<QNetworkReply> m_odpowiedz;
    QTimer *m_limit = nullptr;
    bool m_koniec = false;
};

/*
 * Serves the edited page and the files it refers to under a scheme of its own. ustaw stores the
 * markup and returns its address; requestStarted answers that path from memory and other paths
 * from disk, so unsaved text is shown while relative links still find their files.
 */
#include "tools/design/design_source.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace tools {

namespace {

const QByteArray kSchemat = QByteArrayLiteral("vornik-design");

}  // namespace

void zarejestrujSchematProjektu()
{
    static bool zarejestrowany = false;
    // A scheme may be registered only once per process; the second test covers a registration made
    // elsewhere.
    if (zarejestrowany || QWebEngineUrlScheme::schemeByName(kSchemat).name() == kSchemat)
        return;
    zarejestrowany = true;
    QWebEngineUrlScheme schemat(kSchemat);
    schemat.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    schemat.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(schemat);
}

QUrl ZrodloProjektu::ustaw(const QString &sciezka, const QByteArray &tresc)
{
    m_sciezka = QFileInfo(sciezka).absoluteFilePath();
    m_tresc = tresc;
    QUrl url;
    url.setScheme(QString::fromLatin1(kSchemat));
    url.setPath(m_sciezka);
    return url;
}

void ZrodloProjektu::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QString sciezka = job->requestUrl().path();
    if (sciezka == m_sciezka) {
        // The reply is read after this method returns, so the buffer belongs to the job and is
        // freed with it.
        auto *bufor = new QBuffer(job);
        bufor->setData(m_tresc);
        job->reply(QByteArrayLiteral("text/html;charset=utf-8"), bufor);
        return;
    }
    const QFileInfo plik(sciezka);
    if (!plik.isFile()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto *zrodlo = new QFile(sciezka, job);
    if (!zrodlo->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    job->reply(QMimeDatabase().mimeTypeForFile(plik).name().toLatin1(), zrodlo);
}

}  // namespace tools

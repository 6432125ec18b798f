// Where the design page loads from: the scheme "vornik-design", whose address is the document's
// path. The page itself is served from memory (setHtml's data: address holds at most 2 MB); any
// other path under it (pictures, style sheets) is read from that file on disk.
#pragma once

#include <QByteArray>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

namespace tools {

// Before the first web view: the scheme is known to WebEngine (once).
void zarejestrujSchematProjektu();

class ZrodloProjektu : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    explicit ZrodloProjektu(QObject *parent = nullptr) : QWebEngineUrlSchemeHandler(parent) {}
    // The address of the page for a document's path; `tresc` (UTF-8) is served for it.
    QUrl ustaw(const QString &sciezka, const QByteArray &tresc);
    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    QString m_sciezka;
    QByteArray m_tresc;
};

}  // namespace tools

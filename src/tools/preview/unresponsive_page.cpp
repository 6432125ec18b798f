#include "tools/preview/unresponsive_page.h"

#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <csignal>

namespace tools {

StraznikStrony::StraznikStrony(QWebEngineView *widok, Fabryka fabryka, QObject *parent)
        : QObject(parent), m_widok(widok), m_fabryka(std::move(fabryka)), m_zegar(new QTimer(this))
{
    m_zegar->setSingleShot(true);
    connect(m_zegar, &QTimer::timeout, this, [this] {
        if (m_widok && m_widok->page()->isLoading())
            odnow();
    });
    sledz(m_widok->page());
}

void StraznikStrony::sledz(QWebEnginePage *strona)
{
    // A load is watched while it moves on; one that stands still for the limit is stuck.
    connect(strona, &QWebEnginePage::loadProgress, this, [this] {
        if (m_zegar->isActive())
            m_zegar->start(m_limit);
    });
    connect(strona, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
            m_zegar->stop();
    });
}

void StraznikStrony::gdyOdpowie(const std::function<void()> &dalej)
{
    if (!m_widok)
        return;
    m_dalej << dalej;
    if (m_pyta)
        return;
    QWebEnginePage *strona = m_widok->page();
    if (strona->isLoading() || strona->renderProcessPid() <= 0) {
        wykonaj();
        return;
    }
    // A page in: its renderer answers a script unless a script of the page keeps it busy.
    m_pyta = true;
    const quint64 pytanie = ++m_pytanie;
    const QPointer<StraznikStrony> ten(this);
    strona->runJavaScript(QStringLiteral("0"), QWebEngineScript::ApplicationWorld, [ten, pytanie](const QVariant &) {
        // Later, from the event loop: a page being deleted answers too.
        if (ten)
            QTimer::singleShot(0, ten, [ten, pytanie] {
                if (ten->m_pytanie == pytanie)
                    ten->wykonaj();
            });
    });
    QTimer::singleShot(m_limit, this, [this, pytanie] {
        if (m_pytanie != pytanie || !m_widok)
            return;
        QWebEnginePage *stara = m_widok->page();
        if (stara->renderProcessPid() > 0)
            ::kill(pid_t(stara->renderProcessPid()), SIGKILL);
        odnow();
    });
}

void StraznikStrony::wykonaj()
{
    ++m_pytanie;
    m_pyta = false;
    m_ostatnie = std::exchange(m_dalej, {});
    for (const auto &krok : m_ostatnie)
        krok();
    if (m_widok && m_widok->page()->isLoading())
        m_zegar->start(m_limit);
}

void StraznikStrony::odnow()
{
    ++m_pytanie;  // whatever the old page still answers is stale
    m_zegar->stop();
    if (!m_widok)
        return;
    // A renderer stuck before the page was in goes with the page.
    const QPointer<QWebEnginePage> stara(m_widok->page());
    QWebEnginePage *nowa = m_fabryka(m_widok);
    m_widok->setPage(nowa);
    if (stara && stara->parent() == m_widok)
        delete stara;  // the view keeps a page it was given
    sledz(nowa);
    emit stronaOdnowiona(nowa);
    // What was asked goes to the fresh page, once.
    m_pyta = false;
    const QList<std::function<void()>> dalej = std::exchange(m_ostatnie, {}) + std::exchange(m_dalej, {});
    for (const auto &krok : dalej)
        krok();
}

}  // namespace tools

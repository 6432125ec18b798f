// A browser whose page does not answer (a script in an endless loop keeps its renderer busy):
// before Stop or a new page a page that is in is asked for an answer, and a load that stands
// still is watched; when no answer comes in time the renderer process is ended and the view
// gets a fresh page, which then takes what was asked. So the next page shows and the
// renderer's processor time ends.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWebEngineView>
#include <functional>

class QTimer;
class QWebEnginePage;

namespace tools {

class StraznikStrony : public QObject {
    Q_OBJECT
public:
    static constexpr int kLimitMs = 2000;
    // Makes the fresh page for the view (its parent is the view).
    using Fabryka = std::function<QWebEnginePage *(QWebEngineView *)>;

    StraznikStrony(QWebEngineView *widok, Fabryka fabryka, QObject *parent = nullptr);
    void ustawLimit(int ms) { m_limit = ms; }

    // Runs `dalej` once the page has answered, or once it has been replaced by a fresh one.
    void gdyOdpowie(const std::function<void()> &dalej);

signals:
    void stronaOdnowiona(QWebEnginePage *strona);

private:
    void sledz(QWebEnginePage *strona);
    void wykonaj();
    void odnow();
    QPointer<QWebEngineView> m_widok;
    Fabryka m_fabryka;
    QTimer *m_zegar;  // a load that stands still this long is stuck
    int m_limit = kLimitMs;
    quint64 m_pytanie = 0;  // the question in flight; a later number makes its answer stale
    bool m_pyta = false;
    QList<std::function<void()>> m_dalej;  // waiting for the answer
    QList<std::function<void()>> m_ostatnie;  // done last, done again on a fresh page
};

}  // namespace tools

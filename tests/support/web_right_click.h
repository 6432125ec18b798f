// A real right click on a web view's page: the button goes down where the page has the element,
// the program's menu opens, the button comes up.
#pragma once

#include "support/web_page_text.h"

#include <QMenu>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QtTest>
#include <memory>

namespace vtest {

// What the page's script gives back (run in `world`); invalid when it does not answer in time.
inline QVariant runScript(QWebEngineView *view, const QString &code, quint32 world = QWebEngineScript::MainWorld)
{
    auto answer = std::make_shared<std::pair<bool, QVariant>>();
    view->page()->runJavaScript(code, world, [answer](const QVariant &v) { *answer = {true, v}; });
    return QTest::qWaitFor([&] { return answer->first; }, kWebLoadWait) ? answer->second : QVariant();
}

// The middle of the first element matching the selector, in the view's coordinates.
inline QPoint middleOf(QWebEngineView *view, const QString &selector, quint32 world = QWebEngineScript::MainWorld)
{
    const QVariantList r = runScript(
                               view,
                               QStringLiteral("(function(){var b=document.querySelector('%1').getBoundingClientRect();"
                                              "return [b.left + b.width / 2, b.top + b.height / 2];})()")
                                   .arg(selector),
                               world)
                               .toList();
    return r.size() == 2 ? QPoint(int(r[0].toDouble()), int(r[1].toDouble())) : QPoint(-1, -1);
}

inline bool rightClick(QWebEngineView *view, const QPoint &at, QMenu *menu)
{
    QWidget *page = view->focusProxy() ? view->focusProxy() : view;
    const QPoint there = page->mapFrom(view, at);
    QTest::mousePress(page, Qt::RightButton, {}, there);
    const bool open = QTest::qWaitFor([menu] { return menu->isVisible(); }, kWebLoadWait);
    QTest::mouseRelease(page, Qt::RightButton, {}, there);
    return open && menu->isVisible();
}

}  // namespace vtest

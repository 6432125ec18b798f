// Reading back what a test left behind: a file's bytes, and the text a WebEngine view shows.
#pragma once

#include <QFile>
#include <QString>
#include <QWebEngineView>
#include <QtTest>

namespace vtest {

constexpr int kWebLoadWait = 60000;

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page's text, trimmed; empty when the page does not answer in time.
inline QString plainText(QWebEngineView *view)
{
    QString text;
    bool done = false;
    view->page()->toPlainText([&](const QString &t) {
        text = t;
        done = true;
    });
    return QTest::qWaitFor([&] { return done; }, kWebLoadWait) ? text.trimmed() : QString();
}

}  // namespace vtest

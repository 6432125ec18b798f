// Typing into a widget as a user does: key by key (letters outside Latin-1 included, "\r" as
// Return), or as an input method's commit with no key event.
#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QString>
#include <QtTest>

namespace vtest {

inline void typeKeys(QWidget *widget, const QString &text)
{
    for (const QChar ch : text) {
        const auto key = ch == u'\r' ? Qt::Key_Return : Qt::Key(ch.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(ch), Qt::NoModifier);
    }
}

inline void commitText(QWidget *widget, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

}  // namespace vtest

// Puts text into the main window's current document (one is opened when there is none).
#pragma once

#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"

#include <QByteArray>
#include <QtTest>

namespace vtest {

// The document holds text, with the given part selected (from its first occurrence), or the
// caret at the end.
inline TSynEdit *editorWith(TMGlowny &window, const QByteArray &text, const QByteArray &selected = {})
{
    if (!window.AktualnyDokument())
        window.OpcNowyExecute(window.OpcNowy);
    TSynEdit *editor = window.AktualnyEdytor();
    editor->setText(text);
    const int at = selected.isEmpty() ? int(text.size()) : int(text.indexOf(selected));
    editor->setCaretXY({1, at + 1});
    if (!selected.isEmpty())
        editor->setSelection({1, at + 1}, {1, at + 1 + int(selected.size())});
    return editor;
}

// Shows the window, makes it active and gives its current editor the focus.
inline void focusEditor(TMGlowny &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.AktualnyEdytor()->setFocus();
    QTRY_VERIFY(window.AktualnyEdytor()->hasFocus());
}

}  // namespace vtest

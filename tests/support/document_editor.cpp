/*
 * Pairs a shown TSynEdit with a TEdytor that only borrows it.
 */
#include "support/document_editor.h"

#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"

#include <QtTest>

namespace vtest {

DocumentEditor::DocumentEditor() : m_editor(std::make_unique<TSynEdit>()), m_document(std::make_unique<TEdytor>())
{
    m_editor->resize(600, 400);
    m_editor->show();
    if (!QTest::qWaitForWindowExposed(m_editor.get()))
        qWarning("the editor was not exposed");
    m_document->Edytor = m_editor.get();
    m_document->TypPliku = 1;
}

// The document is destroyed before the editor, and by then no longer points to it.
DocumentEditor::~DocumentEditor() { m_document->Edytor = nullptr; }

}  // namespace vtest

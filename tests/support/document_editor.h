// A document record with its own real editor, shown offscreen, for the tests of code that
// acts on a given document.
#pragma once

#include <memory>

struct TEdytor;
class TSynEdit;

namespace vtest {

class DocumentEditor {
public:
    DocumentEditor();  // the editor shown and exposed, the document of type 1
    ~DocumentEditor();
    DocumentEditor(const DocumentEditor &) = delete;
    DocumentEditor &operator=(const DocumentEditor &) = delete;

    TSynEdit &editor() { return *m_editor; }
    TEdytor &document() { return *m_document; }

private:
    std::unique_ptr<TSynEdit> m_editor;
    std::unique_ptr<TEdytor> m_document;
};

}  // namespace vtest

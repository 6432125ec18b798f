/*
 * Tests a document and then its editor, each for null before its read-only flag, and answers the
 * editor or nullptr.
 */
#include "authoring/insertion/insertion_target.h"

#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"

namespace authoring {

TSynEdit *edytorDoWstawiania(const TEdytor *dokument)
{
    if (!dokument || dokument->TylkoDoOdczytu || !dokument->Edytor || dokument->Edytor->readOnly())
        return nullptr;
    return dokument->Edytor;
}

}  // namespace authoring

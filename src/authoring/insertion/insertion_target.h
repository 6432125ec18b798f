// The one gate of every insertion: a document takes generated text only while it exists, has
// its editor and is not read-only.
#pragma once

struct TEdytor;
class TSynEdit;

namespace authoring {

// The document's editor when text may go into it, else nullptr.
TSynEdit *edytorDoWstawiania(const TEdytor *dokument);

}  // namespace authoring

// Qt WebEngine's start routine makes an OpenGL context when the application object is made, long
// before any page is shown. The program hands it a context that is not made yet instead, and
// makes that one just before the first web view.
#pragma once

namespace tools {

// Before the application object: WebEngine finds a shared context and makes none of its own.
void odlozKontekstWebEngine();
// Before a web view: makes the deferred context (once) and lets the views share it.
void przygotujWebEngine();
// True once a web view asked for the deferred context (and so no longer while none was asked).
bool kontekstWebEngineZrobiony();

}  // namespace tools

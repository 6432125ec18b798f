// A Polish letter typed (keyboard input is Windows-1250) as the letter of the document's code
// page; in code page 0 the plain letter.
#pragma once

namespace authoring {

char literaWKodowaniu(char typed, int kodowanie);

}  // namespace authoring

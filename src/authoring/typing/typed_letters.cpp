/*
 * Finds the typed byte in the Windows-1250 row and returns the byte in the same column of the
 * document's row; an unlisted byte or unknown code page leaves it unchanged.
 */
#include "authoring/typing/typed_letters.h"

#include "shell/code_pages/code_pages.h"

namespace authoring {

char literaWKodowaniu(char typed, int kodowanie)
{
    namespace cp = shell::codepages;
    if (!cp::PoprawneKodowanie(kodowanie))
        return typed;
    const cp::Litery &klawiatura = cp::LiteryKodowan[cp::Windows1250];
    for (int kolumna = 0; kolumna < cp::IloscLiter; ++kolumna)
        if (klawiatura[kolumna] == static_cast<unsigned char>(typed))
            return char(cp::LiteryKodowan[kodowanie][kolumna]);
    return typed;
}

}  // namespace authoring

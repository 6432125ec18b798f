/*
 * Looks one word up in both its spellings, brought to ISO 8859-2, and works out suggestions only
 * when neither is known.
 */
#include "tools/spelling/menu_check.h"

#include "platform/text/cp1250.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_page_detection.h"
#include "shell/code_pages/code_pages.h"
#include "tools/spelling/spelling_dictionary.h"
#include "tools/spelling/word_check.h"
#include "tools/spelling/word_forms.h"

namespace tools {

PisowniaMenu sprawdzWMenu(const SlownikPisowni &slownik, const QByteArray &slowo, const QByteArray &male, bool utf8)
{
    namespace cp = shell::codepages;
    // Judged once, from male, so that both spellings are read in the same code page.
    const int zrodlo = utf8 ? int(cp::Windows1250) : cp::RozpoznajKodowanie(male);
    const auto iso = [zrodlo](const QByteArray &b) {
        return formaISO(platform::cp1250::decode(cp::Konwertuj(zrodlo, cp::Windows1250, b)));
    };
    const std::optional<QByteArray> isoMale = iso(male);
    const std::optional<QByteArray> isoSlowa = iso(slowo);
    PisowniaMenu w;
    // An empty optional counts as not known. The original spelling is needed too, since male would
    // miss a word stored with its capital.
    w.znane = (isoMale && slownik.znane(*isoMale)) || (isoSlowa && slownik.znane(*isoSlowa));
    if (!w.znane)
        w.sugestie = sugestieSlowa(slownik, isoMale, ProgMenu);
    return w;
}

}  // namespace tools

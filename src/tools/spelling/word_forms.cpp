/*
 * Converts words between document bytes, text and ISO 8859-2. An 8-bit document passes through
 * Windows-1250 both ways, so its words are limited to that page's characters; UTF-8 skips this
 * step.
 */
#include "tools/spelling/word_forms.h"

#include "platform/text/cp1250.h"
#include "platform/text/iso8859_2.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_pages.h"

namespace tools {

namespace cp = shell::codepages;

QString tekstSlowa(QByteArrayView bajty, KodDokumentu kod)
{
    if (kod.utf8)
        return QString::fromUtf8(bajty);
    return platform::cp1250::decode(cp::Konwertuj(kod.kodowanie, cp::Windows1250, bajty.toByteArray()));
}

QByteArray bajtySlowa(const QString &tekst, KodDokumentu kod)
{
    if (kod.utf8)
        return tekst.toUtf8();
    // Reverses tekstSlowa: first Windows-1250, then the document's own page.
    return cp::Konwertuj(cp::Windows1250, kod.kodowanie, platform::cp1250::encode(tekst));
}

std::optional<QByteArray> formaISO(const QString &tekst) { return platform::iso8859_2::encode(tekst); }

QString tekstISO(QByteArrayView iso) { return platform::iso8859_2::decode(iso); }

}  // namespace tools

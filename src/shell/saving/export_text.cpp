/*
 * Decodes a run's bytes: the UTF-8 flag overrides kodowanie, and a code page that is invalid,
 * BezPolskich or already Windows-1250 is read through the Windows-1250 table without conversion.
 */
#include "shell/saving/export_text.h"

#include "platform/text/cp1250.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_pages.h"

namespace shell {

QString tekstOdcinka(const QByteArray &bajty, int kodowanie, bool utf8)
{
    if (utf8)
        return QString::fromUtf8(bajty);
    if (codepages::PoprawneKodowanie(kodowanie) && kodowanie != codepages::Windows1250
        && kodowanie != codepages::BezPolskich)
        return platform::cp1250::decode(codepages::Konwertuj(kodowanie, codepages::Windows1250, bajty));
    return platform::cp1250::decode(bajty);
}

}  // namespace shell

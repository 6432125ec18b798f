/*
 * Tries the bytes as UTF-8 and, on an error, decodes the whole text as Windows-1250 instead.
 */
#include "tools/projects/project_text.h"

#include "platform/text/cp1250.h"

#include <QStringDecoder>

namespace tools {

QString tekstProjektu(const QByteArray &bajty)
{
    // Stateless makes a sequence cut off at the end count as an error too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString tekst = utf8(bajty);
    return utf8.hasError() ? platform::cp1250::decode(bajty) : tekst;
}

}  // namespace tools

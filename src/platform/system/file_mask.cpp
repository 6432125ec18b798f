#include "platform/system/file_mask.h"

namespace platform {

QRegularExpression maskPattern(const QString &mask)
{
    const QString pattern = mask.isEmpty() || mask == u"*.*" ? QStringLiteral("*") : mask;
    QString expression = QRegularExpression::wildcardToRegularExpression(
        pattern, QRegularExpression::UnanchoredWildcardConversion);
    static const QRegularExpression shortExtension(QStringLiteral("\\.[A-Za-z0-9]{3}$"));
    if (shortExtension.match(pattern).hasMatch())
        expression += QStringLiteral("[^.]*");
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption);
}

bool maskMatches(const QString &mask, const QString &name) { return maskPattern(mask).match(name).hasMatch(); }

}  // namespace platform

// Filling the "%s" and "%d" of a message text. The text may come from a language file, so it
// is never used as a format string: each placeholder in turn takes the next value as it
// stands, and every other "%" stays as written.
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

QString PodstawKomunikat(const QString &text, const QStringList &values);

}  // namespace shell

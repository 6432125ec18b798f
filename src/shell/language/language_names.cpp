/*
 * Plain string edits that open no file.
 */
#include "shell/language/language_names.h"

namespace shell {

QString podpisJezyka(const QString &fileName)
{
    // The clamp is needed because left() with a negative length returns the whole string; "abc"
    // gives an empty caption.
    const QString name = fileName.left(qMax<qsizetype>(0, fileName.size() - 4));
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString nazwaJezyka(const QString &caption) { return caption.toLower().remove(QLatin1Char('&')); }

}  // namespace shell

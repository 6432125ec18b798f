// A widget given its object name on the way, for building windows in one expression.
#pragma once

#include <QLatin1String>
#include <QString>

namespace shell {

template <class W>
W *nazwany(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

template <class W>
W *nazwany(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

}  // namespace shell

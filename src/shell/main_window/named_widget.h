// A widget given its object name on the way, for building windows in one expression.
#pragma once

#include <QLatin1String>

namespace shell {

template <class W>
W *nazwany(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

}  // namespace shell

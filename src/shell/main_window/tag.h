// The integer Tag that menu items, buttons and timers carry (a dynamic property "Tag").
#pragma once

#include <QObject>
#include <QVariant>

namespace shell {

inline int tag(const QObject *object) { return object ? object->property("Tag").toInt() : 0; }

inline void setTag(QObject *object, int value) { object->setProperty("Tag", value); }

}  // namespace shell

// Objects the host hands out: properties and invokable methods reached through QMetaObject,
// names matched without regard to case. Text crosses as Windows-1250.
#pragma once

#include "platform/pascal/value.h"

#include <QVariant>
#include <vector>

class QObject;

namespace platform::pascal {

QVariant toVariant(const Value &v);
Value fromVariant(const QVariant &v);

Value readProperty(QObject *object, const QByteArray &name, SourcePosition where);
void writeProperty(QObject *object, const QByteArray &name, const Value &v, SourcePosition where);
Value invokeMethod(QObject *object, const QByteArray &name, const std::vector<Value> &args, SourcePosition where);

}  // namespace platform::pascal

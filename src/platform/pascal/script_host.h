// What a script run asks of the program around it: values for unknown identifiers, the source
// of units, the form files of units that declare forms, and whether to stop.
#pragma once

#include "platform/pascal/value.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace platform::pascal {

class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // An identifier the script does not declare, with its arguments in order. True when
    // answered; `result` stays Null for a name without a result.
    virtual bool getValue(const QByteArray &name, const std::vector<Value> &args, Value &result) { return false; }
    // The source of a unit named in a "uses" clause; true when found.
    virtual bool unitSource(const QByteArray &unit, QByteArray &source) { return false; }
    // The ".dfm" file of a unit that declares a form; true when found.
    virtual bool dfmFileName(const QByteArray &unit, QString &fileName) { return false; }
    // Called every few thousand statements, at most every 100 ms: repaint and look for a stop
    // request. True ends the run at once.
    virtual bool poll() { return false; }
};

}  // namespace platform::pascal

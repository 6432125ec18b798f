// A scripted host for interpreter tests: answers from tables, records every request.
#pragma once

#include "platform/pascal/interpreter.h"
#include "platform/services/dialogs.h"

#include <QMap>
#include <functional>
#include <memory>

namespace vtest {

class PascalTestHost : public platform::pascal::ScriptHost {
public:
    QMap<QByteArray, platform::pascal::Value> values;  // lower-case name -> answer
    QMap<QByteArray, QByteArray> units;  // lower-case unit name -> source
    QMap<QByteArray, QString> forms;  // lower-case unit name -> .dfm path
    QStringList requests;  // "Name(arg, arg)" as asked
    QStringList unitRequests;
    QStringList formRequests;
    int polls = 0;
    int stopAtPoll = 0;  // 0: never
    std::function<void()> onPoll;

    bool getValue(const QByteArray &name, const std::vector<platform::pascal::Value> &args,
                  platform::pascal::Value &result) override;
    bool unitSource(const QByteArray &unit, QByteArray &source) override;
    bool dfmFileName(const QByteArray &unit, QString &fileName) override;
    bool poll() override;
};

// A value as the tests write it: 12, 'text', True, Null.
QString describe(const platform::pascal::Value &v);

// Runs a script with the scripted dialogs; answers the messages shown, joined with "|", or
// "error: " and the error's text.
struct PascalRun {
    QString output;
    std::shared_ptr<platform::ScriptedDialogs> dialogs;
};
PascalRun runPascal(const QByteArray &source, PascalTestHost *host = nullptr,
                    const platform::pascal::RunLimits &limits = {});

// UTF-8 text of a test as script bytes (Windows-1250).
QByteArray script(const char *utf8);

}  // namespace vtest

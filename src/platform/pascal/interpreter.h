// The Pascal-script interpreter the program runs plug-ins, the script window's text and
// documents through: its source is set from text and then run.
#pragma once

#include "platform/pascal/run_limits.h"
#include "platform/pascal/script_error.h"
#include "platform/pascal/script_host.h"

#include <QByteArray>
#include <optional>

namespace platform::pascal {

class Interpreter {
public:
    // The host answers unknown identifiers, units, form files and the stop poll; nullptr: none.
    void setHost(ScriptHost *host) { m_host = host; }
    void setLimits(const RunLimits &limits) { m_limits = limits; }
    // Bytes in the document's code page.
    void setSource(const QByteArray &source) { m_source = source; }
    const QByteArray &source() const { return m_source; }

    // Parses and runs the source. An error is reported once to the error log
    // (platform::reportError) and the run answers false.
    bool run();
    // The same without reporting: the error, or nothing when the run ended well.
    std::optional<ScriptError> execute();
    const std::optional<ScriptError> &lastError() const { return m_lastError; }
    // Statements the last run executed.
    std::int64_t statements() const { return m_statements; }

private:
    void executeHere(const RunLimits &limits);

    ScriptHost *m_host = nullptr;
    RunLimits m_limits;
    QByteArray m_source;
    std::optional<ScriptError> m_lastError;
    std::int64_t m_statements = 0;
};

}  // namespace platform::pascal

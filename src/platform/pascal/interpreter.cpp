/*
 * Takes a script from source text to an outcome: execute clears the last error and the statement
 * count, then executeHere parses the source, runs it in a new engine and keeps a script error or
 * lack of memory in m_lastError. The work moves to a stack of its own when the limits ask for a
 * large enough one.
 */
#include "platform/pascal/interpreter.h"

#include "platform/pascal/engine.h"
#include "platform/pascal/own_stack.h"
#include "platform/pascal/parser.h"
#include "platform/services/errors.h"

#include <algorithm>

namespace platform::pascal {

namespace {

// What a host call made at the deepest script call may still need of the stack (dialogs,
// the event loop they run).
constexpr std::size_t hostMargin = std::size_t(4) * 1024 * 1024;

}  // namespace

std::optional<ScriptError> Interpreter::execute()
{
    m_lastError.reset();
    m_statements = 0;
    // Above twice the margin the script's share is larger than the reserve: of 16 MiB it gets at
    // most 12. At 8 MiB or less, or when runOnOwnStack returns false, the run uses the current
    // stack and the unchanged limits.
    if (m_limits.ownStackBytes > 2 * hostMargin) {
        RunLimits limits = m_limits;
        const std::size_t budget = limits.ownStackBytes - hostMargin;
        limits.stackBytes = limits.stackBytes ? std::min(limits.stackBytes, budget) : budget;
        if (runOnOwnStack(limits.ownStackBytes, [this, &limits] { executeHere(limits); }))
            return m_lastError;
    }
    executeHere(m_limits);
    return m_lastError;
}

void Interpreter::executeHere(const RunLimits &limits)
{
    try {
        const std::unique_ptr<Program> program = parseProgram(m_source, m_host);
        Engine engine(program.get(), m_host, limits);
        try {
            engine.run();
        } catch (...) {
            m_statements = engine.steps();
            throw;
        }
        m_statements = engine.steps();
    } catch (const ScriptError &e) {
        m_lastError = e;
    } catch (const std::bad_alloc &) {
        m_lastError = ScriptError(
            ScriptError::Kind::Limit,
            std::make_shared<ExceptionObject>(ExceptionObject{"EOutOfMemory", scriptText("Brak pamięci"), nullptr}),
            SourcePosition{});
    }
}

bool Interpreter::run()
{
    if (!execute())
        return true;
    platform::reportError(m_lastError->text());
    return false;
}

}  // namespace platform::pascal

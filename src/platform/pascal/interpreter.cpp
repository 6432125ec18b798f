#include "platform/pascal/interpreter.h"

#include "platform/pascal/engine.h"
#include "platform/pascal/parser.h"
#include "platform/services/errors.h"

namespace platform::pascal {

std::optional<ScriptError> Interpreter::execute()
{
    m_lastError.reset();
    m_statements = 0;
    try {
        const std::unique_ptr<Program> program = parseProgram(m_source, m_host);
        Engine engine(program.get(), m_host, m_limits);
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
    return m_lastError;
}

bool Interpreter::run()
{
    if (!execute())
        return true;
    platform::reportError(m_lastError->text());
    return false;
}

}  // namespace platform::pascal

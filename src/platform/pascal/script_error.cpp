/*
 * Builds and throws the errors of a script. Each throw function fixes the error's kind and goes
 * through raise, which puts the class name and message in a shared ExceptionObject; only the
 * Runtime kind can be caught by a script. Messages are script bytes, as scriptText makes them, and
 * text() turns them back for display.
 */
#include "platform/pascal/script_error.h"

#include "platform/pascal/text_form.h"
#include "platform/text/cp1250.h"

namespace platform::pascal {

ScriptError::ScriptError(Kind kind, std::shared_ptr<ExceptionObject> exception, SourcePosition where)
        : m_kind(kind), m_exception(std::move(exception)), m_where(where)
{
}

QString ScriptError::text() const
{
    return QStringLiteral("%1 (linia %2, kolumna %3)")
        .arg(textFromScript(m_exception->message))
        .arg(m_where.line)
        .arg(m_where.column);
}

QByteArray scriptText(const char *utf8) { return cp1250::encode(QString::fromUtf8(utf8)); }

namespace {

[[noreturn]] void raise(ScriptError::Kind kind, const QByteArray &className, const QByteArray &message,
                        SourcePosition where)
{
    // `cls` stays null here: only the class name is known.
    throw ScriptError(kind, std::make_shared<ExceptionObject>(ExceptionObject{className, message}), where);
}

}  // namespace

void throwSyntax(const QByteArray &message, SourcePosition where)
{
    raise(ScriptError::Kind::Syntax, QByteArrayLiteral("Exception"), message, where);
}

void throwRuntime(const QByteArray &message, SourcePosition where, const QByteArray &className)
{
    raise(ScriptError::Kind::Runtime, className, message, where);
}

void throwLimit(const QByteArray &message, SourcePosition where)
{
    raise(ScriptError::Kind::Limit, QByteArrayLiteral("Exception"), message, where);
}

}  // namespace platform::pascal

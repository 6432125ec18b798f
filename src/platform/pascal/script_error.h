// The errors a script run ends with or a script catches. Each names the place it arose.
#pragma once

#include "platform/pascal/source_position.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace platform::pascal {

struct Type;

// What `raise` throws and `on E: ... do` binds: a class name and a message.
struct ExceptionObject {
    QByteArray className;  // as written, "Exception", "EConvertError" ...
    QByteArray message;  // script text (text_form.h)
    const Type *cls = nullptr;  // the class, when known
};

class ScriptError {
public:
    enum class Kind {
        Syntax,  // the source does not parse; nothing ran
        Runtime,  // a script exception: try/except catches it
        Stopped,  // the host asked the run to stop
        Limit,  // the statement budget or the memory limit ran out
    };

    ScriptError(Kind kind, std::shared_ptr<ExceptionObject> exception, SourcePosition where);

    Kind kind() const { return m_kind; }
    bool catchable() const { return m_kind == Kind::Runtime; }
    SourcePosition position() const { return m_where; }
    const std::shared_ptr<ExceptionObject> &exception() const { return m_exception; }
    QByteArray message() const { return m_exception->message; }
    // The message with its place: "Nieznany identyfikator: Foo (linia 3, kolumna 7)".
    QString text() const;

private:
    Kind m_kind;
    std::shared_ptr<ExceptionObject> m_exception;
    SourcePosition m_where;
};

// A message written in UTF-8 in the program's source, as script bytes (Windows-1250).
QByteArray scriptText(const char *utf8);

[[noreturn]] void throwSyntax(const QByteArray &message, SourcePosition where);
[[noreturn]] void throwRuntime(const QByteArray &message, SourcePosition where,
                               const QByteArray &className = QByteArrayLiteral("Exception"));
[[noreturn]] void throwLimit(const QByteArray &message, SourcePosition where);

}  // namespace platform::pascal

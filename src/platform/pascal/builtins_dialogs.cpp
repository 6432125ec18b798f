// ShowMessage and InputBox through the program's dialog service, in the scripts' text form.
#include "platform/pascal/builtin_arguments.h"
#include "platform/pascal/builtins.h"
#include "platform/pascal/text_form.h"
#include "platform/services/dialogs.h"

namespace platform::pascal {

namespace {

// Integers are accepted besides text and are written in decimal; Empty and Null go through text().
// Other kinds raise a mismatch error before a dialog opens.
Value showMessage(Engine &engine, const Expr &call)
{
    const Value v = engine.arg(call, 0);
    QByteArray text;
    if (v.isText() || v.isEmpty() || v.isNull())
        text = v.text();
    else if (v.kind() == VKind::Int)
        text = QByteArray::number(static_cast<qlonglong>(v.integer()));
    else
        argumentMismatch(call, 0, v, "String");
    platform::showInfo(nullptr, textFromScript(text));
    return Value();
}

// All three arguments are read first, so a wrong kind fails before the user is asked.
Value inputBox(Engine &engine, const Expr &call)
{
    const QString caption = textFromScript(textArg(engine, call, 0));
    const QString prompt = textFromScript(textArg(engine, call, 1));
    const QString fallback = textFromScript(textArg(engine, call, 2));
    bool ok = false;
    const QString answer = platform::dialogs().input(nullptr, caption, prompt, fallback, &ok);
    // Cancelling returns the default, so a script can't tell it from accepting the default
    // unchanged.
    return Value::fromString(scriptFromText(ok ? answer : fallback));
}

}  // namespace

// Not pure: folding would call the dialog service at folding time instead of when the statement
// runs.
const Builtin dialogBuiltins[] = {
    {"showmessage", 1, 1, showMessage, false},
    {"inputbox", 3, 3, inputBox, false},
    {nullptr, 0, 0, nullptr},
};

}  // namespace platform::pascal

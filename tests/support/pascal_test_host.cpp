/*
 * Stands in for the program around the Pascal interpreter and runs scripts against it. The three
 * lookups note the name as the script wrote it, then search their table by its lower-case form.
 * runPascal joins the host, the limits and the scripted dialogs to a fresh interpreter and turns
 * what was shown into one string.
 */
#include "support/pascal_test_host.h"

#include "platform/text/cp1250.h"

using namespace platform::pascal;

namespace vtest {

QString describe(const Value &v)
{
    switch (v.kind()) {
    case VKind::Int:
        return QString::number(v.integer());
    case VKind::Real:
        return QString::number(v.real());
    case VKind::Bool:
        return v.boolean() ? QStringLiteral("True") : QStringLiteral("False");
    case VKind::Char:
    case VKind::Str:
        // A Char and a Str read the same, and quotes inside the text are not doubled.
        return "'" + platform::cp1250::decode(v.text()) + "'";
    case VKind::Null:
        return QStringLiteral("Null");
    default:
        return QString::fromLatin1(v.kindName());
    }
}

bool PascalTestHost::getValue(const QByteArray &name, const std::vector<Value> &args, Value &result)
{
    QStringList shown;
    for (const Value &a : args)
        shown << describe(a);
    // Noted before the lookup, so a name without an answer is listed too.
    requests << QString::fromLatin1(name) + "(" + shown.join(", ") + ")";
    // Keys must be lower-case: one stored as "Name" is never found. On a miss, result is left as
    // it was.
    const auto it = values.constFind(name.toLower());
    if (it == values.constEnd())
        return false;
    result = it.value();
    return true;
}

bool PascalTestHost::unitSource(const QByteArray &unit, QByteArray &source)
{
    unitRequests << QString::fromLatin1(unit);
    const auto it = units.constFind(unit.toLower());
    if (it == units.constEnd())
        return false;
    source = it.value();
    return true;
}

bool PascalTestHost::dfmFileName(const QByteArray &unit, QString &fileName)
{
    formRequests << QString::fromLatin1(unit);
    const auto it = forms.constFind(unit.toLower());
    if (it == forms.constEnd())
        return false;
    fileName = it.value();
    return true;
}

bool PascalTestHost::poll()
{
    ++polls;
    if (onPoll)
        onPoll();
    // With stopAtPoll 3, polls 1 and 2 answer false, the third and later ones true. onPoll has
    // already run, so it can still change stopAtPoll for this poll.
    return stopAtPoll > 0 && polls >= stopAtPoll;
}

PascalRun runPascal(const QByteArray &source, PascalTestHost *host, const RunLimits &limits)
{
    PascalRun run;
    run.dialogs = std::make_shared<platform::ScriptedDialogs>();
    // The dialogs are shared by the whole process, so the earlier ones are kept and put back after
    // the run.
    auto previous = platform::setDialogs(run.dialogs);
    Interpreter interpreter;
    interpreter.setHost(host);
    interpreter.setLimits(limits);
    interpreter.setSource(source);
    const auto error = interpreter.execute();
    platform::setDialogs(previous);
    QStringList shown;
    for (const platform::DialogCall &call : run.dialogs->calls)
        if (call.kind == QLatin1String("message"))
            shown << call.text;
    run.output = shown.join('|');
    // Messages shown before the error stay in front of it: "1", "2" and a failure give "1|2|error:
    // ...".
    if (error)
        run.output += (run.output.isEmpty() ? QString() : QStringLiteral("|")) + "error: " + error->text();
    return run;
}

QByteArray script(const char *utf8) { return platform::cp1250::encode(QString::fromUtf8(utf8)); }

}  // namespace vtest

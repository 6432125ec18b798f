/*
 * Stands in for the user in dialogs: calls are recorded, and answers come from queues filled
 * beforehand. The dialogs that return something take the front entry of their queue, so answers
 * are used once and in order. An empty queue gives a fallback, which is a cancel or an empty
 * result for most dialogs and the caller's own default for text and fonts. count() then tells how
 * often a kind of dialog was asked for.
 */
#include "platform/services/dialogs.h"

#include <QPrinter>
#include <QWidget>

namespace platform {

namespace {

template <typename T>
T takeFirstOr(QList<T> &queue, T fallback)
{
    return queue.isEmpty() ? fallback : queue.takeFirst();
}

}  // namespace

Answer ScriptedDialogs::ask(QWidget *, const QString &caption, const QString &text, Buttons, MessageKind)
{
    calls.append({QStringLiteral("question"), caption, text});
    return takeFirstOr(answers, Answer::Cancel);
}

void ScriptedDialogs::show(QWidget *parent, const QString &caption, const QString &text, MessageKind)
{
    // The last field notes whether the parent's window was visible when the message came; it is
    // false without a parent.
    calls.append({QStringLiteral("message"), caption, text, parent && parent->window()->isVisible()});
}

QString ScriptedDialogs::input(QWidget *, const QString &caption, const QString &prompt, const QString &defaultText,
                               bool *ok)
{
    calls.append({QStringLiteral("input"), caption, prompt});
    // Must be set before the answer is taken: with one input queued, the queue is empty afterwards
    // and `ok` would wrongly come out false. font() keeps the same order.
    if (ok)
        *ok = !inputs.isEmpty();
    return takeFirstOr(inputs, defaultText);
}

QStringList ScriptedDialogs::openFiles(QWidget *, FileDialogRequest &request)
{
    calls.append({QStringLiteral("open"), request.caption, request.fileName});
    // The whole request is copied as it came in, so its other settings can be examined later; the
    // request itself is left unchanged.
    openRequests.append(request);
    return takeFirstOr(openResults, QStringList());
}

QString ScriptedDialogs::saveFile(QWidget *, FileDialogRequest &request)
{
    calls.append({QStringLiteral("save"), request.caption, request.fileName});
    saveRequests.append(request);
    return takeFirstOr(saveResults, QString());
}

QString ScriptedDialogs::folder(QWidget *, const QString &caption, const QString &start)
{
    calls.append({QStringLiteral("folder"), caption, start});
    return takeFirstOr(folderResults, QString());
}

QColor ScriptedDialogs::color(QWidget *, const QString &caption, const QColor &initial)
{
    calls.append({QStringLiteral("color"), caption, initial.name()});
    return takeFirstOr(colorResults, QColor());
}

int ScriptedDialogs::count(const QString &kind) const
{
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const DialogCall &c) { return c.kind == kind; }));
}

bool ScriptedDialogs::print(QWidget *, QPrinter &printer)
{
    calls.append({QStringLiteral("print"), QString(), printer.docName()});
    if (printResults.isEmpty())
        return false;
    const PrintChoice choice = printResults.takeFirst();
    if (!choice.ok)
        return false;
    // A selection wins over a page range, and a range needs fromPage above 0: 2 and 4 print pages
    // 2 to 4, while fromPage 0 prints everything. The last case also clears any range already set
    // on the printer.
    if (choice.selection) {
        printer.setPrintRange(QPrinter::Selection);
    } else if (choice.fromPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(choice.fromPage, choice.toPage);
    } else {
        printer.setPrintRange(QPrinter::AllPages);
        printer.setFromTo(0, 0);
    }
    printer.setCopyCount(choice.copies);
    // An output file turns the job into a PDF written there; without one the printer's format and
    // target stay as the caller set them.
    if (!choice.outputFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(choice.outputFile);
    }
    return true;
}

QFont ScriptedDialogs::font(QWidget *, const QString &caption, const QFont &initial, bool *ok)
{
    calls.append({QStringLiteral("font"), caption, initial.family()});
    if (ok)
        *ok = !fontResults.isEmpty();
    return takeFirstOr(fontResults, initial);
}

}  // namespace platform

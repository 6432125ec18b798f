/*
 * Finds out how to start a program and runs it through the launcher, with its output cut into
 * lines. polecenie turns the name into a start command or throws, so an unusable program is
 * refused before anything is launched. During the run the launcher's output goes to a
 * LineCollector, which fills the list and calls the callback line by line.
 */
#include "platform/console/console_app.h"

#include "platform/console/executable_kind.h"
#include "platform/services/errors.h"
#include "platform/services/launcher.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

// The program to start and the arguments before the parameters.
QStringList polecenie(const QString &program)
{
    // Scripts are recognised by suffix alone, in either case, and need not be executable, since
    // /bin/sh reads them.
    const QString rozszerzenie = QFileInfo(program).suffix().toLower();
    if (rozszerzenie == u"bat" || rozszerzenie == u"cmd" || rozszerzenie == u"sh") {
        if (!QFileInfo(program).isFile())
            throw Error(QStringLiteral("Could not find file %1").arg(program));
        return {QStringLiteral("/bin/sh"), program};
    }
    QString sciezka;
    if (program.contains(u'/')) {
        // Made absolute, so that the path still holds when the program runs in another working
        // folder.
        if (QFileInfo(program).isFile())
            sciezka = QFileInfo(program).absoluteFilePath();
    } else {
        sciezka = QStandardPaths::findExecutable(program);
        // Only a name without a suffix gets a second try: "tool" is also looked for as "tool.exe",
        // "tool.com" is not.
        if (sciezka.isEmpty() && rozszerzenie.isEmpty())
            sciezka = QStandardPaths::findExecutable(program + QStringLiteral(".exe"));
    }
    if (sciezka.isEmpty()) {
        // A missing "notes.txt" is blamed on its extension; a missing "tool.exe" or "tool" is
        // reported as not found.
        if (!rozszerzenie.isEmpty() && rozszerzenie != u"exe" && rozszerzenie != u"com")
            throw Error(QStringLiteral("%1 has invalid file extension").arg(program));
        throw Error(QStringLiteral("Could not find file %1").arg(program));
    }
    QFile plik(sciezka);
    if (plik.open(QIODevice::ReadOnly) && plik.read(2) == "MZ") {
        // Called only for the errors it may throw. When it returns, the file is a recognised DOS
        // or Windows program, and the general message follows.
        DetectExecutableKind(sciezka);  // its own messages first
        throw Error(QStringLiteral("Executable image is not a supported type"));
    }
    if (!QFileInfo(sciezka).isExecutable()) {
        if (!rozszerzenie.isEmpty())
            throw Error(QStringLiteral("%1 has invalid file extension").arg(program));
        throw Error(QStringLiteral("Executable image is not a supported type"));
    }
    return {sciezka};
}

}  // namespace

int RunConsoleProgram(const QString &program, const QStringList &parameters, QStringList *lines,
                      const std::function<void(qint64 process, const QString &line)> &callback, const ConsoleRun &run)
{
    QStringList argumenty = polecenie(program);
    const QString start = argumenty.takeFirst();
    argumenty += parameters;

    qint64 proces = 0;
    // An empty callback must be passed on as an empty Odbiorca: wrapped in the lambda it would
    // look set, and calling it would throw. The lambda holds proces by reference, so each line
    // carries the id known by then.
    LineCollector zbieracz(lines, callback ? LineCollector::Odbiorca(
                                      [&proces, &callback](const QString &linia) { callback(proces, linia); })
                                           : LineCollector::Odbiorca());
    RunOptions opcje;
    opcje.timeoutMs = run.timeoutMs;
    opcje.environment = run.environment;
    opcje.keepResponsive = run.keepResponsive;
    opcje.shouldStop = run.shouldStop;
    opcje.finalWaitMs = FinalWaitMs;
    opcje.keepLimit = run.outputLimit;
    opcje.endGroupAtEnd = run.endGroupAtEnd;
    // Stores the id for the line callback before telling the caller's own handler.
    opcje.onStarted = [&proces, &run](qint64 id) {
        proces = id;
        if (run.onStarted)
            run.onStarted(id);
    };
    opcje.onOutput = [&zbieracz](const QByteArray &kawalek) { zbieracz.feed(kawalek); };
    const RunResult wynik = launcher().run(start, argumenty, run.workingFolder, opcje);
    if (!wynik.started)
        throw Error(QStringLiteral("Could not find file %1").arg(program));
    // Hands over text that came after the last line end, such as a prompt without LF.
    zbieracz.FlushOutputLine();
    if (run.outputCut)
        *run.outputCut = wynik.cut;
    // An exit code counts only when the program ended by itself within the run's limits.
    return wynik.finished ? wynik.exitCode : STILL_ACTIVE;
}

}  // namespace platform

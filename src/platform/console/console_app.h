// Runs a console program or script hidden, its output and errors collected into lines.
#pragma once

#include "platform/console/line_collector.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// The exit code of a program that had not ended when the run stopped.
constexpr int STILL_ACTIVE = 259;
// How long a program may go on after its output (and that of whatever it started) has closed.
constexpr int FinalWaitMs = 5000;

struct ConsoleRun {
    QString workingFolder;
    QStringList environment;  // "NAME=value"
    qint64 timeoutMs = -1;
    bool keepResponsive = false;
    std::function<bool()> shouldStop;
    std::function<void(qint64)> onStarted;  // the process group
    qint64 outputLimit = -1;  // the most output bytes made into lines; -1: all
    bool *outputCut = nullptr;  // set when output past outputLimit was dropped
    bool endGroupAtEnd = false;  // as RunOptions::endGroupAtEnd
};

// The output is read until every process holding it has closed it; a program still running
// FinalWaitMs later is ended with its group and gives STILL_ACTIVE, as a time limit or a stop
// does. ".bat", ".cmd" and ".sh" run through /bin/sh; other names must be executable files or be
// found along PATH. Throws platform::Error: "%s has invalid file extension", "Could not find
// file %s", "Executable image is not a supported type" (a Windows program).
int RunConsoleProgram(const QString &program, const QStringList &parameters, QStringList *lines,
                      const std::function<void(qint64 process, const QString &line)> &callback,
                      const ConsoleRun &run = {});

}  // namespace platform

// The program entry: the start switches, the single-instance lock and the hand-over to a
// running instance, then the main window and its event loop.
#pragma once

#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace shell {

// Name of the lock that exists exactly while an instance runs.
QString instanceMutexName();  // "Vornik3:Taskel:"
// Whether this process holds that lock. Only the instance that holds it keeps the session list
// ("openfiles.dat") current while it runs; another one writes it at its end. True until
// runProgram finds the lock taken.
bool &holdsInstanceLock();

// The first argument, compared without regard to case.
bool isNoneSwitch(const QString &first);  // "/none", "-none"
bool isLocalSwitch(const QString &first);  // "/local", "-local"
bool isMinimiseSwitch(const QString &first);  // "/min", "-min", "-minimize", "/minimize"
// HKEY_LOCAL_MACHINE for "/local" as the first argument, else HKEY_CURRENT_USER.
platform::RegRoot settingsRoot(const QStringList &arguments);

// The files named on the command line, one an argument, in order (none after a first "/local"
// or start-minimised switch); relative names are made absolute against workingFolder, so the
// running instance opens the files this process meant.
QStringList commandLineFiles(const QStringList &arguments, const QString &workingFolder);
// The hand-over text: the one file's name, or for several their file URLs, one a line. And
// the files of a hand-over text (an absolute name is one file, whatever it holds).
QString handOverText(const QStringList &arguments, const QString &workingFolder);
QStringList handOverFiles(const QString &text);

// Second start: reads "Handle" and "Konf_JednoUruchom", writes "HKom" (a failed write does not
// stop it) and, in single-instance mode, delivers message 1337 with the text, trying a busy
// instance again for a few seconds. True when the running instance took it over; false means
// this process starts as an instance of its own.
bool handOverToRunningInstance(platform::RegRoot root, const QStringList &arguments);

// The splash is shown on a first start (no settings key) or with "Konf_Wizytowka" on.
bool splashWanted(platform::RegRoot root);

// Runs body; an exception escaping it is written to the error log with currentCode() and
// gives exit code 1.
int runGuarded(const std::function<int()> &body, const std::function<int()> &currentCode);

// main(): arguments as the process got them.
int runProgram(int argc, char **argv);

}  // namespace shell

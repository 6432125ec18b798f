#include "app/entry/program_entry.h"

#include "app/main_window/tmglowny.h"
#include "platform/services/errors.h"
#include "platform/system/named_mutex.h"
#include "platform/system/write_signals.h"
#include "shell/entry/hand_over.h"
#include "shell/language/message_table.h"
#include "shell/main_window/error_log.h"
#include "shell/settings/settings_key.h"
#include "shell/settings/settings_messages.h"
#include "tools/preview/web_engine_start.h"
#include "tools/splash/twizytowka.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QScopeGuard>
#include <QThread>
#include <QUrl>
#include <cstdio>
#include <memory>

namespace shell {

namespace {
constexpr int kStartCheckpoint = 87890;
constexpr int kHandOverPatienceMs = 5000;
}  // namespace

QString instanceMutexName() { return QStringLiteral("Vornik3:Taskel:"); }

bool &holdsInstanceLock()
{
    static bool held = true;
    return held;
}

bool isNoneSwitch(const QString &first)
{
    const QString arg = first.toLower();
    return arg == QLatin1String("/none") || arg == QLatin1String("-none");
}

bool isLocalSwitch(const QString &first)
{
    const QString arg = first.toLower();
    return arg == QLatin1String("/local") || arg == QLatin1String("-local");
}

bool isMinimiseSwitch(const QString &first)
{
    const QString arg = first.toLower();
    return arg == QLatin1String("/min") || arg == QLatin1String("-min") || arg == QLatin1String("-minimize")
           || arg == QLatin1String("/minimize");
}

platform::RegRoot settingsRoot(const QStringList &arguments)
{
    return isLocalSwitch(arguments.value(0)) ? platform::RegRoot::LocalMachine : platform::RegRoot::CurrentUser;
}

QStringList commandLineFiles(const QStringList &arguments, const QString &workingFolder)
{
    // The shell has split the line already: each argument is one name, blanks and all. After a
    // first-argument switch that keeps the window from opening files, the rest is ignored.
    QStringList files;
    if (isLocalSwitch(arguments.value(0)) || isMinimiseSwitch(arguments.value(0)))
        return files;
    for (const QString &argument : arguments)
        if (!argument.isEmpty())
            files << QDir(workingFolder).absoluteFilePath(argument);
    return files;
}

QString handOverText(const QStringList &arguments, const QString &workingFolder)
{
    const QStringList files = commandLineFiles(arguments, workingFolder);
    if (files.size() == 1)
        return files.first();
    // Several files go as file URLs, one a line: a line break or NUL inside a name stays in it.
    QStringList urls;
    for (const QString &file : files)
        urls << QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded());
    return urls.join(QLatin1Char('\n'));
}

QStringList handOverFiles(const QString &text)
{
    if (!text.startsWith(QLatin1String("file://")))
        return text.isEmpty() ? QStringList() : QStringList{text};
    QStringList files;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QUrl url = QUrl::fromEncoded(line.toLatin1(), QUrl::StrictMode);
        if (url.isValid() && url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

namespace {

// One round over "Handle" and, as it may name an instance that has gone while another still
// runs, the other listening addresses.
HandOverResult handOverOnce(const QString &handle, const QString &text)
{
    HandOverResult result = trySendHandOver(handle, kHandOverMessage, text);
    if (result == HandOverResult::Delivered)
        return result;
    for (const QString &address : handOverAddresses()) {
        if (address == handle)
            continue;
        const HandOverResult other = trySendHandOver(address, kHandOverMessage, text);
        if (other == HandOverResult::Delivered)
            return other;
        if (other == HandOverResult::Busy)
            result = other;
    }
    return result;
}

}  // namespace

bool handOverToRunningInstance(platform::RegRoot root, const QStringList &arguments)
{
    QString handle;
    qint32 single = 0;
    QString text;
    try {
        platform::Registry registry(root);
        if (!registry.openKey(settingsKey(), false))
            return false;
        if (registry.tryReadInteger(QStringLiteral("Konf_JednoUruchom"), single) != platform::RegRead::Ok)
            return false;
        registry.tryReadString(QStringLiteral("Handle"), handle);
        text = handOverText(arguments, QDir::currentPath());
        try {
            registry.writeString(QStringLiteral("HKom"), text);
        } catch (const std::exception &) {
            // The socket carries the text; "HKom" only mirrors it.
        }
    } catch (const std::exception &) {
        return false;
    }
    if (single == 0)
        return false;
    // A busy instance (every place taken, or not answering yet) gets a few more tries.
    QDeadlineTimer deadline(kHandOverPatienceMs);
    for (;;) {
        const HandOverResult result = handOverOnce(handle, text);
        if (result == HandOverResult::Delivered)
            return true;
        if (result == HandOverResult::Absent || deadline.hasExpired())
            return false;
        QThread::msleep(200);
    }
}

bool splashWanted(platform::RegRoot root)
{
    try {
        platform::Registry registry(root);
        if (!registry.keyExists(settingsKey()))
            return true;
        qint32 value = 0;
        return registry.openKeyReadOnly(settingsKey())
               && registry.tryReadInteger(QStringLiteral("Konf_Wizytowka"), value) == platform::RegRead::Ok
               && value != 0;
    } catch (const std::exception &) {
        return false;
    }
}

int runGuarded(const std::function<int()> &body, const std::function<int()> &currentCode)
{
    try {
        return body();
    } catch (...) {
        const QString message = platform::exceptionMessage(std::current_exception());
        std::fprintf(stderr, "Vornik: %s\n", qPrintable(message));
        try {
            appendErrorLog(message, currentCode());
        } catch (...) {
            // The message is on stderr already; a log that cannot be written is left.
        }
        return 1;
    }
}

int runProgram(int argc, char **argv)
{
    if (argc > 1 && isNoneSwitch(QString::fromLocal8Bit(argv[1])))
        return 0;

    // No OpenGL context until the first web view.
    tools::odlozKontekstWebEngine();
    platform::Application app(argc, argv);
    platform::ignoreWriteSignals();
    // The settings are read before any window: their messages are Polish until a language is applied.
    ustawKomunikatyUstawien(TablicaKomunikatow());
    // Taken after Qt has removed its own options ("-session", "-style" ...).
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (isNoneSwitch(arguments.value(0)))
        return 0;
    QApplication::setApplicationName(QStringLiteral("Vornik"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vornik"));
    // The window may hide into the tray; the program ends when the main window closes for good.
    QApplication::setQuitOnLastWindowClosed(false);

    const platform::RegRoot root = settingsRoot(arguments);
    const platform::NamedMutex instance(instanceMutexName());
    if (!instance.acquired() && handOverToRunningInstance(root, arguments))
        return 0;
    holdsInstanceLock() = instance.acquired();
    // The splash belongs to the application; it closes itself, or goes with the program.
    const auto splashGone = qScopeGuard([] { delete tools::wizytowka(); });
    if (splashWanted(root)) {
        auto *w = new tools::TWizytowka;
        tools::ustawWizytowke(w);
        w->show();
        w->repaint();
    }

    std::unique_ptr<TMGlowny> window;
    return runGuarded(
        [&] {
            window = std::make_unique<TMGlowny>(arguments);
            // exit(), not quit(): quit() asks the windows to close once more.
            QObject::connect(
                window.get(), &TMGlowny::programEnds, &app, [&app] { app.exit(0); }, Qt::QueuedConnection);
            // An end asked for during start-up (SIGTERM while a box was open) came before the connection.
            if (window->Zakonczony())
                return 0;
            return app.exec();
        },
        [&] { return window ? window->KodOperacji : kStartCheckpoint; });
}

}  // namespace shell

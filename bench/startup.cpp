// Start-up to idle: the real vornik started under a private Xvfb display from an empty home,
// five rounds each, median seconds and resident megabytes; beside it Geany when it is installed,
// and the floor, a bare QMainWindow with one QsciScintilla that this program shows itself.
// Idle: the process used at most 10 ms of CPU over the last second (that second is not counted).
//
//   bench_startup [vornik]   the table (vornik: the program beside this one unless named)
//   bench_startup --bare     the floor window alone
#include <QApplication>
#include <QMainWindow>
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Launches programs one after another on one private X display and polls /proc to find when each
// goes quiet and how much memory it then holds. runTable starts the display server, has measure
// repeat oneRound for each program, and stops the server before printing. A round gives the child
// a new home through spawn, samples its CPU ticks until they stop rising, then kills it. The floor
// window comes from this same executable, started again with --bare.
constexpr int kRounds = 5;
constexpr int kQuietTicks = 1;  // clock ticks of 10 ms
// Tied to oneRound, which looks back ten polls of 100 ms; change the poll interval or the
// look-back and this must change too.
constexpr double kQuietSeconds = 1.0;
// A program still busy after this long ends its round with ok false.
constexpr double kPatienceSeconds = 90.0;

int runBare(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    // The window owns the editor and deletes it.
    window.setCentralWidget(new QsciScintilla(&window));
    window.resize(800, 600);
    window.show();
    return app.exec();
}

// Returns the first executable match in PATH order, or an empty string when there is none or PATH
// is unset; empty PATH entries are skipped.
std::string onPath(const std::string &name)
{
    const char *path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const fs::path candidate = fs::path(folder) / name;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return {};
}

// CPU ticks (user + system) of a process, or -1 once it is gone.
long cpuTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The program name stands in parentheses and may itself hold spaces or parentheses, so the
    // fields are counted from the last one.
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    // The text after the name starts at field 3 of the stat line; fields 14 and 15 are the user
    // and system ticks.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stol(field);
        if (i == 15)
            stime = std::stol(field);
    }
    return utime + stime;
}

long rssKb(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

struct Round {
    bool ok = false;
    double seconds = 0;
    double megabytes = 0;
};

pid_t spawn(const std::vector<std::string> &command, const fs::path &home, const std::string &display)
{
    for (const char *sub : {"cfg", "data", "run"})
        fs::create_directories(home / sub);
    // The XDG rules want the runtime folder open to its owner alone.
    fs::permissions(home / "run", fs::perms::owner_all);
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "cfg").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
    setenv("VORNIK_REGISTRY", (home / "cfg" / "vornik").c_str(), 1);
    setenv("VORNIK_HOME", (home / "data" / "vornik").c_str(), 1);
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    setenv("DISPLAY", display.c_str(), 1);
    // An inherited platform choice such as offscreen would keep a Qt program off the Xvfb display.
    unsetenv("QT_QPA_PLATFORM");
    // The pointers refer to the strings in command, which stay alive until execv replaces the
    // process.
    std::vector<char *> args;
    for (const std::string &arg : command)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);
    // execv does not search PATH, so the first element must already be a path. It returns only on
    // failure.
    execv(args[0], args.data());
    // _exit skips the exit handlers and the stdio buffers copied from the parent, which would
    // otherwise be flushed twice.
    _exit(127);
}

Round oneRound(const std::vector<std::string> &command, const std::string &display)
{
    // mkdtemp writes the final name into this array, so it cannot be a string literal.
    char pattern[] = "/tmp/bench-startup.XXXXXX";
    const fs::path home = mkdtemp(pattern);
    Round round;
    // The clock starts before spawn, so making the folders and forking count too.
    const auto start = Clock::now();
    const pid_t pid = spawn(command, home, display);
    std::vector<long> ticks;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const long now = cpuTicks(pid);
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (now < 0 || elapsed > kPatienceSeconds)
            break;
        ticks.push_back(now);
        const std::size_t n = ticks.size();
        // With 11 samples the newest, index 10, is compared with index 0, ten polls earlier. A
        // rise from 42 to 43 ticks counts as idle, one from 42 to 44 does not.
        if (n > 10 && now - ticks[n - 11] <= kQuietTicks) {
            // The quiet second is taken off: idle noticed at 3.2 s is reported as 2.2 s.
            round = {true, elapsed - kQuietSeconds, rssKb(pid) / 1024.0};
            break;
        }
    }
    // The child is killed and reaped before its home is removed. The error_code overload keeps a
    // failed removal from throwing and losing the round.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::error_code ignored;
    fs::remove_all(home, ignored);
    return round;
}

// Works on its own copy, so the caller's order is kept. Five values give index 2 after sorting; an
// even count gives the upper of the middle two.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Result {
    std::string name;
    bool ok = false;
    double seconds = 0;
    double megabytes = 0;
};

Result measure(const std::string &name, const std::vector<std::string> &command, const std::string &display)
{
    std::vector<double> seconds, megabytes;
    for (int i = 0; i < kRounds; ++i) {
        const Round round = oneRound(command, display);
        // One failed round fails the program: the remaining rounds are skipped and only the name
        // is filled in.
        if (!round.ok)
            return {name};
        seconds.push_back(round.seconds);
        megabytes.push_back(round.megabytes);
    }
    // The two medians are taken separately and may come from different rounds.
    return {name, true, median(seconds), median(megabytes)};
}

// A private X server on a free display; its number comes back through -displayfd.
pid_t startXvfb(const std::string &xvfb, std::string &display)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        // The write end stays open across execl, so the server can use it under the same number.
        const std::string fd = std::to_string(fds[1]);
        execl(xvfb.c_str(), xvfb.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
              static_cast<char *>(nullptr));
        _exit(127);
    }
    // The parent must drop its copy of the write end, or the read below would never see end of
    // file if the server quit without answering.
    close(fds[1]);
    std::string number;
    char c = 0;
    // Blocks until the server sends its number and a newline; "99" becomes the display ":99".
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty()) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    display = ":" + number;
    return pid;
}

int runTable(const std::string &self, const std::string &vornik)
{
    const std::string xvfb = onPath("Xvfb");
    if (xvfb.empty()) {
        std::printf("no Xvfb: start-up not measured\n");
        // A machine without Xvfb counts as nothing to measure, not as a failure.
        return 0;
    }
    if (access(vornik.c_str(), X_OK) != 0) {
        std::printf("no program at %s\n", vornik.c_str());
        return 1;
    }
    std::string display;
    const pid_t server = startXvfb(xvfb, display);
    if (server < 0) {
        std::printf("Xvfb did not start\n");
        return 1;
    }
    std::vector<Result> results;
    results.push_back(measure("bare window (floor)", {self, "--bare"}, display));
    const std::string geany = onPath("geany");
    if (!geany.empty())
        results.push_back(measure("geany", {geany}, display));
    results.push_back(measure("vornik", {vornik}, display));
    kill(server, SIGKILL);
    waitpid(server, nullptr, 0);

    // Points into results, which must not grow from here on. It stays null when Geany is absent or
    // never went idle, and the ratio columns are then left out.
    const Result *peer = nullptr;
    for (const Result &r : results)
        if (r.name == "geany" && r.ok)
            peer = &r;
    std::printf("start to idle, median of %d rounds (empty home, Xvfb)%s\n", kRounds,
                geany.empty() ? "; geany not installed" : "");
    std::printf("%-22s %9s %9s %11s %11s\n", "program", "seconds", "MB", "time/geany", "MB/geany");
    for (const Result &r : results) {
        if (!r.ok) {
            std::printf("%-22s %9s\n", r.name.c_str(), "no idle");
            continue;
        }
        if (peer)
            std::printf("%-22s %9.2f %9.1f %10.2fx %10.2fx\n", r.name.c_str(), r.seconds, r.megabytes,
                        r.seconds / peer->seconds, r.megabytes / peer->megabytes);
        else
            std::printf("%-22s %9.2f %9.1f\n", r.name.c_str(), r.seconds, r.megabytes);
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::string(argv[1]) == "--bare")
        return runBare(argc, argv);
    // The resolved path of the running executable, so the --bare launch works from any current
    // folder.
    const fs::path self = fs::canonical("/proc/self/exe");
    // A given name is taken relative to the current folder, not looked up in PATH.
    const std::string vornik = argc > 1 ? fs::absolute(argv[1]).string() : (self.parent_path() / "vornik").string();
    return runTable(self.string(), vornik);
}

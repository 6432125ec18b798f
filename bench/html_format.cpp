// The formatter's and compressor's passes over a 20 MB page (nested tables and lists,
// scripts, pre blocks), in MB/s, beside "tidy -indent -quiet" and "minify --type=html" on the
// same file when they are installed.
//
//   bench_html_format
#include "tools/formatter/html_compressor.h"
#include "tools/formatter/html_formatter.h"

#include "editor_bench_support.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// A lower limit: passPage adds whole blocks and the closing tags, so the page comes out a little
// longer and the rates use its real size.
constexpr qsizetype kTextSize = 20LL * 1024 * 1024;

QByteArray page() { return bench::passPage(kTextSize); }

// A time of 0 ms prints a rate of 0.0 instead of dividing by it. For example, 20,971,520 bytes in
// 400 ms give 50.0 MB/s.
void report(const char *name, qint64 ms, qsizetype bytes)
{
    std::printf("%-28s %7lld ms  %8.1f MB/s\n", name, static_cast<long long>(ms),
                ms > 0 ? double(bytes) / (1024.0 * 1024.0) / (double(ms) / 1000.0) : 0.0);
}

// A program that is not installed gets a row saying so and does not fail the run. The time
// includes starting the process and reading the file, which our passes, working in memory, do not
// have.
void outside(const char *name, const QString &program, const QStringList &args, qsizetype bytes)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        std::printf("%-28s not installed\n", name);
        return;
    }
    QProcess child;
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    child.start(path, args);
    child.waitForFinished(-1);
    const qint64 ms = timer.elapsed();
    // The exit code is left out of the test because tidy returns 1 for mere warnings; a crash is
    // what counts as failed.
    if (child.exitStatus() != QProcess::NormalExit) {
        std::printf("%-28s failed\n", name);
        return;
    }
    report(name, ms, bytes);
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray text = page();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("strona.html"));
    if (!dir.isValid() || !bench::writeFile(file, text))
        return 1;
    std::printf("page: %.1f MB\n", double(text.size()) / (1024.0 * 1024.0));

    QElapsedTimer timer;
    timer.start();
    // The callback answers true at each call, and an empty result ends the run with 1 further
    // down. The 80 is repeated in the row's label.
    const std::optional<QByteArray> formatted = tools::formatujHTML(text, {80},
                                                                    [](qsizetype, qsizetype) { return true; });
    report("format (wrap at 80)", timer.elapsed(), text.size());
    // Restarted after the row is printed, so printing is not charged to the compressor, which gets
    // the original page and not the formatted one.
    timer.restart();
    const std::optional<QByteArray> compressed = tools::kompresujHTML(text, {},
                                                                      [](qsizetype, qsizetype) { return true; });
    report("compress (all options)", timer.elapsed(), text.size());
    if (!formatted || !compressed)
        return 1;
    std::printf("formatted %lld bytes, compressed %lld bytes\n", static_cast<long long>(formatted->size()),
                static_cast<long long>(compressed->size()));

    outside("tidy -indent -quiet", QStringLiteral("tidy"), {QStringLiteral("-indent"), QStringLiteral("-quiet"), file},
            text.size());
    outside("minify --type=html", QStringLiteral("minify"), {QStringLiteral("--type=html"), file}, text.size());
    return 0;
}

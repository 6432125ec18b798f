// The analyser's definitions scan over the PHP libraries Debian ships (php-doctrine-orm,
// php-phpseclib3: several MB), each file read from disk and scanned, against universal-ctags
// indexing the same files into /dev/null. Both run on one core.
#include "tools/analyser/analysis_result.h"
#include "tools/analyser/definition_scan.h"
#include "tools/analyser/tpamiec.h"

#include <benchmark/benchmark.h>
#include <limits>

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

// Measures the definitions scan and the ctags program over the same two folder trees. pliki()
// lists the PHP files once, and the scan benchmark reads them one by one, while ctags gets the
// folders and walks them itself. Both rates are based on the total from bajty(). A missing library
// or program marks the row as skipped with an error.
const char *const kKatalogi[] = {"/usr/share/php/Doctrine", "/usr/share/php/phpseclib3"};

const QStringList &pliki()
{
    static const QStringList lista = [] {
        QStringList l;
        for (const char *k : kKatalogi) {
            QDirIterator it(QString::fromLatin1(k), {QStringLiteral("*.php")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                l << it.next();
        }
        // Directory iteration has no fixed order; sorting gives each run the same file sequence.
        l.sort();
        return l;
    }();
    return lista;
}

qint64 bajty()
{
    qint64 n = 0;
    for (const QString &p : pliki())
        n += QFileInfo(p).size();
    return n;
}

void BM_AnalizatorPHP(benchmark::State &state)
{
    if (pliki().isEmpty()) {
        state.SkipWithError("no PHP library installed (scripts/install-deps)");
        return;
    }
    // The scan takes a stop flag; it stays false here, so no scan is cut short.
    const std::atomic_bool stop{false};
    std::size_t wezly = 0;
    for (auto _ : state) {
        // Reset per pass, so the nodes counter shows one pass: 500 nodes over three passes report
        // 500, not 1500.
        wezly = 0;
        for (const QString &p : pliki()) {
            tools::TPamiec pamiec;
            if (!pamiec.Wczytaj(p, std::numeric_limits<qint32>::max()))
                continue;
            tools::WynikAnalizy wynik;
            tools::skanujDefinicje(pamiec, -1, wynik, stop);
            wezly += wynik.wezly.size();
        }
        benchmark::DoNotOptimize(wezly);
    }
    state.counters["files"] = double(pliki().size());
    state.counters["nodes"] = double(wezly);
    state.SetBytesProcessed(state.iterations() * bajty());
}
BENCHMARK(BM_AnalizatorPHP)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UniversalCtags(benchmark::State &state)
{
    const QString ctags = QStandardPaths::findExecutable(QStringLiteral("ctags"));
    if (ctags.isEmpty() || pliki().isEmpty()) {
        state.SkipWithError("universal-ctags or the PHP library missing (scripts/install-deps)");
        return;
    }
    // The tags are thrown away, -R descends into the folders, and the language option leaves out
    // other files.
    QStringList argumenty{QStringLiteral("-f"), QStringLiteral("/dev/null"), QStringLiteral("--languages=PHP"),
                          QStringLiteral("-R")};
    for (const char *k : kKatalogi)
        argumenty << QString::fromLatin1(k);
    for (auto _ : state) {
        QProcess proces;
        proces.start(ctags, argumenty);
        if (!proces.waitForFinished(120000) || proces.exitCode() != 0) {
            state.SkipWithError("ctags failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * bajty());
}
// The work is done in a child process, so wall time is the measure that shows it.
BENCHMARK(BM_UniversalCtags)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

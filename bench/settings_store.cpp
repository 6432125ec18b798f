// A full save and a full load of every setting through the registry store, in a small file and
// in one that also holds a 50 MB value, and the close-time window state beside it.
#include "shell/settings/settings_store.h"
#include "platform/registry/registry.h"
#include "shell/main_window/window_state.h"
#include "shell/settings/settings_key.h"
#include "shell/settings/settings_record.h"
#include "shell/settings/settings_table.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Times the settings functions of shell against a registry kept in a temporary folder. Each case
// first builds a Store from its benchmark argument, the size in bytes of an extra value (0 for
// none), and then loops over the calls being measured. Every round of a loop opens a Registry of
// its own, so opening and closing it is part of the measured time.
struct Store {
    QTemporaryDir dir;
    explicit Store(qsizetype bigValue)
    {
        // The variable belongs to the whole process, so each case redirects the registry to its
        // own folder; it must be set before the case makes its first Registry.
        qputenv("VORNIK_REGISTRY", dir.path().toLocal8Bit());
        if (bigValue > 0) {
            // This Registry lives only inside the block, so it is gone before the timed loop
            // starts.
            platform::Registry registry;
            registry.openKey(shell::settingsKey() + QStringLiteral("Duzy"), true);
            registry.writeBinary(QStringLiteral("Dane"), QByteArray(bigValue, 'x'));
        }
    }
};

// Every value changes at each round, so each save really writes.
void fullSave(benchmark::State &state)
{
    Store store(state.range(0));
    shell::Ustawienia settings = shell::ustawieniaDomyslne(1024);
    int round = 0;
    for (auto _ : state) {
        settings.KonfTab = ++round;
        settings.IDProgramu = round;
        platform::Registry registry;
        registry.openKey(shell::settingsKey(), true);
        shell::zapiszUstawienia(registry, settings);
    }
}
// 50 << 20 is 52,428,800 bytes, the size Store gives to the extra value.
BENCHMARK(fullSave)->Arg(0)->Arg(50 << 20)->Unit(benchmark::kMillisecond);

// The same values written one by one, each write rewriting and syncing the file, for comparison.
void fullSaveValueByValue(benchmark::State &state)
{
    Store store(state.range(0));
    shell::Ustawienia settings = shell::ustawieniaDomyslne(1024);
    int round = 0;
    for (auto _ : state) {
        ++round;
        platform::Registry registry;
        registry.openKey(shell::settingsKey(), true);
        for (const shell::OpisUstawienia &o : shell::opisyUstawien()) {
            for (int k = 0; k < o.ile; ++k) {
                if (o.liczba)
                    registry.writeInteger(o.nazwaWartosci(k), round);
                else if (o.flaga)
                    registry.writeBool(o.nazwaWartosci(k), (round + k) % 2);
                else
                    registry.writeString(o.nazwaWartosci(k), QString::number(round));
            }
        }
    }
}
BENCHMARK(fullSaveValueByValue)->Arg(0)->Unit(benchmark::kMillisecond);

void fullLoad(benchmark::State &state)
{
    Store store(state.range(0));
    {
        // The defaults are stored once, untimed, so that the loads below find values to read.
        platform::Registry registry;
        registry.openKey(shell::settingsKey(), true);
        shell::zapiszUstawienia(registry, shell::ustawieniaDomyslne(1024));
    }
    for (auto _ : state) {
        // A fresh record each round, so nothing loaded earlier carries over.
        shell::Ustawienia settings;
        platform::Registry registry;
        registry.openKeyReadOnly(shell::settingsKey());
        // The results are otherwise unused; DoNotOptimize keeps the compiler from treating them as
        // dead.
        benchmark::DoNotOptimize(shell::wczytajUstawienia(registry, settings, 1024));
        benchmark::DoNotOptimize(shell::wczytajHistorie(registry));
    }
}
BENCHMARK(fullLoad)->Arg(0)->Arg(50 << 20)->Unit(benchmark::kMillisecond);

void closeTimeState(benchmark::State &state)
{
    Store store(state.range(0));
    shell::WindowState window;
    for (auto _ : state) {
        // The counter outlives the loop body, so the state written differs from the round before.
        ++window.Uruchomien;
        platform::Registry registry;
        registry.openKey(shell::settingsKey(), true);
        shell::writeCloseState(registry, window);
    }
}
BENCHMARK(closeTimeState)->Arg(0)->Arg(50 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Initialize removes the flags it recognises from argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

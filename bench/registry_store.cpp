// The settings load and save: about 300 values read or written in a row through one key.
#include "platform/registry/registry.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times reading and writing a block of settings through platform::Registry, with VORNIK_REGISTRY
// pointing at a temporary folder. Both benchmarks set that variable before they create their first
// Registry, and this order must stay.
constexpr int kValues = 300;
const QString kKey = QStringLiteral("Software\\Taskel\\Vornik5.0");

QString nameOf(int i) { return QStringLiteral("Konf_Wartosc%1").arg(i); }

void fill(platform::Registry &reg)
{
    for (int i = 0; i < kValues; ++i) {
        // Odd numbers hold integers and even ones texts; settingsLoad picks its read call by the
        // same rule, so change both together.
        if (i % 2)
            reg.writeInteger(nameOf(i), i);
        else
            reg.writeString(nameOf(i), QStringLiteral("tekst %1").arg(i));
    }
}

void settingsLoad(benchmark::State &state)
{
    QTemporaryDir dir;
    qputenv("VORNIK_REGISTRY", dir.path().toLocal8Bit());
    platform::Registry reg;
    reg.openKey(kKey, true);
    fill(reg);
    for (auto _ : state) {
        // A new object per pass makes opening the key part of the measured load.
        platform::Registry load;
        load.openKeyReadOnly(kKey);
        for (int i = 0; i < kValues; ++i) {
            if (i % 2)
                benchmark::DoNotOptimize(load.readInteger(nameOf(i)));
            else
                benchmark::DoNotOptimize(load.readString(nameOf(i)));
        }
    }
}
BENCHMARK(settingsLoad)->Unit(benchmark::kMillisecond);

// Every value changed, so every write goes to disk.
void settingsSave(benchmark::State &state)
{
    QTemporaryDir dir;
    qputenv("VORNIK_REGISTRY", dir.path().toLocal8Bit());
    platform::Registry reg;
    reg.openKey(kKey, true);
    int round = 0;
    for (auto _ : state) {
        // Raising round gives values that differ from those of the pass before.
        ++round;
        for (int i = 0; i < kValues; ++i)
            reg.writeInteger(nameOf(i), round);
    }
}
BENCHMARK(settingsSave)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// Saving a 20 MB HTML page through the main window (TMGlowny::Zapisz_plik) with the META refresh
// on save ("Konf_UaktualniacMETA") on and off, and the refresh alone on that page and on a
// 20 kB one: it reads only the page's first lines, so its cost must not grow with the page.
//
//   bench_save_meta_refresh        prints the table (best and median of 7 runs each)
#include "app/main_window/tmglowny.h"
#include "authoring/page_sections/meta_refresh.h"
#include "editor_bench_support.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr qsizetype kBig = 20LL * 1024 * 1024;
constexpr qsizetype kSmall = 20LL * 1024;
constexpr int kRuns = 7;

// A page with a META block in its head.
QByteArray page(qsizetype size)
{
    QByteArray text = bench::htmlText(size);
    const QByteArray block = "<head>\r\n<meta name=\"author\" content=\"Jan\">\r\n"
                             "<meta http-equiv=\"creation-date\" content=\"x\">\r\n";
    text.replace(text.indexOf("<head>"), 6, block);
    return text;
}

struct Times {
    double best = 0;
    double median = 0;
};

Times measure(const std::function<bool()> &run, bool *ok, int runs = kRuns)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        *ok = run() && *ok;
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}

QByteArray head(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(300) : QByteArray();
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bench::ScratchHome scratch;
    QApplication app(argc, argv);
    const QString big = scratch.path() + "/duzy.html";
    const QString small = scratch.path() + "/maly.html";
    if (!bench::writeFile(big, page(kBig)) || !bench::writeFile(small, page(kSmall)))
        return 1;
    TMGlowny window({});
    TSynEdit *editor = bench::openShown(window, big);
    if (!editor)
        return 1;
    TEdytor *document = window.AktualnyDokument();
    const authoring::StylKodu style{authoring::WielkoscLiter::Bez, QString(), QString()};
    bool ok = true;

    std::printf("20 MB HTML page with a META block, saved by TMGlowny::Zapisz_plik (%d runs)\n", kRuns);
    std::printf("%-28s %10s %10s\n", "way", "best ms", "median ms");
    // The two ways take turns, so the machine's drift falls on both alike.
    std::vector<double> ms[2];
    for (int i = 0; i < kRuns; ++i)
        for (int way = 0; way < 2; ++way) {
            window.ustawienia().Konf_UaktualniacMETA = way == 1;
            ms[way].push_back(measure([&] { return window.Zapisz_plik(*document, big); }, &ok, 1).best);
        }
    for (int way = 0; way < 2; ++way) {
        std::sort(ms[way].begin(), ms[way].end());
        std::printf("%-28s %10.1f %10.1f\n", way ? "save, META refresh on" : "save, META refresh off", ms[way].front(),
                    ms[way][ms[way].size() / 2]);
    }
    ok = ok && head(big).contains("creation-date");
    const Times onBig = measure(
        [&] {
            authoring::odswiezMETA(*document, style);  // false within one second: the same date
            return true;
        },
        &ok);
    window.OtworzDokument(small);
    TEdytor *smallDocument = window.AktualnyDokument();
    const Times onSmall = measure(
        [&] {
            authoring::odswiezMETA(*smallDocument, style);
            return true;
        },
        &ok);
    std::printf("%-28s %10.3f %10.3f\n", "refresh alone, 20 MB page", onBig.best, onBig.median);
    std::printf("%-28s %10.3f %10.3f\n", "refresh alone, 20 kB page", onSmall.best, onSmall.median);
    if (!ok)
        std::printf("failed: a save or a refresh did not happen\n");
    return ok ? 0 : 1;
}

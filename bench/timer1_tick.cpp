// The one-second timer's ticks on a 20 MB HTML page in the main window, with the side panel on
// its analysis tab: the plain ticks (working time, statistics fields, reload check), the
// scheduled analysis ticks over the unchanged page, and the scheduled tick after an edit. The
// time of a tick is the handler's time on the main thread; a run it starts is also timed until
// its result is applied. The page is too long for the definitions scan: the empty tree of tick
// 10 gives way to the statistics panel, whose counts tick 30 makes. The window starts from an
// empty home.
#include "app/main_window/tmglowny.h"
#include "editor_bench_support.h"
#include "platform/editor/synedit.h"
#include "shell/main_window/tag.h"
#include "shell/timer/timer_controller.h"
#include "tools/analyser/analyser_controller.h"
#include "tools/analyser/document_analyser.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr qsizetype kTextSize = 20LL * 1024 * 1024;

struct Tick {
    double handler = 0;  // ms in Timer1Timer
    double run = -1;  // ms until a run it started was applied; -1 none started
};

Tick tick(TMGlowny &window)
{
    Tick t;
    QElapsedTimer timer;
    timer.start();
    window.Timer1Timer(window.Timer1);
    t.handler = double(timer.nsecsElapsed()) / 1e6;
    if (window.AnalizaTrwa) {
        QEventLoop loop;
        QObject::connect(window.analizator().Analizator, &tools::DocumentAnalyser::zastosowano, &loop,
                         &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        while (window.AnalizaTrwa)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        t.run = double(timer.nsecsElapsed()) / 1e6;
    }
    return t;
}

int ticks(TMGlowny &window) { return shell::tag(window.Timer1); }

void print(const char *what, const Tick &t)
{
    if (t.run < 0)
        std::printf("%-44s %10.3f %12s\n", what, t.handler, "none");
    else
        std::printf("%-44s %10.3f %12.1f\n", what, t.handler, t.run);
}

}  // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bench::ScratchHome scratch;
    QApplication app(argc, argv);
    const QString path = scratch.path() + "/duzy.html";
    if (!bench::writeFile(path, bench::htmlText(kTextSize)))
        return 1;
    TMGlowny window{QStringList()};
    window.resize(1200, 800);
    window.show();
    QApplication::processEvents();
    window.czas().RozneCzas->stop();  // the ticks are this program's own
    window.Timer1->stop();
    window.OtworzDokument(path);
    TSynEdit *editor = window.AktualnyEdytor();
    if (!editor || editor->lineCount() < 1000)
        return 1;
    window.AnalizaTrwa = false;  // the start-up hold ends; it only makes tick 10 the first run
    window.Prawy_Pasek->show();
    window.PageControl2->setCurrentWidget(window.ZakladkaAnal);
    QApplication::processEvents();

    std::printf("20 MB HTML page, side panel on its analysis tab: ms per tick of the one-second timer\n");
    std::printf("%-44s %10s %12s\n", "tick", "handler", "run applied");
    QList<double> plain;
    const auto plainTo = [&](int last) {
        while (ticks(window) < last - 1) {
            const Tick t = tick(window);
            if (t.run >= 0)
                return false;
            plain.append(t.handler);
        }
        return true;
    };
    struct Scheduled {
        int tick;
        bool edit;  // one letter typed before it
        const char *what;
    };
    const Scheduled scheduled[] = {
        {10, false, "10, the first scheduled analysis"}, {30, false, "30, page unchanged, statistics newly shown"},
        {60, false, "60, scheduled, page unchanged"},    {90, true, "90, scheduled, after a one-letter edit"},
        {120, false, "120, scheduled, page unchanged"},
    };
    for (const Scheduled &s : scheduled) {
        if (s.edit) {
            editor->setCaretXY({1, 1});
            editor->setSelText("x");
        }
        if (!plainTo(s.tick))
            return 1;
        print(s.what, tick(window));
    }
    std::sort(plain.begin(), plain.end());
    double mean = 0;
    for (double ms : plain)
        mean += ms / plain.size();
    std::printf("plain ticks (%lld): median %.3f, mean %.3f, max %.3f\n", static_cast<long long>(plain.size()),
                plain[plain.size() / 2], mean, plain.last());
    return 0;
}

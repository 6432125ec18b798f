// The HTML compressor as a user runs it on a page held by a real main-window document: its
// item opens the window, OK (every option on, the end-tag question answered Yes) rewrites the
// page, and the time runs until the document holds the result and the editor has repainted.
// The result is one line of megabytes, which the editor must not lay out more than it draws.
// Two pages (the formatter bench's mixed page, and htmlText's table of Polish letters, whose
// layout costs most) of 5, 10 and 20 MB, each run in its own process from an empty home, so
// the growth with the size shows: a linear run doubles its time with the page.
//
//   bench_compress_document              runs every page and size and prints the table
//   bench_compress_document <file>       one run on that file
#include "app/main_window/startup_probe.h"
#include "app/main_window/tmglowny.h"
#include "editor_bench_support.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "shell/documents/tedytor.h"
#include "shell/first_run/tinstall.h"
#include "tools/formatter/tkompresor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

int runOnce(const QString &path)
{
    auto dialogs = std::make_shared<platform::ScriptedDialogs>();
    dialogs->answers = {platform::Answer::Yes};
    platform::setDialogs(dialogs);
    // The first start's wizard closed as a user closes it without OK.
    KreatorTest() = [](shell::TInstall &kreator) {
        kreator.ComboBox1->setCurrentIndex(0);
        kreator.Timer1Timer();
    };
    TMGlowny window({});
    TSynEdit *editor = bench::openShown(window, path);
    if (!editor)
        return 1;
    const qsizetype before = editor->text().size();
    QElapsedTimer timer;
    bool pressed = false;
    QTimer press;
    press.setInterval(0);
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (auto *okno = qobject_cast<TKompresor *>(QApplication::activeModalWidget()); okno && !pressed) {
            pressed = true;
            timer.start();
            okno->PrzyciskOK->click();
        }
    });
    press.start();
    auto *item = window.findChild<QAction *>(QStringLiteral("MPol3025"));
    if (!item)
        return 1;
    item->trigger();
    press.stop();
    QApplication::processEvents();
    editor->repaint();
    QApplication::processEvents();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const qsizetype after = editor->text().size();
    std::printf("%.1f %lld %lld %ld\n", ms, static_cast<long long>(before), static_cast<long long>(after),
                bench::statusKb("VmHWM:"));
    return pressed && after > 0 && after < before && window.AktualnyDokument()->Modyfikowany ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::ScratchHome home;
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1)
        return runOnce(args.at(1));

    std::printf("the compressor's OK on a page in the main window, every option on\n");
    std::printf("%-6s %8s %10s %10s %12s %10s\n", "page", "MB", "ms", "MB/s", "result MB", "peak MB");
    int failures = 0;
    for (const bool table : {false, true}) {
        for (const int mb : {5, 10, 20}) {
            const qsizetype size = qsizetype(mb) * 1024 * 1024;
            const QString path = home.path() + QStringLiteral("/strona%1.html").arg(mb);
            if (!bench::writeFile(path, table ? bench::htmlText(size) : bench::passPage(size)))
                return 1;
            const char *kind = table ? "table" : "mixed";
            const QList<QByteArray> f = bench::childFields(app.applicationFilePath(), {path});
            if (f.size() < 4) {
                std::printf("%-6s %8d failed\n", kind, mb);
                ++failures;
                continue;
            }
            const double ms = f[0].toDouble();
            std::printf("%-6s %8d %10.1f %10.1f %12.1f %10.1f\n", kind, mb, ms, ms > 0 ? mb / (ms / 1000.0) : 0.0,
                        f[2].toDouble() / (1024 * 1024), f[3].toDouble() / 1024.0);
        }
    }
    return failures;
}

// Opens a 20 MB HTML file through the main window's loader (TMGlowny::Wczytaj_plik: reading,
// detection, conversion check, highlighter) until it is shown highlighted, next to the editor
// control's bare load of the same bytes. Each way runs in its own process, so each peak
// resident size (VmHWM) is its own; the window starts from an empty home in a scratch folder.
//
//   bench_open_document            runs both ways and prints the table
//   bench_open_document <way> <f>  one way on file f: bare, open
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"

#include "editor_bench_support.h"
#include <QApplication>
#include <QElapsedTimer>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr qsizetype kTextSize = 20LL * 1024 * 1024;

using bench::statusKb;

QByteArray htmlText() { return bench::htmlText(kTextSize); }

// Paints until the editor has styled its visible lines.
void showPainted(TSynEdit *editor)
{
    editor->repaint();
    QApplication::processEvents();
}

int runWay(const QString &way, const QString &path)
{
    qint64 ms = 0;
    long baseKb = 0;
    bool ok = false;
    if (way == "bare") {
        TSynEdit editor;
        editor.resize(1000, 700);
        editor.show();
        QApplication::processEvents();
        baseKb = statusKb("VmRSS:");
        QElapsedTimer timer;
        timer.start();
        QFile file(path);
        ok = file.open(QIODevice::ReadOnly);
        editor.loadText(file.readAll());
        showPainted(&editor);
        ms = timer.elapsed();
        ok = ok && editor.lineCount() > 1000;
    } else {
        TMGlowny window({});
        window.resize(1200, 800);
        window.show();
        QApplication::processEvents();
        baseKb = statusKb("VmRSS:");
        QElapsedTimer timer;
        timer.start();
        window.OtworzDokument(path);
        TSynEdit *editor = window.AktualnyEdytor();
        if (editor)
            showPainted(editor);
        ms = timer.elapsed();
        ok = editor && editor->lineCount() > 1000 && editor->highlighter() && window.AktualnyDokument()->TypPliku == 1;
    }
    std::printf("%s %lld %ld %ld %d\n", qPrintable(way), static_cast<long long>(ms), statusKb("VmHWM:"), baseKb,
                ok ? 1 : 0);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bench::ScratchHome scratch;
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 2)
        return runWay(args.at(1), args.at(2));

    const QString path = scratch.path() + "/duzy.html";
    if (!bench::writeFile(path, htmlText()))
        return 1;
    std::printf("20 MB HTML file (Windows-1250 with Polish letters), from opening to shown highlighted\n");
    std::printf("%-6s %10s %12s %16s\n", "way", "time ms", "peak MB", "peak-base MB");
    int failures = 0;
    for (const QString way : {"bare", "open"}) {
        const QList<QByteArray> f = bench::childFields(app.applicationFilePath(), {way, path});
        if (f.size() < 5) {
            std::printf("%-6s failed\n", qPrintable(way));
            ++failures;
            continue;
        }
        std::printf("%-6s %10s %12.1f %16.1f\n", qPrintable(way), f[1].constData(), f[2].toDouble() / 1024.0,
                    (f[2].toDouble() - f[3].toDouble()) / 1024.0);
    }
    std::printf("bare: the editor control's loadText of the file's bytes; open: TMGlowny::OtworzDokument\n");
    return failures;
}

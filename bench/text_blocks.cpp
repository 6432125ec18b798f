// Block commands of the text toolbar on a whole large page held by a real main-window document
// (highlighter on, change handlers bound), at two sizes to show the cost grows with the text and
// no faster: indent, numbering, duplicate removal and its undo, empty-line removal. Then the
// autocorrection run on a key release at the end of that page, which must not depend on its size.
//
//   bench_text_blocks             runs 2 MB and 20 MB (VORNIK_BENCH_MB sets the larger size)
//   bench_text_blocks <mb>        one size, in this process
#include "app/main_window/tmglowny.h"
#include "editor_bench_support.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "shell/documents/tedytor.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

// size bytes of list items, one in four a copy of an earlier one, one in eight lines empty.
QByteArray pageText(qsizetype size)
{
    QByteArray text;
    text.reserve(size + 64);
    for (int i = 0; text.size() < size; ++i) {
        if (i % 8 == 7)
            text += "\r\n";
        else
            text += "  <li><a href=\"strona" + QByteArray::number(i % 4 == 3 ? i / 2 : i)
                    + ".html\">Pozycja listy</a></li>\r\n";
    }
    return text;
}

void selectAll(TSynEdit &editor)
{
    const int last = editor.lineCount();
    editor.setSelection({1, 1}, {last, int(editor.lines().line(last).size()) + 1});
}

void settle(TSynEdit &editor)
{
    QApplication::processEvents();
    editor.repaint();
    QApplication::processEvents();
}

// Runs the named action over the whole text; ms until the editor repainted.
double timed(TMGlowny &window, TSynEdit &editor, const char *name)
{
    selectAll(editor);
    settle(editor);
    auto *action = window.findChild<QAction *>(QLatin1String(name));
    if (!action)
        return -1;
    QElapsedTimer timer;
    timer.start();
    action->trigger();
    settle(editor);
    return double(timer.nsecsElapsed()) / 1e6;
}

int runSize(double mb)
{
    auto dialogs = std::make_shared<platform::ScriptedDialogs>();
    platform::setDialogs(dialogs);
    QTemporaryDir dir;
    const QString path = dir.path() + "/lista.html";
    const QByteArray text = pageText(qsizetype(mb * 1024 * 1024));
    if (!bench::writeFile(path, text))
        return 1;
    TMGlowny window({});
    TSynEdit *editor = bench::openShown(window, path);
    if (!editor)
        return 1;
    settle(*editor);
    const int lines = editor->lineCount();

    dialogs->inputs = {"4"};
    const double indent = timed(window, *editor, "OPCJA1");
    const double numbering = timed(window, *editor, "OPCJA7");
    editor->undo();
    editor->undo();
    settle(*editor);
    const bool restored = editor->text() == text;

    const double duplicates = timed(window, *editor, "OPCJA10");
    const int kept = editor->lineCount();
    QElapsedTimer timer;
    timer.start();
    editor->undo();
    settle(*editor);
    const double undo = double(timer.nsecsElapsed()) / 1e6;
    const bool undone = editor->text() == text;
    const double empty = timed(window, *editor, "OPCJA11");
    const int nonEmpty = editor->lineCount();

    // A key release at the end of the page: one miss (no pair matches) and one correction.
    editor->setCaretXY({editor->lineCount(), int(editor->lines().line(editor->lineCount()).size()) + 1});
    editor->setSelText("\r\nkoniec ");
    constexpr int misses = 2000;
    timer.restart();
    for (int i = 0; i < misses; ++i)
        window.AutoKorekta();
    const double missUs = double(timer.nsecsElapsed()) / 1e3 / misses;
    editor->setSelText("napewno ");
    timer.restart();
    window.AutoKorekta();
    const double fixUs = double(timer.nsecsElapsed()) / 1e3;
    const bool fixed = editor->lineText().endsWith("na pewno ");

    std::printf("%.1f %d %.1f %.1f %.1f %.1f %.1f %.2f %.1f %d %d %ld\n", mb, lines, indent, numbering, duplicates,
                undo, empty, missUs, fixUs, kept, nonEmpty, bench::statusKb("VmHWM:"));
    platform::setDialogs(nullptr);
    return restored && undone && fixed && kept < lines && nonEmpty < lines ? 0 : 2;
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
        return runSize(args.at(1).toDouble());

    const double large = qEnvironmentVariable("VORNIK_BENCH_MB", "20").toDouble();
    std::printf("Whole-text block commands on an HTML list page (CR LF), ms until repainted; autocorrect per key "
                "release in us\n");
    std::printf("%6s %9s %8s %8s %8s %8s %8s %9s %9s %8s\n", "MB", "lines", "indent", "number", "dupl.", "undo",
                "empty", "ac miss", "ac fix", "peak MB");
    int failures = 0;
    for (const double mb : {large / 10, large}) {
        const QList<QByteArray> f = bench::childFields(app.applicationFilePath(), {QString::number(mb)});
        if (f.size() < 12) {
            std::printf("%6.1f failed\n", mb);
            ++failures;
            continue;
        }
        std::printf("%6s %9s %8s %8s %8s %8s %8s %9s %9s %8.1f\n", f[0].constData(), f[1].constData(), f[2].constData(),
                    f[3].constData(), f[4].constData(), f[5].constData(), f[6].constData(), f[7].constData(),
                    f[8].constData(), f[11].toDouble() / 1024.0);
    }
    return failures;
}

// Replace-all of a common word in a 20 MB HTML page held by a real main-window document (its
// highlighter on and its change handlers bound), next to sed doing the same on the same bytes.
// Each way runs in its own process from an empty home in a scratch folder.
//
//   bench_replace_all                 runs every way and prints the table
//   bench_replace_all <way> <file>    one way: sed, command, direct, direct-any-case
//
// command: the replace command as the user runs it: the first match's confirmation answered
// "Tak na wszystkie", the rest replaced without asking. direct: the document editor's
// searchReplace with replace-all and no prompt, case-sensitive (direct-any-case: not). All are timed until the change handlers ran
// and the editor repainted; afterwards (untimed) each way's text is checked against sed's bytes and
// one undo step must bring back the page.
#include "app/main_window/tmglowny.h"
#include "editor_bench_support.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/search/confirm_replace_dialog.h"
#include "shell/search/search_controller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

// With VORNIK_PERF_CTL naming perf's control fifo (perf record -D -1 --control=fifo:...),
// only the timed part is recorded.
void perfControl(const char *command)
{
    const QString fifo = qEnvironmentVariable("VORNIK_PERF_CTL");
    if (fifo.isEmpty())
        return;
    QFile ctl(fifo);
    if (ctl.open(QIODevice::WriteOnly))
        ctl.write(QByteArray(command) + '\n');
}

const QByteArray kWord = "nazwa";
const QByteArray kReplacement = "nazwisko";

int runWay(const QString &way, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray original = file.readAll();
    const qsizetype expected = original.count(kWord);
    file.close();
    if (way == "sed") {
        QElapsedTimer timer;
        timer.start();
        QProcess sed;
        sed.setStandardOutputFile(path + ".out");
        sed.start("sed", {"s/" + QString::fromLatin1(kWord) + "/" + QString::fromLatin1(kReplacement) + "/g", path});
        sed.waitForFinished(-1);
        std::printf("%s %.1f %lld 0\n", qPrintable(way), double(timer.nsecsElapsed()) / 1e6,
                    static_cast<long long>(expected));
        return sed.exitCode();
    }
    TMGlowny window({});
    TSynEdit *editor = bench::openShown(window, path);
    if (!editor)
        return 1;
    int changes = 0;
    QObject::connect(editor, &TSynEdit::changed, [&] { ++changes; });
    int replaced = 0;
    perfControl("enable");
    QElapsedTimer timer;
    timer.start();
    if (way == "command") {
        // Answers the first confirmation as soon as it shows.
        QTimer answer;
        answer.setInterval(0);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto *d = qobject_cast<TConfirmReplaceDialog *>(QApplication::activeModalWidget()))
                d->btnReplaceAll->click();
        });
        answer.start();
        window.szukanie().Szukanie.TekstSzukany = QString::fromLatin1(kWord);
        window.szukanie().Szukanie.TekstZamiany = QString::fromLatin1(kReplacement);
        window.szukanie().Szukanie.SzukajWielkoscLiter = true;
        timer.restart();
        window.DoSearchReplaceText(true, false);
        answer.stop();
    } else {
        auto options = TSynEdit::Replace | TSynEdit::ReplaceAll | TSynEdit::EntireScope;
        if (way == "direct")
            options |= TSynEdit::MatchCase;
        replaced = editor->searchReplace(kWord, kReplacement, options);
    }
    QApplication::processEvents();
    editor->repaint();
    QApplication::processEvents();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    perfControl("disable");
    if (way == "command")
        replaced = int(editor->text().count(kReplacement));
    const int changesOfRun = changes;
    const long peakKb = bench::statusKb("VmHWM:");
    // The text is sed's to the byte, and one undo step brings back the page.
    bool ok = replaced == expected && window.AktualnyDokument()->Modyfikowany
              && editor->text() == QByteArray(original).replace(kWord, kReplacement);
    editor->undo();
    ok = ok && editor->text() == original;
    std::printf("%s %.1f %d %d %ld\n", qPrintable(way), ms, replaced, changesOfRun, peakKb);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir scratch;
    if (qEnvironmentVariableIsEmpty("VORNIK_HOME")) {
        qputenv("VORNIK_HOME", (scratch.path() + "/home").toUtf8());
        qputenv("VORNIK_REGISTRY", (scratch.path() + "/registry").toUtf8());
        qputenv("XDG_DATA_HOME", (scratch.path() + "/data").toUtf8());
        qputenv("XDG_CONFIG_HOME", (scratch.path() + "/config").toUtf8());
    }
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 2)
        return runWay(args.at(1), args.at(2));

    const qsizetype size = qEnvironmentVariable("VORNIK_BENCH_MB", "20").toDouble() * 1024 * 1024;
    const QString path = scratch.path() + "/duzy.html";
    if (!bench::writeFile(path, bench::htmlText(size)))
        return 1;
    const int runs = qEnvironmentVariable("VORNIK_BENCH_RUNS", "3").toInt();
    std::printf("%.1f MB HTML (Windows-1250 with Polish letters), replace-all \"%s\" -> \"%s\", best of %d\n",
                double(size) / (1024 * 1024), kWord.constData(), kReplacement.constData(), runs);
    std::printf("%-16s %10s %10s %8s %10s %8s\n", "way", "ms", "replaced", "changes", "peak MB", "vs sed");
    int failures = 0;
    double sedMs = 0;
    for (const QString way : {"sed", "command", "direct", "direct-any-case"}) {
        double best = -1;
        QList<QByteArray> f;
        for (int run = 0; run < runs; ++run) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(app.applicationFilePath(), {way, path});
            child.waitForFinished(-1);
            const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split('\n').last().split(' ');
            if (child.exitCode() != 0 || fields.size() < 4) {
                f.clear();
                break;
            }
            if (best < 0 || fields[1].toDouble() < best) {
                best = fields[1].toDouble();
                f = fields;
            }
        }
        if (f.isEmpty()) {
            std::printf("%-16s failed\n", qPrintable(way));
            ++failures;
            continue;
        }
        if (way == "sed")
            sedMs = best;
        std::printf("%-16s %10.1f %10s %8s %10.1f", qPrintable(way), best, f[2].constData(),
                    way == "sed" ? "-" : f[3].constData(), way == "sed" ? 0.0 : f.value(4).toDouble() / 1024.0);
        if (way != "sed" && sedMs > 0)
            std::printf(" %7.2fx", best / sedMs);
        std::printf("\n");
    }
    return failures;
}

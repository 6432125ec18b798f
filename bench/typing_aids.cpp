// Typing 100 characters at the end and at the start of a 20 MB HTML page through the main
// window's whole chain (key press with the typing aids, change, status), next to the bare
// editor control typing the same keys. The keys hold tags, "</" completions, brackets, quotes
// and Polish letters. Each way runs in its own process; the window starts from an empty home.
// Last, "<" and "/" are typed at the start of the page's last full row, where the only element
// still open is the table 20 MB above: the "</" completion's longest search.
//
//   bench_typing_aids            runs both ways and prints the table
//   bench_typing_aids <way> <f>  one way on file f: bare, window
#include "app/main_window/tmglowny.h"
#include "editor_bench_support.h"
#include "platform/editor/synedit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr qsizetype kTextSize = 20LL * 1024 * 1024;

// 100 characters.
const QString kKeys = QString::fromUtf8(
    "<p class=\"x\">Zażółć gęślą (jaźń) [1] {2}</<b>ŁÓDŹ 'a' i \"b\"</ koniec; <i>x</<u>y</ "
    "ą <br><ol><li>z</");

// One typed character, the event handled and the events it posted run; in milliseconds.
double typeOne(QWidget *target, QChar ch)
{
    QElapsedTimer timer;
    timer.start();
    const Qt::Key key = Qt::Key(ch.toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Times {
    double median = 0;
    double mean = 0;
    double max = 0;
};

Times typeAll(TSynEdit *editor, const BufferCoord &at)
{
    editor->setCaretXY(at);
    QApplication::processEvents();
    QList<double> times;
    for (const QChar ch : kKeys)
        times.append(typeOne(editor, ch));
    std::sort(times.begin(), times.end());
    Times t;
    t.median = times[times.size() / 2];
    t.max = times.last();
    for (double ms : times)
        t.mean += ms / times.size();
    return t;
}

int runWay(const QString &way, const QString &path)
{
    std::unique_ptr<TSynEdit> bare;
    std::unique_ptr<TMGlowny> window;
    TSynEdit *editor = nullptr;
    if (way == "bare") {
        bare = std::make_unique<TSynEdit>();
        bare->resize(1000, 700);
        bare->show();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        bare->loadText(file.readAll());
        editor = bare.get();
    } else {
        window = std::make_unique<TMGlowny>(QStringList());
        window->resize(1200, 800);
        window->show();
        QApplication::processEvents();
        window->OtworzDokument(path);
        editor = window->AktualnyEdytor();
    }
    if (!editor || editor->lineCount() < 1000)
        return 1;
    editor->setFocus();
    QApplication::processEvents();
    const int last = editor->lineCount();
    const Times end = typeAll(editor, {last, editor->lineLength(last) + 1});
    const Times start = typeAll(editor, {1, 1});
    editor->setCaretXY({editor->lineCount() - 1, 1});
    QApplication::processEvents();
    typeOne(editor, QLatin1Char('<'));
    const double far = typeOne(editor, QLatin1Char('/'));
    std::printf("%s %.4f %.4f %.4f %.4f %.4f %.4f %.4f\n", qPrintable(way), end.median, end.mean, end.max, start.median,
                start.mean, start.max, far);
    return 0;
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
    if (!bench::writeFile(path, bench::htmlText(kTextSize)))
        return 1;
    std::printf("20 MB HTML page (Windows-1250 with Polish letters): %lld characters typed at the end, then at "
                "the start\n",
                static_cast<long long>(kKeys.size()));
    std::printf("%-7s %11s %9s %8s %13s %11s %10s %9s\n", "way", "end median", "end mean", "end max", "start median",
                "start mean", "start max", "far \"/\"");
    int failures = 0;
    for (const QString way : {"bare", "window"}) {
        const QList<QByteArray> f = bench::childFields(app.applicationFilePath(), {way, path});
        if (f.size() < 8) {
            std::printf("%-7s failed\n", qPrintable(way));
            ++failures;
            continue;
        }
        std::printf("%-7s %11.3f %9.3f %8.3f %13.3f %11.3f %10.3f %9.3f\n", qPrintable(way), f[1].toDouble(),
                    f[2].toDouble(), f[3].toDouble(), f[4].toDouble(), f[5].toDouble(), f[6].toDouble(),
                    f[7].toDouble());
    }
    std::printf("ms per key; bare: the editor control alone; window: TMGlowny's key press, change and status;\n"
                "far \"/\": the \"/\" after \"<\" at the start of the last full row\n");
    return failures;
}

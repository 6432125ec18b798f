// The tag inspector on a 20 MB HTML page through the main window: caret moves from tag to tag
// over the page (each runs the tag step and the hint step), and keys typed inside an href value
// (the step that offers the page's anchors), and the list on demand at the page's end, which
// looks for the caret's block back to the start. The window starts from an empty home.
//
//   bench_tag_inspector [MB]   the page's size, 20 MB unless given
#include "app/main_window/tmglowny.h"
#include "editor_bench_support.h"
#include "platform/editor/synedit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <functional>

#include <algorithm>
#include <cstdio>

namespace {

constexpr qsizetype kTextSize = 20LL * 1024 * 1024;
constexpr int kMoves = 200;

struct Times {
    double median = 0;
    double max = 0;
};

Times summary(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.last()};
}

double timed(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

// n places just inside a td tag, on lines spread over the text.
QList<BufferCoord> tagPlaces(TSynEdit *editor, int n)
{
    QList<BufferCoord> places;
    const int lines = editor->lineCount();
    for (int i = 0; i < n; ++i) {
        const int line = 1 + int(qint64(lines - 1) * i / n);
        const QByteArray text = editor->lines().line(line).toLower();
        places.append({line, int(qMax(qsizetype(0), text.indexOf("<td"))) + 4});
    }
    return places;
}

int runPage(const QString &path, qsizetype size)
{
    TMGlowny window{QStringList()};
    window.resize(1200, 800);
    window.show();
    QApplication::processEvents();
    window.OtworzDokument(path);
    TSynEdit *editor = window.AktualnyEdytor();
    if (!editor || editor->characterCount() < size / 2)
        return 1;
    editor->setFocus();
    QApplication::processEvents();

    QList<double> moves;
    for (const BufferCoord &at : tagPlaces(editor, kMoves))
        moves.append(timed([&] { editor->setCaretXY(at); }));

    // Inside the value of an href in the middle of the page.
    const int line = qMax(1, editor->lineCount() / 2);
    const QByteArray text = editor->lines().line(line).toLower();  // a smaller page may open with its tag case changed

    // Between the td tags of one line: no scrolling, the tag steps alone.
    QList<double> near;
    const int first = int(text.indexOf("<td")) + 4, second = int(text.lastIndexOf("<td")) + 4;
    for (int i = 0; i < kMoves; ++i)
        near.append(timed([&] { editor->setCaretXY({line, i % 2 ? second : first}); }));
    const qsizetype href = text.indexOf("href=\"");
    if (href < 0)
        return 1;
    editor->setCaretXY({line, int(href) + 7});
    QApplication::processEvents();
    QList<double> keys;
    for (const char c : QByteArray("abcdefghij")) {
        keys.append(timed([&] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key(QChar(c).toUpper().unicode()), Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(editor, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key(QChar(c).toUpper().unicode()), Qt::NoModifier,
                              QString(QChar(c)));
            QApplication::sendEvent(editor, &release);
        }));
    }
    // The list on demand at the page's end: the blocks are looked for back to the start.
    QList<double> onDemand;
    const int lastLine = editor->lineCount();
    for (int i = 0; i < 5; ++i) {
        editor->setCaretXY({lastLine, editor->lineLength(lastLine) + 1});
        QApplication::processEvents();
        onDemand.append(timed([&] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier,
                            QStringLiteral(" "));
            QApplication::sendEvent(editor, &press);
        }));
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(editor, &escape);
    }
    const Times d = summary(onDemand);
    const Times m = summary(moves), n = summary(near), k = summary(keys);
    std::printf("%lld MB HTML page through the main window: %d caret moves into td tags over the page, %d between "
                "two td tags of one line, 10 keys typed inside an href value, 5 lists on demand at the end\n",
                static_cast<long long>(size / 1024 / 1024), kMoves, kMoves);
    std::printf("over the page: move median %.3f, max %.3f; within one line: move median %.3f, max %.3f; "
                "href keys: median %.3f, max %.3f; Ctrl+Shift+Space: median %.3f, max %.3f (ms per step)\n",
                m.median, m.max, n.median, n.max, k.median, k.max, d.median, d.max);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    const bench::ScratchHome scratch;  // an empty home, made before the application
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qsizetype size = app.arguments().size() > 1 ? app.arguments().at(1).toLongLong() * 1024 * 1024 : kTextSize;
    const QString path = scratch.path() + "/duzy.html";
    if (size <= 0 || !bench::writeFile(path, bench::htmlText(size)))
        return 1;
    return runPage(path, size);
}

// Loads a 50 MB HTML text into the editor control and reads it back, next to the floor of
// this stack: QScintilla given the same text already in UTF-8, with undo collection and
// modification notices off as our load has them ("floor"), and with both on ("floor-notices").
// Each way runs in its own process, so each peak resident size (VmHWM) is its own.
//
//   bench_editor_load            runs every way and prints the table
//   bench_editor_load <way>      one way: floor, floor-notices, floor-qstring, load, set-text
#include "editor_bench_support.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>

namespace {

// The headings in main name 50 MB as fixed text, so they must change with this value; the
// peak/text ratio follows it by itself.
constexpr qsizetype kTextSize = 50LL * 1024 * 1024;
constexpr int kRounds = 3;

// Prints the way, best ms, peak kB, base kB, size read back and match flag in that order; main
// picks its columns by index, so both ends have to change together.
int runWay(const QString &way)
{
    TSynEdit editor;
    editor.resize(800, 600);
    editor.show();
    QApplication::processEvents();
    // Taken with the empty editor already shown, so the memory of the window and the libraries is
    // not charged to the text.
    const long baseKb = bench::statusKb("VmRSS:");

    const QByteArray bytes = bench::htmlText(kTextSize);
    // The form a way needs is built before the timer starts, so the floors' times leave out the
    // conversion from Windows-1250.
    QByteArray utf8;
    QString unicode;
    const bool floor = way == "floor" || way == "floor-notices";
    if (floor)
        utf8 = platform::cp1250::decode(bytes).toUtf8();
    else if (way == "floor-qstring")
        unicode = platform::cp1250::decode(bytes);

    // -1 means no round yet, because 0 ms is a possible time.
    qint64 best = -1;
    qsizetype readSize = 0;
    bool same = true;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (floor) {
            const bool muted = way == "floor";
            long mask = 0;
            if (muted) {
                // The mask is read before it is cleared, so that the same value can be put back
                // after the load.
                mask = editor.SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK);
                editor.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0L);
                editor.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0L);
            }
            editor.SendScintilla(QsciScintillaBase::SCI_SETTEXT, utf8.constData());
            if (muted) {
                editor.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, mask);
                editor.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1L);
                // Undo records from before the mute would not fit the new text, so the buffer is
                // emptied once collection is on again.
                editor.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
            }
            const long len = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
            // One byte more than the text, for the NUL that ends what SCI_GETTEXT writes; it is
            // cut off before the comparison.
            QByteArray back(len + 1, Qt::Uninitialized);
            editor.SendScintilla(QsciScintillaBase::SCI_GETTEXT, static_cast<unsigned long>(len + 1),
                                 static_cast<void *>(back.data()));
            back.truncate(len);
            readSize = back.size();
            same = back == utf8;
        } else if (way == "floor-qstring") {
            // The qualified calls reach QsciScintilla's QString versions, since TSynEdit's own
            // setText and text work on bytes.
            editor.QsciScintilla::setText(unicode);
            const QString back = editor.QsciScintilla::text();
            readSize = back.size();
            same = back == unicode;
        } else {
            if (way == "load")
                editor.loadText(bytes);
            else
                editor.setText(bytes);
            const QByteArray back = editor.text();
            readSize = back.size();
            same = back == bytes;
        }
        // Read before the pending events run, so a repaint the load has queued stays out of the
        // time but is done before the next round.
        const qint64 ms = timer.elapsed();
        best = best < 0 ? ms : std::min(best, ms);
        QApplication::processEvents();
    }
    const long peakKb = bench::statusKb("VmHWM:");
    std::printf("%s %lld %ld %ld %lld %d\n", qPrintable(way), static_cast<long long>(best), peakKb, baseKb,
                static_cast<long long>(readSize), same ? 1 : 0);
    return same ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1)
        return runWay(args.at(1));

    std::printf("50 MB HTML (Windows-1250 with Polish letters), best of %d rounds of load + read back\n", kRounds);
    std::printf("%-14s %10s %12s %14s %8s\n", "way", "time ms", "peak MB", "peak/text", "vs floor");
    double floorMs = 0;
    int failures = 0;
    // floor has to come first: later rows divide by its time, and show 0.00x when it failed.
    for (const QString way : {"floor", "floor-notices", "floor-qstring", "load", "set-text"}) {
        QProcess child;
        child.start(app.applicationFilePath(), {way});
        child.waitForFinished(-1);
        const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
        if (child.exitCode() != 0 || f.size() < 6) {
            std::printf("%-14s failed\n", qPrintable(way));
            ++failures;
            continue;
        }
        const double ms = f[1].toDouble();
        const double peakMb = f[2].toDouble() / 1024.0;
        // Both sizes are in kB. A peak of 250,000 over a base of 45,200 leaves 204,800 kB, which
        // is 4.00x the 52,428,800 bytes of text.
        const double aboveBase = (f[2].toDouble() - f[3].toDouble()) * 1024.0 / double(kTextSize);
        if (way == "floor")
            floorMs = ms;
        std::printf("%-14s %10.0f %12.1f %13.2fx %7.2fx\n", qPrintable(way), ms, peakMb, aboveBase,
                    floorMs > 0 ? ms / floorMs : 0.0);
    }
    std::printf("peak/text: the peak resident size above the empty editor, over the text's size\n");
    return failures;
}

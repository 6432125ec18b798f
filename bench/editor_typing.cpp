// Typing and replace-all in a 20 MB HTML page, next to the floor of this stack: a plain
// QsciScintilla holding the same text, and `sed` over the same bytes. Each way runs in its own
// process, so each peak resident size (VmHWM) is its own.
//
//   bench_editor_typing                 runs every way and prints the table
//   bench_editor_typing <way> [MB]      one way: floor-type, floor-muted-type, type, sed, replace,
//                                       replace-any-case
//
// floor-type is QsciScintilla as it comes; floor-muted-type the same with its modification
// notices off (what is left of the stack below our code).
#include "editor_bench_support.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kKeys = 20;  // typed at each place
// Both words are plain ASCII letters, so their bytes are the same in Windows-1250, Latin-1 and
// UTF-8. The replacement is three bytes longer, so a match cannot be overwritten in place.
const QByteArray kWord = "nazwa";
const QByteArray kReplacement = "nazwisko";

// One typed character, the event handled and the events it posted run.
double typeOne(QWidget *target)
{
    // sendEvent handles the key before it returns; the processEvents below adds what the key has
    // posted, such as a repaint, to the same time.
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The median time of kKeys characters typed at a byte position.
double typeAt(QsciScintilla &editor, long position)
{
    // The jump's own scrolling and painting are run here, before the first key is timed.
    editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, position);
    QApplication::processEvents();
    QList<double> times;
    for (int k = 0; k < kKeys; ++k)
        times.append(typeOne(&editor));
    std::sort(times.begin(), times.end());
    // With 20 sorted times this is the eleventh. A single slow key, such as the first after the
    // jump, which makes Scintilla move the gap in its text buffer, does not shift it.
    return times[times.size() / 2];
}

// Prints the way, the medians at the end, middle and start, and the peak in kB; main reads these
// five by index. The QsciScintilla pointer lets the floors and our editor go through the same
// typing code.
int runTyping(const QString &way, qsizetype size)
{
    std::unique_ptr<QsciScintilla> editor;
    const QByteArray bytes = bench::htmlText(size);
    if (way.startsWith("floor")) {
        editor = std::make_unique<QsciScintilla>();
        // Has to be on for the editor to read the bytes given below as UTF-8.
        editor->setUtf8(true);
        const QByteArray utf8 = platform::cp1250::decode(bytes).toUtf8();
        editor->SendScintilla(QsciScintillaBase::SCI_SETTEXT, utf8.constData());
        // Switched off after the text is in and left off, since the process ends with this way.
        if (way == "floor-muted-type")
            editor->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0L);
    } else {
        // The unique_ptr owns the editor; this pointer keeps the TSynEdit type that loadText
        // needs.
        auto *ours = new TSynEdit;
        editor.reset(ours);
        ours->loadText(bytes);
    }
    editor->resize(800, 600);
    editor->show();
    editor->setFocus();
    QApplication::processEvents();
    const long length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const double atEnd = typeAt(*editor, length);
    // Going through a line number gives the start of a line, so the caret cannot land inside a
    // multi-byte letter. The letters typed at the end added no line, so the middle is still the
    // same one.
    const long middle = editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                              editor->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) / 2);
    const double atMiddle = typeAt(*editor, middle);
    const double atStart = typeAt(*editor, 0);
    std::printf("%s %.3f %.3f %.3f %ld\n", qPrintable(way), atEnd, atMiddle, atStart, bench::statusKb("VmHWM:"));
    return 0;
}

int runReplace(const QString &way, qsizetype size)
{
    const QByteArray bytes = bench::htmlText(size);
    // The word cannot overlap itself, so this count equals the number of replacements. The page
    // holds it in lower case alone, so the same number is expected when case is ignored.
    const qsizetype expected = bytes.count(kWord);
    if (way == "sed") {
        QTemporaryDir dir;
        const QString in = dir.filePath("in.html");
        QFile file(in);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
        // Closing flushes the buffered bytes to disk, so sed reads the whole page.
        file.close();
        QElapsedTimer timer;
        timer.start();
        QProcess sed;
        sed.setStandardOutputFile(dir.filePath("out.html"));
        // The words go into the sed expression unescaped, which works while they hold no slash,
        // ampersand or pattern character.
        sed.start("sed", {"s/" + QString::fromLatin1(kWord) + "/" + QString::fromLatin1(kReplacement) + "/g", in});
        sed.waitForFinished(-1);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        // sed's time already includes reading and writing the file, so it fills both time columns.
        // The count is the expected one, not taken from the output, and the 0 fills the place of
        // changes.
        std::printf("%s %.1f %.1f %lld 0\n", qPrintable(way), ms, ms, static_cast<long long>(expected));
        return sed.exitCode();
    }
    TSynEdit editor;
    editor.resize(800, 600);
    editor.show();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    editor.loadText(bytes);
    const double loadMs = double(timer.nsecsElapsed()) / 1e6;
    int changes = 0;
    // Connected after the load, so the count holds the signals of the replacement and not those of
    // loadText.
    QObject::connect(&editor, &TSynEdit::changed, [&] { ++changes; });
    auto options = TSynEdit::Replace | TSynEdit::ReplaceAll | TSynEdit::EntireScope;
    if (way == "replace")
        options |= TSynEdit::MatchCase;
    timer.restart();
    const int replaced = editor.searchReplace(kWord, kReplacement, options);
    QApplication::processEvents();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    std::printf("%s %.1f %.1f %d %d %ld\n", qPrintable(way), ms, ms + loadMs, replaced, changes,
                bench::statusKb("VmHWM:"));
    return replaced == expected ? 0 : 1;
}

// A nonzero exit gives an empty list, which the callers' size checks turn into a "failed" row.
QList<QByteArray> runChild(const QString &program, const QStringList &args)
{
    QProcess child;
    child.start(program, args);
    child.waitForFinished(-1);
    if (child.exitCode() != 0)
        return {};
    return child.readAllStandardOutput().trimmed().split(' ');
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1) {
        // Despite its name this holds bytes: an argument of 0.5 gives 524,288.
        const qsizetype mb = args.size() > 2 ? args.at(2).toDouble() * 1024 * 1024 : 20LL * 1024 * 1024;
        const QString way = args.at(1);
        // The three typing ways have "type" in their names; any other name goes to runReplace.
        return way.contains("type") ? runTyping(way, mb) : runReplace(way, mb);
    }

    const QString self = app.applicationFilePath();
    const QString mb = qEnvironmentVariable("VORNIK_BENCH_MB", "20");
    std::printf("%s MB HTML (Windows-1250 with Polish letters); median of %d typed characters per place\n",
                qPrintable(mb), kKeys);
    std::printf("%-17s %10s %10s %10s %10s\n", "typing", "end ms", "middle ms", "start ms", "peak MB");
    int failures = 0;
    QList<double> floor;
    // floor-type must run before type, which is divided by its three times; when it failed, floor
    // stays empty and the ratio row is left out.
    for (const QString way : {"floor-type", "floor-muted-type", "type"}) {
        const QList<QByteArray> f = runChild(self, {way, mb});
        if (f.size() < 5) {
            std::printf("%-17s failed\n", qPrintable(way));
            ++failures;
            continue;
        }
        std::printf("%-17s %10.3f %10.3f %10.3f %10.1f\n", qPrintable(way), f[1].toDouble(), f[2].toDouble(),
                    f[3].toDouble(), f[4].toDouble() / 1024.0);
        if (way == "floor-type")
            floor = {f[1].toDouble(), f[2].toDouble(), f[3].toDouble()};
        else if (way == "type" && floor.size() == 3)
            std::printf("%-17s %9.3gx %9.3gx %9.3gx\n", "vs floor-type", f[1].toDouble() / floor[0],
                        f[2].toDouble() / floor[1], f[3].toDouble() / floor[2]);
    }

    std::printf("\nreplace-all \"%s\" -> \"%s\"\n", kWord.constData(), kReplacement.constData());
    std::printf("%-18s %10s %14s %10s %8s %10s\n", "way", "ms", "with load ms", "replaced", "changes", "peak MB");
    double sedMs = 0;
    // sed comes first because the other rows are compared with its time.
    for (const QString way : {"sed", "replace", "replace-any-case"}) {
        const QList<QByteArray> f = runChild(self, {way, mb});
        if (f.size() < 5) {
            std::printf("%-18s failed\n", qPrintable(way));
            ++failures;
            continue;
        }
        if (way == "sed")
            sedMs = f[1].toDouble();
        std::printf("%-18s %10.1f %14.1f %10s %8s %10.1f", qPrintable(way), f[1].toDouble(), f[2].toDouble(),
                    f[3].constData(), way == "sed" ? "-" : f[4].constData(),
                    way == "sed" ? 0.0 : f.value(5).toDouble() / 1024.0);
        // The time with the load is the one compared, since sed's includes reading its file. With
        // sed at 50 ms, a load and replacement of 150 ms prints 3.00x.
        if (way != "sed" && sedMs > 0)
            std::printf("   %.2fx sed", f[2].toDouble() / sedMs);
        std::printf("\n");
    }
    return failures;
}

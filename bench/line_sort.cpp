// The line sort over 1,500,000 lines (random texts, sorted, reversed, all numbers, numbers and
// texts mixed), in ms, beside "LC_ALL=C sort" and "sort -n" on the same files. The times take
// in reading the lines from the text and the sorted lines' copy; the outside sorts read and
// write files.
//
//   bench_line_sort
#include "tools/sorting/line_sort.h"

#include "editor_bench_support.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Builds five kinds of text, sorts each in both directions inside the process, then times the
// system's sort program on the same text saved in a temporary folder. lines() makes the text for a
// kind number, main() times the three library steps as one, and outside() runs the command. The
// kind numbers in lines() must keep the order of the names table in main().
constexpr int kLines = tools::MaksLiniiSortowania;

QByteArray word(QRandomGenerator &random)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QByteArray w;
    // bounded(12) gives 0 to 11, so words have 4 to 15 letters.
    const int n = 4 + int(random.bounded(12));
    for (int i = 0; i < n; ++i)
        w += letters[random.bounded(int(sizeof letters) - 1)];
    return w;
}

QByteArray lines(int kind)
{
    // The fixed seed repeats the same texts on each call, so kinds 0, 1 and 2 hold the same lines
    // in different order.
    QRandomGenerator random(2026);
    QList<QByteArray> l;
    l.reserve(kLines);
    for (int i = 0; i < kLines; ++i) {
        switch (kind) {
        case 3:
            // The cast comes before the subtraction to keep it signed: a draw of 5 gives
            // -999999995 instead of wrapping round.
            l << QByteArray::number(qint32(random.bounded(2000000000u)) - 1000000000);
            break;
        case 4:
            l << (i % 2 ? QByteArray::number(random.bounded(10000000u)) : word(random) + QByteArray::number(i));
            break;
        default:
            l << word(random) + ' ' + word(random);
            break;
        }
    }
    if (kind == 1 || kind == 2) {
        QByteArray text = l.join('\n') + '\n';
        // The ordered inputs come from the measured sort itself, so they follow its order and not
        // that of the outside program.
        std::vector<tools::LiniaSortowania> t = tools::linieDoSortowania(text);
        tools::sortujLinie(text.constData(), t, kind == 2);
        l = tools::tekstyLinii(text, t);
    }
    return l.join('\n') + '\n';
}

qint64 outside(const QString &file, const QStringList &args)
{
    const QString sort = QStandardPaths::findExecutable(QStringLiteral("sort"));
    if (sort.isEmpty())
        return -1;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The C locale makes sort compare bytes instead of using the language's collation rules.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    child.setProcessEnvironment(env);
    child.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    // Started before the child, so process start-up and file reading count too.
    timer.start();
    child.start(sort, args + QStringList{file});
    child.waitForFinished(-1);
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 ? timer.elapsed() : -1;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const char *names[] = {"random", "sorted", "reversed", "all numbers", "mixed"};
    std::printf("%d lines          ascending  descending  LC_ALL=C sort   sort -n\n", kLines);
    for (int kind = 0; kind < 5; ++kind) {
        const QByteArray text = lines(kind);
        const QString file = dir.filePath(QStringLiteral("linie%1.txt").arg(kind));
        if (!bench::writeFile(file, text))
            return 1;
        qint64 ms[2];
        for (bool descending : {false, true}) {
            QElapsedTimer timer;
            timer.start();
            // The line list is built anew for each direction; otherwise the descending run would
            // start from sorted lines.
            std::vector<tools::LiniaSortowania> t = tools::linieDoSortowania(text);
            tools::sortujLinie(text.constData(), t, descending);
            const QList<QByteArray> sorted = tools::tekstyLinii(text, t);
            ms[descending] = timer.elapsed();
            if (sorted.size() != kLines)
                return 1;
        }
        std::printf("%-20s %7lld ms  %7lld ms  %9lld ms  %6lld ms\n", names[kind], static_cast<long long>(ms[0]),
                    static_cast<long long>(ms[1]), static_cast<long long>(outside(file, {})),
                    static_cast<long long>(outside(file, {QStringLiteral("-n")})));
    }
    return 0;
}

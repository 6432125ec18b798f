// The whole-page tag case of a 20 MB page: the rewrite through the tokenizer alone, and the
// document path that sets only the changed lines of a real editor as one undo step. Each way
// runs in its own process, so each peak resident size (VmHWM) is its own; the table gives the
// time and the memory added per byte of the page.
//
//   bench_tag_case            runs every way and prints the table
//   bench_tag_case <way>      one way: parse (the tokenizer alone), rewrite, document
#include "authoring/insertion/whole_document_case.h"
#include "authoring/tokenizer/html_parser.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"

#include "editor_bench_support.h"
#include <QApplication>
#include <QElapsedTimer>

#include <QFile>
#include <QProcess>
#include <cstdio>

namespace {

constexpr qsizetype kTextSize = 20LL * 1024 * 1024;

using bench::statusKb;

QByteArray page()
{
    const QByteArray row = platform::cp1250::encode(
        QString::fromUtf8("  <tr><td class=\"nazwa\" align=left>Zażółć gęślą jaźń</td><td>ŁÓDŹ &amp; Kraków</td>"
                          "<td><a href='strona.html#kotwica' title=\"Don't\">odnośnik</a></td></tr>\r\n"));
    QByteArray text = "<html>\r\n<head><title>Test</title></head>\r\n<body>\r\n<table>\r\n";
    text.reserve(kTextSize + row.size() + 64);
    while (text.size() < kTextSize)
        text += row;
    text += "</table>\r\n</body>\r\n</html>\r\n";
    return text;
}

int runWay(const QString &way)
{
    const QByteArray text = page();
    authoring::THTMLParser parser;
    const authoring::OpcjeWielkosci opcje{true, true, true};
    if (way == "parse") {
        const long baseKb = statusKb("VmHWM:");
        QElapsedTimer timer;
        timer.start();
        parser.LoadFromData(text);
        parser.Parse();
        const qint64 ms = timer.elapsed();
        const long peakKb = statusKb("VmHWM:");
        std::printf("parse     %6lld ms  %5.2f bytes added per byte  %zu items\n", static_cast<long long>(ms),
                    double(peakKb - baseKb) * 1024.0 / double(text.size()), parser.Items().size());
        return parser.Complete() ? 0 : 1;
    }
    if (way == "rewrite") {
        const long baseKb = statusKb("VmHWM:");
        QElapsedTimer timer;
        timer.start();
        const std::optional<QByteArray> result = authoring::przepiszZnaczniki(parser, text, opcje);
        const qint64 ms = timer.elapsed();
        const long peakKb = statusKb("VmHWM:");
        std::printf("rewrite   %6lld ms  %5.2f bytes added per byte  %s\n", static_cast<long long>(ms),
                    double(peakKb - baseKb) * 1024.0 / double(text.size()), result ? "complete" : "refused");
        return result ? 0 : 1;
    }
    TSynEdit editor;
    editor.resize(800, 600);
    editor.show();
    QApplication::processEvents();
    editor.loadText(text);
    TEdytor document;
    document.Edytor = &editor;
    document.TypPliku = 1;
    QApplication::processEvents();
    const long baseKb = statusKb("VmHWM:");
    QElapsedTimer timer;
    timer.start();
    const authoring::WynikWielkosci result = authoring::wielkoscTagow(document, parser, opcje);
    const qint64 ms = timer.elapsed();
    const long peakKb = statusKb("VmHWM:");
    document.Edytor = nullptr;
    std::printf("document  %6lld ms  %5.2f bytes added per byte  %s\n", static_cast<long long>(ms),
                double(peakKb - baseKb) * 1024.0 / double(text.size()),
                result == authoring::WynikWielkosci::Zmieniony ? "rewritten" : "not rewritten");
    return result == authoring::WynikWielkosci::Zmieniony ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc > 1)
        return runWay(QString::fromLocal8Bit(argv[1]));
    std::printf("tag case of a %lld MB page (upper, quoted)\n", static_cast<long long>(kTextSize >> 20));
    std::fflush(stdout);
    int failed = 0;
    for (const char *way : {"parse", "rewrite", "document"}) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(way)});
        process.waitForFinished(-1);
        failed += process.exitCode() != 0;
    }
    return failed;
}

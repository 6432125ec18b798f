// The page analyser over a 20 MB page with 100,000 links and pictures in a temporary site (half
// of them naming files that exist), in rows per second: the parse and the report alone, and the
// whole analysis of the window (preview copy, parse, report, grid) for the page opened in the
// main window.
//
//   bench_page_analyser [MB]
#include "authoring/tokenizer/html_parser.h"
#include "shell/documents/tedytor.h"
#include "tools/page_analyser/page_report.h"
#include "tools/page_analyser/report_table.h"
#include "tools/page_analyser/tanalizator.h"

#include "editor_bench_support.h"
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr qsizetype kTextSize = 20LL * 1024 * 1024;
constexpr int kRows = 100000;

// The site: strona.html, 50 pages and 50 pictures; the page's rows name them and as many
// missing files, between the table rows of the shared page text.
QByteArray site(const QString &folder, qsizetype size)
{
    QDir(folder).mkpath(QStringLiteral("img"));
    for (int i = 0; i < 50; ++i) {
        bench::writeFile(folder + QStringLiteral("/strona%1.html").arg(i), QByteArray(1000 + i, 'h'));
        bench::writeFile(folder + QStringLiteral("/img/r%1.gif").arg(i), QByteArray(5000 + i, 'g'));
    }
    QByteArray rows;
    for (int i = 0; i < kRows / 2; ++i) {
        const QByteArray n = QByteArray::number(i % 100);
        rows += "<p><a href=\"strona" + n + ".html\">strona</a> <img src=\"img/r" + n + ".gif\" alt=\"\"></p>\r\n";
    }
    QByteArray text = bench::htmlText(1024);
    // htmlText's rows carry links of their own: keep its start, before its first row.
    text.truncate(text.indexOf("<table>"));
    const QByteArray filler = "<div class=\"tekst\">Zażółć gęślą jaźń, tekst strony bez odnośników.</div>\r\n";
    const qsizetype between = (size - rows.size() - text.size()) / kRows * 2;
    qsizetype at = 0;
    while (at < rows.size()) {
        const qsizetype end = rows.indexOf('\n', at) + 1;
        text += rows.mid(at, end - at);
        for (qsizetype fill = filler.size(); fill <= between; fill += filler.size())
            text += filler;
        at = end;
    }
    text += "</body>\r\n</html>\r\n";
    return text;
}

void report(const char *name, qint64 ms, qsizetype rows)
{
    std::printf("%-34s %7lld ms  %10.0f rows/s\n", name, static_cast<long long>(ms),
                ms > 0 ? double(rows) / (double(ms) / 1000.0) : 0.0);
}

}  // namespace

int main(int argc, char **argv)
{
    const bench::ScratchHome scratch;  // an empty home, made before the application
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qsizetype size = app.arguments().size() > 1 ? app.arguments().at(1).toLongLong() * 1024 * 1024 : kTextSize;
    const QString folder = scratch.path() + QStringLiteral("/site");
    const QString path = folder + QStringLiteral("/strona.html");
    const QByteArray text = site(folder, size);
    if (!bench::writeFile(path, text))
        return 1;
    std::printf("page: %.1f MB\n", double(text.size()) / (1024.0 * 1024.0));

    QElapsedTimer timer;
    timer.start();
    authoring::THTMLParser parser;
    parser.LoadFromFile(path);
    parser.Parse();
    const qint64 parsed = timer.elapsed();
    tools::WejscieRaportu in;
    in.katalog = folder;
    in.komunikat = [](int) { return QStringLiteral("x"); };
    tools::RaportStrony r = tools::analizujStrone(parser, in);
    const qint64 analysed = timer.elapsed();
    const qsizetype rows = qsizetype(r.wiersze.size());
    std::printf("rows: %lld (links %d, pictures %d, broken %d + %d)\n", static_cast<long long>(rows), r.odnosniki,
                r.rysunki, r.zleOdnosniki, r.zleRysunki);
    report("parse", parsed, rows);
    report("report", analysed - parsed, rows);
    report("parse and report", analysed, rows);

    TMGlowny window({});
    TSynEdit *editor = bench::openShown(window, path);
    if (!editor)
        return 1;
    tools::KontekstAnalizatora k;
    k.dokument = window.AktualnyDokument();
    k.komunikat = [&window](int slot) { return window.Komunikat(slot); };
    k.zapiszTemp = [&window](TEdytor &dokument) { return window.ZapiszTemp(&dokument); };
    TAnalizator okno(k, &window);
    timer.restart();
    okno.Testuj();
    const qint64 whole = timer.elapsed();
    if (okno.tabela().wiersze().size() != size_t(rows))
        return 1;
    report("window analysis (Testuj)", whole, rows);
    return 0;
}

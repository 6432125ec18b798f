// Tokenizing speed on a large set of real HTML pages: THTMLParser against libxml2's HTML parser
// in push (SAX) mode and against a bare count of the "<" bytes, which no tokenizer can beat.
// Pages come from the HTML documentation under /usr/share/doc (or VORNIK_BENCH_HTML); when that
// is short of the target size, pages assembled here fill the rest.
#include "authoring/tokenizer/html_parser.h"

#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <libxml/HTMLparser.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>

namespace {

// The set stops growing with the page that reaches this, so its real size can be larger; the rates
// use the sum of the pages.
constexpr qsizetype kTargetBytes = 40 * 1024 * 1024;

// The real pages stand first in the list and the assembled ones after them. bytes is the total
// size of both, and realBytes the share of the first realPages entries.
struct PageSet {
    std::vector<QByteArray> pages;
    qsizetype bytes = 0;
    qsizetype realBytes = 0;
    int realPages = 0;
};

// A page of the kind an editor sees: head with style and script, tables, links, comments.
QByteArray assembledPage(QRandomGenerator &random)
{
    // The script holds a bare less-than sign and tags inside string literals, which a tokenizer
    // must not take for markup.
    QByteArray page = "<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"windows-1250\">\n"
                      "<title>Strona</title>\n<style>\nbody { margin: 0 } p > a { color: #036 }\n"
                      "</style>\n<script type=\"text/javascript\">\nfunction f(a, b) { return a < b "
                      "? '<b>' : \"</b>\"; }\n</script>\n</head>\n<body bgcolor=\"#FFFFFF\">\n";
    // The upper bound is excluded: 20 to 199 blocks, and below kinds 0 to 4, where default takes
    // the 4.
    const int blocks = random.bounded(20, 200);
    for (int i = 0; i < blocks; ++i) {
        switch (random.bounded(5)) {
        case 0:
            page += "<p class=\"tekst\">Zażółć gęślą jaźń, <a href=\"strona" + QByteArray::number(i)
                    + ".html\" title='Dalej'>dalej</a> &amp; <b>więcej</b> tekstu.</p>\n";
            break;
        case 1:
            page += "<table border=1 cellpadding=\"2\" width=100%>\n<tr><td nowrap>a</td>"
                    "<td align=right>"
                    + QByteArray::number(random.bounded(1000)) + "</td></tr>\n</table>\n";
            break;
        case 2:
            page += "<!-- sekcja " + QByteArray::number(i) + " -->\n<div id=\"s" + QByteArray::number(i)
                    + "\"><img src='obrazek.gif' alt=\"\" width=16 height=16 /><br />\n</div>\n";
            break;
        case 3:
            page += "<ul>\n<li>jeden</li>\n<li>dwa</li>\n<li><i>trzy</i></li>\n</ul>\n";
            break;
        default:
            page += "<form action=\"szukaj.php\" method=post><input type=text name=q value=\"\">"
                    "<select name=s><option value=1 selected>1</option></select></form>\n";
            break;
        }
    }
    page += "</body>\n</html>\n";
    return page;
}

// The set is built once, at the first call, and shared by the benchmarks, so the three of them
// read the same bytes.
const PageSet &pageSet()
{
    static const PageSet set = [] {
        PageSet s;
        const QByteArray root = qgetenv("VORNIK_BENCH_HTML");
        QDirIterator it(root.isEmpty() ? QStringLiteral("/usr/share/doc") : QString::fromLocal8Bit(root),
                        {"*.html", "*.htm"}, QDir::Files, QDirIterator::Subdirectories);
        QStringList paths;
        while (it.hasNext())
            paths << it.next();
        paths.sort();  // the same order on every run
        for (const QString &path : paths) {
            // Files that cannot be opened or are empty are passed over and do not count as real
            // pages.
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QByteArray bytes = file.readAll();
            if (bytes.isEmpty())
                continue;
            s.bytes += bytes.size();
            s.pages.push_back(std::move(bytes));
            if (s.bytes >= kTargetBytes)
                break;
        }
        // Noted before the filling loop, while the list holds nothing but pages from disk.
        s.realPages = int(s.pages.size());
        s.realBytes = s.bytes;
        // The fixed seed gives the same assembled pages on each run, so results can be compared.
        QRandomGenerator random(7);
        while (s.bytes < kTargetBytes) {
            s.pages.push_back(assembledPage(random));
            s.bytes += s.pages.back().size();
        }
        // Goes to stderr to keep it out of the result table on stdout.
        std::fprintf(stderr, "page set: %d real pages (%.1f MB), %d assembled (%.1f MB)\n", s.realPages,
                     s.realBytes / 1048576.0, int(s.pages.size()) - s.realPages, (s.bytes - s.realBytes) / 1048576.0);
        return s;
    }();
    return set;
}

// One parser object is reused for the whole set. The item count starts again with each iteration,
// so the counter shows a single pass however many there were.
void BM_THTMLParser(benchmark::State &state)
{
    const PageSet &set = pageSet();
    authoring::THTMLParser parser;
    size_t items = 0;
    for (auto _ : state) {
        items = 0;
        for (const QByteArray &page : set.pages) {
            parser.LoadFromData(page);
            parser.Parse();
            items += parser.Items().size();
        }
        benchmark::DoNotOptimize(items);
    }
    // This produces the bytes_per_second counter, without which SummaryReporter passes the run
    // over.
    state.SetBytesProcessed(int64_t(state.iterations()) * set.bytes);
    state.counters["items"] = double(items);
}

// libxml2 hands a pointer to this to each callback as its user data, so the callbacks need no
// global state.
struct SaxCount {
    size_t events = 0;
};

void countElement(void *user, const xmlChar *, const xmlChar **) { ++static_cast<SaxCount *>(user)->events; }

void countEnd(void *user, const xmlChar *) { ++static_cast<SaxCount *>(user)->events; }

void countText(void *user, const xmlChar *, int) { ++static_cast<SaxCount *>(user)->events; }

void BM_libxml2_push(benchmark::State &state)
{
    const PageSet &set = pageSet();
    htmlSAXHandler sax;
    // Handlers left null are skipped by libxml2, so no document tree is built and the parsing
    // itself is measured.
    std::memset(&sax, 0, sizeof sax);
    sax.startElement = countElement;
    sax.endElement = countEnd;
    sax.characters = countText;
    sax.ignorableWhitespace = countText;
    sax.cdataBlock = countText;
    // A comment handler has the same signature as an end-tag handler, so countEnd serves both.
    sax.comment = countEnd;
    sax.processingInstruction = [](void *user, const xmlChar *, const xmlChar *) {
        ++static_cast<SaxCount *>(user)->events;
    };
    constexpr int kChunk = 64 * 1024;
    SaxCount count;
    for (auto _ : state) {
        count.events = 0;
        for (const QByteArray &page : set.pages) {
            // A push context parses one document, so each page gets its own; making and freeing it
            // is part of the measured time.
            htmlParserCtxtPtr ctxt = htmlCreatePushParserCtxt(&sax, &count, nullptr, 0, nullptr,
                                                              XML_CHAR_ENCODING_NONE);
            htmlCtxtUseOptions(ctxt, HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
            for (qsizetype at = 0; at < page.size(); at += kChunk) {
                // The last chunk is whatever is left: a page of 150,000 bytes goes in as 65,536,
                // 65,536 and 18,928.
                const int len = int(qMin<qsizetype>(kChunk, page.size() - at));
                htmlParseChunk(ctxt, page.constData() + at, len, 0);
            }
            // The final 1 tells the parser that the input has ended, so it deals with what it
            // still held back; without it the last events of a page could be missing.
            htmlParseChunk(ctxt, nullptr, 0, 1);
            htmlFreeParserCtxt(ctxt);
        }
        benchmark::DoNotOptimize(count.events);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * set.bytes);
    state.counters["events"] = double(count.events);
}

// The floor: one pass that counts the "<" bytes (the compiler vectorises it; faster than a memchr
// walk, which stops at every mark).
void BM_count_floor(benchmark::State &state)
{
    const PageSet &set = pageSet();
    size_t marks = 0;
    for (auto _ : state) {
        marks = 0;
        for (const QByteArray &page : set.pages) {
            const unsigned char *p = reinterpret_cast<const unsigned char *>(page.constData());
            const qsizetype n = page.size();
            size_t count = 0;
            // Adding the comparison's 0 or 1 leaves the loop without a branch, which is what lets
            // it be vectorised.
            for (qsizetype i = 0; i < n; ++i)
                count += p[i] == '<';
            marks += count;
        }
        benchmark::DoNotOptimize(marks);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * set.bytes);
    state.counters["marks"] = double(marks);
}

// SummaryReporter looks these three up by function name, so renaming one means changing Finalize
// too. The equal minimum of 2 seconds averages each over enough passes.
BENCHMARK(BM_THTMLParser)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_libxml2_push)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_count_floor)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The console table, then the three figures in MB/s side by side.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // With repetitions the aggregate rows follow the runs; the median (or the single run)
        // is the figure, and the mean, stddev and cv rows must not overwrite it.
        for (const Run &run : runs) {
            // A run without a rate, such as one that ended in an error, leaves the figures as they
            // are.
            const auto rate = run.counters.find("bytes_per_second");
            if (rate == run.counters.end())
                continue;
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median")
                continue;
            // The bare function name, without the min_time suffix of the full run name, so that it
            // matches the keys used in Finalize.
            const std::string &name = run.run_name.function_name;
            // Once a median is stored, single runs that come later cannot replace it.
            if (!aggregate && m_fromMedian.count(name))
                continue;
            // Decimal megabytes of 1,000,000 bytes, unlike the page set's line, which divides by
            // 1,048,576.
            m_rates[name] = rate->second.value / 1e6;
            if (aggregate)
                m_fromMedian.insert(name);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // A benchmark that did not run, for example because of a filter, reads as 0 here. The
        // comparison is then left out if it was one of the two divisors. With 900, 300 and 3000 it
        // prints 3.0x and 30%.
        const double ours = m_rates["BM_THTMLParser"];
        const double xml = m_rates["BM_libxml2_push"];
        const double floor = m_rates["BM_count_floor"];
        std::printf("\nMB/s  THTMLParser %.0f   libxml2 push/SAX %.0f   '<' count floor %.0f\n", ours, xml, floor);
        if (xml > 0 && floor > 0)
            std::printf("THTMLParser is %.1fx libxml2 and runs at %.0f%% of the floor\n", ours / xml,
                        100.0 * ours / floor);
    }

private:
    std::map<std::string, double> m_rates;
    std::set<std::string> m_fromMedian;
};

}  // namespace

int main(int argc, char **argv)
{
    // Takes the library's own flags out of argv, so whatever is left is unknown and ends the
    // program.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // libxml2 is set up before the first benchmark and cleaned up after the last, outside the
    // timed loops.
    xmlInitParser();
    // Called for its effect: the files are read now and not during the first benchmark.
    pageSet();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    xmlCleanupParser();
    benchmark::Shutdown();
    return 0;
}

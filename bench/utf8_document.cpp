// A 20 MB UTF-8 page with Polish letters on every line beside the same page in ISO-8859-2,
// through the main window: opening (TMGlowny::OtworzDokument until shown), typing 100
// characters by key at the end and at the start, typing them at the end of a line longer than
// the hard wrap's margin, replace-all (case-sensitive and in any case) and the statistics'
// letter count of the whole text. Prints the median of the rounds of each and the UTF-8 / ISO
// ratio.
//
//   bench_utf8_document [rounds]   (5 when not given)
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "platform/text/cp1250_utf8.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_pages_controller.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"
#include "tools/analyser/analysis_result.h"
#include "tools/analyser/text_statistics.h"

#include "editor_bench_support.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr qsizetype kTextSize = 20LL * 1024 * 1024;
// The labels stand in the order in which round() pushes its times, and main reads both by the same
// index; a step added, dropped or moved there needs the same change here.
const char *const kSteps[] = {"open",        "type at end",          "type at start", "type, hard wrap",
                              "replace-all", "replace-all any case", "letter count"};

// The phrase has nine characters, so 100 presses type it eleven times and then one more "z". The
// key code stays Key_A throughout, and the letter travels in the event's text. The repaint and the
// posted events fall within the caller's timer.
void typeHundred(TSynEdit *editor)
{
    const QString letters = QString::fromUtf8("ząb żółw ");
    for (int i = 0; i < 100; ++i) {
        const QString ch = letters.mid(i % letters.size(), 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, ch);
        QApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, ch);
        QApplication::sendEvent(editor, &release);
    }
    editor->repaint();
    QApplication::processEvents();
}

// One round on one file: the milliseconds of each step.
std::vector<double> round(const QString &path)
{
    // The steps share one window and run in sequence, so each works on the text that the earlier
    // ones left behind.
    std::vector<double> ms;
    TMGlowny window({});
    window.resize(1200, 800);
    window.show();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    window.OtworzDokument(path);
    TSynEdit *editor = window.AktualnyEdytor();
    editor->repaint();
    QApplication::processEvents();
    ms.push_back(double(timer.elapsed()));
    editor->setFocus();

    // Columns count from 1, so length + 1 puts the caret after the last character. The move comes
    // before the timer restarts and is not counted.
    editor->setCaretXY({editor->lineCount(), editor->lineLength(editor->lineCount()) + 1});
    timer.restart();
    typeHundred(editor);
    ms.push_back(double(timer.elapsed()));

    editor->setCaretXY({1, 1});
    timer.restart();
    typeHundred(editor);
    ms.push_back(double(timer.elapsed()));

    // Each key lengthens a line past the margin, so every one wraps it.
    window.ustawienia().KonfZawijacW = true;
    // The margin is lowered only after the two plain typing steps, which therefore run with the
    // page's starting settings.
    window.ustawienia().KonfPMargSize = 20;
    editor->setCaretXY({editor->lineCount(), editor->lineLength(editor->lineCount()) + 1});
    timer.restart();
    typeHundred(editor);
    ms.push_back(double(timer.elapsed()));
    window.ustawienia().KonfZawijacW = false;

    const TSynEdit::SearchOptions all = TSynEdit::Replace | TSynEdit::ReplaceAll | TSynEdit::EntireScope
                                        | TSynEdit::TypedText;
    // Both files are searched with the same Windows-1250 bytes, whatever form the editor holds its
    // text in.
    const QByteArray from = platform::cp1250::encode(QString::fromUtf8("gęślą"));
    const QByteArray to = platform::cp1250::encode(QString::fromUtf8("jaźń"));
    timer.restart();
    const int first = editor->searchReplace(from, to, all | TSynEdit::MatchCase);
    ms.push_back(double(timer.elapsed()));
    timer.restart();
    // The words are swapped and MatchCase is left out, so this pass should find at least what the
    // first one put in; a smaller count is reported below, but the round still goes on.
    const int second = editor->searchReplace(to, from, all);
    ms.push_back(double(timer.elapsed()));
    if (first < 1000 || second < first)
        std::fprintf(stderr, "replace-all found too little: %d %d\n", first, second);

    const QByteArray text = editor->text();
    // Nothing can set this flag, so the count is never told to stop early.
    const std::atomic_bool stop{false};
    timer.restart();
    const auto counts = tools::policzStatystyki(text, window.kodowania().ZnakiSlowa, stop,
                                                editor->byteForm() == TSynEdit::ByteForm::Utf8);
    ms.push_back(double(timer.elapsed()));
    if (!counts || counts->litery < 1000)
        std::fprintf(stderr, "the letter count found too little\n");
    // The edits are not to be saved, so the editor and the document are both marked unmodified
    // before everything is closed.
    editor->setModified(false);
    window.AktualnyDokument()->Modyfikowany = false;
    window.OpcZamknijWszystkieExecute(nullptr);
    return ms;
}

// Sorts its own copy. {5, 1, 3} gives 3, {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5, and an empty list
// gives 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char **argv)
{
    // Has to be set before QApplication is built, which picks the platform plugin; a value already
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bench::ScratchHome scratch;
    QApplication app(argc, argv);
    // Text that is not a number converts to 0 and is raised to one round, as are negative values.
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;

    const QByteArray windows = bench::htmlText(kTextSize);
    QByteArray iso = windows;
    // iso shares its bytes with windows until the non-const data() detaches it, so the conversion
    // leaves windows intact for the UTF-8 page made next.
    shell::codepages::Konwertuj(shell::codepages::Windows1250, shell::codepages::Iso88592, iso, iso.data());
    const QByteArray utf8 = QByteArray("<!-- UTF-8 -->\r\n") + platform::cp1250::toUtf8(windows);
    const QString isoPath = scratch.path() + "/iso.html";
    const QString utf8Path = scratch.path() + "/utf8.html";
    if (!bench::writeFile(isoPath, iso) || !bench::writeFile(utf8Path, utf8))
        return 1;

    // Indexed by encoding, then round, then step.
    std::map<QString, std::vector<std::vector<double>>> times;
    // The two files alternate within a round, so a slow spell of the machine tends to touch both.
    for (int r = 0; r < rounds; ++r) {
        times["ISO-8859-2"].push_back(round(isoPath));
        times["UTF-8"].push_back(round(utf8Path));
    }
    std::printf("20 MB HTML page with Polish letters on every line, median of %d rounds (ms)\n", rounds);
    std::printf("%-22s %12s %12s %8s\n", "step", "ISO-8859-2", "UTF-8", "ratio");
    for (size_t s = 0; s < std::size(kSteps); ++s) {
        std::vector<double> a;
        std::vector<double> b;
        for (const auto &t : times["ISO-8859-2"])
            a.push_back(t[s]);
        for (const auto &t : times["UTF-8"])
            b.push_back(t[s]);
        const double ma = median(a);
        const double mb = median(b);
        // Above 1 means UTF-8 is slower: 200 ms against 250 ms prints 1.25. Times are whole
        // milliseconds, so a very quick step can have a median of 0, and its ratio prints as 0.00.
        std::printf("%-22s %12.1f %12.1f %8.2f\n", kSteps[s], ma, mb, ma > 0 ? mb / ma : 0.0);
    }
    std::printf("open: TMGlowny::OtworzDokument until shown; type: 100 key presses; replace-all: "
                "\"gęślą\" -> \"jaźń\" (case-sensitive), then back in any case;\n"
                "hard wrap: margin 20 at the last line; letter count: the statistics' count of the text\n");
    return 0;
}

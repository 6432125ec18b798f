// A 20 MB HTML text in the editor: set the text, attach the HTML highlighter up to the first
// paint, and colour it to the end. Bare QScintilla with its HTML lexer next to a document's
// editor with its own multi-language highlighter from the window's colours.
//
//   bench_highlighting           runs both ways and prints the table
//   bench_highlighting <way>     one way: bare, ours
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "shell/highlighting/editor_highlighter.h"
#include "shell/highlighting/highlighter_colours.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>
#include <functional>

namespace {

// The heading in main names 20 MB as fixed text and has to change with this.
constexpr qsizetype kTextSize = 20LL * 1024 * 1024;

// The head holds a script block and each full row an onclick handler, so the highlighters meet
// JavaScript inside the HTML throughout the text.
QByteArray htmlText()
{
    const QByteArray row = platform::cp1250::encode(QString::fromUtf8(
        "  <tr><td class=\"nazwa\">Zażółć gęślą jaźń</td><td>ŁÓDŹ &amp; Kraków</td>"
        "<td><a href=\"strona.html#kotwica\" onclick=\"return pokaz(1);\">odnośnik</a></td></tr>\r\n"));
    QByteArray text =
        "<html>\r\n<head><title>Test</title>\r\n<script>var x = 1;</script></head>\r\n<body>\r\n<table>\r\n";
    // The loop can run past the size by less than one row, so one extra row of room avoids a
    // reallocation; the cut then gives the exact size, even in the middle of a row.
    text.reserve(kTextSize + row.size());
    while (text.size() < kTextSize)
        text += row;
    text.truncate(kTextSize);
    return text;
}

// Milliseconds of three spans that follow one another, not running totals: the full time is their
// sum.
struct Times {
    qint64 set = 0, firstPaint = 0, toEnd = 0;
};

// Runs the steps in a fixed order: the text goes in while no highlighter is attached yet, so the
// first span is free of its styling. restart returns the span just ended and begins the next at
// once.
template <typename Editor, typename Attach>
Times measure(Editor &editor, const std::function<void()> &setText, Attach attach)
{
    Times t;
    QElapsedTimer timer;
    timer.start();
    setText();
    t.set = timer.restart();
    attach();
    // repaint draws before it returns, unlike update, so the styling needed for the visible lines
    // falls within this span.
    editor.viewport()->repaint();
    t.firstPaint = timer.restart();
    // The end position -1 means the end of the document.
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, -1L);
    t.toEnd = timer.elapsed();
    return t;
}

int runWay(const QString &way)
{
    const QByteArray bytes = htmlText();
    Times t;
    if (way == "bare") {
        QsciScintilla editor;
        editor.resize(800, 600);
        editor.show();
        QApplication::processEvents();
        const QByteArray utf8 = platform::cp1250::decode(bytes).toUtf8();
        // Set ahead of the text, so that Scintilla takes the bytes as UTF-8.
        editor.SendScintilla(QsciScintillaBase::SCI_SETCODEPAGE, QsciScintillaBase::SC_CP_UTF8);
        // Kept beside the editor and not inside the attaching lambda, because the last step of
        // measure still colours with it.
        QsciLexerHTML lexer;
        t = measure(
            editor, [&] { editor.SendScintilla(QsciScintillaBase::SCI_SETTEXT, utf8.constData()); },
            [&] { editor.setLexer(&lexer); });
    } else {
        TSynEdit editor;
        editor.resize(800, 600);
        editor.show();
        QApplication::processEvents();
        shell::highlighting::ZestawKolorow colours;
        t = measure(
            editor, [&] { editor.loadText(bytes); },
            [&] {
                shell::highlighting::UstawKolorowanie(editor, shell::highlighting::Kolorowanie::XHTML, false, true,
                                                      colours);
            });
    }
    std::printf("%lld %lld %lld\n", static_cast<long long>(t.set), static_cast<long long>(t.firstPaint),
                static_cast<long long>(t.toEnd));
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc > 1)
        return runWay(QString::fromLatin1(argv[1]));
    std::printf("20 MB HTML, times in ms      set text   highlighter to first paint   colour to the end\n");
    for (const char *way : {"bare", "ours"}) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(way)});
        child.waitForFinished(-1);
        // value gives an empty field for a missing index, so a child that printed nothing leaves
        // blank cells and the loop goes on.
        const QList<QByteArray> v = child.readAllStandardOutput().trimmed().split(' ');
        // The view makes this compare the characters; two plain char pointers would be compared by
        // address.
        std::printf("%-28s %9s %28s %19s\n",
                    way == QByteArrayView("bare") ? "bare QScintilla, HTML lexer" : "ours, multi-language",
                    v.value(0).constData(), v.value(1).constData(), v.value(2).constData());
    }
    return 0;
}

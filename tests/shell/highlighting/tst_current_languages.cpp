// Today's HTML and PHP in the real main window: a current HTML page opened from "Otwórz" shows
// none of its valid elements or attributes as unknown (made-up ones still are), and PHP's
// keywords are coloured as keywords, in a PHP file and inside a page.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "shell/settings/settings_record.h"
#include "support/dialog_script.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QAction>
#include <QRegularExpression>

namespace {

// Scintilla's HTML styles for tags and attributes it does not know, and PHP's keyword style.
constexpr int kUnknownTag = 2;
constexpr int kUnknownAttribute = 4;
constexpr int kPhpKeyword = 121;

// Every name in this page is meant to be known except blink and its attribute bogus near the end.
// The text is kept to ASCII, so a byte position in the editor is also a character position in the
// string. A new valid name can be added anywhere, while another made-up one changes the list the
// test expects.
const QByteArray kPage =
    "<!DOCTYPE html>\n"
    "<html lang=\"pl\" dir=\"ltr\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
    "<link rel=\"preload\" href=\"font.woff2\" as=\"font\" crossorigin=\"anonymous\" fetchpriority=\"high\">\n"
    "<script type=\"module\" src=\"app.js\" async nonce=\"abc\" referrerpolicy=\"no-referrer\"></script>\n"
    "<style blocking=\"render\">p { color: red }</style>\n"
    "</head>\n"
    "<body onload=\"start()\" onpageshow=\"show()\" onbeforeunload=\"leave()\">\n"
    "<header role=\"banner\" data-theme=\"dark\"><nav aria-label=\"Menu\" class=\"menu\"><a href=\"/\" ping=\"/p\" "
    "download>Start</a></nav></header>\n"
    "<main id=\"tresc\" inert itemscope itemtype=\"https://schema.org/Article\">\n"
    "<article itemprop=\"articleBody\" contenteditable=\"true\" spellcheck=\"false\" translate=\"no\">\n"
    "<hgroup><h1>Tytul</h1><p>Podtytul</p></hgroup>\n"
    "<section aria-labelledby=\"s1\" data-id=\"7\" hidden tabindex=\"-1\" draggable=\"true\" onpointerdown=\"d()\" "
    "onwheel=\"w()\">\n"
    "<figure><picture><source srcset=\"a.webp 1x, b.webp 2x\" type=\"image/webp\" media=\"(min-width: 600px)\">\n"
    "<img src=\"a.jpg\" alt=\"\" loading=\"lazy\" decoding=\"async\" width=\"10\" height=\"10\" "
    "sizes=\"100vw\"></picture>\n"
    "<figcaption>Opis</figcaption></figure>\n"
    "<video controls playsinline muted preload=\"metadata\" poster=\"p.jpg\"><track kind=\"captions\" srclang=\"pl\" "
    "src=\"a.vtt\" default></video>\n"
    "<details name=\"faq\" open><summary>Pytanie</summary><p>Odpowiedz <mark>tak</mark> <time "
    "datetime=\"2024-01-01\">dzis</time></p></details>\n"
    "<dialog id=\"okno\" closedby=\"any\"><form method=\"dialog\" novalidate><button popovertarget=\"pop\" "
    "popovertargetaction=\"show\">OK</button></form></dialog>\n"
    "<div popover id=\"pop\" autofocus enterkeyhint=\"send\" inputmode=\"text\" "
    "autocapitalize=\"words\">Okienko</div>\n"
    "<template shadowrootmode=\"open\"><slot name=\"x\"></slot></template>\n"
    "<form action=\"/send\" autocomplete=\"on\"><input type=\"email\" name=\"mail\" required placeholder=\"mail\" "
    "pattern=\".+@.+\" autocomplete=\"email\" list=\"l\" minlength=\"3\" step=\"1\" form=\"f\">\n"
    "<datalist id=\"l\"><option value=\"a\"></option></datalist><output for=\"mail\" name=\"o\"></output><progress "
    "value=\"1\" max=\"2\"></progress><meter value=\"1\" min=\"0\" max=\"2\" low=\"0\" high=\"2\" "
    "optimum=\"1\"></meter>\n"
    "<textarea dirname=\"kier\" maxlength=\"10\"></textarea><select autocomplete=\"off\"><optgroup "
    "label=\"g\"><option>1</option></optgroup></select></form>\n"
    "<iframe src=\"a.htm\" sandbox=\"allow-scripts\" allow=\"fullscreen\" allowfullscreen loading=\"lazy\" "
    "srcdoc=\"x\"></iframe>\n"
    "<canvas width=\"10\" height=\"10\" oncontextlost=\"c()\"></canvas><search><input type=\"search\"></search>\n"
    "<svg width=\"10\" height=\"10\" viewBox=\"0 0 10 10\" fill=\"none\"></svg><math display=\"block\"></math>\n"
    "<p><ruby>a<rp>(</rp><rt>b</rt><rp>)</rp></ruby> <bdi>x</bdi> <data value=\"1\">jeden</data> <wbr> "
    "<kbd>Ctrl</kbd></p>\n"
    "</section>\n"
    "</article>\n"
    "<aside><blink bogus=\"1\">stare</blink></aside>\n"
    "</main>\n"
    "<footer><small>stopka</small></footer>\n"
    "</body>\n"
    "</html>\n";

// The sample has to contain every word of kPhpWords, and the first whole-word occurrence of each
// must be a real keyword, because that is the only one the test looks at. A comment or string
// placed early with such a word in it would break the test.
const QByteArray kPhp = "<?php\n"
                        "declare(strict_types=1);\n"
                        "namespace App\\Entity;\n"
                        "use Doctrine\\ORM\\Mapping as ORM;\n"
                        "abstract class Base implements Countable\n"
                        "{\n"
                        "    public const LIMIT = 10;\n"
                        "    private static ?int $count = null;\n"
                        "    protected readonly string $name;\n"
                        "    abstract public function count(): int;\n"
                        "}\n"
                        "interface Named {}\n"
                        "trait Hello {}\n"
                        "enum Suit: string { case Hearts = 'H'; }\n"
                        "final class Thing extends Base { use Hello; }\n"
                        "$f = fn($x) => match ($x) { default => yield };\n";

// Each word is looked up in lower case as written here. Adding one means adding a line that uses
// it to kPhp as well.
const char *const kPhpWords[] = {"declare",  "namespace", "use",     "abstract", "class",     "implements",
                                 "public",   "const",     "private", "static",   "protected", "readonly",
                                 "function", "interface", "trait",   "enum",     "case",      "final",
                                 "extends",  "fn",        "match",   "default",  "yield"};

// Each character's style, the text coloured to its end.
QList<int> styles(TSynEdit &editor)
{
    // Scintilla styles text lazily, as it is needed for display. Without this call the part below
    // the visible lines could still have no style, and reading it would say nothing about the
    // lexer.
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    QList<int> out;
    // The length and the positions below are in bytes, so the index in the returned list is the
    // byte offset in the document.
    const long length = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    for (long i = 0; i < length; ++i)
        out << int(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, i));
    return out;
}

// The file opened as the user opens one: "Otwórz" and the file chosen in its dialog.
TSynEdit *opened(TMGlowny &window, vtest::DialogScript &dialogs, const QString &path)
{
    // The answer is queued before the action is chosen, because the dialog opens and wants its
    // answer while choose() is still running.
    dialogs->openResults << QStringList{path};
    // A null result tells the caller that the menu item could not be used. Both tests check for it
    // before they touch the editor.
    if (!vtest::choose(window.findChild<QAction *>(QStringLiteral("OpcOtworz"))))
        return nullptr;
    return window.AktualnyEdytor();
}

// The words of text that stand where a style in bad is given.
QStringList wordsStyled(const QByteArray &text, const QList<int> &style, const QSet<int> &bad)
{
    QStringList words;
    // Hyphens, colons and digits belong to a word, so data-theme or aria-label is reported whole
    // and h1 is not cut to h.
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9:-]*"));
    // Latin-1 turns each byte into exactly one character, so the position of a match can be used
    // directly as an index into the styles.
    for (auto m = word.globalMatch(QString::fromLatin1(text)); m.hasNext();) {
        const QRegularExpressionMatch w = m.next();
        // The style of the first character decides for the whole word. The size check keeps the
        // index in range if the style list is shorter than the text.
        if (w.capturedStart() < style.size() && bad.contains(style[w.capturedStart()]))
            words << w.captured();
    }
    return words;
}

}  // namespace

// Both tests take the whole way a user's file takes: it is written to disk, opened through the
// main window and styled by the editor that window gives. The styles are then read back by
// position and compared with the words at the same positions in the source text.
class TestCurrentLanguages : public QObject {
    Q_OBJECT
private slots:
    void aCurrentPageShowsNoValidNameAsUnknown()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // Set before the file is opened, so that it is already in force when the page is loaded.
        window.ustawienia().Konf_ZNC_Wielkie = 0;  // the page as it is written
        TSynEdit *editor = opened(window, dialogs, env.write("strona.html", kPage));
        QVERIFY(editor);
        // The words are searched in kPage but their styles come from the editor. A single byte
        // added or lost on loading would shift every later lookup, so the texts must be equal
        // first.
        QCOMPARE(editor->text(), kPage);
        const QStringList unknown = wordsStyled(kPage, styles(*editor), {kUnknownTag, kUnknownAttribute});
        // The list is in page order: the opening tag blink, its attribute bogus, then blink again
        // from the closing tag. The text "stare" between them is plain content and does not
        // appear. Any valid name the lexer does not know would show up here as an extra entry.
        QCOMPARE(unknown, (QStringList{"blink", "bogus", "blink"}));
    }

    void phpKeywordsAreKeywords_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("php file") << "Thing.php" << kPhp;
        // The lines around the script move every keyword, by 13 characters for "<html><body>" and
        // its line break. That is why the test searches the row's own text and not kPhp.
        QTest::newRow("inside a page") << "strona.htm" << QByteArray("<html><body>\n" + kPhp + "?>\n</body></html>\n");
    }
    void phpKeywordsAreKeywords()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = opened(window, dialogs, env.write(file, text));
        QVERIFY(editor);
        const QList<int> style = styles(*editor);
        for (const char *w : kPhpWords) {
            // The word boundaries keep a keyword from being found inside a longer name.
            const QRegularExpression re(QStringLiteral("\\b%1\\b").arg(QLatin1String(w)));
            const QRegularExpressionMatch m = re.match(QString::fromLatin1(text));
            // Without a match the start would be -1, so a word absent from the sample is reported
            // here by name and not as a wrong colour.
            QVERIFY2(m.hasMatch(), w);
            // value() gives 0 for a position outside the list, which is not the keyword style, so
            // a short list fails the check and does not crash.
            QVERIFY2(style.value(m.capturedStart()) == kPhpKeyword, w);
        }
        // A name is no keyword.
        const qsizetype thing = text.indexOf("Thing extends");
        // Thing stands between the keywords class and extends, so this shows that the keyword
        // style stops at the end of each word.
        QVERIFY(style.value(thing) != kPhpKeyword);
    }
};

VORNIK_TEST_MAIN(TestCurrentLanguages)
#include "tst_current_languages.moc"

// The shipped tag, CSS, library and hint files: complete, well formed and within their limits;
// the help pages of tags and PHP functions, and the JavaScript snippets.
#include "authoring/references/reference_insertion.h"
#include "authoring/references/snippet_scan.h"
#include "authoring/tag_database/css_properties.h"
#include "authoring/tag_database/hint_tables.h"
#include "authoring/tag_database/line_reader.h"
#include "authoring/tag_database/tag_database.h"
#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"
#include "shell/help/help_pages.h"
#include "support/test_environment.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

using namespace authoring;

namespace {

// A file that is absent or cannot be opened gives an empty array, the same as an empty file.
// Callers look for a certain text in the result, so they fail in either case.
QByteArray shippedBytes(const QString &relative)
{
    QFile file(platform::findInProgramFolder(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Uses the same line reader as the program, so lines come without their ends whichever style the
// file has. The limit is 16777216 bytes, far above what the tests need; a longer file would be cut
// there. A missing file gives an empty list, which a bare loop over the lines would pass
// unnoticed.
QList<QByteArray> fileLines(const QString &relative)
{
    QList<QByteArray> lines;
    CzytajLinie czytaj(platform::findInProgramFolder(relative), 1 << 24);
    QByteArray line;
    while (czytaj(line))
        lines << line;
    return lines;
}

// Serves two tests: each name must be a section of tags.dat and must have its page under
// VornPomoc\html\e. Names are in lower case because they are compared exactly with the section
// names.
const char *const kHtml401[] = {
    "a",        "abbr",       "acronym", "address",  "applet", "area",    "b",      "base",     "basefont", "bdo",
    "big",      "blockquote", "body",    "br",       "button", "caption", "center", "cite",     "code",     "col",
    "colgroup", "dd",         "del",     "dfn",      "dir",    "div",     "dl",     "dt",       "em",       "fieldset",
    "font",     "form",       "frame",   "frameset", "h1",     "h2",      "h3",     "h4",       "h5",       "h6",
    "head",     "hr",         "html",    "i",        "iframe", "img",     "input",  "ins",      "isindex",  "kbd",
    "label",    "legend",     "li",      "link",     "map",    "menu",    "meta",   "noframes", "noscript", "object",
    "ol",       "optgroup",   "option",  "p",        "param",  "pre",     "q",      "s",        "samp",     "script",
    "select",   "small",      "span",    "strike",   "strong", "style",   "sub",    "sup",      "table",    "tbody",
    "td",       "textarea",   "tfoot",   "th",       "thead",  "title",   "tr",     "tt",       "u",        "ul",
    "var"};
// Several names are shared with HTML, such as a, table and p. One section in tags.dat covers both
// languages, and a second one of the same name would fail the duplicate check.
const char *const kWml11[] = {"wml",    "card",  "do",       "onevent", "head",      "template", "access", "meta",
                              "go",     "prev",  "refresh",  "noop",    "postfield", "setvar",   "select", "optgroup",
                              "option", "input", "fieldset", "timer",   "img",       "anchor",   "a",      "table",
                              "tr",     "td",    "em",       "strong",  "b",         "i",        "u",      "big",
                              "small",  "p",     "br",       "pre"};
// The HTML standard's elements, and its global attributes.
const char *const kNewer[] = {"article",  "aside", "audio",      "bdi",     "canvas", "data",    "datalist", "details",
                              "dialog",   "embed", "figcaption", "figure",  "footer", "header",  "hgroup",   "main",
                              "mark",     "math",  "meter",      "nav",     "output", "picture", "progress", "rp",
                              "rt",       "ruby",  "search",     "section", "slot",   "source",  "summary",  "svg",
                              "template", "time",  "track",      "video",   "wbr"};
// Held in lower case, while the reader returns attribute names in upper case, so the test lowers
// those before comparing.
const char *const kGlobal[] = {"accesskey",    "autocapitalize",
                               "autocorrect",  "autofocus",
                               "class",        "contenteditable",
                               "dir",          "draggable",
                               "enterkeyhint", "hidden",
                               "id",           "inert",
                               "inputmode",    "is",
                               "itemid",       "itemprop",
                               "itemref",      "itemscope",
                               "itemtype",     "lang",
                               "nonce",        "popover",
                               "role",         "slot",
                               "spellcheck",   "style",
                               "tabindex",     "title",
                               "translate",    "writingsuggestions"};

}  // namespace

// One environment is shared by all the slots, which read the shipped files through the program
// folder lookup. The checks on raw lines and those on parsed results complement each other: the
// readers silently drop what exceeds a limit, so an overrun shows only in the lines themselves.
class TestShippedData : public QObject {
    Q_OBJECT
private slots:
    // The environment is built when the run starts and torn down after the last slot, not along
    // with the test object.
    void initTestCase() { m_env.emplace(); }
    void cleanupTestCase() { m_env.reset(); }

    // Walks through the parsed tags once to check names and types, then asks whether the expected
    // elements are among the collected names.
    void everyElementWithTypedAttributes()
    {
        const QList<TGrupa> tags = wczytajZnaczniki(platform::findInProgramFolder("data\\tags.dat"));
        QSet<QString> names;
        for (const TGrupa &tag : tags) {
            QVERIFY2(!names.contains(tag.Nazwa), qPrintable("twice: " + tag.Nazwa));
            names.insert(tag.Nazwa);
            // Lower case is a rule of the data: the element lists here are matched against these
            // names exactly.
            QCOMPARE(tag.Nazwa, tag.Nazwa.toLower());
            QSet<QString> attributes;
            // Atrybuty ends at the table limit and Dalsze holds the rest. Joining them checks the
            // later entries as well and finds a name that occurs once in each part.
            for (const TAtrybut &a : tag.Atrybuty + tag.Dalsze) {
                const QString where = tag.Nazwa + " " + a.Nazwa + "=" + a.Typ;
                // An unknown keyword gives Nieznany, and so does a known one without its
                // semicolon: TEXT alone fails where TEXT; passes.
                QVERIFY2(rozbierzTyp(a.Typ).rodzaj != TypAtrybutu::Nieznany, qPrintable(where));
                QVERIFY2(!attributes.contains(a.Nazwa), qPrintable("twice: " + where));
                attributes.insert(a.Nazwa);
                const TypAtrybutu type = rozbierzTyp(a.Typ);
                // Empty options are dropped when the list is split, so an argument of commas alone
                // would leave nothing to choose from and fail here.
                if (type.rodzaj == TypAtrybutu::Wybor)
                    QVERIFY2(!type.wybory().isEmpty(), qPrintable(where));
                // The argument is a label and its patterns, as in Obrazy|*.gif;*.jpg: exactly one
                // bar, and at least one pattern beginning with an asterisk and a dot.
                if (type.rodzaj == TypAtrybutu::Plik)
                    QVERIFY2(type.argument.count('|') == 1 && type.argument.contains("*."), qPrintable(where));
                // These two kinds carry no argument, so nothing may follow the semicolon.
                if (type.rodzaj == TypAtrybutu::Tekst || type.rodzaj == TypAtrybutu::TakNie)
                    QVERIFY2(type.argument.isEmpty(), qPrintable(where));
            }
        }
        for (const char *name : kHtml401)
            QVERIFY2(names.contains(name), name);
        for (const char *name : kWml11)
            QVERIFY2(names.contains(name), name);
        for (const char *name : kNewer)
            QVERIFY2(names.contains(name), name);
        QVERIFY(tags.size() <= kMaksZnacznikow);
        // The elements without attributes of their own take every global one.
        for (const char *name : {"span", "section", "nav", "main", "article"}) {
            const auto tag = std::find_if(tags.begin(), tags.end(),
                                          [name](const TGrupa &t) { return t.Nazwa == name; });
            QVERIFY(tag != tags.end());
            QSet<QString> have;
            // Reads Atrybuty alone, so the global attributes must all fit within the table limit;
            // one pushed out to Dalsze would be reported as absent.
            for (const TAtrybut &a : tag->Atrybuty)
                have.insert(a.Nazwa.toLower());
            for (const char *a : kGlobal)
                QVERIFY2(have.contains(a), qPrintable(QString(name) + " " + a));
        }
    }

    void noTagOverrunsTheAttributeTable()
    {
        // Counted in the file itself: lines past the table's size reach the highlighter only.
        // Input's own attributes and body's event handlers are the ones that run past it.
        int count = 0;
        // An empty tag means that the loop stands outside a section, either before the first
        // header or after a blank line. Lines met there are not counted until the next header.
        QByteArray tag;
        for (const QByteArray &line : fileLines("data\\tags.dat")) {
            if (line.startsWith('[')) {
                tag = line;
                count = 0;
            } else if (!tag.isEmpty() && !line.isEmpty()) {
                // The increment is on the left, so it runs for input and body too. With the limit
                // of 40, the 41st attribute line of another tag fails and names that tag.
                QVERIFY2(++count <= kMaksAtrybutow || tag == "[input]" || tag == "[body]", tag.constData());
            } else {
                // A blank line closes the section, as it does in the reader; what follows it does
                // not belong to the tag.
                tag.clear();
            }
        }
        // HTML 4.01 gives input 36 attributes: all of them are there.
        const QList<TGrupa> tags = wczytajZnaczniki(platform::findInProgramFolder("data\\tags.dat"));
        const auto input = std::find_if(tags.begin(), tags.end(), [](const TGrupa &t) { return t.Nazwa == "input"; });
        QVERIFY(input != tags.end());
        QSet<QString> have;
        for (const TAtrybut &a : input->Atrybuty)
            have.insert(a.Nazwa.toLower());
        // Only the entries within the table are searched. Input runs past the limit, so these 36
        // names have to stand among its first 40 lines; moving one further down the file breaks
        // this test.
        for (const char *a : {"type",        "name",        "value",      "checked",    "disabled",    "readonly",
                              "size",        "maxlength",   "src",        "alt",        "usemap",      "ismap",
                              "tabindex",    "accesskey",   "onfocus",    "onblur",     "onselect",    "onchange",
                              "accept",      "align",       "id",         "class",      "style",       "title",
                              "lang",        "dir",         "onclick",    "ondblclick", "onmousedown", "onmouseup",
                              "onmouseover", "onmousemove", "onmouseout", "onkeypress", "onkeydown",   "onkeyup"})
            QVERIFY2(have.contains(a), a);
    }

    void cssPropertiesHaveDescriptions()
    {
        const QStringList names = wczytajWlasciwosciCSS(platform::findInProgramFolder("data\\css.dat"));
        // A sample from older and newer CSS, not the whole list; other properties may be in the
        // file as well.
        for (const char *p : {"azimuth",
                              "background-attachment",
                              "border-collapse",
                              "caption-side",
                              "clip",
                              "counter-reset",
                              "cue-after",
                              "empty-cells",
                              "orphans",
                              "page-break-inside",
                              "play-during",
                              "quotes",
                              "speak-header",
                              "table-layout",
                              "unicode-bidi",
                              "voice-family",
                              "widows",
                              "z-index",
                              "border-radius",
                              "box-shadow",
                              "flex",
                              "grid-template-columns",
                              "opacity",
                              "transform",
                              "transition"})
            QVERIFY2(names.contains(p), p);
        // A set keeps one copy of each name. With a repeated name it would be smaller than the
        // list, for instance 2 against 3.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    }

    void librariesLoad()
    {
        const BazaTagow baza = wczytajBazeTagow();
        // The loader skips a library whose header is wrong and goes on, so a damaged file shows
        // only as a difference between the two counts.
        QCOMPARE(baza.Biblioteki.size(), platform::listProgramFolder("data\\lib\\*.lib").size());
        // Gathered over all the libraries, because a single one need not hold all three kinds of
        // entry.
        bool choices = false, pictures = false, entities = false;
        for (const Biblioteka &b : baza.Biblioteki) {
            for (const SekcjaBiblioteki &s : b.Sekcje) {
                QVERIFY(!s.Klucze.isEmpty());
                for (const QString &key : s.Klucze) {
                    // A line without an equals sign gives an empty key, so this catches such lines
                    // in the shipped files.
                    QVERIFY2(!key.isEmpty(), qPrintable(b.Nazwa));
                    // Goes the way back: a key listed in the tree must be found again when the
                    // file is searched by path, section and key.
                    const QList<WpisBiblioteki> wpisy = znajdzWpisy(b.Sciezka, s.Nazwa, key);
                    QVERIFY2(!wpisy.isEmpty(), qPrintable(b.Nazwa + " " + key));
                    // Looks at the first match only. A choice counts when it also has a default
                    // option, the one marked with an underscore in the file.
                    choices |= wpisy[0].rodzaj == WpisBiblioteki::Wybor && !wpisy[0].domyslny.isEmpty();
                    pictures |= wpisy[0].rodzaj == WpisBiblioteki::Rysunek;
                    // Keys are listed in upper case, hence the spelling of the entity here.
                    entities |= key == "&NBSP;";
                }
            }
        }
        QVERIFY(choices && pictures && entities);
    }

    void hintFilesWithinTheirLimits()
    {
        for (const char *file : {"Data\\php4.dat", "Data\\cpp.dat", "Data\\pas.dat", "Data\\vis.dat"}) {
            const QList<QByteArray> lines = fileLines(file);
            // Counts raw lines, with comments, group lines and blanks included. That is stricter
            // than the reader, whose limit covers the hints alone, so no hint can be cut off when
            // this holds.
            QVERIFY2(lines.size() > 100 && lines.size() <= kMaksPodpowiedzi, file);
            // Lines with an exclamation mark are not hints themselves, and the readers pass over
            // them; each file needs at least three.
            QVERIFY2(std::count_if(lines.begin(), lines.end(), [](const QByteArray &l) { return l.startsWith('!'); })
                         >= 3,
                     file);
        }
        const QList<QByteArray> php = fileLines("Data\\php4.dat");
        // The opening bracket is part of the search, so a longer function name that merely begins
        // the same way does not match.
        for (const char *f : {"strlen(", "str_replace(", "preg_match(", "json_encode(", "mysqli_query(",
                              "htmlspecialchars(", "mb_substr("})
            QVERIFY2(std::any_of(php.begin(), php.end(), [f](const QByteArray &l) { return l.contains(f); }), f);

        TabeleHintow tables;
        QList<QByteArray> js;
        // Type 1 fills the PHP hints and the JavaScript members, the others the Pascal, C++ and
        // vis.dat tables. The call returns true only when it loads something new, so two types
        // sharing a table could not both stand in this list.
        for (int type : {1, 12, 13, 15})
            QVERIFY(zaladujHintPomoc(type, true, tables, js));
        QVERIFY(js.size() > 200 && js.size() <= kMaksFunkcjiJS);
    }

    void javaScriptMembersMarkTheCaretOnlyInBrackets()
    {
        // The depth follows the nesting of the sections: an opening line adds one and a closing
        // line takes one away.
        int hints = 0, depth = 0;
        for (const QByteArray &line : fileLines("Data\\jsc.dat")) {
            // Closing lines begin with a square bracket too, so they must be recognised before the
            // general test for an opening line.
            if (line.startsWith("[/")) {
                // A closing line without an open section would take the depth to -1 and fails at
                // that line.
                QVERIFY(--depth >= 0);
                continue;
            }
            if (line.startsWith('[')) {
                QVERIFY(++depth <= 20);
                continue;
            }
            if (line.isEmpty())
                continue;
            ++hints;
            QVERIFY2(line.contains('.'), line.constData());
            // Two spaces mark the place for the caret and may stand only between round brackets.
            // In window.alert(  ) the spaces begin at index 13 and the bracketed group at 12, so
            // the difference of one holds. A second pair elsewhere in the line makes the count
            // fail, and a line without any pair passes.
            const qsizetype pair = line.indexOf("  ");
            QVERIFY2(pair < 0 || (line.indexOf("(  )") == pair - 1 && line.count("  ") == 1), line.constData());
        }
        // Anything above zero means that a section was opened and never closed.
        QCOMPARE(depth, 0);
        // Counted from the file and not from the loaded list, which is cut at the limit and could
        // not show an overrun.
        QVERIFY(hints <= kMaksFunkcjiJS);
    }

    // Every HTML 4.01 element and every attribute tags.dat lists has its help page.
    void everyElementAndAttributeHasItsHelpPage()
    {
        for (const char *element : kHtml401)
            QVERIFY2(platform::programFileExists(QStringLiteral("VornPomoc\\html\\e\\%1.htm").arg(element)), element);
        // The attribute name goes into the path as the reader returns it, in upper case, while the
        // link checked below is written in lower case. Only entries within the table limit are
        // looked at.
        for (const TGrupa &tag : wczytajZnaczniki(platform::findInProgramFolder("data\\tags.dat")))
            for (const TAtrybut &a : tag.Atrybuty)
                QVERIFY2(platform::programFileExists("VornPomoc\\html\\a\\" + a.Nazwa + ".htm"), qPrintable(a.Nazwa));
        const QByteArray table = shippedBytes("VornPomoc\\html\\e\\table.htm");
        // The brackets around the element name must be escaped, or a browser would not show them
        // in the title as text.
        QVERIFY(table.contains("<title>&lt;table&gt; - znacznik HTML</title>"));
        QVERIFY(table.contains("href=\"../a/border.htm\""));
    }

    // Every php4.dat function has its Polish and its English page, as the reference list and
    // the help window name them; the control structures have theirs.
    void everyPhpFunctionHasTwoPages()
    {
        // Guards against a loop that passes because it had nothing to do: with an unreadable file
        // no line would be checked, and the count would stay at zero.
        int functions = 0;
        for (const QByteArray &line : fileLines("Data\\php4.dat")) {
            // Blank lines, group lines and both kinds of comment are not functions and have no
            // pages.
            if (line.isEmpty() || line.startsWith('!') || line.startsWith('#') || line.startsWith(';'))
                continue;
            ++functions;
            // Two steps lead from a hint to its page: funkcjaPomocy takes the function out of the
            // line, then stronaFunkcjiPHP turns it into a page name without the extension. The
            // same name serves both language folders.
            const QString page = shell::stronaFunkcjiPHP(funkcjaPomocy(QString::fromLatin1(line))) + ".html";
            QVERIFY2(platform::programFileExists("VornPomoc\\php\\" + page), qPrintable(page));
            QVERIFY2(platform::programFileExists("VornPomoc\\php\\en\\" + page), qPrintable(page));
        }
        QVERIFY(functions > 1000);
        QVERIFY(platform::programFileExists("VornPomoc\\php\\control-structures.html"));
        QVERIFY(platform::programFileExists("VornPomoc\\php\\en\\control-structures.html"));
        const QByteArray strlen = shippedBytes("VornPomoc\\php\\function.strlen.html");
        // One known page is read to show that the files have real content and that each folder
        // holds its own language: Rozszerzenie in the Polish page, Extension in the English one.
        QVERIFY(strlen.contains("int strlen(string $string)"));
        QVERIFY(strlen.contains("Rozszerzenie: Core"));
        QVERIFY(shippedBytes("VornPomoc\\php\\en\\function.strlen.html").contains("Extension: Core"));
    }

    // At least 25 snippets in the topic folders, each with a title; the JavaScript of every
    // one passes node --check.
    void everySnippetIsJavaScriptThatParses()
    {
        // Only the shipped folder is scanned, so snippets kept elsewhere cannot raise the count or
        // fail the check.
        const ListaSkryptow snippets = ScanScriptFolder({platform::shippedFolder()});
        QVERIFY(snippets.sciezki.size() >= 25);
        QStringList folders;
        for (const WezelSkryptu &w : snippets.drzewo)
            if (w.plik < 0)
                folders << w.tytul;
        for (const char *folder : {"Formularze", "Okna", "Data i czas", "Obrazki", "Nawigacja", "Ciasteczka"})
            QVERIFY2(folders.contains(QLatin1String(folder)), folder);
        // Some systems install the program as nodejs, so that name is tried when node is not on
        // the path.
        const QString node = QStandardPaths::findExecutable("node").isEmpty() ? QStandardPaths::findExecutable("nodejs")
                                                                              : QStandardPaths::findExecutable("node");
        // Without Node.js the test fails and is not skipped, so a machine lacking it cannot report
        // the snippets as checked.
        QVERIFY2(!node.isEmpty(), "node (nodejs) checks the snippets");
        // The lazy group stops at the first closing tag, so two script blocks give two matches and
        // the HTML between them stays out. The option lets a block span several lines. Matching
        // respects case, so the tags have to be in lower case.
        const QRegularExpression script(QStringLiteral("<script[^>]*>(.*?)</script>"),
                                        QRegularExpression::DotMatchesEverythingOption);
        for (const QString &path : snippets.sciezki) {
            QByteArray text;
            QVERIFY(trescSkryptu(path, &text));
            // Snippets are stored as CP1250, while node reads UTF-8. The text is decoded here and
            // encoded again when the temporary file is written.
            const QString code = platform::cp1250::decode(text);
            QString js;
            // Joins the blocks of one snippet into a single script, using the captured part
            // without the tags. The added line end keeps a final line comment of one block from
            // swallowing the start of the next.
            for (auto it = script.globalMatch(code); it.hasNext();)
                js += it.next().captured(1) + u'\n';
            // An empty script would pass node --check, so a snippet in which no block was found
            // has to fail here.
            QVERIFY2(!js.trimmed().isEmpty(), qPrintable(path));
            // The same name is used for each snippet. That works because the loop waits for node
            // to finish before it writes the next one.
            const QString file = m_env->write("snippet.js", js.toUtf8());
            QProcess check;
            check.start(node, {QStringLiteral("--check"), file});
            // False comes back after a minute without an end, and also when the program could not
            // be started.
            QVERIFY(check.waitForFinished(60000));
            // An exit code means something only after a normal exit, so both are required. The
            // message carries the path and what node wrote about the error.
            QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
                     qPrintable(path + ": " + QString::fromLocal8Bit(check.readAllStandardError())));
        }
    }

private:
    // Holds a value only between initTestCase and cleanupTestCase; using it outside that span
    // would be undefined.
    std::optional<vtest::TestEnvironment> m_env;
};

VORNIK_TEST_MAIN(TestShippedData)
#include "tst_shipped_data.moc"

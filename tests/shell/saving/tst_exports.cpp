// The RTF and HTML exports of a highlighted document, read back: the text with its Polish
// letters, the title, the charset and the highlighter's colours.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"
#include "support/dialog_script.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <Qsci/qsciscintillabase.h>

namespace {

// A file that cannot be opened reads as the word "missing", so a comparison with the expected
// bytes fails and prints that word; an empty file still reads as empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// What an RTF reader sees: the body text with the colour of each character, the colour
// table and the title.
struct ReadRtf {
    // text and colourOf grow together, one colour for each character, so an index found in text is
    // valid in colourOf too.
    QString text;
    QList<int> colourOf;  // \cf of each character of text
    // The list starts at 0 and RTF's \cf counts from 1, so \cfN is colours[N - 1].
    QList<QColor> colours;  // \colortbl, entry 1 first
    QString title;
    bool ansiCpg1250 = false;
};

// One pass over the bytes with a stack of group states. An opening brace copies the current state
// and a closing one drops it, so a colour or destination set inside a group ends with that group.
// Braces have to balance, as the loop uses the top of the stack throughout.
ReadRtf readRtf(const QByteArray &rtf)
{
    ReadRtf out;
    struct State {
        int cf = 0;
        QString destination;  // "", "fonttbl", "colortbl", "info", "title", "skip"
    };
    QList<State> stack{State{}};
    int skip = 0;  // characters still to skip after \uN
    int red = 0, green = 0, blue = 0;
    // Body and title characters pass through here after unescaping, so the skip count covers a
    // plain character and an escaped one alike. Characters of the other destinations are dropped.
    const auto put = [&](QChar ch) {
        if (skip > 0) {
            --skip;
            return;
        }
        State &s = stack.last();
        if (s.destination.isEmpty()) {
            out.text += ch;
            out.colourOf << s.cf;
        } else if (s.destination == "title") {
            out.title += ch;
        }
    };
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            stack << stack.last();
        } else if (c == '}') {
            stack.removeLast();
        } else if (c == '\\') {
            const char n = rtf[i + 1];
            if (n == '\\' || n == '{' || n == '}') {
                put(QLatin1Char(n));
                ++i;
            } else if (n == '\'') {
                // For \'b9 the two digits give 0xB9, which Windows-1250 reads as ą. The 3 added
                // here and the loop's own step move past all four bytes.
                put(platform::cp1250::toUnicode(uchar(rtf.mid(i + 2, 2).toInt(nullptr, 16))));
                i += 3;
            } else if (n == '*') {
                // The group is marked as one to ignore; with this destination put() adds its
                // characters to neither the body nor the title.
                stack.last().destination = "skip";
                ++i;
            } else {
                // A control word is letters, an optional signed number and one blank that belongs
                // to the word. In "\cf2 x" the word is "cf", the number 2 and the blank is
                // swallowed, so the next character read is x. A word without a number gets 0.
                qsizetype j = i + 1;
                while (j < rtf.size() && std::isalpha(uchar(rtf[j])))
                    ++j;
                const QByteArray word = rtf.mid(i + 1, j - i - 1);
                qsizetype k = j;
                if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(uchar(rtf[k]))))
                    ++k;
                while (k < rtf.size() && std::isdigit(uchar(rtf[k])))
                    ++k;
                const int number = rtf.mid(j, k - j).toInt();
                if (k < rtf.size() && rtf[k] == ' ')
                    ++k;
                // The loop adds one itself, so i stops on the last byte of the control word.
                i = k - 1;
                State &s = stack.last();
                if (word == "fonttbl" || word == "colortbl" || word == "info" || word == "title")
                    s.destination = QString::fromLatin1(word);
                else if (word == "ansicpg")
                    out.ansiCpg1250 = number == 1250;
                else if (word == "cf")
                    s.cf = number;
                else if (word == "red")
                    red = number;
                else if (word == "green")
                    green = number;
                else if (word == "blue")
                    blue = number;
                else if (word == "par")
                    put(QLatin1Char('\n'));
                else if (word == "tab")
                    put(QLatin1Char('\t'));
                else if (word == "u") {
                    // RTF writes the number as signed 16-bit: 261 is ą, while -3 stands for 65533.
                    // The character that follows is the fallback for older readers, and skip keeps
                    // it from being read as a second letter.
                    put(QChar(ushort(number < 0 ? number + 65536 : number)));
                    skip = 1;
                }
            }
        } else if (c == ';' && stack.last().destination == "colortbl") {
            // A semicolon closes one colour entry. The components go back to 0 afterwards, so a
            // component left out of the next entry does not inherit this one's value.
            out.colours << QColor(red, green, blue);
            red = green = blue = 0;
        } else if (c != '\n' && c != '\r') {
            put(QLatin1Char(c));
        }
    }
    if (!out.colours.isEmpty())
        out.colours.removeFirst();  // the automatic colour's empty entry
    return out;
}

// The page's text; Qt's reader turns the markup's line break after the block into a blank.
QString plainText(const QTextDocument &doc)
{
    QString text = doc.toPlainText();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// Scintilla packs a colour with red in the lowest byte, the reverse of the usual RRGGBB: 0xFF8000
// comes apart as red 0, green 128 and blue 255.
QColor styleColour(TSynEdit &editor, int position)
{
    const long style = editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, position);
    const long bgr = editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, style);
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// "<p>Zażółć gęślą</p>" and a second line, in Windows-1250.
const QByteArray kPage("<p>Za\xBF\xF3\xB3\xE6 g\xEA\x9C\x6C\xB9 {\\}</p>\r\nja\x9F\xF1");
// The tags are part of the expected text because the export shows the source, not the rendered
// page. The backslash and braces are characters RTF has to escape. Z has index 3, after "<p>",
// which is also its byte position in kPage.
const QString kText = QStringLiteral("<p>Zażółć gęślą {\\}</p>\njaźń");

// Chooses the export item of the File menu a user would choose.
bool chooseItem(TMGlowny &window, const char *name)
{
    return vtest::choose(window.findChild<QAction *>(QLatin1String(name)));
}

// The page opened as an HTML document, its editor then holding kPage.
TSynEdit *openPage(TMGlowny &window, const vtest::TestEnvironment &env)
{
    // The file on disk holds a mere "x"; its name is what the titles of the exports are compared
    // with. The text to export exists just in the editor, as Windows-1250 bytes.
    window.PrzejdzDoDokumentu(env.write("site/page.htm", "x\r\n"), true);
    TSynEdit *editor = window.AktualnyEdytor();
    editor->setText(kPage);
    return editor;
}

}  // namespace

// Each test builds its environment, the scripted dialogs and then the window, so the window is
// destroyed first. File names are queued in saveResults before the menu item is chosen, and the
// exported file is then parsed and compared with the editor's text and colours.
class TestExports : public QObject {
    Q_OBJECT
private slots:
    void rtfReadsBack()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = openPage(window, env);
        dialogs->saveResults << env.file("out/page");  // no extension: ".rtf" is added
        // The folder has to exist before the export, as the queued name lies inside it.
        QDir().mkpath(env.file("out"));
        QVERIFY(chooseItem(window, "EksportRTF"));
        QCOMPARE(dialogs->saveRequests.last().filter, QString("Rich Text Format (*.rtf)"));

        const QByteArray rtf = readAll(env.file("out/page.rtf"));
        QVERIFY(rtf.startsWith("{\\rtf1"));
        const ReadRtf read = readRtf(rtf);
        QVERIFY(read.ansiCpg1250);
        QCOMPARE(read.title, QString("[Vornik] - page.htm"));
        // This comparison comes before the colour checks because they use positions in kText as
        // positions in read.text.
        QCOMPARE(read.text, kText);
        // The tag and the text have the highlighter's colours.
        const int tag = read.colourOf[0];
        const int text = read.colourOf[kText.indexOf('Z')];
        // Without this check an export that used one colour throughout could still match wherever
        // the two styles agree.
        QVERIFY(tag != text);
        // value() returns an invalid colour for an index outside the list, so a character left at
        // \cf0 fails the comparison instead of reading out of range.
        QCOMPARE(read.colours.value(tag - 1), styleColour(*editor, 0));
        QCOMPARE(read.colours.value(text - 1), styleColour(*editor, 3));
    }

    void htmlReadsBack()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = openPage(window, env);
        dialogs->saveResults << env.file("page-export.html");
        QVERIFY(chooseItem(window, "DokumentHTML1"));

        const QByteArray html = readAll(env.file("page-export.html"));
        QVERIFY(html.contains("charset=windows-1250"));
        QTextDocument doc;
        doc.setHtml(platform::cp1250::decode(html));
        QCOMPARE(doc.metaInformation(QTextDocument::DocumentTitle), QString("[Vornik] - page.htm"));
        QCOMPARE(plainText(doc), kText);
        QTextCursor cursor(&doc);
        // A cursor's charFormat() describes the character before it, so position 1 gives the
        // format of "<" and the index of Z needs 1 added.
        cursor.setPosition(1);
        QCOMPARE(cursor.charFormat().foreground().color(), styleColour(*editor, 0));
        cursor.setPosition(kText.indexOf('Z') + 1);
        QCOMPARE(cursor.charFormat().foreground().color(), styleColour(*editor, 3));
    }

    void otherCodePagesAndUtf8()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString path = env.write("page.txt", "x\r\n");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.PrzejdzDoDokumentu(path, true);
        TEdytor *doc = window.AktualnyDokument();
        doc->Kodowanie = 1;  // ISO 8859-2: ą is 0xB1, ś 0xB6
        doc->Edytor->setText("\xB1\xB6");
        // The answers are taken in the order of the three exports below: RTF, HTML, then HTML
        // again as UTF-8.
        dialogs->saveResults << env.file("iso.rtf") << env.file("iso.htm") << env.file("utf.htm");
        QVERIFY(chooseItem(window, "EksportRTF"));
        QCOMPARE(readRtf(readAll(env.file("iso.rtf"))).text, QString("ąś"));
        QVERIFY(chooseItem(window, "DokumentHTML1"));
        QTextDocument iso;
        // Decoding as Windows-1250 shows that the export converted the bytes: an unconverted 0xB1
        // 0xB6 would read as "±¶".
        iso.setHtml(platform::cp1250::decode(readAll(env.file("iso.htm"))));
        QCOMPARE(plainText(iso), QString("ąś"));

        doc->UTF8 = true;
        // The euro sign has no code in ISO 8859-2, the page still set in Kodowanie, so it survives
        // only if the UTF8 flag decides the encoding.
        doc->Edytor->setText(QString("żółw €").toUtf8());
        QVERIFY(chooseItem(window, "DokumentHTML1"));
        const QByteArray utf = readAll(env.file("utf.htm"));
        QVERIFY(utf.contains("charset=utf-8"));
        QTextDocument page;
        page.setHtml(QString::fromUtf8(utf));
        QCOMPARE(plainText(page), QString("żółw €"));
    }

    void cancelledWritesNothing()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString path = env.write("page.htm", "x\r\n");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QVERIFY(chooseItem(window, "EksportRTF"));  // no document: no dialog
        QCOMPARE(dialogs->count("save"), 0);
        window.PrzejdzDoDokumentu(path, true);
        // No answer is queued, which the script treats as a cancelled dialog. The request is still
        // counted, and the folder must hold nothing but the original page.
        QVERIFY(chooseItem(window, "EksportRTF"));
        QCOMPARE(dialogs->count("save"), 1);
        QCOMPARE(QDir(env.root()).entryList(QDir::Files), QStringList{"page.htm"});
    }
};

VORNIK_TEST_MAIN(TestExports)
#include "tst_exports.moc"

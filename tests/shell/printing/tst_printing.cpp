// Printing on the real main window to PDF files, read back with pdftotext: pages, header macros,
// Polish letters, line numbers in the margin or the text, page ranges, the system dialog's own
// default file, the user's editor left alone, refused and forced
// setups without room, an output that cannot be opened, a hand-over during the print dialog;
// the preview (redrawn after a page setup from it), the page setup dialog and the File menu's items.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"
#include "shell/entry/hand_over.h"
#include "shell/printing/printing_controller.h"
#include "shell/printing/synedit_print.h"
#include "shell/printing/tpagesetupdlg.h"
#include "shell/printing/tpodglad.h"
#include "shell/settings/settings_record.h"
#include "support/open_menu.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cmath>

namespace {

// Tests below expect exactly three pages, so this number, the default margins and the default font
// hang together.
constexpr int kLines = 150;  // three pages with the default setup

// The fixture: numbered lines with Polish letters, in Windows-1250.
QByteArray threePages()
{
    QString text;
    for (int i = 1; i <= kLines; ++i)
        text += QStringLiteral("Wiersz %1: zażółć gęślą jaźń\r\n").arg(i);
    // The file on disk holds Windows-1250 bytes, so the Polish letters reach the PDF only if the
    // program decodes them on opening.
    return platform::cp1250::encode(text);
}

// The PDF's text, pages split at form feeds.
QStringList pdfPages(const QString &pdf)
{
    QProcess p;
    // The -layout option keeps columns apart with spaces, so a centred header shows as an indent.
    // The lone dash sends the text to standard output.
    p.start("pdftotext", {"-layout", pdf, "-"});
    // A tool that does not start or takes over 30 seconds yields an empty list, which callers see
    // as a PDF without pages.
    if (!p.waitForFinished(30000))
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    // Each page ends with a form feed, so three pages split into four pieces, the last one empty.
    // Empty output splits into one empty piece, which goes as well and leaves no pages.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Searches the menu's own actions by object name, not by the visible text, and returns null when
// there is none.
QAction *fileItem(TMGlowny &w, const char *name)
{
    for (QAction *a : w.MPlik->actions())
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

// The words of the PDF's first page with their left and top edges (points).
struct Slowo {
    QString tekst;
    double x = 0;
    double y = 0;
};
QList<Slowo> pdfWords(const QString &pdf)
{
    QProcess p;
    // The -bbox option writes each word with its box, and -f 1 -l 1 keeps to the first page.
    p.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    if (!p.waitForFinished(30000))
        return {};
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    QList<Slowo> words;
    // The pattern captures left edge, top edge, then text, while Slowo takes the text first, hence
    // the order 3, 1, 2.
    for (const QRegularExpressionMatch &m : word.globalMatch(QString::fromUtf8(p.readAllStandardOutput())))
        words.append({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    return words;
}

// Chooses one of the File menu's items as the user does (the menu follows the document as it
// opens).
bool pressFileItem(TMGlowny &w, const char *name)
{
    QAction *item = fileItem(w, name);
    // A missing item and one that cannot be chosen both give false, so callers need one check.
    return item && vtest::choose(item);
}

// Left at 0 and 0 the range does not narrow the job and all pages are printed. A range of 2 to 2
// prints page 2 alone.
platform::PrintChoice toPdf(const QString &file, int from = 0, int to = 0)
{
    platform::PrintChoice c;
    c.outputFile = file;
    c.fromPage = from;
    c.toPage = to;
    return c;
}

// Runs f once on the modal window of type W that the next command opens. The wait ends with
// the returned guard, so f never runs after the test that it refers to has gone.
template <typename W>
[[nodiscard]] std::unique_ptr<QObject> onModal(std::function<void(W *)> f)
{
    // The guard owns the timer, so destroying it ends the wait. A caller that dropped the result
    // would stop the timer at once, which is why the function is marked nodiscard.
    auto guard = std::make_unique<QObject>();
    auto *timer = new QTimer(guard.get());
    // A modal window runs its own event loop, so the ticks keep coming while the command that
    // opened it is still blocked.
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, f] {
        // A modal window of another type fails the cast, and the wait goes on without using up the
        // single run.
        if (W *w = qobject_cast<W *>(QApplication::activeModalWidget())) {
            // Stopped before f, because f may click or wait and so run events itself. A tick
            // arriving then would call f a second time.
            timer->stop();
            // f has to close the window in the end, or the command that opened it never returns.
            f(w);
        }
    });
    timer->start();
    return guard;
}

}  // namespace

class TestPrinting : public QObject {
    Q_OBJECT
private:
    // The helpers w(), printing() and dialogs() all reach through this pointer, so they are usable
    // only between init() and cleanup().
    std::unique_ptr<vtest::ShownMainWindow> m_shown;
    QString m_doc;
    TMGlowny &w() { return m_shown->window(); }
    shell::PrintingController &printing() { return w().drukowanie(); }
    platform::ScriptedDialogs *dialogs() { return m_shown->dialogs().operator->(); }

private slots:
    void init()
    {
        m_shown = std::make_unique<vtest::ShownMainWindow>();
        m_doc = m_shown->env().write("folder/strona.txt", threePages());
        w().PrzejdzDoDokumentu(m_doc, true);
        QVERIFY(w().AktualnyDokument());
        shell::printing::NaglowekStopka &header = printing().SynEditPrint().ustawienia.naglowekStrony;
        // One centred header item and one left footer item replace whatever was there. Tests look
        // for "Strona 1 z 3" and for the document's path in the printed pages, so both texts
        // matter to them.
        header.pozycje = {{"Strona $PAGENUM$ z $PAGECOUNT$", header.domyslna, 1, shell::printing::Wyrownanie::Srodek}};
        shell::printing::NaglowekStopka &footer = printing().SynEditPrint().ustawienia.stopkaStrony;
        footer.pozycje = {{"$TITLE$", footer.domyslna, 1, shell::printing::Wyrownanie::Lewo}};
    }
    void cleanup() { m_shown.reset(); }

    void threePagesToPdf()
    {
        TSynEdit *editor = w().AktualnyEdytor();
        // Font, lexer and margin width are noted before printing, because the job sets up fonts
        // and line numbers of its own and none of that may remain in the editor on screen.
        const QFont font = editor->editorFont();
        QsciLexer *lexer = editor->lexer();
        const int margin = editor->marginWidth(0);
        w().ustawienia().KonfMargNumer = true;
        const QString pdf = m_shown->env().file("out.pdf");
        // Each print dialog takes one choice from this queue, so it has to be filled before the
        // menu item is pressed.
        dialogs()->printResults << toPdf(pdf);
        QVERIFY(pressFileItem(w(), "OpcDrukuj"));
        QVERIFY2(dialogs()->count("message") == 0,
                 qPrintable(dialogs()->calls.isEmpty() ? QString() : dialogs()->calls.last().text));
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // Pages are counted from 1 in the header and from 0 in the list.
            QVERIFY2(pages.at(i).contains(QStringLiteral("Strona %1 z 3").arg(i + 1)), qPrintable(pages.at(i)));
            QVERIFY(pages.at(i).contains(m_doc));
        }
        // Centred: the page number stands far right of where the text lines start.
        const QString first = pages.at(0).split('\n').first();
        // A missing header gives -1 and fails this check as well.
        QVERIFY2(first.indexOf("Strona 1 z 3") > 25, qPrintable(first));
        QVERIFY(pages.at(0).contains(QStringLiteral("Wiersz 1: zażółć gęślą jaźń")));
        QVERIFY(pages.at(2).contains(QStringLiteral("Wiersz %1:").arg(kLines)));
        // The number must open the line and stand before the text. The "12" inside "Wiersz 12:"
        // alone would not match.
        static const QRegularExpression numbered(QStringLiteral("(^|\\n)\\s*12\\s+Wiersz 12:"));
        QVERIFY(pages.at(0).contains(numbered));
        // The user's editor is as it was.
        QCOMPARE(editor->editorFont(), font);
        QCOMPARE(editor->lexer(), lexer);
        QCOMPARE(editor->marginWidth(0), margin);
        // Without line numbers, and pages 2 to 2 only.
        w().ustawienia().KonfMargNumer = false;
        // The same file is written again, so what is read next comes from this second job.
        dialogs()->printResults << toPdf(pdf, 2, 2);
        QVERIFY(pressFileItem(w(), "OpcDrukuj"));
        const QStringList second = pdfPages(pdf);
        QCOMPARE(second.size(), 1);
        // The range limits what is printed, not the numbering: the single page still calls itself
        // page 2 of 3.
        QVERIFY(second.at(0).contains("Strona 2 z 3"));
        QVERIFY(!second.at(0).contains(QRegularExpression(QStringLiteral("(^|\\n)\\s*\\d+\\s+Wiersz"))));
    }

    void lineNumbersStandInTheMarginOrInTheText()
    {
        // The first line's "Wiersz" and the number on its line, for each setting.
        const auto print = [&](bool numbers, bool inMargin, double &text, double &number) {
            w().ustawienia().KonfMargNumer = numbers;
            printing().SynEditPrint().ustawienia.numeryNaMarginesie = inMargin;
            // The two flags go into the name as 0 or 1, giving numbers01.pdf, numbers11.pdf and
            // numbers10.pdf, so no run reads another's output.
            const QString pdf = m_shown->env().file(QStringLiteral("numbers%1%2.pdf").arg(numbers).arg(inMargin));
            dialogs()->printResults << toPdf(pdf);
            QVERIFY(pressFileItem(w(), "OpcDrukuj"));
            const QList<Slowo> words = pdfWords(pdf);
            const auto first = std::find_if(words.begin(), words.end(),
                                            [](const Slowo &s) { return s.tekst == "Wiersz"; });
            QVERIFY(first != words.end());
            text = first->x;
            // Stays at -1 when no number is found, a value that the word pattern cannot produce,
            // as it accepts no minus sign.
            number = -1;
            // The header's "Strona 1 z 3" also holds a lone "1", so the word must stand within 2
            // points of the first line's height. The text's own number is read as "1:" and does
            // not match.
            for (const Slowo &s : words)
                if (s.tekst == "1" && std::abs(s.y - first->y) < 2)
                    number = s.x;
        };
        double plain = 0, none = 0, marginText = 0, marginNumber = 0, insideText = 0, insideNumber = 0;
        // The run without numbers comes first, since its text position is the yardstick for the
        // other two.
        print(false, true, plain, none);
        print(true, true, marginText, marginNumber);
        print(true, false, insideText, insideNumber);
        QCOMPARE(none, -1.0);
        // In the margin: the text keeps its place, the number stands left of it.
        QVERIFY2(std::abs(marginText - plain) < 2, qPrintable(QString("%1 %2").arg(marginText).arg(plain)));
        QVERIFY(marginNumber >= 0 && marginNumber < plain);
        // Inside the text area: the number where the text began, the text further right.
        QVERIFY2(insideNumber >= plain - 1, qPrintable(QString("%1 %2").arg(insideNumber).arg(plain)));
        // The number column pushes the text over by more than 10 points, well beyond measuring
        // error.
        QVERIFY(insideText > plain + 10);
    }

    void defaultPdfNameOfTheDialogPrints()
    {
        // The system's own print dialog, pressed as the user does, with the name it offers.
        struct Dialogs : platform::ScriptedDialogs {
            // Replaces the print dialog alone with Qt's real one. The other dialogs keep their
            // scripted behaviour.
            bool print(QWidget *parent, QPrinter &printer) override
            {
                return platform::QtDialogs().print(parent, printer);
            }
        };
        const auto previous = platform::setDialogs(std::make_shared<Dialogs>());
        QString offered;
        QStringList warnings;
        QTimer presser;
        // Runs inside the event loop of whichever modal window is open and handles the topmost
        // one, so a warning above the print dialog is dealt with before the dialog itself.
        QObject::connect(&presser, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                warnings << box->text();
                // Dismissed at once, because a box left open would block the test for good. Its
                // text is kept and compared later with an empty list.
                box->reject();
            } else if (auto *dialog = qobject_cast<QPrintDialog *>(modal); dialog && offered.isEmpty()) {
                auto *name = dialog->findChild<QLineEdit *>("filename");
                auto *buttons = dialog->findChild<QDialogButtonBox *>();
                // If the fields are not there yet, the name stays empty and the next tick tries
                // again.
                if (!name || !buttons)
                    return;
                offered = name->text();
                // Pressed once this timer has returned: the dialog's own warnings then meet it.
                QPushButton *print = buttons->button(QDialogButtonBox::Ok);
                QTimer::singleShot(0, print, [print] { QTest::mouseClick(print, Qt::LeftButton); });
            } else if (dialog) {
                // The name has been taken on an earlier tick, yet the dialog is still up, so the
                // press did not close it. Rejecting it lets the test end and fail on its checks.
                dialog->reject();
            }
        });
        presser.start(20);
        const bool pressed = pressFileItem(w(), "OpcDrukuj");
        presser.stop();
        // Restored before the first check, since a failed check leaves the function at once and
        // would skip this.
        platform::setDialogs(previous);
        QVERIFY(pressed);
        const QString expected = QFileInfo(m_doc).absolutePath() + "/strona.pdf";
        QCOMPARE(offered, expected);
        QCOMPARE(warnings, QStringList());
        QCOMPARE(pdfPages(expected).size(), 3);
        QCOMPARE(dialogs()->count("message"), 0);
    }

    void pageSetupFromThePreviewRedrawsIt()
    {
        // Line numbers start switched on, so the single click in the page setup turns them off and
        // changes the drawn page.
        w().ustawienia().KonfMargNumer = true;
        QImage before;
        QImage after;
        // Declared outside the callback so that the inner wait lives as long as the test and not
        // just until an assignment's scope ends.
        std::unique_ptr<QObject> setup;
        bool laidOut = false;
        const auto waiting = onModal<shell::printing::TPodglad>([&](shell::printing::TPodglad *p) {
            // Once the maximised window has laid out its preview.
            laidOut = QTest::qWaitForWindowExposed(p)
                      && QTest::qWaitFor([p] { return p->SynEditPrintPreview->width() > 400; });
            before = p->SynEditPrintPreview->grab().toImage();
            // Set up before the click on the toolbar button, because that click returns only after
            // the page setup has closed.
            setup = onModal<shell::printing::TPageSetupDlg>([](shell::printing::TPageSetupDlg *d) {
                // Aimed 4 pixels from the left edge, at the box itself. The middle of a wide check
                // box may lie beyond its label, where a click does nothing.
                QTest::mouseClick(d->CBLineNumbers, Qt::LeftButton, {}, QPoint(4, d->CBLineNumbers->height() / 2));
                QTest::mouseClick(d->OKBtn, Qt::LeftButton);
            });
            QTest::mouseClick(p->ToolBar1->widgetForAction(p->PageSetupBtn), Qt::LeftButton);
            // The setup window is closed by now, so this picture shows the preview after the
            // change.
            after = p->SynEditPrintPreview->grab().toImage();
            p->close();
        });
        QVERIFY(pressFileItem(w(), "OpcPodgladWydruku"));
        QVERIFY(laidOut);
        QVERIFY(!printing().SynEditPrint().ustawienia.numeryLinii);
        QVERIFY(!before.isNull());
        // Images of different sizes are unequal anyway. With equal sizes the difference has to
        // come from the drawn content.
        QCOMPARE(after.size(), before.size());
        QVERIFY(after != before);
    }

    void cancelledDialogPrintsNothing()
    {
        const QString pdf = m_shown->env().file("none.pdf");
        QVERIFY(pressFileItem(w(), "OpcDrukuj"));  // the empty queue cancels
        // The dialog was asked for exactly once, so the missing file is due to the cancel and not
        // to a command that never ran.
        QCOMPARE(dialogs()->count("print"), 1);
        QVERIFY(!QFile::exists(pdf));
    }

    void setupWithoutRoomIsRefusedAndAForcedOneEnds()
    {
        // A copy, not a reference, so it keeps the settings as they were before the dialog.
        shell::printing::UstawieniaStrony before = printing().SynEditPrint().ustawienia;
        bool checked = false;
        const auto waiting = onModal<shell::printing::TPageSetupDlg>([&](shell::printing::TPageSetupDlg *d) {
            d->EditTop->setText("200");
            // The margins add up to 350, more than the 297 mm height of an A4 sheet, so no line of
            // text fits.
            d->EditBottom->setText("150");
            QVERIFY(vtest::click(d->OKBtn));
            // Judged while the dialog is still open: the refusal shows one message and leaves the
            // window up for correction.
            checked = d->isVisible() && dialogs()->count("message") == 1;
            d->reject();
        });
        QVERIFY(pressFileItem(w(), "Ustawieniastrony1"));
        QVERIFY(checked);
        QCOMPARE(printing().SynEditPrint().ustawienia, before);
        // Forced past the dialog: printing stops with a message instead of asking for pages.
        printing().SynEditPrint().ustawienia.gora = 200;
        printing().SynEditPrint().ustawienia.dol = 150;
        dialogs()->printResults << toPdf(m_shown->env().file("forced.pdf"));
        QVERIFY(pressFileItem(w(), "OpcDrukuj"));
        // The count runs over the whole test: one message from the refused setup and one from the
        // print job.
        QCOMPARE(dialogs()->count("message"), 2);
        QVERIFY(pdfPages(m_shown->env().file("forced.pdf")).isEmpty());
    }

    void outputThatCannotBeOpenedIsTold()
    {
        // The path uses a plain file as if it were a folder, so opening the output fails whatever
        // rights the user running the test has.
        const QString below = m_shown->env().write("plain.txt", "x") + "/out.pdf";
        dialogs()->printResults << toPdf(below);
        QVERIFY(pressFileItem(w(), "OpcDrukuj"));
        QCOMPARE(dialogs()->count("message"), 1);
        // The message has to name the file, so the user can tell which output failed.
        QVERIFY(dialogs()->calls.last().text.contains("out.pdf"));
    }

    void handOverDuringThePrintDialogWaits()
    {
        struct Dialogs : platform::ScriptedDialogs {
            std::function<void()> during;
            bool print(QWidget *parent, QPrinter &printer) override
            {
                // The callback is taken out before it runs, so it runs once even if another print
                // dialog should open.
                if (auto run = std::exchange(during, nullptr))
                    run();
                // The queued choice is given only after the hand-over has arrived, which places
                // the message in the middle of the print command.
                return ScriptedDialogs::print(parent, printer);
            }
        };
        auto scripted = std::make_shared<Dialogs>();
        platform::setDialogs(scripted);
        const QString other = m_shown->env().write("other.txt", "Inny dokument\r\n");
        const QString pdf = m_shown->env().file("first.pdf");
        // The choice goes into the new object's queue, as this one now answers the dialogs and the
        // one behind dialogs() does not.
        scripted->printResults << toPdf(pdf);
        scripted->during = [&] { w().AppMessage(shell::kHandOverMessage, other); };
        QVERIFY(pressFileItem(w(), "OpcDrukuj"));
        const QStringList pages = pdfPages(pdf);
        // Three pages without the other document's text show that the job kept to the document it
        // was started for.
        QCOMPARE(pages.size(), 3);
        QVERIFY(!pages.join("").contains("Inny dokument"));
        // The handed-over file opens only once the event loop gets to it, so the check repeats
        // until it is open or the time runs out.
        QTRY_VERIFY(w().OtwarteDokumenty().contains(other));
        platform::setDialogs(nullptr);
    }

    void previewCountsPagesAndMoves()
    {
        int pages = 0;
        QString status;
        QString afterLast;
        const auto waiting = onModal<shell::printing::TPodglad>([&](shell::printing::TPodglad *p) {
            // Values are gathered while the preview is open and compared after it has closed.
            pages = p->SynEditPrintPreview->pageCount();
            QVERIFY(vtest::choose(p->NextBtn));
            status = p->StatusBar->text();
            QVERIFY(vtest::choose(p->LastBtn));
            QVERIFY(vtest::choose(p->NextBtn));  // stops at the last page
            afterLast = p->StatusBar->text();
            p->close();
        });
        QVERIFY(pressFileItem(w(), "OpcPodgladWydruku"));
        QCOMPARE(pages, 3);
        // The space in front belongs to the status text.
        QCOMPARE(status, QStringLiteral(" Strona: 2"));
        QCOMPARE(afterLast, QStringLiteral(" Strona: 3"));
    }

    void pageSetupRoundTripLeavesTheEngine()
    {
        // A reference to the live settings, so it shows what the dialog wrote, while the copy
        // below keeps the earlier state.
        shell::printing::UstawieniaStrony &engine = printing().SynEditPrint().ustawienia;
        // Centimetres force a conversion in both directions: 25 mm is shown as 2.5 and must come
        // back as 25 when OK is pressed.
        engine.jednostki = shell::printing::Jednostki::Cm;
        engine.stopkaStrony.ramkaLinia = true;
        const shell::printing::UstawieniaStrony before = engine;
        QString left;
        const auto waiting = onModal<shell::printing::TPageSetupDlg>([&](shell::printing::TPageSetupDlg *d) {
            left = d->EditLeft->text();
            QVERIFY(vtest::click(d->OKBtn));
        });
        QVERIFY(pressFileItem(w(), "Ustawieniastrony1"));
        // The field uses the system's locale, so the text is "2,5" on a Polish system and "2.5" on
        // an English one.
        QCOMPARE(left, QLocale::system().toString(2.5));
        QCOMPARE(engine.jednostki, before.jednostki);
        QCOMPARE(engine.lewy, before.lewy);
        QCOMPARE(engine.naglowekStrony.pozycje.size(), before.naglowekStrony.pozycje.size());
        for (qsizetype i = 0; i < before.naglowekStrony.pozycje.size(); ++i) {
            QCOMPARE(engine.naglowekStrony.pozycje.at(i).tekst, before.naglowekStrony.pozycje.at(i).tekst);
            // Of the fonts only the family is compared, not size or style.
            QCOMPARE(engine.naglowekStrony.pozycje.at(i).czcionka.family(),
                     before.naglowekStrony.pozycje.at(i).czcionka.family());
            QCOMPARE(engine.naglowekStrony.pozycje.at(i).wyrownanie, before.naglowekStrony.pozycje.at(i).wyrownanie);
        }
        // The frame line was switched on in the engine beforehand and must survive an OK that
        // changed nothing.
        QVERIFY(engine.stopkaStrony.ramkaLinia);
    }

    void unitSwitchInTheDialog()
    {
        shell::printing::UstawieniaStrony &engine = printing().SynEditPrint().ustawienia;
        QString converted;
        const auto waiting = onModal<shell::printing::TPageSetupDlg>([&](shell::printing::TPageSetupDlg *d) {
            d->CBUnits->setCurrentIndex(1);  // cm
            // Changing the unit rewrites the field at once, here from 25 to 2.5, without waiting
            // for OK.
            converted = d->EditLeft->text();
            QVERIFY(vtest::click(d->OKBtn));
        });
        QVERIFY(pressFileItem(w(), "Ustawieniastrony1"));
        QCOMPARE(converted, QLocale::system().toString(2.5));
        QCOMPARE(engine.jednostki, shell::printing::Jednostki::Cm);
        // The engine keeps millimetres whatever the unit shown: 2.5 cm is stored as 25.
        QCOMPARE(engine.lewy, 25.0);
    }

    void badNumberKeepsTheDialogOpen()
    {
        const shell::printing::UstawieniaStrony before = printing().SynEditPrint().ustawienia;
        bool open = false;
        bool focused = false;
        const auto waiting = onModal<shell::printing::TPageSetupDlg>([&](shell::printing::TPageSetupDlg *d) {
            // A valid change next to the bad one shows that OK takes all fields or none. Were the
            // 9 stored before "abc" is found, the comparison at the end would fail.
            d->EditRight->setText("9");
            d->EditTop->setText("abc");
            QVERIFY(vtest::click(d->OKBtn));
            open = d->isVisible();
            // The cursor goes to the field at fault. focusWidget() gives the right answer even
            // when the window is not the active one.
            focused = d->focusWidget() == d->EditTop;
            QVERIFY(vtest::click(d->CancelBtn));
        });
        QVERIFY(pressFileItem(w(), "Ustawieniastrony1"));
        QVERIFY(open);
        QVERIFY(focused);
        QCOMPARE(dialogs()->count("message"), 1);
        QCOMPARE(dialogs()->calls.last().text, QStringLiteral("Invalid number!"));
        QCOMPARE(printing().SynEditPrint().ustawienia, before);
    }

    void printerSetupWorksOnTheProgramsPrinter()
    {
        QPrinter *seen = nullptr;
        QWidget *owner = nullptr;
        const auto waiting = onModal<QPageSetupDialog>([&](QPageSetupDialog *d) {
            seen = d->printer();
            owner = d->parentWidget();
            // Changed straight on the dialog's printer, and the dialog is then rejected. The
            // landscape setting can show up later only if this is the program's own printer and
            // not a copy.
            d->printer()->setPageOrientation(QPageLayout::Landscape);
            d->reject();
        });
        QVERIFY(pressFileItem(w(), "USTDrukarki"));
        // Compares addresses, so an equal but separate printer would not do.
        QCOMPARE(seen, static_cast<QPrinter *>(&printing().drukarka()));
        QCOMPARE(owner, static_cast<QWidget *>(&w()));
        QCOMPARE(printing().drukarka().pageLayout().orientation(), QPageLayout::Landscape);
    }

    void menuItemsFollowAnOpenDocument()
    {
        const char *const items[] = {"OpcDrukuj", "OpcPodgladWydruku", "USTDrukarki", "Ustawieniastrony1"};
        {
            // The items are enabled or disabled as the menu opens, so their state is read while it
            // is open. The block ends this opening before the documents are closed.
            const vtest::OpenMenu plik(w().menuBar(), w().MPlik);
            QVERIFY(plik.isOpen());
            for (const char *name : items)
                QVERIFY2(fileItem(w(), name)->isEnabled(), name);
        }
        QCOMPARE(fileItem(w(), "OpcDrukuj")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        // With no document left there is nothing to print, and a second opening of the menu must
        // show all four items disabled.
        QVERIFY(vtest::choose(w().OpcZamknijWszystkie));
        const vtest::OpenMenu plik(w().menuBar(), w().MPlik);
        QVERIFY(plik.isOpen());
        for (const char *name : items)
            QVERIFY2(!fileItem(w(), name)->isEnabled(), name);
    }
};

VORNIK_TEST_MAIN(TestPrinting)
#include "tst_printing.moc"

// The page analyser as a user reaches it: "Analizator HTML" of the main window reports the
// current page of a temporary site, an untitled page and a page without markup, and leaves the
// process's current folder as it was.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/main_window/tag.h"
#include "support/dialog_script.h"
#include "support/modal_dialog.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "tools/page_analyser/report_table.h"
#include "tools/page_analyser/tanalizator.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <functional>

namespace {

// A copy of what the window showed, taken while it was open, because the window may be gone when
// the checks run. A Report with empty fields and closedByItself false means the menu item could
// not be chosen or the analysis did not end in time.
struct Report {
    QStringList fields;  // Edit1 to Edit11
    QStringList rows;  // "name|size|status", the empty last row left out
    QStringList header;
    bool closedByItself = false;
    bool tableEnabled = false;
};

// Shows the window as the program's start does, once.
bool shownOnce(TMGlowny &window)
{
    // A test may have shown the window already, as untitledPage does to choose its menu item; it
    // is then left as it is.
    if (window.isVisible())
        return true;
    window.resize(1000, 700);
    return vtest::showStarted(window);
}

// Chooses "Analizator HTML", waits for the analysis and reads the window, then presses OK.
Report analyse(TMGlowny &window)
{
    Report r;
    bool worked = false;
    // The handler is registered before the menu item is chosen, since it has to work the modal
    // window while that choice is still running.
    const vtest::OnDialog<TAnalizator> dialog([&r, &worked](TAnalizator *okno) {
        worked = true;
        // The wait below runs the event loop, in which the window may close and be deleted; the
        // guard then turns null, while okno would dangle.
        QPointer<TAnalizator> guard(okno);
        // Ends when the window is gone or hidden, or when the tag of Timer1 reaches 500. After 20
        // s the macro records a failure and leaves the handler, so r stays empty.
        QTRY_VERIFY_WITH_TIMEOUT(!guard || !guard->isVisible() || shell::tag(guard->Timer1) == 500, 20000);
        if (!guard || !guard->isVisible()) {
            r.closedByItself = true;
            return;
        }
        // The order here fixes the indexes the tests use: fields[0] is Edit1, so value(8) is
        // Edit9.
        for (QLineEdit *e : {okno->Edit1, okno->Edit2, okno->Edit3, okno->Edit4, okno->Edit5, okno->Edit6, okno->Edit7,
                             okno->Edit8, okno->Edit9, okno->Edit10, okno->Edit11})
            r.fields << e->text();
        const QAbstractItemModel *model = okno->Tabela->model();
        for (int c = 0; c < 3; ++c)
            r.header << model->headerData(c, Qt::Horizontal).toString();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int c = 0; c < 3; ++c)
                cells << model->index(row, c).data().toString();
            // The table is expected to end in one empty row, which is dropped. With no rows at all
            // the loop does not run.
            if (row == model->rowCount() - 1) {
                if (cells.join(QString()).isEmpty())
                    continue;
                // An extra entry in front of the unexpected row makes any comparison with an
                // expected list fail, instead of letting the row pass as a normal one.
                r.rows << QStringLiteral("last row not empty");
            }
            r.rows << cells.join(QLatin1Char('|'));
        }
        // Read before the click on OK, which ends the window.
        r.tableEnabled = okno->Tabela->isEnabled();
        vtest::click(okno->BitBtn1);
    });
    if (!shownOnce(window) || !vtest::choose(window.findChild<QAction *>(QStringLiteral("MPol3028"))))
        return r;
    // A window that closed before it could be worked closed by itself.
    if (!worked)
        r.closedByItself = true;
    return r;
}

}  // namespace

// Each test creates the environment and the dialog script before the main window. Locals are
// destroyed in reverse order, so both outlive the window that uses them.
class PageAnalyserWindowTest : public QObject {
    Q_OBJECT

private slots:
    void savedPageOfASite()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString before = QDir::currentPath();
        // 3000 bytes are 2.93 KB in a row. The page shows this picture twice and both uses count,
        // which gives 6000 bytes, or 5.86 KB.
        env.write(QStringLiteral("site/img/logo.gif"), QByteArray(3000, 'g'));
        // The size of a linked page appears in its own row but is not added to the total, which is
        // the page plus its pictures.
        env.write(QStringLiteral("site/inna.htm"), QByteArray(100, 'h'));
        // The folder exists, yet a link to it is expected as BRAK: a link needs a file.
        QDir(env.root()).mkpath(QStringLiteral("site/pusty"));
        // Five links, two of them broken (pusty/ and zla.htm); three pictures, counting the
        // background, which is the missing one; and one bookmark.
        const QByteArray page =
            "<html><body background=\"img/brak.png\">\r\n"
            "<a name=\"top\"></a><a href=\"inna.htm\">a</a> <a href=\"https://example.com\">b</a>\r\n"
            "<a href=\"pusty/\">c</a> <a href=\"zla.htm\">d</a> <a href=\"#top\">e</a>\r\n"
            "<img src=\"img/logo.gif\"><img src=\"img/logo.gif\">\r\n</body></html>\r\n";
        const QString path = env.write(QStringLiteral("site/strona.htm"), page);
        TMGlowny window({});
        window.PrzejdzDoDokumentu(path, true);
        QVERIFY(window.AktualnyDokument());
        const Report r = analyse(window);
        QVERIFY(!r.closedByItself);
        // The expected page size is that of the document's NazwaTemp file, not the length of the
        // bytes written above.
        const qint64 size = QFileInfo(window.AktualnyDokument()->NazwaTemp).size();
        QVERIFY(size > 0);
        const qint64 total = size + 6000;
        // The times are whole seconds, cut and not rounded: with a 300-byte page, 6300 * 8 / 33600
        // = 1.5 gives "1 s" and 6300 * 8 / 56000 = 0.9 gives "0 s". Decimal points follow the
        // default locale, so the test does not depend on the machine's language.
        QCOMPARE(r.fields,
                 QStringList({path, QStringLiteral("%1 B").arg(size), QStringLiteral("5"), QStringLiteral("3"),
                              QStringLiteral("5,86 KB").replace(QLatin1Char(','), QLocale().decimalPoint()),
                              QStringLiteral("%1 KB").arg(QLocale().toString(double(total) / 1024.0, 'f', 2)),
                              QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"),
                              QStringLiteral("%1 s").arg(total * 8 / 33600),
                              QStringLiteral("%1 s").arg(total * 8 / 56000)}));
        QCOMPARE(r.header,
                 QStringList({QStringLiteral("Nazwa"), QStringLiteral("Wielkość"), QStringLiteral("Status")}));
        QCOMPARE(
            r.rows,
            QStringList(
                {QStringLiteral("Tło: img/brak.png|---|BRAK"), QStringLiteral("Zakładka: top|---|OK"),
                 QStringLiteral("Odnośnik: inna.htm|100 B|OK"), QStringLiteral("Odnośnik: https://example.com|---|???"),
                 QStringLiteral("Odnośnik: pusty/|---|BRAK"), QStringLiteral("Odnośnik: zla.htm|---|BRAK"),
                 QStringLiteral("Odnośnik: #top|---|???"),
                 QStringLiteral("Rysunek: img/logo.gif|2") + QLocale().decimalPoint() + QStringLiteral("93 KB|OK"),
                 QStringLiteral("Rysunek: img/logo.gif|2") + QLocale().decimalPoint() + QStringLiteral("93 KB|OK")}));
        QVERIFY(r.tableEnabled);
        QCOMPARE(QDir::currentPath(), before);
    }

    // An untitled page's addresses are looked up beside its preview copy.
    void untitledPage()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString before = QDir::currentPath();
        TMGlowny window({});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(vtest::choose(window.OpcNowy));
        TEdytor *doc = window.AktualnyDokument();
        QVERIFY(doc);
        window.AktualnyEdytor()->setText("<html><body><img src=\"obok.gif\"><img src=\"brak.gif\"></body></html>");
        // The preview copy has to be written first: its NazwaTemp gives the folder where the
        // picture must lie.
        QVERIFY(window.ZapiszTemp(doc));
        const QString folder = QFileInfo(doc->NazwaTemp).absolutePath();
        QFile picture(folder + QStringLiteral("/obok.gif"));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write(QByteArray(10, 'x'));
        // Closing flushes the ten bytes to disk, so the analysis finds the full size.
        picture.close();
        const Report r = analyse(window);
        QVERIFY(!r.closedByItself);
        // The report names the document by NazwaPliku, although its addresses are resolved from
        // the preview copy's folder.
        QCOMPARE(r.fields.value(0), doc->NazwaPliku);
        QCOMPARE(r.fields.value(3), QStringLiteral("2"));
        // The missing picture is counted above but adds nothing to the size.
        QCOMPARE(r.fields.value(4), QStringLiteral("10 B"));
        QCOMPARE(r.fields.value(8), QStringLiteral("1"));
        QCOMPARE(r.rows, QStringList({QStringLiteral("Rysunek: obok.gif|10 B|OK"),
                                      QStringLiteral("Rysunek: brak.gif|---|BRAK")}));
        QCOMPARE(QDir::currentPath(), before);
        // The picture was written beside the preview copy and not through env, so the test removes
        // it itself.
        QFile::remove(picture.fileName());
    }

    // The page has a link to a missing file but no html or body tag; the link must be neither
    // listed nor counted.
    void pageWithoutMarkupHasNoRows()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString path = env.write(QStringLiteral("tekst.htm"),
                                       "<p><a href=\"x.htm\">bez znacznika strony</a></p>");
        TMGlowny window({});
        window.PrzejdzDoDokumentu(path, true);
        const Report r = analyse(window);
        QVERIFY(!r.closedByItself);
        QVERIFY(r.rows.isEmpty());
        QCOMPARE(r.fields.value(2), QStringLiteral("0"));
        QCOMPARE(r.fields.value(3), QStringLiteral("0"));
    }

    // A document of six characters ends the analysis early. The window may close during the wait
    // or before the handler runs; analyse reports both as closedByItself.
    void shortDocumentClosesTheWindow()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString path = env.write(QStringLiteral("krotki.htm"), "<html>");
        TMGlowny window({});
        window.PrzejdzDoDokumentu(path, true);
        const Report r = analyse(window);
        QVERIFY(r.closedByItself);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void escapeClosesAndFieldsSwallowKeys()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString path = env.write(QStringLiteral("strona.htm"), "<html><body>tekst strony</body></html>");
        TMGlowny window({});
        window.PrzejdzDoDokumentu(path, true);
        bool closed = false;
        QString typed;
        // Unlike analyse, this handler does not wait for the analysis: it sends its keys as soon
        // as it runs.
        const vtest::OnDialog<TAnalizator> dialog([&](TAnalizator *okno) {
            vtest::pressKey(okno->Edit1, Qt::Key_A);
            vtest::pressKey(okno->Edit4, Qt::Key_B);
            // Both texts are kept before Escape, as the fields may no longer exist when the checks
            // run.
            typed = okno->Edit1->text() + okno->Edit4->text();
            vtest::pressKey(okno->Tabela, Qt::Key_Escape);
            // Read inside the handler, so that it shows the effect of Escape and not of a later
            // closing.
            closed = !okno->isVisible();
        });
        QVERIFY(shownOnce(window));
        QVERIFY(vtest::choose(window.findChild<QAction *>(QStringLiteral("MPol3028"))));
        // Without this check a handler that never ran would leave typed empty, and the last check
        // would pass for nothing.
        QVERIFY(dialog.shown());
        QVERIFY(closed);
        QVERIFY(!typed.contains(QLatin1Char('a')) && !typed.contains(QLatin1Char('b')));
    }
};

VORNIK_TEST_MAIN(PageAnalyserWindowTest)
#include "tst_page_analyser_window.moc"

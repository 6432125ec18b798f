// Templates through the real main window: a new document from a numbered template, a numbered
// template inserted into the current document, and the picker opening a saved template as an
// untitled document and copying a free template with its pages opened.
#include "app/main_window/tmglowny.h"
#include "authoring/templates/numbered_template.h"
#include "authoring/templates/template_lists.h"
#include "authoring/templates/tszablony.h"
#include "platform/editor/synedit.h"
#include "platform/widgets/elided_label.h"
#include "shell/documents/tedytor.h"
#include "shell/language/message_slots.h"
#include "shell/settings/settings_record.h"
#include "support/dialog_script.h"
#include "support/main_window_item.h"
#include "support/modal_dialog.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// The search covers the whole tree of the window's children. A missing action gives null, and the
// warning names it, so a failing choice can be traced to a renamed item.
QAction *item(TMGlowny &window, const QString &name)
{
    auto *a = window.findChild<QAction *>(name);
    if (!a)
        qWarning("no action %s", qPrintable(name));
    return a;
}

// A file of the user's layer of the program folder.
bool userFile(const vtest::TestEnvironment &env, const QString &relative, const QByteArray &bytes)
{
    // The folders are created when needed and the bytes are written unchanged, "\r\n" included.
    // The tests call this before the window is built, so the picker finds the file when it opens.
    const QString path = env.userFolder() + "/" + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A small picture in PNG, a thumbnail a test gives its own free template.
QByteArray thumbnail()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    // The format has to be named because a buffer has no file name from which Qt could take it.
    image.save(&bytes, "PNG");
    return bytes.data();
}

// Double-clicks the thumbnail of free template numer on the picker's design page.
void doubleClickThumbnail(authoring::TSzablony &picker, int numer)
{
    // The design page is brought to the front by a click on its tab before the thumbnail is looked
    // up. Labels are named by number, so numer 7 means "Image7".
    QTabBar *tabs = picker.PageControl1->tabBar();
    QVERIFY(vtest::click(tabs, tabs->tabRect(picker.PageControl1->indexOf(picker.Frame11)).center()));
    auto *image = picker.Frame11->widget()->findChild<QLabel *>(QStringLiteral("Image%1").arg(numer));
    QVERIFY(image);
    picker.Frame11->ensureWidgetVisible(image);
    QTest::mouseDClick(image, Qt::LeftButton, {}, image->rect().center());
}

// Runs what is given against the picker once it shows modally.
void whenPickerShows(std::function<void(authoring::TSzablony &)> act)
{
    // The menus on the way to the item close first: the picker is looked for until it shows.
    auto *watch = new QTimer;
    // The function only arms this timer and returns; the caller opens the picker afterwards. The
    // picker's own modal event loop then fires the timer, which lets act run while the call that
    // opened the dialog is still waiting.
    watch->setInterval(5);
    // At 5 ms a tick, 2000 tries make about ten seconds. The first 1999 empty ticks return early;
    // the last brings the count to 0 and falls through to the check, so a picker that never
    // appears fails the test.
    auto left = std::make_shared<int>(2000);
    QObject::connect(watch, &QTimer::timeout, [watch, act, left] {
        auto *picker = qobject_cast<authoring::TSzablony *>(QApplication::activeModalWidget());
        if (!picker && --*left > 0)
            return;
        // The timer is stopped before act runs, because act may process events itself and a
        // further tick would start it a second time. The timer has no parent, so it has to delete
        // itself.
        watch->stop();
        watch->deleteLater();
        QVERIFY(picker);
        act(*picker);
    });
    watch->start();
}

// Chooses the template item name from the menu of the toolbar's "Nowy" button, opened by a
// click on the button's arrow.
bool chooseFromNewButton(TMGlowny &window, const QString &name)
{
    auto *menu = window.findChild<QMenu *>(QStringLiteral("PopupNowy"));
    QToolButton *button = nullptr;
    // The button is recognised by the menu attached to it. If the menu isn't found, no button
    // matches and the function returns false.
    for (QToolButton *b : window.findChildren<QToolButton *>())
        if (menu && b->menu() == menu)
            button = b;
    if (!button)
        return false;
    bool chosen = false;
    // Queued before the click because the arrow's click doesn't return until the menu closes; the
    // choice is made from inside that wait. chosen is therefore read only after the click has
    // returned.
    QTimer::singleShot(0, menu, [&] { chosen = vtest::chooseFrom(menu, item(window, name)); });
    return vtest::click(button, QPoint(button->width() - 4, button->height() / 2)) && chosen;
}

}  // namespace

// Each test builds its own environment, dialog script and window. A dialog's reaction is prepared
// first and the menu item chosen second, because choosing an item that opens the picker doesn't
// return until the picker closes.
class TestMainWindowTemplates : public QObject {
    Q_OBJECT
private slots:
    void newDocumentFromANumberedTemplate()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Asks for tags in upper case, which the checks for "<TITLE>" and "<BODY>" below depend
        // on.
        window.ustawienia().Konf_ZNC_Wielkie = 1;
        QVERIFY(vtest::choose(item(window, "NowySzablon1")));
        QCOMPARE(window.IloscDokumentow(), 1);
        TEdytor *d = window.AktualnyDokument();
        QCOMPARE(d->TypPliku, 1);
        const QByteArray text = window.AktualnyEdytor()->text();
        QVERIFY2(text.contains("<TITLE>Tytul dokumentu</TITLE>"), text);
        // The expected name is worked out from the document's own encoding, so the test holds for
        // whatever default encoding applies and still catches a header that disagrees with the
        // document.
        QVERIFY2(text.contains("charset=" + authoring::NazwaKodowaniaSzablonu(d->Kodowanie) + "\""), text);
        QVERIFY(!text.contains("#|#"));
        // The caret stands on the emptied caret line, between BODY's tags.
        const int caret = window.AktualnyEdytor()->caretY();
        QVERIFY(window.AktualnyEdytor()->lines().line(caret).isEmpty());
        QVERIFY(window.AktualnyEdytor()->lines().line(caret - 1).contains("<BODY>"));
        // A document made from a template has no place on disk yet, so its name can't be a full
        // path.
        QVERIFY(!QFileInfo(d->NazwaPliku).isAbsolute());

        // Perl keeps its case; a template that is gone does nothing.
        QVERIFY(chooseFromNewButton(window, "PlikSzablon5"));
        QCOMPARE(window.AktualnyDokument()->TypPliku, 7);
        QVERIFY(window.AktualnyEdytor()->text().contains("print \"Content-Type: text/html"));
        QObject missing;
        // ProstySzablon gets the template number from the Tag property of the object passed to it,
        // so a bare QObject is enough to ask for one that doesn't exist. The count stays at the
        // two documents opened above.
        missing.setProperty("Tag", 9);
        window.ProstySzablon(&missing);
        QCOMPARE(window.IloscDokumentow(), 2);
    }

    void xhtmlMetaLinesGetTheSuffix()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.ustawienia().Konf_ZNC_Wielkie = 0;
        window.ustawienia().XHTMLEnabled = true;
        // The suffix carries its own leading space and goes before the closing bracket:
        // content="Autor dokumentu" followed by " /" and ">" gives the line checked below, in
        // lower case because Konf_ZNC_Wielkie is 0.
        window.SufiksXHTML = " /";
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(vtest::choose(item(window, "NowySzablon1")));
        const QByteArray text = window.AktualnyEdytor()->text();
        QVERIFY2(text.contains("<meta name=\"Author\" content=\"Autor dokumentu\" />"), text);
    }

    void insertingATemplateSwitchesTheType()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        // The line break after the tag gives the editor an empty second line, where the caret is
        // put and the template goes in.
        const QString page = env.write("a.htm", "<html>\r\n");
        TMGlowny window({});
        window.OtworzDokument(page);
        QCOMPARE(window.AktualnyDokument()->TypPliku, 1);
        window.AktualnyEdytor()->setCaretXY({2, 1});  // line 2, column 1
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(vtest::chooseInWindow(window, item(window, "DokumentSzablon2")));
        // Still one document: the template went into the current one, whose type changed from 1 to
        // 6 on the way.
        QCOMPARE(window.IloscDokumentow(), 1);
        QCOMPARE(window.AktualnyDokument()->TypPliku, 6);
        const QByteArray text = window.AktualnyEdytor()->text();
        // The existing first line is kept and the template follows directly after it. The
        // comparison ignores letter case because this test doesn't set the tag case.
        QVERIFY2(text.toLower().startsWith("<html>\r\n<!doctype"), text.left(80));
        QVERIFY2(text.contains("if ($teraz < \"2000\") {\r\n"), text);
        QVERIFY(text.toLower().endsWith("</html>\r\n"));
    }

    void pickerOpensASavedTemplateUntitled()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        // A saved template has its description on the first line, the file type on the second and
        // the content after that. Here the label shows "Arkusz do testu", the document gets type
        // 4, and only "P { color: red }" with its line break reaches the editor.
        QVERIFY(userFile(env, "Szablony/css/Moj arkusz.thtm", "Arkusz do testu\r\n4\r\nP { color: red }\r\n"));
        TMGlowny window({});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.ustawienia().Konf_ZNC_Wielkie = 1;
        whenPickerShows([](authoring::TSzablony &picker) {
            QVERIFY(picker.Lista->count() >= 3);
            picker.PageControl1->setCurrentWidget(picker.Lista2);
            const QList<QListWidgetItem *> found = picker.Lista2->findItems("Moj arkusz", Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            // Selecting the entry is what fills the description label; the click on OK then closes
            // the picker and lets the waiting menu choice return.
            picker.Lista2->setCurrentItem(found.first());
            QCOMPARE(picker.Label1->text(), QStringLiteral("Arkusz do testu"));
            QVERIFY(vtest::click(picker.SpeedButton1));
        });
        QVERIFY(vtest::choose(item(window, "Zszablonu1")));
        QCOMPARE(window.IloscDokumentow(), 1);
        TEdytor *d = window.AktualnyDokument();
        // The name is the program's text for an untitled document and not the template's path, so
        // the document isn't tied to the template file.
        QCOMPARE(d->NazwaPliku, window.Komunikat(shell::SlotBezNazwy));
        QCOMPARE(window.Page->tabText(0), window.Komunikat(shell::SlotBezNazwy));
        QCOMPARE(d->TypPliku, 4);
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray("P { color: red }\r\n"));
        // The filled-in text doesn't count as an edit.
        QVERIFY(!d->Modyfikowany);

        // Cancel opens nothing; the design page's "OK" does nothing.
        whenPickerShows([](authoring::TSzablony &picker) {
            picker.PageControl1->setCurrentWidget(picker.Frame11);
            QVERIFY(!picker.Label1->text().isEmpty());
            QVERIFY(vtest::click(picker.SpeedButton1));
            // OK has no effect on the design page, so the picker must still be open here. It takes
            // Cancel to close it and let the menu choice below return.
            QVERIFY(picker.isVisible());
            QCOMPARE(picker.Frame11->widget()->findChildren<QLabel *>().size(), 2);
            QVERIFY(vtest::click(picker.SpeedButton2));
        });
        QVERIFY(vtest::choose(item(window, "Zszablonu1")));
        QCOMPARE(window.IloscDokumentow(), 1);
    }

    // A description as long as a template's first line can be never widens the picker: it
    // is cut short, and OK and Anuluj stay in the window.
    void aLongDescriptionKeepsThePickersWidth()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        // The first line is 20 MiB long, far beyond what a label can show, so both the reading of
        // the description and the layout are put under strain.
        QVERIFY(userFile(env, "Szablony/css/Dlugi.thtm", QByteArray(20 * 1024 * 1024, 'x') + "\r\n4\r\nP {}\r\n"));
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        bool checked = false;
        const vtest::OnDialog<authoring::TSzablony> dialog([&](authoring::TSzablony *opened) {
            authoring::TSzablony &picker = *opened;
            // Cancel is clicked however the handler ends, even after a failed check. Without it
            // the modal picker would stay open and the call that opened it would never return.
            const auto cancel = qScopeGuard([&picker] { vtest::click(picker.SpeedButton2); });
            // Taken before the long entry is selected, as the width to compare with afterwards.
            const int width = picker.width();
            QTabBar *tabs = picker.PageControl1->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {},
                              tabs->tabRect(picker.PageControl1->indexOf(picker.Lista2)).center());
            const QList<QListWidgetItem *> found = picker.Lista2->findItems("Dlugi", Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            QTest::mouseClick(picker.Lista2->viewport(), Qt::LeftButton, {},
                              picker.Lista2->visualItemRect(found.first()).center());
            // The label's text is cut to DlugoscOpisu characters, so the 20 MiB line never reaches
            // the widget whole.
            QCOMPARE(picker.Label1->text(), QString(authoring::DlugoscOpisu, u'x'));
            // Lets a pending layout change take effect first; measured at once, the width could
            // still be the old one.
            QApplication::processEvents();
            QCOMPARE(picker.width(), width);
            for (QWidget *button :
                 {static_cast<QWidget *>(picker.SpeedButton1), static_cast<QWidget *>(picker.SpeedButton2)})
                QVERIFY(picker.rect().contains(button->geometry()));
            const QStringList shown = qobject_cast<platform::ElidedLabel *>(picker.Label1)->shownLines();
            QVERIFY(!shown.isEmpty());
            // The label keeps its full text and shortens only what it draws, so the ellipsis is
            // looked for in the last drawn line and not in text().
            QVERIFY2(shown.last().endsWith(QChar(0x2026)), qPrintable(shown.last()));
            checked = true;
        });
        vtest::chooseInWindow(window, item(window, "Zszablonu1"));
        QVERIFY(dialog.shown());
        // A failed check leaves only the handler, so this flag, set on its last line, proves that
        // the handler ran to its end.
        QVERIFY(checked);
        QCOMPARE(window.IloscDokumentow(), 0);
    }

    void freeTemplateCopiedAndItsPagesOpened()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString target = env.root() + "/witryna";
        QDir().mkpath(target);
        // The answer for the folder dialog is queued before the thumbnail is double-clicked,
        // because the copy asks for its target folder in the middle of that click.
        dialogs->folderResults << target;
        TMGlowny window({});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        whenPickerShows([](authoring::TSzablony &picker) { doubleClickThumbnail(picker, 2); });
        QVERIFY(vtest::choose(item(window, "Zszablonu1")));
        QVERIFY(QFileInfo(target + "/css/styl.css").isFile());
        // The pages open in a fixed order, with index.html first and styl.css third. The
        // stylesheet was copied into its css subfolder, so the template's folder structure is
        // kept.
        QCOMPARE(window.IloscDokumentow(), 3);
        QCOMPARE(QFileInfo(window.Dokumenty(0)->NazwaPliku).fileName(), QStringLiteral("index.html"));
        QCOMPARE(QFileInfo(window.Dokumenty(2)->NazwaPliku).fileName(), QStringLiteral("styl.css"));
        QCOMPARE(window.Dokumenty(2)->TypPliku, 4);
    }

    // A template without "info.dat" is copied and says so; copying again over it asks first,
    // and "No" leaves the target and the picker as they were.
    void freeTemplateWithoutInfoAndCopiedAgain()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        QVERIFY(userFile(env, "Szablony/freetemplate/7/strona.html", "<p>moja</p>"));
        // The folder and the picture share the number 7, which the test then double-clicks as
        // "Image7". The bytes are PNG in spite of the .jpg name.
        QVERIFY(userFile(env, "Szablony/freetemplate/7.jpg", thumbnail()));
        const QString target = env.root() + "/witryna";
        QDir().mkpath(target);
        // The target is queued twice, once for each of the two copies.
        dialogs->folderResults << target << target;
        TMGlowny window({});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        whenPickerShows([](authoring::TSzablony &picker) { doubleClickThumbnail(picker, 7); });
        QVERIFY(vtest::choose(item(window, "Zszablonu1")));
        // Without "info.dat" no page is opened, but the files are copied all the same and a single
        // message names the missing file.
        QCOMPARE(window.IloscDokumentow(), 0);
        QCOMPARE(dialogs->count("message"), 1);
        QVERIFY(dialogs->calls.last().text.contains("info.dat"));
        QVERIFY(QFileInfo(target + "/strona.html").isFile());

        // This is the file just copied, since target is the witryna folder under the environment's
        // root. The changed content makes an overwrite visible at the end.
        env.write("witryna/strona.html", "zmieniona");
        dialogs->answers << platform::Answer::No;
        bool stayed = false;
        whenPickerShows([&](authoring::TSzablony &picker) {
            doubleClickThumbnail(picker, 7);
            // Read after the question has been answered with No: the picker is still open and its
            // Tag is still 0. The result is kept outside the handler and checked once the picker
            // has closed.
            stayed = picker.isVisible() && picker.Tag == 0;
            QVERIFY(vtest::click(picker.SpeedButton2));
        });
        QVERIFY(vtest::choose(item(window, "Zszablonu1")));
        QVERIFY(stayed);
        QCOMPARE(dialogs->count("question"), 1);
        QVERIFY(dialogs->calls.last().text.contains("strona.html"));
        // Still the one message from the first copy: the refused copy stops before it reports
        // anything.
        QCOMPARE(dialogs->count("message"), 1);
        QFile copied(target + "/strona.html");
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray("zmieniona"));
    }
};

// The moc file is included last because the class with Q_OBJECT is defined in this .cpp file and
// its generated code needs the full definition.
VORNIK_TEST_MAIN(TestMainWindowTemplates)
#include "tst_main_window_templates.moc"

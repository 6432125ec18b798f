/*
 * Opens the program's windows one at a time through simulated user input, hands each to a callback
 * while it is on screen, and closes it again. The table pairs a window's class name with the item
 * or steps that open it and the way it closes; showWindow carries out one entry and
 * showEveryWindow runs through the table. A modal window blocks whoever opened it, so the work is
 * done from timers that must be running before the opening step. A window counts as new by
 * comparison with the windows shown just before that step, so preparations have to be finished by
 * then.
 */
#include "support/every_window.h"

#include "app/main_window/startup_probe.h"
#include "authoring/image_map/map_canvas.h"
#include "authoring/image_map/tmaparysunku.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/first_run/tinstall.h"
#include "shell/search/text_search_dialog.h"
#include "shell/settings/settings_record.h"
#include "support/active_window.h"
#include "support/shown_main_window.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "support/written_project.h"
#include "tools/ftp/ftp_browser.h"
#include "tools/ftp/ftp_controller.h"
#include "tools/version_check/version_check_controller.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QWindow>
#include <QtTest>
#include <algorithm>

namespace vtest {

namespace {

// qFail only records the failure and returns, so the false result is what lets a caller report and
// leave in one statement.
bool failShowing(const QString &why)
{
    QTest::qFail(qPrintable(why), __FILE__, __LINE__);
    return false;
}

QString className(const QWidget *widget)
{
    // The meta-object's name carries the namespace; keeping the part after the last :: makes
    // shell::TInstall match the bare TInstall of an entry.
    return QString::fromLatin1(widget->metaObject()->className()).section(QStringLiteral("::"), -1);
}

QSet<QWidget *> shownWindows()
{
    // Hidden top-level widgets are left out on purpose of the comparison: a window that already
    // exists but is shown only later still counts as new.
    QSet<QWidget *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            shown.insert(widget);
    return shown;
}

// A window of the class that was not shown before.
QWidget *newWindow(const QString &name, const QSet<QWidget *> &before)
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && !before.contains(widget) && className(widget) == name)
            return widget;
    return nullptr;
}

// Searches all descendants of the main window by objectName and gives null when there is none,
// which showWindow reports as a missing item.
QAction *item(ShownMainWindow &shown, const QString &name) { return shown.window().findChild<QAction *>(name); }
QAction *item(ShownMainWindow &shown, const char *name) { return item(shown, QLatin1String(name)); }

// An HTML document is the current one.
void htmlDocument(ShownMainWindow &shown)
{
    TMGlowny &window = shown.window();
    if (!window.AktualnyDokument())
        choose(window.OpcNowy);
    // The document is asked for again, since the choice above may just have made it. One whose
    // TypPliku is already 1 is kept as it is.
    if (window.AktualnyDokument() && window.AktualnyDokument()->TypPliku != 1)
        choose(item(shown, QStringLiteral("THTM")));
}

// Makes window the active one; a window with nothing that takes the keys (a progress window)
// is active without a focus widget.
bool becomeActive(QWidget *window)
{
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    // A child counts only if it could take the focus now: its policy allows focus, it is not
    // hidden within the window, and it is enabled. One such child is enough to go through
    // activate.
    const bool takesKeys = std::any_of(children.cbegin(), children.cend(), [window](const QWidget *w) {
        return w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(window) && w->isEnabled();
    });
    if (takesKeys)
        return activate(window);
    if (QWindow *handle = window->windowHandle())
        handle->requestActivate();
    // The wait runs the event loop, in which a window that closes itself may also be deleted. The
    // QPointer turns that into a false result instead of a read through a dead pointer.
    const QPointer<QWidget> shown = window;
    return QTest::qWaitFor([shown] { return shown && shown->isActiveWindow(); });
}

// Runs steps once on the modal window of class name when it shows, inside the loop of the
// item that opened it.
void whenModal(const QString &name, const std::function<void(QDialog &)> &steps)
{
    // The timer and the clock live on the heap because this function returns before the dialog
    // shows. Call it before choosing the item: that choice blocks in the dialog's loop, and only a
    // timer already running can act inside it.
    auto *poll = new QTimer;
    auto *waited = new QElapsedTimer;
    waited->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, waited, name, steps] {
        QPointer<QDialog> dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        const bool found = dialog && dialog->isVisible() && className(dialog) == name;
        // Polls every 10 ms for up to 20 s. After that it gives up without running steps and
        // reports nothing itself; the missing window then shows up as a failure in showWindow.
        if (!found && waited->elapsed() < 20000)
            return;
        // Stopped before steps runs, because steps may run the event loop and another tick would
        // start them a second time. The timer is deleted later since its own signal is being
        // handled at this point.
        poll->stop();
        poll->deleteLater();
        delete waited;
        if (found && activate(dialog))
            steps(*dialog);
    });
    poll->start();
}

void pressEscape(QWidget *window)
{
    if (window && window->isVisible())
        pressInWindow(window, Qt::Key_Escape);
}

// The replace dialog asked to replace a word the page holds, each one confirmed.
void replaceWithConfirmation(ShownMainWindow &shown)
{
    TSynEdit *editor = shown.window().AktualnyDokument()->Edytor;
    if (!focusOn(editor))
        return;
    typeKeys(editor, QStringLiteral("kot kot"));
    // Two timers are at work from here: this one waits for the replace dialog, while showWindow's
    // catcher waits for the confirmation that follows it.
    whenModal(QStringLiteral("TTextReplaceDialog"), [](QDialog &dialog) {
        // The cast rests on whenModal having matched the class name; a changed name there must be
        // changed here too.
        auto &replace = static_cast<TTextReplaceDialog &>(dialog);
        if (!focusOn(replace.cbSearchText))
            return;
        typeKeys(replace.cbSearchText, QStringLiteral("kot"));
        if (!focusOn(replace.cbReplaceText))
            return;
        typeKeys(replace.cbReplaceText, QStringLiteral("pies"));
        click(replace.btnOK);
    });
    choose(item(shown, "OpcZastap"));
}

// A picture loaded into the image-map editor and a rectangle dragged on it: the area's
// parameters are asked for.
void drawArea(ShownMainWindow &shown)
{
    QImage picture(QSize(80, 60), QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString file = shown.env().file(QStringLiteral("mapa.png"));
    picture.save(file);
    // The path is queued before the editor opens, because choose() below does not return to this
    // function until the editor has gone.
    shown.dialogs()->openResults << QStringList{file};
    whenModal(QStringLiteral("TMapaRysunku"), [](QDialog &dialog) {
        auto &map = static_cast<TMapaRysunku &>(dialog);
        if (click(map.SpeedButton3) && QTest::qWaitFor([&map] { return map.Rysunek->isVisible(); })) {
            // Drags from (10, 10) to (50, 40), a rectangle of 40 by 30 that stays within the
            // picture's 80 by 60. The moves between press and release are what make it a drag and
            // not a click.
            QTest::mousePress(map.Rysunek, Qt::LeftButton, {}, QPoint(10, 10));
            QTest::mouseMove(map.Rysunek, QPoint(30, 25));
            QTest::mouseMove(map.Rysunek, QPoint(50, 40));
            QTest::mouseRelease(map.Rysunek, Qt::LeftButton, {}, QPoint(50, 40));
        }
        // The map editor is only a step on the way to the entry's window, so it is closed here,
        // whether or not the drag took place; otherwise its loop would keep choose() from
        // returning.
        pressEscape(&dialog);
    });
    choose(item(shown, "MPol3005"));
}

// The item of the tree under parent (the roots when null) whose caption is text.
QTreeWidgetItem *treeItem(QTreeWidget *tree, QTreeWidgetItem *parent, const QString &text)
{
    // Looks one level down only; a deeper node is reached by passing the item found as the next
    // parent. Case is ignored, and the first of several equal captions wins.
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem *child = parent ? parent->child(i) : tree->topLevelItem(i);
        if (child->text(0).compare(text, Qt::CaseInsensitive) == 0)
            return child;
    }
    return nullptr;
}

bool doubleClick(QTreeWidget *tree, QTreeWidgetItem *node)
{
    // Accepts the null that treeItem gives for a missing caption, so callers can pass its result
    // straight on and stop on false.
    if (!node)
        return false;
    // The rectangle is in viewport coordinates and depends on the scroll position, so scrolling
    // comes first and the clicks go to the viewport, not to the tree.
    tree->scrollToItem(node);
    const QPoint at = tree->visualItemRect(node).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    return true;
}

// A value of the shipped CSS library chosen in the side panel's tag tree by double clicks.
void libraryValue(ShownMainWindow &shown)
{
    TMGlowny &window = shown.window();
    // Chosen only while unchecked, since choosing a checked item again would switch it off.
    if (!window.G01->isChecked())
        choose(window.G01);
    auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("Tree"));
    if (!tree)
        return;
    // The index is -1 when the tree's parent is not itself a page of PageControl2; then no tab is
    // clicked.
    const int tab = window.PageControl2->indexOf(tree->parentWidget());
    if (tab >= 0 && window.PageControl2->currentIndex() != tab)
        click(window.PageControl2->tabBar(), window.PageControl2->tabBar()->tabRect(tab).center());
    // Each level is looked up only after the one above has been double-clicked, and a missing node
    // ends the walk there.
    QTreeWidgetItem *library = treeItem(tree, nullptr, QStringLiteral("CSS_Wartosci"));
    if (!doubleClick(tree, library))
        return;
    QTreeWidgetItem *section = treeItem(tree, library, QStringLiteral("Tekst"));
    if (doubleClick(tree, section))
        doubleClick(tree, treeItem(tree, section, QStringLiteral("color")));
}

// A PHP page that sends a cookie, run through a php-cgi of the test's own (a shell script in
// the folder the settings name), with the cookies view on.
void phpPageWithACookie(ShownMainWindow &shown)
{
    // The script ignores the page it is given and prints one fixed answer: the cookie header, the
    // content type, an empty line and the body. The doubled backslashes leave \r\n for the shell's
    // printf to turn into line ends.
    const QString php = shown.env().write(
        QStringLiteral("php/php-cgi"),
        "#!/bin/sh\nprintf 'Set-Cookie: smak=jagoda; path=/\\r\\nContent-Type: text/html\\r\\n\\r\\n<p>x</p>\\r\\n'\n");
    // Adds the owner's execute bit to the permissions the file already has; without it the script
    // could not be started as a program.
    QFile::setPermissions(php, QFile::permissions(php) | QFile::ExeOwner);
    shell::Ustawienia &settings = shown.window().ustawienia();
    // The setting takes the folder, not the path of the program in it. These settings stay changed
    // on this main window for the entries that follow.
    settings.Konf_PathPHP = shown.env().file(QStringLiteral("php"));
    settings.Konf_PoAnalizieCookie = true;
    settings.Konf_PoAnalizieWew = false;
    settings.Konf_PoAnalizeIE = false;
    shown.dialogs()->openResults << QStringList{
        shown.env().write(QStringLiteral("ciastko.php"), "<?php setcookie('smak', 'jagoda'); ?>\r\n<p>x</p>\r\n")};
    choose(shown.window().OpcOtworz);
}

// A project opened from its file.
void openProject(ShownMainWindow &shown)
{
    const QString folder = shown.env().file(QStringLiteral("projekt"));
    // The page is written first because the project file lists it by its path.
    const QString page = shown.env().write(QStringLiteral("projekt/public_html/a.htm"), "<p>a</p>");
    shown.dialogs()->openResults << QStringList{
        writeProject(shown.env(), QStringLiteral("projekt/projekt.prj"), folder, {{page, "FALSE"}})};
    choose(item(shown, "PR5"));
}

// The FTP browser's "connect" button; the browser goes once the dialog has.
void ftpConnect(ShownMainWindow &shown)
{
    auto *ftp = shown.window().findChild<tools::FtpController *>();
    if (!ftp || !choose(ftp->Action12))
        return;
    // Asked for only after Action12 has been chosen, and checked for null, as the browser is what
    // that item brings up.
    tools::TOtwieranieFTP *browser = ftp->przegladarka();
    if (!browser || !QTest::qWaitForWindowExposed(browser) || !activate(browser))
        return;
    // The click stays in the dialog's loop, where showWindow's catcher finds TFTPPolaczZ and
    // closes it; the browser is closed only after that.
    click(browser->ToolButton1);
    browser->close();
}

void close(const WindowEntry &entry, QWidget *window)
{
    switch (entry.closing) {
    case Closing::Escape: {
        activate(window);
        // Esc goes where a real key would, to the focus widget; a window without one, such as a
        // progress window, gets it directly.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        // Only the press is sent to target. The window may close on it and take target along, so
        // the pointer must not be used again afterwards.
        QTest::keyPress(target, Qt::Key_Escape);
        // The release goes where the keys go once the window has closed.
        if (QWidget *next = QApplication::focusWidget())
            QTest::keyRelease(next, Qt::Key_Escape);
        break;
    }
    case Closing::CloseBox:
        window->close();
        break;
    case Closing::Itself:
        break;
    }
}

WindowEntry modal(const char *window, const char *item, bool document = false)
{
    // Closing stays at the default of WindowEntry, Escape. The helpers below start from this entry
    // and change only what differs.
    WindowEntry entry;
    entry.window = QLatin1String(window);
    entry.item = QLatin1String(item);
    entry.document = document;
    return entry;
}

WindowEntry modeless(const char *window, const char *item, bool document = false)
{
    WindowEntry entry = modal(window, item, document);
    entry.closing = Closing::CloseBox;
    return entry;
}

WindowEntry closesItself(const char *window, const char *item, bool document = false)
{
    WindowEntry entry = modal(window, item, document);
    entry.closing = Closing::Itself;
    return entry;
}

// A window no item opens: the steps a user takes to reach it.
WindowEntry reached(const char *window, std::function<void(ShownMainWindow &)> open, bool document = false,
                    Closing closing = Closing::Escape)
{
    // The empty item is what makes showWindow call open; with an item set, open would be passed
    // over.
    WindowEntry entry = modal(window, "", document);
    entry.open = std::move(open);
    entry.closing = closing;
    return entry;
}

QList<WindowEntry> table()
{
    constexpr bool D = true;  // needs a document
    // The entries run in this order on one main window, so what one entry leaves behind is what
    // the next one finds.
    return {
        modal("TAbout", "Oprogramie1"),
        modal("TOknoTipsow", "Pokaoknoztipsami1"),
        modal("TMUstawienia", "Edytor1"),
        modal("TTextSearchDialog", "OpcZnajdz", D),
        modal("TTextReplaceDialog", "OpcZastap", D),
        reached("TConfirmReplaceDialog", replaceWithConfirmation, D),
        modal("TPageSetupDlg", "Ustawieniastrony1", D),
        modal("TPodglad", "OpcPodgladWydruku", D),
        modal("TSzablony", "Zszablonu1"),
        modeless("TSchowek", "Zawartocschowkw1"),  // its editor keeps Esc
        modal("TPaleta", "MWst1054", D),
        modal("TMNowyProjekt", "PR1"),
        [] {
            WindowEntry entry = modeless("TMProjekt", "PR3");
            // Opening the project belongs in prepare, which runs before the shown windows are
            // noted, so anything it brings up is not mistaken for the window under test.
            entry.prepare = openProject;
            // Runs only when the window has opened and closed as expected, because showWindow
            // returns early on a failure.
            entry.after = [](ShownMainWindow &shown) { choose(item(shown, "ZAMPRJ")); };
            return entry;
        }(),
        modeless("TOtwieranieFTP", "Action12"),
        reached("TFTPPolaczZ", ftpConnect),
        modal("TActiveX", "MPol3000", D),
        modal("TFiltry", "MPol3001", D),
        modal("TDzwiek", "MPol3002", D),
        modal("TFPHPDolacz", "MPol3003", D),
        modal("TFPHPPliki", "MPol3004", D),
        modal("TMapaRysunku", "MPol3005", D),
        reached("TForm1", drawArea, D),
        modal("TPoziomaLinia", "MPol3006", D),
        modal("TStyle", "MPol3008", D),
        modal("TWstawCzcionka", "MPol3009", D),
        modal("TSekcjaBODY", "MPol3010", D),
        modal("TSekcjaMETA", "MPol3011", D),
        modal("TSzybkiStart", "MPol3012"),
        modal("TSprawdzanie", "MPol3013", D),
        modal("TKonwerter", "MPol3014"),
        modal("TOdnosnik", "MPol3015", D),
        modal("TTabelaO", "MPol3016", D),
        modal("TFormatuj", "MPol3021", D),
        modal("TWstawRysunek", "MPol3022", D),
        modal("TKompresor", "MPol3025", D),
        modeless("TPrzegladarka", "MPol3026"),
        modal("TAdministruj", "MPol3027"),
        modal("TAnalizator", "MPol3028", D),
        closesItself("TSortowanieD", "MPol3029", D),  // once the lines are sorted
        modeless("TFunkcjePHP", "MPol3032"),
        modal("TKreatorKlas", "MPol3034", D),
        modal("TSkrypt", "MPol3040", D),
        modal("TUwagi", "MPol3041"),
        modal("TRamki", "MPol3042", D),
        modeless("TInterpreter", "Interpreter1"),
        modal("TFlash", "MPol3044", D),
        modeless("TOPomoc", "MNP1"),
        reached(
            "TCiasteczka",
            [](ShownMainWindow &shown) {
                // Opened within open and not in prepare, so a cookie window that comes up while
                // the page is being opened also counts as new.
                phpPageWithACookie(shown);
                choose(item(shown, "GMN38"));
            },
            false, Closing::CloseBox),
        reached("TZBiblioteki", libraryValue, D),
        // The version check's answer named a notice page; the 1 s timer shows it.
        [] {
            // The steps are empty because nothing has to be chosen: the address set in prepare is
            // enough, and the window turns up while showWindow waits.
            WindowEntry entry = reached(
                "TReklamaVis", [](ShownMainWindow &) {}, D, Closing::CloseBox);
            entry.prepare = [](ShownMainWindow &shown) {
                // A local file serves as the notice page, so showing it needs no network.
                const QString page = shown.env().write(QStringLiteral("nowosci.html"),
                                                       "<html><body><p>Nowa wersja</p></body></html>");
                shown.window().wersje().AdresReklamy = QUrl::fromLocalFile(page).toString();
            };
            return entry;
        }(),
        // Choosing the language shown again: the window shows while the language is applied.
        reached(
            "TZmianaJezyka", [](ShownMainWindow &shown) { choose(shown.window().jezyk().AktualnyJezyk); }, false,
            Closing::Itself),
    };
}

}  // namespace

const QList<WindowEntry> &everyWindow()
{
    // Built on the first call and never changed, so the references and the pointers from
    // windowEntry stay valid until the program ends.
    static const QList<WindowEntry> entries = table();
    return entries;
}

const WindowEntry *windowEntry(const QString &window)
{
    // The name must match exactly, including case, and without a namespace.
    for (const WindowEntry &entry : everyWindow())
        if (entry.window == window)
            return &entry;
    return nullptr;
}

bool showWindow(ShownMainWindow &shown, const WindowEntry &entry, const SeenWindow &seen)
{
    if (entry.document)
        htmlDocument(shown);
    if (entry.prepare)
        entry.prepare(shown);
    // Taken after the preparations, so windows they left open are neither mistaken for the entry's
    // own nor closed at the end.
    const QSet<QWidget *> before = shownWindows();
    QPointer<QWidget> found;
    bool done = false;
    QTimer catcher;
    catcher.setInterval(10);
    QElapsedTimer waited;
    waited.start();
    QString other;
    bool unclosed = false;
    // The lambda uses this function's locals by reference. The catcher is one of them and is also
    // the connection's context, so no tick can arrive after a return.
    QObject::connect(&catcher, &QTimer::timeout, &catcher, [&] {
        QWidget *window = newWindow(entry.window, before);
        if (!window) {
            // Another modal window would hold the walk in its loop for ever.
            QWidget *modal = QApplication::activeModalWidget();
            // A modal window in the way gets 20 s before it is closed, and its name is kept for
            // the failure message. The catcher keeps running, so another one behind it is closed
            // as well.
            if (modal && !before.contains(modal) && waited.elapsed() > 20000) {
                other = className(modal);
                modal->close();
            }
            return;
        }
        // Stopped before anything that runs the event loop; otherwise the next tick would handle
        // the same window again.
        catcher.stop();
        found = window;
        // A window that vanished while being activated is not reported here, only one that is
        // still there and stayed inactive.
        if (!becomeActive(window) && found)
            failShowing(entry.window + QStringLiteral(" did not become the active window"));
        // The pointer is tested anew before each step, as both the activation and the callback may
        // run events that delete the window.
        if (found)
            seen(entry, window);
        if (found)
            close(entry, found);
        // From here on the window counts as opened, even if closing it fails; that is tracked
        // separately in unclosed.
        done = true;
        if (entry.closing == Closing::Itself
            || QTest::qWaitFor([&found] { return !found || !found->isVisible(); }, 5000))
            return;
        // Left open, it would hold the walk in its loop for ever.
        unclosed = true;
        // Rejecting a dialog ends its modal loop, so the step that opened it can return; other
        // widgets offer only close().
        if (auto *dialog = qobject_cast<QDialog *>(found.data()))
            dialog->done(QDialog::Rejected);
        else
            found->close();
    });
    // Must run before the item is chosen: for a modal window, choose() comes back only after the
    // lambda has closed it.
    catcher.start();
    if (!entry.item.isEmpty()) {
        QAction *action = item(shown, entry.item);
        if (!action)
            return failShowing(QStringLiteral("the main window has no item ") + entry.item);
        if (!choose(action))
            return false;
    } else if (entry.open) {
        entry.open(shown);
    }
    // After a modal window done is already true and this ends at once. A modeless window, or one
    // that a timer shows, is caught and closed during this wait.
    const bool opened = QTest::qWaitFor([&done] { return done; }, 20000);
    catcher.stop();
    const bool closed = QTest::qWaitFor([&found] { return !found || !found->isVisible(); }, 10000);
    // Whatever else it opened goes too, as a user closes it.
    for (QWidget *left : shownWindows() - before)
        left->close();
    // Judged before closed, because a window that never came leaves found null and closed
    // therefore true.
    if (!opened)
        return failShowing(entry.window + QStringLiteral(" did not show")
                           + (other.isEmpty() ? QString() : QStringLiteral(" (but ") + other + u')'));
    // A forced close makes closed true as well, so unclosed is needed to keep such an entry a
    // failure.
    if (!closed || unclosed)
        return failShowing(entry.window + QStringLiteral(" did not close as the table says"));
    if (entry.after)
        entry.after(shown);
    return true;
}

bool showFirstStartWizard(const SeenWindow &seen)
{
    static const WindowEntry entry = modal("TInstall", "");
    // KreatorTest gives access to shared state, so its value is saved here, emptied for this
    // start, and put back before returning.
    const auto kept = KreatorTest();
    KreatorTest() = {};
    bool shown = false;
    QTimer catcher;
    catcher.setInterval(10);
    QObject::connect(&catcher, &QTimer::timeout, &catcher, [&] {
        // No list of earlier windows is needed: the wizard is recognised as the active modal
        // window with the right class name.
        QPointer<QWidget> wizard = QApplication::activeModalWidget();
        if (!wizard || !wizard->isVisible() || className(wizard) != entry.window)
            return;
        catcher.stop();
        shown = true;
        if (!becomeActive(wizard) && wizard)
            failShowing(entry.window + QStringLiteral(" did not become the active window"));
        // As the user sees it once its first tick has put it in the language chosen there.
        const bool ticked = QTest::qWaitFor([&wizard] {
            // The wait ends when Timer1 has stopped, or at once if the wizard has gone meanwhile,
            // which is not taken for a missed tick.
            auto *install = qobject_cast<shell::TInstall *>(wizard.data());
            return !install || !install->Timer1->isActive();
        });
        if (!ticked)
            failShowing(entry.window + QStringLiteral(" did not take its first tick"));
        if (wizard)
            seen(entry, wizard);
        if (wizard)
            close(entry, wizard);
        if (!QTest::qWaitFor([&wizard] { return !wizard || !wizard->isVisible(); }, 5000)) {
            failShowing(entry.window + QStringLiteral(" did not close with Esc"));
            // The qualified call runs QDialog's own done and passes over any override, so the
            // modal loop ends whatever the wizard would do there.
            if (auto *dialog = qobject_cast<QDialog *>(wizard.data()))
                dialog->QDialog::done(QDialog::Rejected);
        }
    });
    catcher.start();
    {
        // The wizard comes up modally within this block, which is why the catcher is started
        // before it. The main window is destroyed at the closing brace, before KreatorTest gets
        // its old value back.
        TMGlowny window({});
        window.OpcZamknijWszystkieExecute(nullptr);
    }
    KreatorTest() = kept;
    return shown || failShowing(entry.window + QStringLiteral(" did not show at the first start"));
}

QStringList showEveryWindow(ShownMainWindow &shown, const SeenWindow &seen, const QStringList &only)
{
    QStringList faults;
    for (const WindowEntry &entry : everyWindow()) {
        // An empty list means the whole table. A name that the table lacks simply matches nothing.
        if (!only.isEmpty() && !only.contains(entry.window))
            continue;
        // A failure is noted and the walk goes on, so one run names all the windows that
        // misbehave.
        if (!showWindow(shown, entry, seen))
            faults << entry.window;
    }
    return faults;
}

}  // namespace vtest

// Second process for the entry tests: the program's own entry, driven as a user drives it by
// lines on its standard input, each acted on from the event loop:
//   focus-editor     the current document's editor gets the focus
//   type TEXT        TEXT typed into the focused widget
//   key SEQUENCE     one key combination ("Escape", "Ctrl+F9") pressed on the focused widget
//   choose NAME      the menu item of that object name or caption chosen through the menu
//                    bar ("no item NAME" when no menu of the window offers it)
//   click NAME       the button of that object name clicked
//   ping             answers "pong" (the event loop answers)
//   place            answers "place X Y W H maximised|normal framed|bare": the main window's
//                    place and size, its state, and whether a window manager framed it
//   resize W H       the main window made normal and W x H, as a drag of its border does
//   close            the main window closed, as its title bar's close button does
// Every question and message box is written to standard output ("ask: ", "show: ", line
// breaks as " | ") and questions are answered from VORNIK_TEST_ANSWERS ("yes,no,..."), then
// with Cancel.
#include "app/entry/program_entry.h"
#include "app/main_window/tmglowny.h"
#include "closed_wizard.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSocketNotifier>
#include <QTest>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {

void say(const QString &line)
{
    QString text = line;
    text.replace(QLatin1String("\r\n"), QLatin1String(" | ")).replace(QLatin1Char('\n'), QLatin1String(" | "));
    std::fprintf(stdout, "%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

class LoggedDialogs : public platform::ScriptedDialogs {
public:
    LoggedDialogs()
    {
        for (const QString &a : qEnvironmentVariable("VORNIK_TEST_ANSWERS").split(u',', Qt::SkipEmptyParts))
            answers << (a == QLatin1String("yes")  ? platform::Answer::Yes
                        : a == QLatin1String("no") ? platform::Answer::No
                                                   : platform::Answer::Cancel);
    }
    platform::Answer ask(QWidget *parent, const QString &caption, const QString &text, platform::Buttons buttons,
                         platform::MessageKind kind) override
    {
        say(QStringLiteral("ask: ") + text);
        return ScriptedDialogs::ask(parent, caption, text, buttons, kind);
    }
    void show(QWidget *parent, const QString &caption, const QString &text, platform::MessageKind kind) override
    {
        say(QStringLiteral("show: ") + text);
        ScriptedDialogs::show(parent, caption, text, kind);
    }
};

TMGlowny *mainWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *w = qobject_cast<TMGlowny *>(top))
            return w;
    return nullptr;
}

QWidget *focused()
{
    if (QWidget *w = QApplication::focusWidget())
        return w;
    TMGlowny *window = mainWindow();
    if (!window)
        return nullptr;
    return window->focusWidget() ? window->focusWidget() : window;
}

template <typename T>
T *named(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *t = qobject_cast<T *>(top); t && t->objectName() == name)
            return t;
        for (T *t : top->findChildren<T *>())
            if (t->objectName() == name)
                return t;
    }
    return nullptr;
}

void act(const QString &line);

// While a menu is walked to its item, the lines that come meanwhile wait, so that each line still
// acts after the item before it was chosen, as it did when the choice took no time.
bool choosing = false;
QStringList held;

void actInTurn(const QString &line)
{
    if (choosing)
        held << line;
    else
        act(line);
}

// The walk is over: the held lines go back to the event loop, in their order, before the item
// is clicked, so an item that runs a loop of its own (a script) still takes them.
void releaseHeld()
{
    choosing = false;
    for (const QString &line : std::exchange(held, {}))
        QMetaObject::invokeMethod(
            qApp, [line] { actInTurn(line); }, Qt::QueuedConnection);
}

bool isItem(const QAction *a, const QString &name)
{
    return a->objectName() == name || QString(a->text()).remove(u'&') == name;
}

// Whether menu or one of its submenus offers a shown item of that name.
bool offers(const QMenu *menu, const QString &name)
{
    for (const QAction *a : menu->actions())
        if (a->isVisible() && (isItem(a, name) || (a->menu() && offers(a->menu(), name))))
            return true;
    return false;
}

// Chooses the item of that object name or caption as a user does: its menu opened by a click on
// the menu bar, each submenu by a click on its item as it shows (a menu may fill itself as it
// opens), then the item clicked.
bool walkTo(TMGlowny *window, const QString &name)
{
    QMenuBar *bar = window->menuBar();
    QAction *top = nullptr;
    for (QAction *t : bar->actions())
        if (t->isVisible() && t->menu() && offers(t->menu(), name)) {
            top = t;
            break;
        }
    if (!top)
        return false;
    // A user waits for the window to show before going for its menus.
    if (!QTest::qWaitForWindowExposed(window)
        || !QTest::qWaitFor([bar, top] { return bar->rect().contains(bar->actionGeometry(top)); }, 5000))
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    QMenu *menu = top->menu();
    while (menu) {
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000))
            return false;
        QAction *next = nullptr;
        for (QAction *a : menu->actions())
            if (a->isVisible() && (isItem(a, name) || (a->menu() && offers(a->menu(), name)))) {
                next = a;
                break;
            }
        if (!next)
            return false;
        if (isItem(next, name))
            releaseHeld();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(next).center());
        menu = isItem(next, name) ? nullptr : next->menu();
    }
    return true;
}

bool choose(TMGlowny *window, const QString &name)
{
    choosing = true;
    const bool chosen = walkTo(window, name);
    if (choosing)
        releaseHeld();
    return chosen;
}

void act(const QString &line)
{
    const QString verb = line.section(u' ', 0, 0);
    const QString rest = line.section(u' ', 1);
    if (verb == QLatin1String("ping")) {
        say(QStringLiteral("pong"));
    } else if (verb == QLatin1String("focus-editor")) {
        TMGlowny *window = mainWindow();
        if (window && window->AktualnyEdytor()) {
            window->activateWindow();
            window->AktualnyEdytor()->setFocus();
        }
    } else if (verb == QLatin1String("type")) {
        if (QWidget *w = focused())
            QTest::keyClicks(w, rest);
    } else if (verb == QLatin1String("key")) {
        const QKeySequence sequence(rest);
        if (QWidget *w = focused(); w && !sequence.isEmpty())
            QTest::keyClick(w, sequence[0].key(), sequence[0].keyboardModifiers());
    } else if (verb == QLatin1String("choose")) {
        TMGlowny *window = mainWindow();
        if (!window || !choose(window, rest))
            say(QStringLiteral("no item ") + rest);
    } else if (verb == QLatin1String("place")) {
        if (TMGlowny *window = mainWindow()) {
            const QRect g = window->geometry();
            say(QStringLiteral("place %1 %2 %3 %4 %5 %6")
                    .arg(g.x())
                    .arg(g.y())
                    .arg(g.width())
                    .arg(g.height())
                    .arg(window->isMaximized() ? QStringLiteral("maximised") : QStringLiteral("normal"),
                         window->frameGeometry() != g ? QStringLiteral("framed") : QStringLiteral("bare")));
        }
    } else if (verb == QLatin1String("resize")) {
        if (TMGlowny *window = mainWindow()) {
            window->showNormal();
            window->resize(rest.section(u' ', 0, 0).toInt(), rest.section(u' ', 1, 1).toInt());
        }
    } else if (verb == QLatin1String("close")) {
        if (TMGlowny *window = mainWindow())
            window->close();
    } else if (verb == QLatin1String("click")) {
        if (auto *b = named<QAbstractButton>(rest))
            QTest::mouseClick(b, Qt::LeftButton);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    zamknijKreatorBezOk();
    platform::setDialogs(std::make_shared<LoggedDialogs>());
    // The commands wait for the application; they come through its event loop.
    KrokStartuTest() = [](int step) {
        static QSocketNotifier *input = nullptr;
        if (step != 2 || input)
            return;
        input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
        QObject::connect(input, &QSocketNotifier::activated, [] {
            static QByteArray buffer;
            char bytes[4096];
            const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
            if (got <= 0) {
                input->setEnabled(false);
                return;
            }
            buffer.append(bytes, got);
            qsizetype end;
            while ((end = buffer.indexOf('\n')) >= 0) {
                const QString line = QString::fromUtf8(buffer.left(end));
                buffer.remove(0, end + 1);
                QMetaObject::invokeMethod(
                    qApp, [line] { actInTurn(line); }, Qt::QueuedConnection);
            }
        });
    };
    return shell::runProgram(argc, argv);
}

// Every window of the program as a user opens it from a shown main window: the item chosen
// (or the steps taken), what it needs first, and how the user closes it again. A test walks
// the table to look at each window in turn while it is shown.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace vtest {

class ShownMainWindow;

// How a user closes the window.
enum class Closing {
    Escape,  // Esc to the widget that has the focus
    CloseBox,  // the close box of its title bar
    Itself,  // it closes by itself (a progress window, the splash)
};

struct WindowEntry {
    QString window;  // the window's class name, as its language section names it
    QString item;  // objectName of the main window's item that opens it; empty when open does
    bool document = false;  // an HTML document must be open first
    Closing closing = Closing::Escape;
    // Steps a user takes before the item (or instead of it, for a window no item opens).
    std::function<void(ShownMainWindow &)> prepare = {};
    std::function<void(ShownMainWindow &)> open = {};
    // Steps a user takes once the window has closed, to leave the main window as it was.
    std::function<void(ShownMainWindow &)> after = {};
};

// The table: the windows in menu order, then those that other steps reach.
const QList<WindowEntry> &everyWindow();
// The entry of one window (by class name); nullptr when the table has none.
const WindowEntry *windowEntry(const QString &window);

using SeenWindow = std::function<void(const WindowEntry &entry, QWidget *window)>;

// Opens the entry's window on shown (a modal one is caught while its loop runs), hands it to
// seen while it is shown and active (one that closes itself only when it is still there),
// then closes it as entry says, and any window it left open. False, with the test failed,
// when the window does not show or does not close.
bool showWindow(ShownMainWindow &shown, const WindowEntry &entry, const SeenWindow &seen);

// showWindow for every entry of the table (or only those named in only), in order; the
// names of the windows that did not show or close.
QStringList showEveryWindow(ShownMainWindow &shown, const SeenWindow &seen, const QStringList &only = {});

// The wizard a first start shows before the main window (the one window no shown main window
// opens): a start from the test's empty home, the wizard handed to seen while it is shown and
// active, then closed with Esc. False, with the test failed, when it does not show or close.
bool showFirstStartWizard(const SeenWindow &seen);

}  // namespace vtest

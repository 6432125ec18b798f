// Fails the running test when it sends a key or a click where a user's would not arrive: a key
// to a widget other than the one the window system gives keys to, a click on a widget that is
// hidden, covered, outside an open popup or behind a modal dialog. Always on; VORNIK_CHECK_INPUT=0
// in the environment turns it off, to see what a failing test does without it.
#pragma once

class QEvent;
class QObject;
class QWidget;

namespace vtest {

// Where the window system sends a key now: a keyboard grabber, an open popup's focus, the
// focus widget, else the active window.
QWidget *keyTarget();

// Called for every event the application delivers, before its first receiver sees it. A key or
// a click delivered again while its first delivery goes on (a completion list passes a key on to
// its line edit) is the same user's input, not checked again.
void checkUserInput(QObject *receiver, QEvent *event);
// Called once the delivery of event is over.
void inputDelivered(QEvent *event);

// The test's application object: every delivery passes checkUserInput first.
template <class App>
class WatchedApplication : public App {
public:
    using App::App;
    bool notify(QObject *receiver, QEvent *event) override
    {
        checkUserInput(receiver, event);
        const bool done = App::notify(receiver, event);
        inputDelivered(event);
        return done;
    }
};

}  // namespace vtest

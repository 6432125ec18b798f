// Second process for the entry tests: the program's own entry, whose first box (a start-up
// message) gets SIGTERM while it is open, as a logout would send it. The box keeps its event
// loop running until the window has ended, then closes; the process must then end by itself.
#include "app/entry/program_entry.h"
#include "app/main_window/tmglowny.h"
#include "closed_wizard.h"
#include "platform/services/dialogs.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <csignal>

namespace {

class TerminatedBox : public platform::ScriptedDialogs {
public:
    void show(QWidget *parent, const QString &caption, const QString &text, platform::MessageKind kind) override
    {
        ScriptedDialogs::show(parent, caption, text, kind);
        if (m_done)
            return;
        m_done = true;
        TMGlowny *window = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *w = qobject_cast<TMGlowny *>(top))
                window = w;
        if (!window)
            return;
        QEventLoop box;
        QObject::connect(window, &TMGlowny::programEnds, &box, &QEventLoop::quit);
        QTimer::singleShot(30000, &box, &QEventLoop::quit);
        std::raise(SIGTERM);
        box.exec();
    }

private:
    bool m_done = false;
};

}  // namespace

int main(int argc, char **argv)
{
    zamknijKreatorBezOk();
    platform::setDialogs(std::make_shared<TerminatedBox>());
    return shell::runProgram(argc, argv);
}

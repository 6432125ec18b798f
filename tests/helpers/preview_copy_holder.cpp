// Second process for the preview copy tests: preview_copy_holder FILE opens FILE in the main
// window, writes its preview copy, prints the copy's path on a line of its own and runs until it
// is ended (SIGTERM ends it as the program does).
#include "app/main_window/tmglowny.h"
#include "closed_wizard.h"
#include "platform/services/dialogs.h"
#include "shell/documents/tedytor.h"

#include <QApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    platform::setDialogs(std::make_shared<platform::ScriptedDialogs>());
    zamknijKreatorBezOk();
    TMGlowny window({});
    QObject::connect(
        &window, &TMGlowny::programEnds, &app, [&app] { app.exit(0); }, Qt::QueuedConnection);
    window.PrzejdzDoDokumentu(QFile::decodeName(argv[1]), true);
    TEdytor *document = window.AktualnyDokument();
    if (!document || !window.ZapiszTemp(document))
        return 3;
    std::printf("%s\n", QFile::encodeName(document->NazwaTemp).constData());
    std::fflush(stdout);
    return app.exec();
}

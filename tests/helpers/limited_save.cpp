// Second process for the saving tests: limited_save FILE opens FILE in the main window, puts
// 100000 bytes into its editor and saves it while the process may write no file longer than
// 4096 bytes. Prints "saved=S modified=M errors=E" (the save's result and the document's
// modified mark, 0 or 1, and the number of messages shown), then each message's text.
#include "app/main_window/tmglowny.h"
#include "closed_wizard.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/system/write_signals.h"
#include "shell/documents/tedytor.h"

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    auto dialogs = std::make_shared<platform::ScriptedDialogs>();
    platform::setDialogs(dialogs);
    zamknijKreatorBezOk();
    TMGlowny window({});
    window.PrzejdzDoDokumentu(QString::fromLocal8Bit(argv[1]), true);
    TEdytor *document = window.AktualnyDokument();
    if (!document)
        return 3;
    document->Edytor->setText(QByteArray(100000, 'x'));

    // A write past the limit fails with EFBIG instead of ending the process.
    platform::ignoreWriteSignals();
    rlimit limit{4096, 4096};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 4;
    const bool saved = window.Zapisz_plik(*document, document->NazwaPliku);
    std::printf("saved=%d modified=%d errors=%d\n", int(saved), int(document->Modyfikowany),
                dialogs->count(QStringLiteral("message")));
    for (const platform::DialogCall &call : dialogs->calls)
        if (call.kind == QLatin1String("message"))
            std::printf("%s\n", call.text.toUtf8().constData());
    std::fflush(stdout);
    // Nothing else is written under the limit.
    _exit(0);
}

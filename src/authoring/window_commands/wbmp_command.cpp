/*
 * Builds the filters for the two file dialogs and runs the conversion. konwertujBmpNaWbmp fetches
 * the registered converter, asks for the source, then for the target, and hands both paths over; a
 * cancel at either dialog ends it before the converter is called.
 */
#include "authoring/window_commands/wbmp_command.h"

#include "authoring/window_commands/window_commands.h"
#include "authoring/window_commands/window_registry.h"
#include "platform/services/dialogs.h"
#include "shell/language/message_slots.h"
#include "shell/services/dialog_filter.h"

#include <QFileInfo>
#include <QStringList>

namespace authoring {

QString filtrBmp(const QString &wszystkiePliki)
{
    // With "Wszystkie pliki" as the argument the text is "Pliki BMP|*.bmp;|Wszystkie pliki|*.*",
    // labels and masks by turns, which filtrQt turns into Qt's form.
    return shell::filtrQt(QStringLiteral("Pliki BMP|*.bmp;|") + wszystkiePliki + QStringLiteral("|*.*"));
}

QString filtrWbmp(const QString &wszystkiePliki)
{
    return shell::filtrQt(QStringLiteral("Pliki WBMP|*.wbmp;|") + wszystkiePliki + QStringLiteral("|*.*"));
}

void konwertujBmpNaWbmp(KontekstOkien &k)
{
    // Looked up before the dialogs, so that nobody picks files that could not be converted.
    const KonwerterWBMP konwerter = konwerterWBMP();
    if (!konwerter)
        return;
    const QString wszystkie = k.komunikat(shell::SlotWszystkiePliki);
    platform::FileDialogRequest otworz;
    otworz.caption = QStringLiteral("Otwórz");
    otworz.filter = filtrBmp(wszystkie);
    const QStringList zrodla = platform::dialogs().openFiles(k.wlasciciel(), otworz);
    if (zrodla.isEmpty())
        return;
    platform::FileDialogRequest zapisz;
    zapisz.caption = QStringLiteral("Zapisz jako");
    zapisz.filter = filtrWbmp(wszystkie);
    // completeBaseName drops only the last suffix: "foto.v2.bmp" suggests "foto.v2.wbmp".
    zapisz.fileName = QFileInfo(zrodla.first()).completeBaseName() + QStringLiteral(".wbmp");
    QString cel = platform::dialogs().saveFile(k.wlasciciel(), zapisz);
    if (cel.isEmpty())
        return;
    if (QFileInfo(cel).suffix().isEmpty())  // the default extension
        cel += QStringLiteral(".wbmp");
    QString blad;
    if (!konwerter(zrodla.first(), cel, &blad))
        platform::showError(k.wlasciciel(), blad);
}

}  // namespace authoring

/*
 * Turns a batch template into a script file: zapiszPlikUzytkownika reads the lines, decodes them
 * from UTF-8, replaces the placeholders and gathers the text for the caller beside the bytes for
 * the file. Nothing is written until the whole template has been converted.
 */
#include "tools/runners/user_batch.h"

#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "platform/text/text_lines.h"
#include "tools/runners/batch_template.h"

namespace tools {

namespace {

constexpr qint64 NajwiekszySzablon = 1 << 20;

}  // namespace

PlikUzytkownika zapiszPlikUzytkownika(const QString &szablon, const QStringList &zmienne)
{
    QList<QByteArray> wiersze;
    if (!platform::readLines(platform::readPath(szablon), wiersze, NajwiekszySzablon))
        throw platform::Error(QStringLiteral("Could not read %1").arg(szablon));
    PlikUzytkownika plik;
    QList<QByteArray> zapisane;
    for (const QByteArray &wiersz : std::as_const(wiersze)) {
        const QString wzor = QString::fromUtf8(wiersz);
        QString linia = zastapZnaczniki(wzor);
        plik.pokazane.append(pokazZnaczniki(wzor, zmienne));
        // Only the first line can match, while zapisane is still empty. The prefix is added before
        // both lists are filled, so plik.linie equals the written text.
        if (zapisane.isEmpty() && linia == QStringView(ZnacznikBezPrzechwytywania)) {
            plik.bezPrzechwytywania = true;
            linia.prepend(QStringLiteral("# "));
        }
        plik.linie.append(linia);
        zapisane.append(linia.toUtf8());
    }
    // An empty template has no last line, so isEmpty() must be tested before last().
    plik.interpreter = !plik.linie.isEmpty() && plik.linie.last() == u"Vornik";
    plik.sciezka = platform::writePath(QStringLiteral("Comp\\user.bat"));
    if (!platform::writeLines(plik.sciezka, zapisane, "\n"))
        throw platform::Error(QStringLiteral("Could not write %1").arg(plik.sciezka));
    return plik;
}

}  // namespace tools

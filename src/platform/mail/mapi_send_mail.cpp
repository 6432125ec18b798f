/*
 * Turns a message into arguments for xdg-email and waits for its exit code. Send() adds subject,
 * body, attachments and recipients in that order, and gives up before starting the program if a
 * file is missing or the long body cannot be saved.
 */
#include "platform/mail/mapi_send_mail.h"

#include "platform/services/launcher.h"
#include "platform/system/program_folder.h"
#include "platform/system/whole_save.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The body too long for an argument: written to the user's "Temp\" and attached.
QString tresc(const QByteArray &utf8)
{
    const QString sciezka = platform::writePath(QStringLiteral("Temp\\Tresc.txt"));
    if (!platform::saveWhole(sciezka, utf8, false))
        return {};
    return sciezka;
}

}  // namespace

int TMapiSendMail::Send()
{
    QStringList argumenty;
    argumenty << QStringLiteral("--utf8");
    if (!Subject.isEmpty())
        argumenty << QStringLiteral("--subject") << Subject;
    QStringList zalaczniki = Attachments;
    const QString cialo = Text.join(QStringLiteral("\r\n"));
    if (!cialo.isEmpty()) {
        const QByteArray utf8 = cialo.toUtf8();
        // Measured in UTF-8 bytes, not characters: 98304 bytes still go as an argument, one more
        // goes to the file.
        if (utf8.size() <= NajwiekszaTresc) {
            argumenty << QStringLiteral("--body") << cialo;
        } else {
            const QString plik = tresc(utf8);
            if (plik.isEmpty())
                return -1;
            // The body comes before the caller's attachments; Attachments itself stays unchanged
            // because this is a copy.
            zalaczniki.prepend(plik);
        }
    }
    for (const QString &zalacznik : zalaczniki) {
        if (!QFileInfo(zalacznik).isFile())
            return -1;
        argumenty << QStringLiteral("--attach") << QFileInfo(zalacznik).absoluteFilePath();
    }
    // An address cannot pass for an option.
    for (const QString &adres : Too)
        if (!adres.trimmed().isEmpty() && !adres.trimmed().startsWith(QLatin1Char('-')))
            argumenty << adres.trimmed();
    const platform::RunResult wynik = platform::launcher().run(QStringLiteral("xdg-email"), argumenty, QString(),
                                                               QByteArray(), LimitCzasu);
    // A timeout or a nonzero exit code counts as failure, just like a program that did not start.
    return wynik.started && wynik.finished && wynik.exitCode == 0 ? 0 : -1;
}
